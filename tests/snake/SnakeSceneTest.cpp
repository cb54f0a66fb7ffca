#include <gtest/gtest.h>

#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "minigames/snake/KontrolaMatriceExpert.hpp"
#include "minigames/snake/KontrolaProtokaKrozEkraneZmija.hpp"
#include "scenes/SceneList.hpp"

namespace {

using engine::PlayerPrefs;

// The hub as the snake sees it: it answers the video check and notes what it gets.
class FakeHub : public engine::Component {
public:
    bool answer = false;
    int checks = 0, plays = 0, scores = 0, lastScore = -1;
    FakeHub() {
        // The scene reaches the hub by message name, so these strings have to match the names that
        // are sent, not the C++ method names.
        Expose("ProveriVideoReklame", &FakeHub::Check);
        Expose("PustiVideoReklame", &FakeHub::Play);
        Expose("ScoreZaSnakes", &FakeHub::Score);
    }
    void Check(std::string) {
        ++checks;
        // The reply travels through this shared flag rather than a return value, so it overwrites
        // whatever an earlier check left there.
        ConstSet::hasVideo = answer;
    }
    void Play() { ++plays; }
    void Score(int h) {
        ++scores;
        lastScore = h;
    }
};

struct Snake {
    engine::Engine e;
    FakeHub* hub = nullptr;
    // Called while the engine member is being initialised, so the log is quiet and the shared
    // settings are reset before the engine exists.
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        return {};
    }
    explicit Snake(int layout = 0, bool withHub = true) : e(Config()) {
        scenes::RegisterAll(e.sceneTable());
        // Stored before the scene loads, so that the choice of layout finds it.
        if (layout != 0) PlayerPrefs::SetInt("tipKontrola", layout);
        e.LoadSceneNow(7);
        if (withHub) {
            engine::GameObject* h = e.CreateObject("Comunication");
            hub = h->AddComponent<FakeHub>();
        }
        Frames(2);
    }
    ~Snake() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60);
    }
    // Adding 0.5 rounds to the nearest frame: 1.4 s becomes 84 frames.
    void Seconds(double s) { Frames(int(s * 60 + 0.5)); }
    KontrolaMatriceExpert& board() { return *e.Find("KontrolaMatrice")->GetComponent<KontrolaMatriceExpert>(); }
    engine::Camera& cam() { return *e.Find("Main Camera")->GetComponent<engine::Camera>(); }
    bool Shown(const char* name) {
        engine::GameObject* g = e.Find(name);
        // A name that is not found counts as hidden, so a false result alone does not show that
        // the object exists.
        return g && g->activeInHierarchy();
    }
    void Tap(engine::Vec2 at) {
        // Press and release go into separate frames, so the scene sees the finger down before it
        // sees it lifted.
        e.input().QueuePress(at);
        Frames(1);
        e.input().QueueRelease(at);
        Frames(1);
    }
    // Taps the board to dismiss the hint and waits out the countdown.
    void Start() {
        Tap({270, 700});
        // Slightly longer than the 1.3 s countdown, so the first step has been taken when this
        // returns.
        Seconds(1.4);
        // A failed ASSERT leaves this helper only; the calling test carries on with its next line.
        ASSERT_TRUE(board().board().poceoIgru);
    }
    // Turns the snake into itself; the grace step passes and the run ends.
    void Die() {
        SnakeBoard& b = board().board();
        b.Pause();  // no step of the clock in between
        // From a head at (10, 9) moving right, the turns lead to (10, 10) and (9, 10), and then
        // down into (9, 9). That cell is the third tail entry by then, so the tail must be longer
        // than three: its end could be entered without dying.
        b.TurnNow(SnakeBoard::Gore);
        b.TurnNow(SnakeBoard::Levo);
        b.TurnNow(SnakeBoard::Dole);
        ASSERT_TRUE(b.naSamrti);
        // Covers the 0.3 s grace step that follows the blocked move.
        Seconds(0.4);
        ASSERT_TRUE(b.krajIgre);
    }
};

}  // namespace

TEST(SnakeScene, NothingMovesBeforeTheFirstTapAndTheHintGoesWithIt) {
    Snake s;
    const int x0 = s.board().board().pozicijaGlaveX;
    // The key is held through the full two seconds, so neither time nor input may start the run or
    // change the stored direction.
    s.e.input().QueueKey(engine::KeyCode::UpArrow, true);
    s.Seconds(2);
    s.e.input().QueueKey(engine::KeyCode::UpArrow, false);
    s.Frames(1);
    EXPECT_EQ(s.board().board().pozicijaGlaveX, x0);
    EXPECT_EQ(s.board().board().smerKretanja, SnakeBoard::Desno);
    EXPECT_TRUE(s.Shown("ObjasnjenjePocetak"));
    s.Start();
    EXPECT_FALSE(s.Shown("ObjasnjenjePocetak"));
    EXPECT_NE(s.board().board().pozicijaGlaveX, x0);
}

