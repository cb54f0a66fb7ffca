// The shared mini-game frame on a small game of its own: the revive offer with
// the real hub and a test advert service, the game-over screen, the pause
// screen, picking by name and the text loader.
#include <gtest/gtest.h>

#include "core/Languages.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/SpriteRenderer.hpp"
#include "minigames/frame/KrajIgrice.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/MiniGameTexts.hpp"
#include "minigames/frame/PauseScript.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "scenes/SceneParts.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

using namespace engine;

// The hub routes a watched video of scene 4 to "Kontrola" as "OdgledaoFlappyVideo":
// the check game stands in that place.
constexpr int kCheckScene = 4;

// A minimal game wired to the frame. A death leads to the revive offer or straight to GameOver,
// and an open offer comes back either through confirmedDeath or through the hub's message.
// BuildCheckScene has to fill the pointers before Start runs, because Start uses revive at once.
class ProbnaIgra : public Component {
public:
    ReviveEkranBase* revive = nullptr;
    GameObject* end = nullptr;
    PauseScript* pause = nullptr;
    bool alive = true;
    int revived = 0;
    int coins = 2;
    // The hub finds the method by this string, not by its C++ name, so the two spellings of the
    // message must agree.
    ProbnaIgra() { Expose("OdgledaoFlappyVideo", &ProbnaIgra::Revive); }
    void Start() override {
        revive->confirmedDeath = [this] { GameOver(); };
        revive->CheckVideo();
    }
    void Die() {
        alive = false;
        // False means no offer was made and the run ends here. With an offer, GameOver waits until
        // the screen calls confirmedDeath, or is skipped if the video revives the player.
        if (!revive->OfferAtDeath()) GameOver();
    }
    void Revive() {
        revive->Revived();
        alive = true;
        ++revived;
    }
    // The score is always 7 and the payment 2 coins unless a test changes it, which gives the sums
    // 12 and 14 checked below. The end screen is switched on last, once the score and coins have
    // been handed over.
    void GameOver() {
        const int best = MiniGameHandBack::KeepHighScore("HighScoreFlappy", 7);
        MiniGameHandBack::ToHub("ScoreZaFlappy", best);
        MiniGameHandBack::AddToPool(coins);
        end->SetActive(true);
    }
};

GameObject* Button(Engine& e, const std::string& name, Vec3 at, GameObject* parent) {
    GameObject* b = scenes::parts::Object(e, name, at, parent);
    scenes::parts::Hit(b, {1, 0.6f});
    // The Animator carries the dugmePritisnuto flag by which the tests see a button held down.
    b->AddComponent<Animator>();
    return b;
}

void BuildCheckScene(Engine& e) {
    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->transform().SetPosition({0, 0, -10});
    // Tap projects through Camera::main(), so the scene needs a camera with this tag.
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 4.8f;
    GameObject* loader = e.CreateObject("Loader");
    // Find passes over objects that are switched off, so a test that finds "Loader" knows that
    // something has switched it on.
    loader->SetActive(false);
    GameObject* hud = e.CreateObject("HUD");

    GameObject* control = e.CreateObject("Kontrola");
    auto* game = control->AddComponent<ProbnaIgra>();

    GameObject* reviveObj = e.CreateObject("ReviveEkran");
    auto* revive = reviveObj->AddComponent<ReviveEkranBase>();
    revive->HudCamera = cam;
    revive->checkWord = "Flappy";
    revive->videoType = ConstSet::VideoAdType::MiniFlappy;
    Button(e, "YesDugme", {-1.5f, 0, 0}, reviveObj);
    Button(e, "NoDugme", {1.5f, 0, 0}, reviveObj);
    revive->videoFailedNote = e.CreateObject("VideoNijeUspeo", reviveObj);
    revive->videoFailedNote->SetActive(false);
    // The screen is built whole and then hidden, so that it shows only once a death brings the
    // offer. The end and pause screens below are treated the same way.
    reviveObj->SetActive(false);
    game->revive = revive;

    GameObject* endObj = e.CreateObject("KrajEkran");
    auto* end = endObj->AddComponent<KrajIgrice>();
    end->KojaIgrica = 1;
    end->reklameParametar = "KrajMiniIgriceFlappy";
    end->loader = loader;
    Button(e, "RestartDugme", {-1.5f, -2, 0}, endObj);
    Button(e, "QuitDugme", {1.5f, -2, 0}, endObj);
    Button(e, "LeaderboardDugme", {0, -2, 0}, endObj);
    endObj->SetActive(false);
    game->end = endObj;

    GameObject* pauseObj = e.CreateObject("PauseEkran");
    auto* pause = pauseObj->AddComponent<PauseScript>();
    pause->HUD = hud;
    pause->loader = loader;
    // The pause screen has two panels. The three buttons hang under sveMaster, so they vanish with
    // it when the how-to panel takes its place.
    pause->sveMaster = e.CreateObject("SveMaster", pauseObj);
    pause->sveMasterTut = e.CreateObject("SveMasterTut", pauseObj);
    Button(e, "ResumeDugme", {0, 1, 0}, pause->sveMaster);
    Button(e, "ExitDugme", {0, -1, 0}, pause->sveMaster);
    Button(e, "HowToDugme", {0, -3, 0}, pause->sveMaster);
    pauseObj->SetActive(false);
    game->pause = pause;
}

