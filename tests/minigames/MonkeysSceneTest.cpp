// The monkeys scene on the headless engine with the real hub and a test advert
// service: start and restart, projectiles meeting what they reach by their
// triggers, throws refused while they must be, the revive that asks the hub afresh
// and holds throwing until it is answered, the game's own sounds and animations,
// and the game-over screen's one payment and its leaderboard.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/monkeys/KretanjeBanana.hpp"
#include "minigames/monkeys/KretanjeMajmuna.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"
#include "minigames/monkeys/xmlParserMajmuni.hpp"
#include "scenes/SceneList.hpp"
#include "services/GPlayScript.hpp"
#include "services/NativeInterstitialController.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

using Zvuci = kontrolaZvukaMajmuni;

// The accessors look their object up by name on every call and keep no pointer, so they still
// answer after a restart has loaded the scene anew. They dereference what they find at once, so
// they may be used only while the object is in the scene and shown.
struct Monkeys : hubtest::Game {
    explicit Monkeys(bool restart = false, const char* language = nullptr) {
        // Set before the load below, because the scene takes the flag while it starts and clears
        // it again. Set later, it would leave the tutorial on screen.
        kontrolaMajmuni::restart = restart;
        if (language) engine::PlayerPrefs::SetString("language", language);
        engine::GameObject* keep = e.CreateObject("Services");
        // The advert and hub objects are made before the scene and marked to outlive loads, so
        // that the monkeys scene finds them there, as it does again after a restart.
        keep->AddComponent<AdsManager>();
        e.DontDestroyOnLoad(keep);
        engine::GameObject* hubObj = e.CreateObject("Comunication");
        hubObj->AddComponent<Comunication>();
        e.DontDestroyOnLoad(hubObj);
        // One frame passes between making the services and loading the scene, so that they have
        // started by the time the scene may ask for them.
        Frames(1);
        // The load comes before the roll is replaced, since slucajno belongs to an object of this
        // scene. With the replacement a roll of 100 gives 50 and a roll of 50 or less gives 0.
        e.LoadSceneNow(10);
        // Every roll in the middle: no bombs, no shrink bananas, no stop-and-go.
        game().slucajno = [](int n) { return n > 50 ? 50 : 0; };
        Seconds(0.1);
    }
    // The flag is static and outlives the engine, so a test that stops halfway would otherwise
    // hand its restart on to the next one.
    ~Monkeys() { kontrolaMajmuni::restart = false; }
    kontrolaMajmuni& game() { return *e.Find("GamePlay")->GetComponent<kontrolaMajmuni>(); }
    kontrolaEkrana& screens() { return *e.Find("Ekrani")->GetComponent<kontrolaEkrana>(); }
    kontrolaZvukaMajmuni& bank() { return *e.Find("ZvuciMajmuni")->GetComponent<kontrolaZvukaMajmuni>(); }
    engine::AudioSource& music() { return *bank().Zvuci[Zvuci::kMuzika]; }
    const engine::Animator& animator(const std::string& name) {
        return *e.Find(name)->GetComponent<engine::Animator>();
    }
    // The check makes the hub ask for a video, and only then is there a load to answer with
    // success. The other way round, the answer would come before the request.
    void LoadVideo() {
        hub().ProveriVideoReklame("");
        AnswerLoad(GameAds::RewardedVideo(), true);
    }
    // Press and release go into separate frames, so the scene sees a finger go down and then come
    // up. Each tap therefore costs 1/30 s of game time, which counts towards the delays that tests
    // measure.
    void TapAt(engine::Vec2 at) {
        e.input().QueuePress(at);
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at);
        e.Frame(1.0 / 60);
    }
    // Find gives null for an object that is hidden, so the assertion also catches a button on a
    // screen that is not up. A failed assertion leaves this helper only; the calling test goes on.
    void Tap(const std::string& name) {
        engine::GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        TapAt(engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy());
    }
    // A tap on the open field, away from every button.
    void TapField() { TapAt(engine::Camera::main()->WorldToScreenPoint({0, -1.2f, 0}).xy()); }
    // A throw sent off at the given angle (degrees; 90 is straight up).
    void ThrowAt(float angle) {
        // The projectile can be steered only once it flies, so the tap comes first and the angle
        // is overwritten afterwards. The frames of the tap may already have moved it a little
        // along the launcher's own angle.
        TapField();
        ASSERT_TRUE(game().projektilULetu());
        game().projektil()->GetComponent<KretanjeBanana>()->ugao = angle;
    }
    // Goes through the tutorial's button, so it suits a scene begun without the restart flag; a
    // restarted one is in play already.
    void Play() {
        Tap("xDugmeTutEkran");
        ASSERT_EQ(screens().prikazan(), kontrolaEkrana::kIgra);
    }
};

