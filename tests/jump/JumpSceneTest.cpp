// The jump scene on the headless engine: the body on its platforms, the keys
// that steer it, the end of a run with its keys, the one revive and the pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/jump/KontrolaPlatformiNaSceni.hpp"
#include "minigames/jump/Pudla.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

using V = KontrolaPlatformiNaSceni::Vrsta;
using engine::PlayerPrefs;

// What the hub would answer: a video ready or not, and the scores it was handed.
class HubStandIn : public engine::Component {
public:
    bool videoReady = false;
    std::vector<int> scores;
    HubStandIn() {
        Expose("ProveriVideoReklame", &HubStandIn::Check);
        Expose("ScoreZaJump", &HubStandIn::Score);
    }
    void Check(std::string) { ConstSet::hasVideo = videoReady; }
    void Score(int s) { scores.push_back(s); }
};

struct Jump : coretest::UtcZone {
    engine::Engine e;
    HubStandIn* hub = nullptr;
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        return c;
    }
    // seen: a game was played before, so the start rows come instead of the tutorial.
    explicit Jump(bool seen = true, bool video = false) : e(Config()) {
        scenes::RegisterAll(e.sceneTable());
        if (seen) PlayerPrefs::SetString("Tutorijal", "aaa");
        e.LoadSceneNow(9);
        hub = e.CreateObject("Comunication")->AddComponent<HubStandIn>();
        hub->videoReady = video;
        kontrola().seed = 7;
        e.Frame(1.0 / 60);
    }
    ~Jump() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) e.Frame(1.0 / 60);
    }
    Pudla& pudla() { return *e.Find(Pudla::kName)->GetComponent<Pudla>(); }
    KontrolaPlatformiNaSceni& kontrola() {
        return *e.Find("KontrolaPlatformi")->GetComponent<KontrolaPlatformiNaSceni>();
    }
    engine::Vec3 at() { return e.Find(Pudla::kName)->transform().position(); }
    float vy() { return pudla().body->velocity().y; }
    // Every pool emptied, then only what a test lays itself.
    void Clear() {
        for (int v = 0; v < int(V::Count); ++v) {
            PlatformPool& p = kontrola().Pool(V(v));
            for (int i = 0; i < p.size(); ++i) p.SwitchOff(i);
        }
        kontrola().Sync();
    }
    int Place(V v, float x, float y) {
        const int i = kontrola().Pool(v).NamestiNaPoziciji(x, y);
        kontrola().Sync();
        return i;
    }
    // A row of platforms across the whole width.
    void Floor(float y) {
        for (float x : KontrolaPlatformi::Pozicije16_9) Place(V::Obicna, x, y);
    }
    // Runs until the jumper moves up again (a landing), at most `s` seconds.
    bool UntilBounce(double s) {
        for (int i = 0, n = int(s * 60); i < n; ++i) {
            const float before = vy();
            e.Frame(1.0 / 60);
            if (before <= 0 && vy() > 0) return true;
        }
        return false;
    }
    void Hold(engine::KeyCode k, double s) {
        e.input().QueueKey(k, true);
        Seconds(s);
        e.input().QueueKey(k, false);
        e.Frame(1.0 / 60);
    }
    bool Shown(const char* name) { return e.Find(name) != nullptr; }
    // A text on one of the screens that ride on the camera.
    std::string TextOf(const std::string& path) {
        engine::GameObject* g = e.Find("KameraRig/Main Camera/" + path);
        auto* t = g ? g->GetComponent<engine::TextMesh>() : nullptr;
        return t ? t->text : "(no text at " + path + ")";
    }
};