// Boots the services and the hub as objects that outlive scene loads, then loads the check scene.
// The restart button loads that scene again, and the hub and its counters must still be there
// afterwards.
struct FrameCheck : hubtest::Game {
    FrameCheck() {
        e.sceneTable().Register(kCheckScene, "FrameCheck", BuildCheckScene);
        GameObject* keep = e.CreateObject("Services");
        keep->AddComponent<AdsManager>();
        e.DontDestroyOnLoad(keep);
        GameObject* hubObj = e.CreateObject("Comunication");
        hubObj->AddComponent<Comunication>();
        e.DontDestroyOnLoad(hubObj);
        Frames(1);
        e.LoadSceneNow(kCheckScene);
        // This frame lets ProbnaIgra::Start set confirmedDeath before a test calls Die.
        Frames(1);
    }
    // Looked up afresh on each call, because a restart replaces the scene's objects and a kept
    // reference would dangle.
    ProbnaIgra& game() { return *e.Find("Kontrola")->GetComponent<ProbnaIgra>(); }
    GameObject* revive() { return &game().revive->gameObject(); }
    // The latest request for the rewarded video. Tests play the advert service themselves by
    // calling its listener.
    std::shared_ptr<platform::FakeAdService::Pending> Video() {
        return doubles.ads->Last(GameAds::RewardedVideo().adUnitID());
    }
    // Asks the hub for a video and answers the load with success. Without this before Die no video
    // is ready, and the death goes straight to game over.
    void LoadVideo() {
        hub().ProveriVideoReklame("");
        AnswerLoad(GameAds::RewardedVideo(), true);
    }
    // Presses and releases at the object's centre, in separate frames so that the button sees
    // both. A failed ASSERT leaves only this helper, not the calling test, so later checks still
    // run and may fail as well.
    void Tap(const std::string& name) {
        GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        const Vec3 s = Camera::main()->WorldToScreenPoint(g->transform().position());
        e.input().QueuePress({s.x, s.y});
        Frames(1);
        e.input().QueueRelease({s.x, s.y});
        Frames(1);
    }
    void Back() {
        e.input().QueueKey(KeyCode::Escape, true);
        Frames(1);
        e.input().QueueKey(KeyCode::Escape, false);
        Frames(1);
    }
};

TEST(MiniGameRevive, AStaleVideoFlagOffersNoRevive) {
    FrameCheck f;
    // An earlier check said yes, but no video is loaded now.
    ConstSet::hasVideo = true;
    // Die has to ask again whether a video is ready, as the remembered flag alone would open the
    // offer.
    f.game().Die();
    EXPECT_FALSE(f.revive()->activeSelf());
    EXPECT_TRUE(f.game().end->activeSelf()) << "straight to game over";
}

TEST(MiniGameRevive, OfferedOnceWithAVideoAndTheWatchedVideoRevives) {
    FrameCheck f;
    f.LoadVideo();
    f.game().Die();
    ASSERT_TRUE(f.revive()->activeSelf());
    f.Tap("YesDugme");
    EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::MiniFlappy);
    auto v = f.Video();
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->shows, 1);
    EXPECT_TRUE(f.revive()->activeSelf()) << "the screen stays while the video plays";
    v->listener.opened();
    // The reward arrives before the close, and that order makes the video count as watched. The
    // test below closes without a reward and gets no revive.
    v->listener.rewardEarned();
    v->listener.closed();
    f.Frames(2);
    EXPECT_EQ(f.game().revived, 1);
    EXPECT_TRUE(f.game().alive);
    EXPECT_FALSE(f.revive()->activeSelf());
    // The revived run dies again: a video is there, but the offer is spent.
    f.LoadVideo();
    f.game().Die();
    EXPECT_FALSE(f.revive()->activeSelf());
    EXPECT_TRUE(f.game().end->activeSelf());
    // Two deaths but one count: the first ended in a revive, and only a run that reaches the end
    // screen is counted.
    EXPECT_EQ(ConstSet::miniGamesCounter, 1);
}