// The two halves have their own blocks so that the first engine is gone before the second is
// built. brojMetkova counts accepted throws, which makes it the measure of a refused tap here and
// in the tests below.
TEST(MonkeysScene, TheTutorialHoldsThrowsAndARestartSkipsIt) {
    {
        Monkeys m;
        EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kStart);
        m.TapField();
        EXPECT_EQ(m.game().igra->brojMetkova, 0);
        m.Play();
        m.TapField();
        EXPECT_EQ(m.game().igra->brojMetkova, 1);
        EXPECT_TRUE(m.game().projektilULetu());
    }
    {
        Monkeys m(true);
        EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kIgra);
        // The flag works for one load: had it stayed up, the next ordinary start would skip the
        // tutorial too.
        EXPECT_FALSE(kontrolaMajmuni::restart);
        m.TapField();
        EXPECT_EQ(m.game().igra->brojMetkova, 1);
    }
}

TEST(MonkeysScene, NoThrowWhileTheNativeAdvertIsUpOrAProjectileFlies) {
    Monkeys m;
    m.Play();
    NativeInterstitialController::aktivan = true;
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 0);
    // A static again, so it must be lowered both for the throws that follow and for later tests.
    NativeInterstitialController::aktivan = false;
    m.TapField();
    // The second tap arrives while the first projectile is still in the air and must be dropped,
    // not queued: the count stays at 1.
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 1);
    // Something in the way that is neither an edge nor a monkey frees the launcher.
    m.game().Dodir("Grana");
    // Dodir is called directly, with the name of what was touched, so the outcome is tested
    // without waiting for a flight. A branch gives neither a coin nor an end, just a free
    // launcher.
    EXPECT_FALSE(m.game().projektilULetu());
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 2);
}

// A miss offers the revive only if the hub has a video at that moment. The remembered flag alone
// must not be enough, or the player would be offered a video that cannot be shown.
TEST(MonkeysScene, AStaleVideoFlagOffersNoRevive) {
    Monkeys m;
    m.Play();
    // An earlier check said yes, but no video is loaded now.
    ConstSet::hasVideo = true;
    m.TapField();
    m.game().Dodir("GranicaLevo");
    EXPECT_TRUE(m.game().igra->krajIgre) << "straight to the end of the run";
    // As long as the other tests give the revive screen to appear, so its absence here means
    // something.
    m.Seconds(0.2);
    EXPECT_NE(m.screens().prikazan(), kontrolaEkrana::kOzivljavanje);
}

