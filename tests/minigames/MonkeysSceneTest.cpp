// The monkeys scene on the headless engine: start and restart, throws refused
// while they must be, the revive that holds throwing until it is answered, and
// the game-over screen's one payment.
#include <gtest/gtest.h>

#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "scenes/SceneList.hpp"
#include "services/NativeInterstitialController.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

struct Monkeys : coretest::UtcZone {
    engine::Engine e;
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        kontrolaMajmuni::restart = false;
        NativeInterstitialController::aktivan = false;
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        return c;
    }
    explicit Monkeys(bool restart = false) : e(Config()) {
        kontrolaMajmuni::restart = restart;
        scenes::RegisterAll(e.sceneTable());
        e.LoadSceneNow(10);
        // Every roll in the middle: no bombs, no shrink bananas, no stop-and-go.
        game().slucajno = [](int n) { return n > 50 ? 50 : 0; };
        Seconds(0.1);
    }
    ~Monkeys() {
        ConstSet::ResetToDefaults();
        kontrolaMajmuni::restart = false;
        NativeInterstitialController::aktivan = false;
        engine::Log::SetEcho(true);
    }
    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) e.Frame(1.0 / 60);
    }
    kontrolaMajmuni& game() { return *e.Find("GamePlay")->GetComponent<kontrolaMajmuni>(); }
    kontrolaEkrana& screens() { return *e.Find("Ekrani")->GetComponent<kontrolaEkrana>(); }
    void TapAt(engine::Vec2 at) {
        e.input().QueuePress(at);
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at);
        e.Frame(1.0 / 60);
    }
    void Tap(const std::string& name) {
        engine::GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        TapAt(engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy());
    }
    // A tap on the open field, away from every button.
    void TapField() { TapAt(engine::Camera::main()->WorldToScreenPoint({0, -1.2f, 0}).xy()); }
    void Play() {
        Tap("xDugmeTutEkran");
        ASSERT_EQ(screens().prikazan(), kontrolaEkrana::kIgra);
    }
};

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
    NativeInterstitialController::aktivan = false;
    m.TapField();
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 1);
    // Something in the way that is neither an edge nor a monkey frees the launcher.
    m.game().Dodir("Grana");
    EXPECT_FALSE(m.game().projektilULetu());
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 2);
}

TEST(MonkeysScene, TheReviveHoldsThrowingUntilItIsAnswered) {
    Monkeys m;
    m.Play();
    ConstSet::hasVideo = true;
    m.TapField();
    m.game().Dodir("GranicaLevo");
    m.Seconds(0.2);
    EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kOzivljavanje);
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 1);
    m.e.SendMessageTo("Ekrani", "OdgledaoVideoMajmuni");
    m.e.Frame(1.0 / 60);
    EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kIgra);
    m.TapField();
    EXPECT_EQ(m.game().igra->brojMetkova, 2);
    EXPECT_EQ(m.game().igra->scoreBroj, 2);
}

TEST(MonkeysScene, TheGameOverScreenPaysOnceAndCountsTheGame) {
    Monkeys m;
    m.Play();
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
    EXPECT_EQ(m.game().igra->brojMetkova, 3);
    m.Seconds(2.1);
    ASSERT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("brojKoina"), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("ScoreMajmuni"), 3);
    EXPECT_TRUE(ConstSet::finishedMiniGame);
    EXPECT_EQ(ConstSet::miniGamesCounter, 1);
    // Shown again (as the hub's screens may), it pays nothing more.
    m.screens().ekraniSvi[kontrolaEkrana::kKraj]->SetActive(false);
    m.screens().ekraniSvi[kontrolaEkrana::kKraj]->SetActive(true);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("brojKoina"), 12);
    // A restart is refused for 0.3 s, then loads the scene straight into play.
    m.Tap("RestartDugme");
    EXPECT_EQ(m.screens().prikazan(), kontrolaEkrana::kKraj);
    m.Seconds(0.4);
    m.Tap("RestartDugme");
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
    hud->SetActive(false);
    hud->SetActive(true);
    const float right = engine::Camera::main()->ScreenToWorldPoint({720, 0, 0}).x;
    const float left = engine::Camera::main()->ScreenToWorldPoint({0, 0, 0}).x;
    EXPECT_NEAR(m.e.Find("ZalepiDesno")->transform().position().x, right, 1e-3f);
    EXPECT_NEAR(m.e.Find("ZalepiLevoScore")->transform().position().x, left, 1e-3f);
    EXPECT_NEAR(m.e.Find("ZalepiLevoCoins")->transform().localScale().x, 720.0f / 960 * 1.3333334f, 1e-4f);
    m.TapField();
    m.game().Dodir("MajmunGore");
    EXPECT_NE(m.e.Find("EfekatGore"), nullptr);
    m.Seconds(0.7);
    EXPECT_EQ(m.e.Find("EfekatGore"), nullptr);
}

}  // namespace