TEST(MiniGameRevive, AVideoClosedEarlySaysSoAndNoStillEndsTheRun) {
    FrameCheck f;
    f.LoadVideo();
    f.game().Die();
    f.Tap("YesDugme");
    auto v = f.Video();
    ASSERT_NE(v, nullptr);
    v->listener.opened();
    v->listener.closed();  // before the reward
    f.Frames(2);
    EXPECT_EQ(f.game().revived, 0);
    EXPECT_TRUE(f.revive()->activeSelf());
    EXPECT_TRUE(f.game().revive->videoFailedNote->activeSelf()) << "the player is told the video did not play";
    // A failed video leaves the offer open, so the run ends only with this refusal, by way of
    // confirmedDeath and GameOver.
    f.Tap("NoDugme");
    EXPECT_FALSE(f.revive()->activeSelf());
    EXPECT_TRUE(f.game().end->activeSelf());
}

TEST(MiniGameRevive, TheBackKeyConfirmsTheDeathUnlessTheNativeAdvertIsUp) {
    FrameCheck f;
    f.LoadVideo();
    f.game().Die();
    // The flag is static and belongs to no fixture, so it has to be cleared again before the test
    // ends. While it is set, the key press is meant for the advert.
    Comunication::Chartboost = true;
    f.Back();
    EXPECT_TRUE(f.revive()->activeSelf());
    Comunication::Chartboost = false;
    f.Back();
    EXPECT_FALSE(f.revive()->activeSelf());
    EXPECT_TRUE(f.game().end->activeSelf());
}

TEST(MiniGameEndScreen, CountsOnItsFirstShowingAndRestartCountsTheNextRun) {
    FrameCheck f;
    PlayerPrefs::SetInt("brojKoina", 10);
    f.game().Die();
    f.game().end->SetActive(false);
    // A second showing of the same end screen must neither count nor pay again: the counter stays
    // at 1 and the coins at 10 + 2 = 12.
    f.game().end->SetActive(true);
    EXPECT_EQ(ConstSet::miniGamesCounter, 1);
    EXPECT_TRUE(ConstSet::finishedMiniGame);
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 12);
    EXPECT_EQ(PlayerPrefs::GetInt("HighScoreFlappy"), 7);
    f.Tap("RestartDugme");
    f.Frames(1);
    EXPECT_EQ(f.e.activeScene(), kCheckScene);
    EXPECT_FALSE(f.game().end->activeSelf()) << "a new run";
    f.game().Die();
    EXPECT_EQ(ConstSet::miniGamesCounter, 2);
    // The coins survive the scene reload, and the second run adds its own 2 to the 12.
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 14);
    f.Tap("QuitDugme");
    EXPECT_TRUE(f.e.Find("Loader")) << "quit leaves through the loader";
}

TEST(MiniGameEndScreen, APressReleasedOverAnotherButtonDoesNothing) {
    FrameCheck f;
    f.game().Die();
    GameObject* quit = f.e.Find("QuitDugme");
    GameObject* restart = f.e.Find("RestartDugme");
    const Vec3 a = Camera::main()->WorldToScreenPoint(quit->transform().position());
    const Vec3 b = Camera::main()->WorldToScreenPoint(restart->transform().position());
    f.e.input().QueuePress({a.x, a.y});
    f.Frames(1);
    EXPECT_TRUE(quit->GetComponent<Animator>()->GetBool("dugmePritisnuto"));
    // The finger slides from one button to the other while still down. A click needs press and
    // release on the same button, so neither quit nor restart may act.
    f.e.input().QueueMove({b.x, b.y});
    f.Frames(1);
    f.e.input().QueueRelease({b.x, b.y});
    f.Frames(2);
    EXPECT_FALSE(quit->GetComponent<Animator>()->GetBool("dugmePritisnuto"));
    EXPECT_FALSE(f.e.Find("Loader"));
    EXPECT_EQ(ConstSet::miniGamesCounter, 1) << "no restart either";
}