TEST(MonkeysScene, TheReviveHoldsThrowingUntilTheWatchedVideoAnswersIt) {
    Monkeys m;
    m.Play();
    // Loaded before the miss, since the choice between revive and end falls inside Dodir: krajIgre
    // is checked straight after it, with no frame in between.
    m.LoadVideo();
    m.TapField();
    m.game().Dodir("GranicaLevo");
    EXPECT_FALSE(m.game().igra->krajIgre);
    m.Seconds(0.2);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kOzivljavanje);
    EXPECT_FALSE(m.music().isPlaying()) << "the music waits under the offer";
    // The launcher turns by itself during play, so two readings 0.2 s apart can be equal only if
    // it is held.
    const float angle = m.game().ugaoSfere;
    m.Seconds(0.2);
    EXPECT_FLOAT_EQ(m.game().ugaoSfere, angle) << "and so does the launcher";
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 1);
    m.Tap("YesDugme");
    // The type is set before the video runs, so that the reward can be led back to this game and
    // not to another user of the same advert unit.
    EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::MiniMajmuni);
    auto v = m.doubles.ads->Last(GameAds::RewardedVideo().adUnitID());
    ASSERT_NE(v, nullptr);
    ASSERT_EQ(v->shows, 1);
    // The order of a video watched to its end: opened, reward, closed. The two frames after it let
    // the answer reach the scene before the screen is read.
    v->listener.opened();
    v->listener.rewardEarned();
    v->listener.closed();
    m.Frames(2);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kIgra);
    EXPECT_TRUE(m.music().isPlaying());
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 2);
    // Two throws, no hit, and the score is 2: it follows the throws, while hits pay in coins.
    EXPECT_EQ(m.game().igra->scoreBroj, 2);
    // The offer is spent: the next miss ends the run though a video is there.
    m.LoadVideo();
    // The throw made above is still in the air and serves as the second miss. A video is loaded
    // again first, so that the end can come only from the spent offer and not from a lack of
    // videos.
    m.game().Dodir("GranicaGore");
    EXPECT_TRUE(m.game().igra->krajIgre);
}

TEST(MonkeysScene, NoOnTheReviveEndsTheRun) {
    Monkeys m;
    m.Play();
    m.LoadVideo();
    m.TapField();
    m.game().Dodir("GranicaDole");
    m.Seconds(0.2);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kOzivljavanje);
    m.Tap("NoDugme");
    EXPECT_TRUE(m.game().igra->krajIgre);
    // The run is over at once, but the game-over screen follows about two seconds later; tests
    // that need it wait 2.1 s.
    m.Seconds(2.1);
    EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
}

// Here the projectile really flies and the physics reports the contact, which the tests calling
// Dodir leave out. A scene is built for each case because a miss ends its run. No video is loaded,
// so the edge means the end and not an offer.
TEST(MonkeysScene, ProjectilesMeetTheEdgesAndTheMonkeysByTheirTriggers) {
    struct Case {
        const char* what;
        // Degrees counted from the right: 0 flies right, 90 up, -90 down.
        float angle;
        int coins;
        bool over;
    };
    const Case cases[] = {
        {"straight up onto the top monkey", 90, 1, false},
        {"straight down onto the bottom monkey", -90, 1, false},
        {"sideways to the edge", 0, 0, true},
        {"past the top monkey to the edge", 45, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monkeys m;
        m.Play();
        m.ThrowAt(c.angle);
        // Long enough for the longest of these flights; a hit or a miss must both have freed the
        // launcher by then.
        m.Seconds(1.5);
        EXPECT_FALSE(m.game().projektilULetu());
        EXPECT_EQ(m.game().igra->coinsBroj, c.coins);
        EXPECT_EQ(m.game().igra->krajIgre, c.over);
    }
}

TEST(MonkeysScene, AnythingElseInTheWayFreesTheLauncher) {
    Monkeys m;
    m.Play();
    auto* branch = m.e.CreateObject("Grana");
    branch->transform().SetPosition({0, 1.5f, 0});
    auto* box = branch->AddComponent<engine::BoxCollider2D>();
    // Centred at height 1.5, the box spans 1.35 to 1.65, below the top monkey at about 2.55, so a
    // throw straight up meets the branch first.
    box->size = {1, 0.3f};
    box->isTrigger = true;
    m.ThrowAt(90);
    m.Seconds(0.5);
    EXPECT_FALSE(m.game().projektilULetu());
    EXPECT_EQ(m.game().igra->coinsBroj, 0);
    EXPECT_FALSE(m.game().igra->krajIgre);
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 2);
}