TEST(JumpScene, TheFirstGameGetsTheTutorialLayoutAndLaterGamesTheStartRows) {
    {
        Jump j(false);
        EXPECT_TRUE(j.kontrola().tutorijal());
        EXPECT_EQ(PlayerPrefs::GetString("Tutorijal", ""), "aaa");
        EXPECT_EQ(j.kontrola().Pool(V::Tutorijal).inUse(), int(KontrolaPlatformi::TutorijalLayout().size()));
        EXPECT_EQ(j.kontrola().Pool(V::Obicna).inUse(), 0);
        EXPECT_TRUE(j.Shown("Objashnjenje"));
    }
    Jump j(true);
    EXPECT_FALSE(j.kontrola().tutorijal());
    EXPECT_EQ(j.kontrola().Pool(V::Tutorijal).inUse(), 0);
    EXPECT_EQ(j.kontrola().Pool(V::Obicna).inUse(), 2 * KontrolaPlatformi::kStartRows);
    EXPECT_FALSE(j.Shown("Objashnjenje"));
    // Each slot's object stands where its slot says.
    const PoolSlot& s = j.kontrola().Pool(V::Obicna).slot(5);
    const engine::Vec3 p = j.kontrola().ObjectOf(V::Obicna, 5)->transform().position();
    EXPECT_FLOAT_EQ(p.x, s.x);
    EXPECT_FLOAT_EQ(p.y, s.y);
}

TEST(JumpScene, ALandingBouncesAndPaysANewPlatformOnce) {
    Jump j;
    j.Clear();
    j.Place(V::Obicna, 0, -4);
    ASSERT_TRUE(j.UntilBounce(2));
    EXPECT_NEAR(j.vy(), PudlaPravila::kBounce, 0.5f);
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 20);
    ASSERT_TRUE(j.UntilBounce(3));
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 20) << "the same platform pays its bonus once";
}

// A platform the jumper rose through is landed on when it falls back onto it.
TEST(JumpScene, APlatformRisenIntoIsLandedOnOnTheWayDown) {
    Jump j;
    j.Clear();
    j.Place(V::Obicna, 0, -4);
    j.Place(V::Obicna, 0, -0.5f);
    ASSERT_TRUE(j.UntilBounce(2));
    ASSERT_TRUE(j.UntilBounce(3));
    EXPECT_GT(j.at().y, -0.5f);
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, 40);
}

TEST(JumpScene, ASpringOnAPlatformThrowsHigherThanThePlatformItStandsOn) {
    Jump j;
    j.Clear();
    j.Place(V::Obicna, 0, -4);
    j.Place(V::Feder, 0, -3.8f);
    ASSERT_TRUE(j.UntilBounce(2));
    j.e.Frame(1.0 / 60);
    EXPECT_GT(j.vy(), 18.0f);
    EXPECT_TRUE(j.pudla().rules().FederAktivan(j.e.time().time));
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, PudlaPravila::kPoeniFeder) << "the spring threw, the platform under it did not";
}

TEST(JumpScene, DSteersRightTurnsThePetAndTheEdgeWrapsToTheOtherSide) {
    Jump j;
    j.Clear();
    j.Floor(-4);
    engine::GameObject* picture = j.e.Find("kobeGlavni/ManjaPudla");
    ASSERT_NE(picture, nullptr);
    const float facing = picture->transform().localScale().x;
    j.Hold(engine::KeyCode::D, 0.3);
    EXPECT_GT(j.at().x, 0.8f);
    EXPECT_LT(picture->transform().localScale().x * facing, 0) << "the pet turned to the right";
    // Held on: it leaves on the right and comes in on the left in one step.
    j.e.input().QueueKey(engine::KeyCode::D, true);
    bool wrapped = false;
    float last = j.at().x;
    for (int i = 0; i < 120 && !wrapped; ++i) {
        j.e.Frame(1.0 / 60);
        wrapped = last > 2.4f && j.at().x < -2.4f;
        last = j.at().x;
    }
    EXPECT_TRUE(wrapped);
    j.e.input().QueueKey(engine::KeyCode::D, false);
    j.e.Frame(1.0 / 60);
}

TEST(JumpScene, ASteersLeft) {
    Jump j;
    j.Clear();
    j.Floor(-4);
    j.Hold(engine::KeyCode::A, 0.2);
    EXPECT_LT(j.at().x, -0.5f);
}