TEST(SnakeScene, ArrowKeysTurnInEveryLayout) {
    for (int layout : {0, 1}) {
        Snake s(layout);
        s.Start();
        const int y0 = s.board().board().pozicijaGlaveY;
        s.e.input().QueueKey(engine::KeyCode::UpArrow, true);
        s.Frames(1);
        s.e.input().QueueKey(engine::KeyCode::UpArrow, false);
        s.Frames(1);
        // This field holds the direction of the last step taken, so it shows that the snake has
        // moved and not merely been told to turn.
        EXPECT_EQ(s.board().board().prethodniSmerKretanja, SnakeBoard::Gore) << layout;
        EXPECT_NE(s.board().board().pozicijaGlaveY, y0) << layout;
    }
}

TEST(SnakeScene, TheLayoutShownIsTheButtonsUnlessTheKeyNamesAnother) {
    Snake buttons;
    EXPECT_TRUE(buttons.Shown("Desno"));
    EXPECT_TRUE(buttons.Shown("PauzaDugme"));
    EXPECT_TRUE(buttons.Shown("Svajp"));
    EXPECT_FALSE(buttons.Shown("RandomTap"));
    Snake taps(1);
    EXPECT_FALSE(taps.Shown("Desno"));
    EXPECT_TRUE(taps.Shown("RandomTap"));
    // A stored value that matches no layout falls back to the buttons.
    Snake unknown(7);
    EXPECT_TRUE(unknown.Shown("Desno"));
}

TEST(SnakeScene, OnScreenButtonTurnsAtOnce) {
    Snake s;
    s.Start();
    // Buttons are placed in world units while input arrives in screen positions, so the camera has
    // to convert.
    const engine::Vec3 at = s.cam().WorldToScreenPoint(s.e.Find("Gore")->transform().position());
    s.e.input().QueuePress({at.x, at.y});
    s.Frames(1);
    // Checked before the release: the press alone makes the turn.
    EXPECT_EQ(s.board().board().prethodniSmerKretanja, SnakeBoard::Gore);
    s.e.input().QueueRelease({at.x, at.y});
    s.Frames(1);
}

TEST(SnakeScene, TapBesideTheHeadIsJudgedAgainstTheHeadsCellCentre) {
    // Just beside the centre, on either side: far from any offset but the cell's own.
    struct Case { float dy; SnakeBoard::Smer want; };
    for (const Case c : {Case{0.05f, SnakeBoard::Gore}, Case{-0.05f, SnakeBoard::Dole}}) {
        Snake s(1);
        s.Start();
        SnakeBoard& b = s.board().board();
        // Without the pause the head could leave the cell between reading its centre and the tap.
        // A tap still turns the snake while the board is paused.
        b.Pause();
        const engine::Vec3 centre = s.board().CellCentre(b.pozicijaGlaveX, b.pozicijaGlaveY);
        // The snake is moving right after Start, so only the height against the centre matters:
        // 0.05 above means up, 0.05 below means down.
        const engine::Vec3 at = s.cam().WorldToScreenPoint({centre.x, centre.y + c.dy, 0});
        s.Tap({at.x, at.y});
        EXPECT_EQ(b.prethodniSmerKretanja, c.want) << c.dy;
    }
}

TEST(SnakeScene, SwipeOverTheBoardSetsTheNextStep) {
    Snake s;
    s.Start();
    SnakeBoard& b = s.board().board();
    const engine::Vec3 from = s.cam().WorldToScreenPoint({0, 1.0f, 0});
    s.e.input().QueuePress({from.x, from.y});
    s.Frames(1);
    // The finger moves 5 across and 80 down, so the vertical part wins.
    s.e.input().QueueRelease({from.x + 5, from.y - 80});
    s.Frames(1);
    // Unlike a button, a swipe changes the direction for the coming step and takes no step itself,
    // hence the check of smerKretanja.
    EXPECT_EQ(b.smerKretanja, SnakeBoard::Dole);
}

TEST(SnakeScene, DeathAsksTheHubAndOffersTheReviveOnlyOnAFreshYes) {
    for (bool yes : {false, true}) {
        Snake s;
        s.hub->answer = yes;
        // Set after the fixture is built, since its constructor resets the shared settings. With a
        // hub that answers no, this old yes must not bring up the revive screen.
        ConstSet::hasVideo = true;  // left by another game's check
        s.Start();
        s.Die();
        EXPECT_EQ(s.hub->checks, 1) << yes;
        EXPECT_EQ(s.Shown("ReviveEkran"), yes) << yes;
        EXPECT_EQ(s.Shown("KrajEkran"), !yes) << yes;
    }
}