TEST(MonkeysScene, TheGameOverScreenPaysOnceAndCountsTheGame) {
    Monkeys m;
    m.Play();
    // The starting values make both results visible: 10 coins to add to, and a record of 1 that
    // three throws will beat.
    engine::PlayerPrefs::SetInt("brojKoina", 10);
    engine::PlayerPrefs::SetInt("ScoreMajmuni", 1);
    ConstSet::hasVideo = false;
    m.TapField();
    m.game().Dodir("MajmunGore");  // a banana on a monkey: 1 coin
    m.TapField();
    m.game().Dodir("MajmunDole");
    m.TapField();
    m.game().Dodir("GranicaDesno");  // a miss without a video: the run ends
    EXPECT_TRUE(m.game().igra->krajIgre);
    m.TapField();
    // The fourth tap comes after the end and is refused, so the count, and with it the score,
    // stays at 3.
    EXPECT_EQ(m.game().igra->brojMetkova, 3);
    m.Seconds(2.1);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
    // 10 in the purse and one coin for each of the two monkeys hit make 12. The record becomes 3,
    // one for each throw, the missed one included.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("brojKoina"), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ScoreMajmuni"), 3);
    EXPECT_TRUE(ConstSet::finishedMiniGame);
    EXPECT_EQ(ConstSet::miniGamesCounter, 1);
    // Shown again (as the hub's screens may), it pays nothing more.
    m.screens().ekraniSvi[kontrolaEkrana::kKraj]->SetActive(false);
    // Switching the screen off and on runs its enabling step again, which is where a second
    // payment would slip in.
    m.screens().ekraniSvi[kontrolaEkrana::kKraj]->SetActive(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("brojKoina"), 12);
    // A restart is refused for 0.3 s, then loads the scene straight into play.
    m.Tap("RestartDugme");
    EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
    m.Seconds(0.4);
    m.Tap("RestartDugme");
    // Gives the scene time to load. The counter of 0 shows that a new run has begun and not the
    // old one resumed.
    m.Seconds(0.5);
    EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kIgra);
    EXPECT_EQ(m.game().igra->brojMetkova, 0);
}

TEST(MonkeysScene, TheHudHugsTheEdgesOfAWiderScreenAndHitsFadeByThemselves) {
    Monkeys m;
    m.e.SetScreenSize(720, 960);
    m.Play();
    auto* hud = m.e.Find("Hud");
    ASSERT_NE(hud, nullptr);
    // The screen size was changed after the scene had loaded, so the display is switched off and
    // on to make it place itself again.
    hud->SetActive(false);
    hud->SetActive(true);
    const float right = engine::Camera::main()->ScreenToWorldPoint({720, 0, 0}).x;
    const float left = engine::Camera::main()->ScreenToWorldPoint({0, 0, 0}).x;
    EXPECT_NEAR(m.e.Find("ZalepiDesno")->transform().position().x, right, 1e-3f);
    EXPECT_NEAR(m.e.Find("ZalepiLevoScore")->transform().position().x, left, 1e-3f);
    // 720 / 960 is 0.75, and 0.75 times 1.3333334 is 1, so on this screen the element keeps its
    // full size. A narrower screen would shrink it in proportion.
    EXPECT_NEAR(m.e.Find("ZalepiLevoCoins")->transform().localScale().x, 720.0f / 960 * 1.3333334f, 1e-4f);
    m.TapField();
    m.game().Dodir("MajmunGore");
    EXPECT_NE(m.e.Find("EfekatGore"), nullptr);
    // Nothing in the test hides the effect: it must go by itself within 0.7 s.
    m.Seconds(0.7);
    EXPECT_EQ(m.e.Find("EfekatGore"), nullptr);
}

}  // namespace