TEST(JumpScene, AFallBelowTheScreenEndsTheRunWithItsScoreAndStatistics) {
    struct Case {
        int storedBest;
        bool record;
    };
    for (const Case c : {Case{0, true}, Case{20, false}, Case{50, false}}) {
        SCOPED_TRACE(c.storedBest);
        Jump j;
        PlayerPrefs::SetInt("PoeniBroj", c.storedBest);
        PlayerPrefs::SetInt("brojKoina", 4);
        j.Clear();
        const int platform = j.Place(V::Obicna, 0, -4);
        ASSERT_TRUE(j.UntilBounce(2));
        j.kontrola().Pool(V::Obicna).SwitchOff(platform);
        j.Seconds(3);
        EXPECT_TRUE(j.pudla().over());
        EXPECT_TRUE(Pudla::Mrtav);
        EXPECT_TRUE(j.Shown("KrajEkran"));
        EXPECT_FALSE(j.Shown("ReviveEkran"));
        EXPECT_EQ(PlayerPrefs::GetInt("PoeniBroj", -1), std::max(20, c.storedBest));
        EXPECT_EQ(j.hub->scores, c.record ? std::vector<int>{20} : std::vector<int>{});
        EXPECT_EQ(j.TextOf("KrajEkran/NajboljiScore"), std::to_string(std::max(20, c.storedBest)));
        EXPECT_EQ(j.TextOf("KrajEkran/Score"), "20");
        EXPECT_EQ(PlayerPrefs::GetInt("brojKoina", -1), 4) << "no coin was picked up";
        EXPECT_EQ(PlayerPrefs::GetInt("TotalGamesPlayed", 0), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("MissedPlatform", 0), 1);
        EXPECT_EQ(PlayerPrefs::GetInt("JumpedInMonster", 0), 0);
        EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("AverageScore", -1), 20);
        EXPECT_GT(PlayerPrefs::GetFloat("LastPlayTime", 0), 0.5f);
    }
}

TEST(JumpScene, CoinsPickedUpGoToThePool) {
    Jump j;
    PlayerPrefs::SetInt("brojKoina", 4);
    j.Clear();
    // The ordinary platforms that carry a coin: the second of the pool is one.
    j.Place(V::Obicna, 2, 50);
    j.Place(V::Obicna, 0, -4);
    engine::GameObject* coin = nullptr;
    for (engine::GameObject* c : j.kontrola().ObjectOf(V::Obicna, 1)->children())
        if (c->name() == "CoinJedan") coin = c;
    ASSERT_NE(coin, nullptr);
    EXPECT_TRUE(coin->activeInHierarchy());
    ASSERT_TRUE(j.UntilBounce(2));
    j.Seconds(0.6);
    EXPECT_EQ(j.pudla().coins(), 1);
    EXPECT_FALSE(coin->activeSelf());
    EXPECT_EQ(j.TextOf("HUD/BrojkaCoins"), "1");
    j.e.SendMessageTo(Pudla::kName, "PoginuoSiSkroz");
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina", -1), 5);
}

TEST(JumpScene, TheOneReviveSendsThePetUpAndTheNextFallEndsTheRun) {
    Jump j(true, true);
    j.Clear();
    j.Seconds(2);
    ASSERT_TRUE(j.Shown("ReviveEkran"));
    EXPECT_FALSE(j.pudla().over());
    EXPECT_FALSE(j.Shown("HUD"));
    const float frozenAt = j.at().y;
    j.Seconds(1);
    EXPECT_FLOAT_EQ(j.at().y, frozenAt) << "frozen while the offer stands";
    j.e.SendMessageTo(Pudla::kName, "Ozivi");
    j.Seconds(0.1);
    EXPECT_FALSE(j.Shown("ReviveEkran"));
    EXPECT_TRUE(j.Shown("HUD"));
    EXPECT_GT(j.vy(), 30.0f);
    EXPECT_TRUE(j.pudla().rules().Ozivljavanje(j.e.time().time));
    // Near the top of that throw, nothing left to land on.
    j.Seconds(1.8);
    j.Clear();
    j.Seconds(6);
    EXPECT_TRUE(j.pudla().over()) << "the second fall is not offered a revive";
    EXPECT_FALSE(j.Shown("ReviveEkran"));
    EXPECT_TRUE(j.Shown("KrajEkran"));
}

TEST(JumpScene, ADeclinedReviveEndsTheRun) {
    Jump j(true, true);
    j.Clear();
    j.Seconds(2);
    ASSERT_TRUE(j.Shown("ReviveEkran"));
    j.e.SendMessageTo("ReviveEkran", "KlikNa2DObjekat", std::string("NoDugme"));
    j.e.Frame(1.0 / 60);
    EXPECT_TRUE(j.pudla().over());
    EXPECT_TRUE(j.Shown("KrajEkran"));
    EXPECT_EQ(PlayerPrefs::GetInt("TotalGamesPlayed", 0), 1);
}