TEST(SnakeScene, ReviveRewindsAndTheNextDeathEndsTheRun) {
    Snake s;
    s.hub->answer = true;
    s.Start();
    s.Die();
    ASSERT_TRUE(s.Shown("ReviveEkran"));
    s.e.SendMessageTo("KontrolaProtokaKrozEkraneZmija", "Ozivi");
    s.Frames(1);
    EXPECT_FALSE(s.Shown("ReviveEkran"));
    // The rewind takes 1.0 s and the wait after it 0.3 s; 1.4 s then covers the new 1.3 s
    // countdown.
    s.Seconds(1.0 + 0.3 + 1.4);
    SnakeBoard& b = s.board().board();
    EXPECT_FALSE(b.krajIgre);
    EXPECT_TRUE(b.stepPending());
    // The hub would still answer yes, so the end screen here shows that a run gets one revive.
    s.Die();
    EXPECT_FALSE(s.Shown("ReviveEkran"));
    EXPECT_TRUE(s.Shown("KrajEkran"));
}

TEST(SnakeScene, GameOverPaysThePoolOnceAndKeepsTheBest) {
    Snake s;
    PlayerPrefs::SetInt("brojKoina", 10);
    PlayerPrefs::SetInt("highscoreZmija", 12);
    s.Start();
    // This is the run's own count, while the preference of the same name is the lasting pool: 10 +
    // 4 = 14 after the payout.
    s.board().board().brojKoina = 4;
    s.board().board().trenutanScore = 20;
    s.Die();
    ASSERT_TRUE(s.Shown("KrajEkran"));
    // A second receipt and the bridge's own sender pay nothing more.
    s.e.SendMessageTo("KontrolaProtokaKrozEkraneZmija", "UpaliKrajEkran");
    s.e.SendMessageTo("KomunikacijaZmija", "OdgledaoCeoVideo", std::string());
    s.e.SendMessageTo("KontrolaProtokaKrozEkraneZmija", "UpaliKrajEkran");
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 14);
    // The run's 20 replaces the stored 12, and the hub receives that same value once.
    EXPECT_EQ(PlayerPrefs::GetInt("highscoreZmija"), 20);
    EXPECT_EQ(s.hub->scores, 1);
    EXPECT_EQ(s.hub->lastScore, 20);
    EXPECT_EQ(ConstSet::miniGamesCounter, 1);
    EXPECT_TRUE(ConstSet::finishedMiniGame);
}

TEST(SnakeScene, TheBestIsSentEvenWhenThisRunDidNotBeatIt) {
    Snake s;
    PlayerPrefs::SetInt("highscoreZmija", 90);
    s.Start();
    s.Die();
    // The hub is given the stored best, not the score of the run that just ended.
    EXPECT_EQ(s.hub->lastScore, 90);
    EXPECT_EQ(PlayerPrefs::GetInt("highscoreZmija"), 90);
}

TEST(SnakeScene, PauseStopsPlayAndResumeRunsAFullCountdown) {
    Snake s;
    s.Start();
    SnakeBoard& b = s.board().board();
    s.e.input().QueueKey(engine::KeyCode::Escape, true);
    s.Frames(1);
    s.e.input().QueueKey(engine::KeyCode::Escape, false);
    s.Frames(1);
    ASSERT_TRUE(s.Shown("PauzaDijalog"));
    EXPECT_FALSE(s.Shown("ceoHUD"));
    const int x = b.pozicijaGlaveX;
    s.Seconds(2);
    EXPECT_EQ(b.pozicijaGlaveX, x);
    const engine::Vec3 at = s.cam().WorldToScreenPoint(s.e.Find("ResumeDugme1")->transform().position());
    s.Tap({at.x, at.y});
    EXPECT_FALSE(s.Shown("PauzaDijalog"));
    EXPECT_TRUE(s.Shown("ceoHUD"));
    // 1.2 s after resuming is still inside the 1.3 s countdown; the further 0.2 s passes its end
    // and the head moves.
    s.Seconds(1.2);
    EXPECT_EQ(b.pozicijaGlaveX, x);
    s.Seconds(0.2);
    EXPECT_NE(b.pozicijaGlaveX, x);
}

TEST(SnakeScene, TheEndScreensQuitLeavesThroughTheLoader) {
    Snake s;
    s.Start();
    s.Die();
    ASSERT_TRUE(s.Shown("KrajEkran"));
    // Checked before the tap, so that the loader seen afterwards is known to come from the button.
    EXPECT_FALSE(s.Shown("LoaderGoogleGlavna"));
    // The full path picks the button that belongs to the end screen.
    engine::GameObject* quit = s.e.Find("KrajEkran/Ploca/QuitDugme");
    ASSERT_NE(quit, nullptr);
    const engine::Vec3 at = s.cam().WorldToScreenPoint(quit->transform().position());
    s.Tap({at.x, at.y});
    EXPECT_TRUE(s.Shown("LoaderGoogleGlavna"));
}