namespace {

TEST(MonkeysScene, TheGamesOwnSoundsFollowTheRun) {
    Monkeys m;
    ASSERT_NE(m.music().clip, nullptr) << "the clips are found";
    EXPECT_TRUE(m.music().isPlaying());
    EXPECT_FLOAT_EQ(m.music().pitch, 1);
    m.Play();
    // Every roll a bomb: from the second throw on the launcher is loaded with one.
    m.game().slucajno = [](int) { return 0; };
    // This first throw is still a banana, loaded before the rolls were changed. Its hit brings the
    // next load, which is the first bomb.
    m.ThrowAt(90);
    m.Seconds(0.5);
    ASSERT_TRUE(m.game().igra->aktivnaBomba);
    EXPECT_TRUE(m.bank().svira(Zvuci::kBomba)) << "the fuse of a loaded bomb";
    // Pausing must silence both the music and the fuse, and resuming must bring both back; the
    // fuse is easily forgotten because it plays only while a bomb is loaded.
    m.Tap("PauzaDugme");
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kPauza);
    EXPECT_FALSE(m.music().isPlaying());
    EXPECT_FALSE(m.bank().svira(Zvuci::kBomba));
    m.Tap("ResumeDugme1");
    EXPECT_TRUE(m.music().isPlaying());
    EXPECT_TRUE(m.bank().svira(Zvuci::kBomba));
    // Bombs to the edge pay and keep the run going: on to the tenth throw.
    for (int i = 2; i <= 10; ++i) {
        // Nine bombs thrown to the right edge, numbers 2 to 10. Half a second lets each one
        // arrive, as the next tap would be refused while it still flew.
        m.ThrowAt(0);
        m.Seconds(0.5);
    }
    ASSERT_EQ(m.game().igra->brojMetkova, 10);
    // The tenth throw raises the pitch from 1 to 1.025 and sets the monkeys walking; both are
    // undone when the run ends.
    EXPECT_FLOAT_EQ(m.music().pitch, 1.025f);
    EXPECT_EQ(m.animator("MajmuniAnimacija").currentState(), "hod") << "the monkeys walk from throw 10";
    // A bomb on a monkey ends the run: the music falls silent for the game-over sound.
    m.game().igra->KretanjeMajmuna = false;  // held where it is, to be aimed at
    m.TapField();
    // Both positions are read after the launch, because the projectile has already left the
    // launcher. The angle is that of the line between them, turned from radians to degrees: a
    // monkey straight above gives 90, as ThrowAt counts it.
    const engine::Vec3 from = m.game().projektil()->transform().position();
    const engine::Vec3 to = m.game().MajmunGore->transform().position();
    m.game().projektil()->GetComponent<KretanjeBanana>()->ugao =
        std::atan2(to.y - from.y, to.x - from.x) * 180 / 3.14159265f;
    m.Seconds(0.5);
    ASSERT_TRUE(m.game().igra->krajIgre);
    // The volume goes to 0 while the pitch returns to 1, so the music comes back later at its
    // ordinary speed.
    EXPECT_FLOAT_EQ(m.music().volume, 0);
    EXPECT_FLOAT_EQ(m.music().pitch, 1);
    EXPECT_TRUE(m.bank().svira(Zvuci::kKraj));
    EXPECT_FALSE(m.bank().svira(Zvuci::kBomba));
    EXPECT_NE(m.animator("MajmuniAnimacija").currentState(), "hod");
    // By now the game-over screen is up, but for less than half a second, so the music must still
    // be silent; the 0.6 s below carry it past that point.
    m.Seconds(2.2);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
    EXPECT_FLOAT_EQ(m.music().volume, 0);
    m.Seconds(0.6);
    EXPECT_FLOAT_EQ(m.music().volume, 1) << "back half a second after the game-over screen";
}