// Opened by the back key or by the HUD's pause button.
TEST(JumpScene, ThePauseHoldsTheRunAndResumeGivesItsSpeedBack) {
    for (bool button : {false, true}) {
        SCOPED_TRACE(button);
        Jump j;
        j.Clear();
        j.Place(V::Obicna, 0, -4);
        ASSERT_TRUE(j.UntilBounce(2));
        j.Seconds(0.1);
        if (button) {
            engine::GameObject* b = j.e.Find("PauzaDugme");
            ASSERT_NE(b, nullptr);
            const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(b->transform().position()).xy();
            j.e.input().QueuePress(at);
            j.e.Frame(1.0 / 60);
            j.e.input().QueueRelease(at);
            j.e.Frame(1.0 / 60);
        } else {
            j.e.input().QueueKey(engine::KeyCode::Escape, true);
            j.e.Frame(1.0 / 60);
            j.e.input().QueueKey(engine::KeyCode::Escape, false);
            j.e.Frame(1.0 / 60);
        }
        ASSERT_TRUE(j.Shown("PauzaEkran"));
        const float speed = j.vy();
        const engine::Vec3 where = j.at();
        EXPECT_GT(speed, 5.0f);
        EXPECT_TRUE(j.pudla().paused());
        EXPECT_TRUE(Pudla::Mrtav);
        EXPECT_FLOAT_EQ(j.e.time().timeScale, 0);
        j.Seconds(1);
        EXPECT_FLOAT_EQ(j.at().y, where.y);
        j.e.SendMessageTo("PauzaEkran", "Resume");
        j.e.Frame(1.0 / 60);
        EXPECT_FALSE(j.pudla().paused());
        EXPECT_FALSE(Pudla::Mrtav);
        EXPECT_NEAR(j.vy(), speed, 0.5f);
        EXPECT_TRUE(j.Shown("HUD"));
    }
}

// The magnet's reach takes a bone from afar, and a monster it reaches does nothing.
TEST(JumpScene, TheMagnetPullsInABoneAndLeavesAMonsterHarmless) {
    Jump j;
    j.Clear();
    j.Place(V::Obicna, 0, -4);
    const int bone = j.Place(V::Koska, 1.7f, -3.2f);
    const int monster = j.Place(V::Monster, -1.7f, -3.2f);
    ASSERT_TRUE(j.UntilBounce(2));
    const float before = Pudla::PoeniBroj;
    j.e.SendMessageTo(Pudla::kName, "MagnetPokupljen");
    j.Seconds(1.5);
    EXPECT_FALSE(j.kontrola().Pool(V::Koska).slot(bone).active) << "the bone flew in and was taken";
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, before + PudlaPravila::kPoeniKoska);
    EXPECT_TRUE(j.kontrola().Pool(V::Monster).slot(monster).active);
    EXPECT_FALSE(j.pudla().over());
}

TEST(JumpScene, AMonsterMetFromTheSideEndsTheRunAndAShieldKeepsItOff) {
    for (bool shield : {false, true}) {
        SCOPED_TRACE(shield);
        Jump j;
        j.Clear();
        j.Place(V::Obicna, 0, -4);
        ASSERT_TRUE(j.UntilBounce(2));
        if (shield) j.e.SendMessageTo(Pudla::kName, "StitPokupljen");
        // Right beside the rising jumper.
        j.Place(V::Monster, 0.3f, j.at().y + 0.3f);
        j.Seconds(0.3);
        EXPECT_EQ(j.pudla().over(), !shield);
        EXPECT_EQ(PlayerPrefs::GetInt("JumpedInMonster", 0), shield ? 0 : 1);
    }
}

}  // namespace