TEST(MiniGamePause, TimeStandsStillUntilResumeOrExit) {
    FrameCheck f;
    PauseScript& p = *f.game().pause;
    PauseScript::Open(p);
    f.Frames(1);
    // The engine still runs frames at scale 0, so input and the pause screen's own buttons go on
    // working while game time stands still.
    EXPECT_EQ(f.e.time().timeScale, 0);
    EXPECT_FALSE(f.e.Find("HUD"));
    f.Tap("HowToDugme");
    EXPECT_TRUE(p.sveMasterTut->activeSelf());
    EXPECT_FALSE(p.sveMaster->activeSelf());
    Comunication::Chartboost = true;
    f.Back();
    EXPECT_TRUE(p.gameObject().activeSelf()) << "the back key waits for the native advert";
    Comunication::Chartboost = false;
    // The back key closes the whole pause screen even from the how-to panel, rather than returning
    // to the menu panel first.
    f.Back();
    EXPECT_EQ(f.e.time().timeScale, 1);
    EXPECT_TRUE(f.e.Find("HUD"));
    EXPECT_FALSE(p.gameObject().activeSelf());

    PauseScript::Open(p);
    f.Frames(1);
    // ResumeDugme sits under sveMaster, which the how-to step had hidden, so this tap also shows
    // that reopening brings the menu panel back.
    f.Tap("ResumeDugme");
    EXPECT_EQ(f.e.time().timeScale, 1);
    EXPECT_FALSE(p.gameObject().activeSelf());

    PauseScript::Open(p);
    f.Frames(1);
    f.Tap("ExitDugme");
    // The scale belongs to the engine, not to the scene, so leaving at 0 would carry the
    // standstill into whatever is loaded next.
    EXPECT_EQ(f.e.time().timeScale, 1);
    EXPECT_TRUE(f.e.Find("Loader"));
    EXPECT_EQ(ConstSet::miniGamesCounter, 0) << "leaving from the pause counts nothing";
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 0);
}

// Covers the lookup by language: an unknown name falls back to the English texts, and only Thai
// switches the font.
TEST(MiniGameTexts, ListedEntriesTakeTheirTextScaleAndFont) {
    struct Case {
        const char* language;
        const char* score;  // entry 9
        const char* font;
    } cases[] = {{"Engleski", "Score", "obican"}, {"Nemacki", "Punkte", "obican"}, {"Tajlandski", "คะแนน", "tai"},
                 {"Klingonski", "Score", "obican"}};
    for (const Case& c : cases) {
        // A fresh game for each case, with the language stored before the first frame, because the
        // loader reads it when that frame runs.
        hubtest::Game g;
        PlayerPrefs::SetString("language", c.language);
        GameObject* holder = g.e.CreateObject("Tekstovi");
        auto* loader = holder->AddComponent<MiniGameTexts>();
        loader->ObicanFont = "obican";
        loader->taiFont = "tai";
        auto* a = g.e.CreateObject("A")->AddComponent<TextMesh>();
        auto* b = g.e.CreateObject("B")->AddComponent<TextMesh>();
        loader->Tekstovi = {a, b};
        // The two lists run in parallel: A takes entry 9 and B takes entry 33, whose scale is 0.8.
        loader->brojkeZaTekstove = {9, 33};
        g.Frames(1);
        EXPECT_EQ(a->text, c.score) << c.language;
        EXPECT_EQ(a->font, c.font) << c.language;
        EXPECT_FLOAT_EQ(b->transform().localScale().x, 0.8f) << c.language;
        EXPECT_EQ(loader->loaded(), 2) << c.language;
    }
    // An entry past the file's end stops the loading there.
    hubtest::Game g;
    auto* loader = g.e.CreateObject("Tekstovi")->AddComponent<MiniGameTexts>();
    auto* a = g.e.CreateObject("A")->AddComponent<TextMesh>();
    auto* b = g.e.CreateObject("B")->AddComponent<TextMesh>();
    auto* c = g.e.CreateObject("C")->AddComponent<TextMesh>();
    c->text = "as the scene gave it";
    loader->Tekstovi = {a, b, c};
    // Entry 11 loads and 400 is past the end, so C keeps its own text although its entry 9 exists.
    // The count of 1 covers only what was loaded before the stop.
    loader->brojkeZaTekstove = {11, 400, 9};
    g.Frames(1);
    EXPECT_EQ(a->text, "Game over");
    EXPECT_EQ(c->text, "as the scene gave it");
    EXPECT_EQ(loader->loaded(), 1);
}

TEST(MiniGameTexts, EveryLanguageGivesEveryEntryWithAScale) {
    hubtest::Game g;
    for (auto language : Languages::Names()) {
        PlayerPrefs::SetString("language", std::string(language));
        auto* loader = g.e.CreateObject("Tekstovi")->AddComponent<MiniGameTexts>();
        std::vector<int> all;
        for (int i = 0; i <= 36; ++i) {
            // The lists can still be filled after AddComponent, since the loading waits for the
            // next frame.
            loader->Tekstovi.push_back(g.e.CreateObject("T")->AddComponent<TextMesh>());
            all.push_back(i);
        }
        loader->brojkeZaTekstove = all;
        g.Frames(1);
        // Entries 0 to 36 make 37, so a language file that is one entry short fails here.
        EXPECT_EQ(loader->loaded(), 37) << language;
        for (TextMesh* t : loader->Tekstovi) EXPECT_FALSE(t->text.empty()) << language;
    }
}

}  // namespace