// The four cases are the pairings of a small or normal monkey with a shrink banana or a plain one.
// Only a shot that changes the size has its own sound; the other two share kPogodak.
TEST(MonkeysScene, EachHitPlaysItsAnimationAndSound) {
    struct Case {
        const char* what;
        bool shrinkFirst;  // a shrink banana makes the top monkey small first
        bool shrink;       // the shot that is looked at
        const char* state;
        int sound;
        bool smallAfter;
    };
    const Case cases[] = {
        {"a banana on a monkey", false, false, "MajmunEfekat", Zvuci::kPogodak, false},
        {"a shrink banana shrinks it", false, true, "MajmunSmanjivanje", Zvuci::kSmanjen, true},
        {"a banana restores a small one", true, false, "MajmunPovecanje", Zvuci::kVracen, false},
        {"a shrink banana on a small one", true, true, "MajmunEfekatMali", Zvuci::kPogodak, true},
    };
    // The size is stored relative to a normal monkey, which has scale 1.
    const float small = kontrolaMajmuni::kMali / kontrolaMajmuni::kNormalan;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Monkeys m;
        m.Play();
        if (c.shrinkFirst) {
            // The launcher is loaded by hand, as the fixed rolls give no shrink bananas. Index 0
            // of smanjen is the top monkey, the one hit at 90 degrees.
            m.game().igra->aktivnoSmanjivanje = true;
            m.ThrowAt(90);
            m.Seconds(0.5);
            ASSERT_TRUE(m.game().igra->smanjen[0]);
        }
        // Written for plain bananas as well, so that nothing left from the first shot decides the
        // second.
        m.game().igra->aktivnoSmanjivanje = c.shrink;
        m.ThrowAt(90);
        EXPECT_EQ(m.animator("Sfera").currentState(), "pucanjeAnim");
        // Silenced before the hit, so that the check below can be met only by the shot looked at
        // and not by a sound still running from the first.
        m.bank().stop(c.sound);
        m.Seconds(0.4);
        EXPECT_EQ(m.animator("MajmunGore").currentState(), c.state);
        EXPECT_TRUE(m.bank().svira(c.sound));
        EXPECT_EQ(m.game().igra->smanjen[0], c.smallAfter);
        // The scale sits on the child Velicina and not on the monkey itself.
        EXPECT_FLOAT_EQ(m.e.Find("MajmunGore")->transform().Find("Velicina")->localScale().x, c.smallAfter ? small : 1);
    }
}

TEST(MonkeysScene, TheLeaderboardButtonShowsTheMonkeysBoard) {
    // Declared before the scene, so it is installed when the scene starts and is removed only
    // after the scene has gone.
    coretest::InstalledGames service;
    Monkeys m;
    auto* glue = m.e.CreateObject("GooglePlay")->AddComponent<GPlayScript>();
    glue->Logovan = true;
    m.Play();
    m.TapField();
    m.game().Dodir("GranicaDesno");
    m.Seconds(2.1);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
    m.Tap("LeaderboardDugme");
    ASSERT_EQ(service.fake->leaderboardsShown.size(), 1u);
    // Entry 6 of the id list is the board of this game; a change in the order of the list would
    // open another game's board.
    EXPECT_EQ(service.fake->leaderboardsShown[0], glue->LeaderBoardIds[6]);
}

TEST(MonkeysScene, TheScreensSpeakThePlayersLanguage) {
    Monkeys m(false, "Nemacki");
    // The screen is found by name and must therefore be up, which is why each text is read only
    // after its screen has been reached. The part may be a path, as in YesDugme/Label.
    auto text = [&m](const std::string& screen, const std::string& part) {
        return m.e.Find(screen)->transform().Find(part)->gameObject().GetComponent<engine::TextMesh>()->text;
    };
    EXPECT_EQ(text("TutorijalEkran", "Naslov"), "Bananen");
    EXPECT_EQ(text("TutorijalEkran", "Tekst"), "Lass die Bananen nicht\nan den Rand kommen!");
    EXPECT_EQ(m.e.Find("Tekstovi")->GetComponent<xmlParserMajmuni>()->loaded(), 12);
    m.Play();
    m.LoadVideo();
    m.TapField();
    m.game().Dodir("GranicaLevo");
    m.Seconds(0.2);
    EXPECT_EQ(text("ReviveEkran", "Naslov"), "Weiterspielen?");
    EXPECT_EQ(text("ReviveEkran", "YesDugme/Label"), "Ja");
    m.Tap("NoDugme");
    m.Seconds(2.1);
    EXPECT_EQ(text("KrajEkran", "Naslov"), "Spiel vorbei");
    EXPECT_EQ(text("KrajEkran", "CoinsNaslov"), "Münzen");
}