namespace {

// What each platform kind does when landed on, and an armed vanishing one by itself.
TEST(JumpScene, EachPlatformKindAnswersALandingItsOwnWay) {
    struct Case {
        V kind;
        bool bounces;
        bool freed;  // gone from its pool soon after
    } cases[] = {{V::Obicna, true, false},  {V::LevoDesno, true, false}, {V::GoreDole, true, false},
                 {V::Lazna, false, true},   {V::Nestajuca, true, true},  {V::Prekidac, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        Jump j;
        j.Clear();
        HolderPrekidaciPlatforme::StanjePrekidaci = 1;  // the switch platforms' middle place, x = 0
        const int i = j.Place(c.kind, 0, -4);
        const int before = HolderPrekidaciPlatforme::StanjePrekidaci;
        bool bounced = false, landed = false;
        for (int f = 0; f < 120 && !landed; ++f) {
            const float vy = j.vy();
            j.e.Frame(1.0 / 60);
            bounced = bounced || (vy <= 0 && j.vy() > 0);
            landed = bounced || j.at().y < -4.3f;  // bounced, or went through
        }
        EXPECT_EQ(bounced, c.bounces);
        j.Seconds(0.5);
        EXPECT_EQ(!j.kontrola().Pool(c.kind).slot(i).active, c.freed);
        EXPECT_EQ(HolderPrekidaciPlatforme::StanjePrekidaci != before, c.kind == V::Prekidac);
    }
}

TEST(JumpScene, SwitchPlatformsAllSlideToTheNewStateTogether) {
    Jump j;
    j.Clear();
    HolderPrekidaciPlatforme::StanjePrekidaci = 1;  // all in the middle
    j.Place(V::Prekidac, 0, -4);
    j.Place(V::Prekidac, 0, 3);
    j.Place(V::Prekidac, 0, 5);
    ASSERT_TRUE(j.UntilBounce(2));
    EXPECT_EQ(HolderPrekidaciPlatforme::StanjePrekidaci, 2);
    j.Seconds(0.5);
    // Neighbours run their three places in opposite orders.
    PrekidacPlatforma straight, reversed;
    reversed.Kontra = true;
    for (int i = 0; i < 3; ++i) {
        const float want = (i % 2 == 0 ? straight : reversed).Target(2);
        EXPECT_FLOAT_EQ(j.kontrola().ObjectOf(V::Prekidac, i)->transform().position().x, want) << i;
    }
}

TEST(JumpScene, AnArmedVanishingPlatformGoesByItselfWithinFourSecondsInView) {
    Jump j;
    j.Clear();
    j.Floor(-4);
    // Armed as the generator arms it, before the scene sees the placement.
    PlatformPool& pool = j.kontrola().Pool(V::Nestajuca);
    const int armed = pool.NamestiNaPoziciji(2, 1);
    pool.slot(armed).UgasiSe = true;
    const int calm = pool.NamestiNaPoziciji(-2, 1);
    j.kontrola().Sync();
    j.Seconds(4.6);
    EXPECT_FALSE(j.kontrola().Pool(V::Nestajuca).slot(armed).active);
    EXPECT_TRUE(j.kontrola().Pool(V::Nestajuca).slot(calm).active);
}

TEST(JumpScene, ARocketCarriesThePetUpForItsTimeThenItFallsAgain) {
    Jump j;
    j.Clear();
    j.Place(V::Obicna, 0, -4);
    ASSERT_TRUE(j.UntilBounce(2));
    j.Place(V::Raketa, 0, j.at().y + 0.5f);
    j.Seconds(0.3);
    EXPECT_NEAR(j.vy(), 25.0f, 0.1f);
    EXPECT_TRUE(Pudla::ZmajKoske);
    EXPECT_TRUE(j.Shown("Zmaj1"));
    j.Seconds(4.0);
    EXPECT_NEAR(j.vy(), 25.0f, 0.1f) << "still climbing inside the rocket's five seconds";
    j.Seconds(1.5);
    EXPECT_FALSE(Pudla::ZmajKoske);
    EXPECT_FALSE(j.Shown("Zmaj1"));
    EXPECT_LT(j.vy(), 20.0f) << "gravity is back";
}

}  // namespace

namespace {

// What lies below the camera goes back to its pool, but not while the game stands still.
TEST(JumpScene, WhatFallsBelowTheCameraGoesBackToItsPoolOnlyInPlay) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        Jump j;
        j.Clear();
        j.Place(V::Obicna, 0, -4);
        ASSERT_TRUE(j.UntilBounce(2));
        if (paused) j.e.SendMessageTo(Pudla::kName, "Pauziraj");
        const int below = j.Place(V::Obicna, 2, -8);
        const int spring = j.Place(V::Feder, 2, -7.8f);
        j.Seconds(0.2);
        EXPECT_EQ(j.kontrola().Pool(V::Obicna).slot(below).active, paused);
        EXPECT_EQ(j.kontrola().Pool(V::Feder).slot(spring).active, paused);
        EXPECT_EQ(j.kontrola().ObjectOf(V::Obicna, below)->activeSelf(), paused);
    }
}

}  // namespace