// Both monkeys turn together: the one that arrives first stands with stani set until the other
// reaches its own limit. Index 0 of kretanje is the top monkey and index 1 the bottom one.
TEST(MonkeysScene, TheFirstMonkeyToReachASideWaitsForTheOther) {
    Monkeys m;
    m.Play();
    KretanjeMajmuna& top = *m.game().kretanje[0];
    KretanjeMajmuna& bottom = *m.game().kretanje[1];
    // Walking as from throw 10, the bottom monkey nearer its side (left).
    m.game().igra->KretanjeMajmuna = true;
    m.game().igra->brzinaMajmunaGore = m.game().igra->brzinaMajmunaDole = 1.8f;
    // At 1.8 units per second the bottom monkey passes -1.8 after about 0.44 s and could cover
    // 1.44 units in the 0.8 s below, so it has met its limit by then. The top one is still on its
    // way.
    m.game().MajmunDole->transform().SetLocalPosition({-1.0f, -2.55f, 0});
    m.Seconds(0.8);
    EXPECT_TRUE(bottom.stani) << "at the left limit, waiting";
    EXPECT_EQ(bottom.smer, 1);
    const float waitedAt = m.game().MajmunDole->transform().localPosition().x;
    EXPECT_LT(waitedAt, -1.8f);
    EXPECT_FALSE(top.stani);
    EXPECT_EQ(top.smer, 1);
    m.Seconds(0.5);  // the top one reaches the right limit and releases it
    EXPECT_EQ(top.smer, -1);
    EXPECT_FALSE(top.stani);
    EXPECT_FALSE(bottom.stani);
    // A larger x than where it waited means that it has set off to the right, away from its limit.
    EXPECT_GT(m.game().MajmunDole->transform().localPosition().x, waitedAt);
}

TEST(MonkeysScene, StopAndGoHaltsBothMonkeysAfterTheTopOneTurnsLeft) {
    Monkeys m;
    m.Play();
    m.game().slucajno = [](int) { return 0; };  // the shortest wait, and the halt rolled
    m.game().igra->KretanjeMajmuna = true;
    m.game().igra->StartStopNivo = true;
    m.game().kretanje[0]->smer = -1;
    // Placed near the left limit and sent left, so that the turn which leads to the halt comes
    // within half a second.
    m.game().MajmunGore->transform().SetLocalPosition({-1.5f, 2.55f, 0});
    m.Seconds(0.5);  // at the left limit by now
    EXPECT_EQ(m.game().kretanje[0]->smer, 1);
    // The turn itself does not halt them: the rolled wait runs first, and the halt is in force 0.4
    // s later.
    EXPECT_FALSE(m.game().igra->zastaniStartStop);
    m.Seconds(0.4);
    ASSERT_TRUE(m.game().igra->zastaniStartStop);
    // The bottom monkey is watched because the top one's turn causes the halt, so this shows that
    // it holds for both.
    const float x = m.game().MajmunDole->transform().localPosition().x;
    m.Seconds(1.0);
    EXPECT_FLOAT_EQ(m.game().MajmunDole->transform().localPosition().x, x) << "both halt";
    // The halt was seen to last through the second before this and must end by itself within these
    // 0.6 s, after which the monkey has moved on.
    m.Seconds(0.6);
    EXPECT_FALSE(m.game().igra->zastaniStartStop);
    EXPECT_NE(m.game().MajmunDole->transform().localPosition().x, x);
}

}  // namespace