namespace {

// Where a picture is drawn: its centre and half its size, in world units.
struct Rect {
    float x, y, hw, hh;
    bool Overlaps(const Rect& o) const { return std::fabs(x - o.x) < hw + o.hw && std::fabs(y - o.y) < hh + o.hh; }
};
Rect Drawn(engine::GameObject& g) {
    auto* s = g.GetComponent<engine::SpriteRenderer>();
    const engine::Vec3 p = g.transform().position(), k = g.transform().lossyScale();
    return {p.x, p.y, std::fabs(s->size.x * k.x) / 2, std::fabs(s->size.y * k.y) / 2};
}

// The first game's hint stands clear of the pet for as long as it shows: idle
// bounces on the lowest platform, and steering up the tutorial's zig-zag.
TEST(JumpScene, TheFirstGamesHintNeverCoversThePet) {
    for (bool steer : {false, true}) {
        SCOPED_TRACE(steer);
        Jump j(false);
        engine::GameObject* panel = j.e.Find("KameraRig/Main Camera/Objashnjenje/Ploca");
        engine::GameObject* pet = j.e.Find(std::string(Pudla::kName) + "/ManjaPudla");
        ASSERT_TRUE(panel && pet);
        float highest = -100;  // the pet's top while the hint shows, above the camera's centre
        int shown = 0, bounces = 0;
        for (int f = 0; f < 6 * 60; ++f) {
            const float vy = j.vy();
            j.e.Frame(1.0 / 60);
            if (vy <= 0 && j.vy() > 0 && ++bounces == 1 && steer) j.Hold(engine::KeyCode::A, 0.3);  // to the next step
            if (!panel->activeInHierarchy()) continue;
            ++shown;
            const Rect a = Drawn(*panel), b = Drawn(*pet);
            ASSERT_FALSE(a.Overlaps(b)) << "frame " << f << ": pet at " << b.y << ", hint from " << a.y - a.hh;
            highest = std::max(highest, b.y + b.hh - engine::Camera::main()->gameObject().transform().position().y);
        }
        EXPECT_GT(shown, 30);
        EXPECT_GT(highest, 1.2f) << "the pet rose to just under the hint";
    }
}

// A pool with every platform in view takes one more: the scene makes its object
// where the slot says, and the pet lands on it like on any other.
TEST(JumpScene, APoolWithEveryPlatformInUseMakesOneMoreThatThePetLandsOn) {
    Jump j;
    j.Clear();
    PlatformPool& pool = j.kontrola().Pool(V::Obicna);
    const int made = j.kontrola().Objekata(V::Obicna);
    ASSERT_EQ(made, pool.size());
    for (int i = 0; i < made; ++i) pool.NamestiNaPoziciji(0, 40.0f + float(i));  // far above the view
    const int extra = j.Place(V::Obicna, 0, -4);
    EXPECT_EQ(extra, made);
    EXPECT_EQ(j.kontrola().Objekata(V::Obicna), made + 1);
    engine::GameObject* g = j.kontrola().ObjectOf(V::Obicna, extra);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->activeSelf());
    EXPECT_FLOAT_EQ(g->transform().position().y, -4.0f);
    EXPECT_EQ(g->parent(), j.kontrola().ObjectOf(V::Obicna, 0)->parent()) << "in the same holder";
    const float before = Pudla::PoeniBroj;
    ASSERT_TRUE(j.UntilBounce(2));
    EXPECT_FLOAT_EQ(Pudla::PoeniBroj, before + PudlaPravila::kPoeniNovaPlatforma);
    // Freed and taken again, it is the same object.
    pool.SwitchOff(extra);
    j.kontrola().Sync();
    EXPECT_FALSE(g->activeSelf());
    EXPECT_EQ(j.Place(V::Obicna, 1, -4), extra);
    EXPECT_EQ(j.kontrola().Objekata(V::Obicna), made + 1);
    EXPECT_TRUE(g->activeSelf());
}

}  // namespace
