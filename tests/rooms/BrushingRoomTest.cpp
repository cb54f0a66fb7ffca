// The teeth-brushing room on the headless engine: the welcome in front of the
// clock, the clock's text and hand, the foam's bound, the whitening, the stars'
// coins and the way back to the bathroom.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/BrushRoomBodyColor.hpp"
#include "rooms/FoamPool.hpp"
#include "rooms/SpecialRoomController.hpp"
#include "services/Comunication.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

using engine::PlayerPrefs;
constexpr double kFrame = 1.0 / 60;

struct BrushingRoom : coretest::MainScene {
    // The coins are stored before scene 12 loads, so that it starts from a known 500. One frame
    // runs before the key, which then closes the welcome; passing false leaves the welcome open.
    explicit BrushingRoom(bool dismissWelcome = true) {
        PlayerPrefs::SetInt("coinsCount", 500);
        e.LoadSceneNow(12);
        e.Frame(kFrame);
        if (dismissWelcome) Key();
    }
    // Adding 0.5 rounds to the nearest frame, so a product that lands just under a whole number
    // does not lose one: 0.15 s gives 9 frames.
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(kFrame);
    }
    // Down and up fall on separate frames, so a later call is seen as a new press and not as a key
    // still held.
    void Key() {
        e.input().QueueKey(engine::KeyCode::Escape, true);
        e.Frame(kFrame);
        e.input().QueueKey(engine::KeyCode::Escape, false);
        e.Frame(kFrame);
    }
    // The clock ticks on the first frame past a full second after the last tick.
    void Ticks(int n) {
        // Sixty frames only reach the second and the 61st passes it. A whole brushing of 120 ticks
        // is thus 7320 frames, or 122 s.
        for (int i = 0; i < n * 61; ++i) e.Frame(kFrame);
    }
    // Valid only while the brushing scene is loaded, since the result of Find is used unchecked.
    SpecialRoomController& room() { return *e.Find("Controller")->GetComponent<SpecialRoomController>(); }
    std::string ClockShows() { return room().timerText->text; }
    int Coins() { return PlayerPrefs::GetInt("coinsCount", -1); }
    // Find passes over hidden objects, so this is false for a hidden object as well as for a
    // missing one.
    bool Shown(const std::string& name) { return e.Find(name) != nullptr; }
};

TEST(BrushingClock, ShowsMinutesAndSecondsAndTurnsItsHandFourTimes) {
    const struct {
        int seconds;
        const char* text;
        float hand;  // after the tick that showed the text
    } cases[] = {{120, "2:00", -12}, {119, "1:59", -24}, {65, "1:05", -672}, {60, "1:00", -732},
                 {10, "0:10", -1332}, {9, "0:09", -1344}, {1, "0:01", -1440}, {0, "0:00", -1440}};
    for (const auto& c : cases) {
        EXPECT_EQ(SpecialRoomController::ClockText(c.seconds), c.text);
        // The hand turns 12 degrees a second, 1440 in all. The tick that shows 1:05 leaves 64
        // seconds, so the hand stands at (120 - 64) * -12 = -672. At 0:00 nothing is left to take
        // off and the hand stays at -1440.
        EXPECT_FLOAT_EQ(SpecialRoomController::HandAngle(c.seconds > 0 ? c.seconds - 1 : 0), c.hand) << c.text;
    }
}

TEST(BrushingRoom, TheClockWaitsBehindTheWelcomeWhichAloneTakesTheBackKey) {
    BrushingRoom b(false);
    ASSERT_TRUE(b.Shown("WelcomeScrubDialog"));
    b.Seconds(10);
    EXPECT_EQ(b.room().seconds, 120) << "the clock ran behind the welcome";
    b.Key();
    EXPECT_FALSE(b.Shown("WelcomeScrubDialog"));
    EXPECT_FALSE(b.Shown("LoaderGoogleGlavna")) << "the welcome's back key also left the room";
    EXPECT_TRUE(b.Shown("Finale/Tip"));
    // The first second shows 2:00 with the brush still; brushing starts at 1:59.
    EXPECT_EQ(b.ClockShows(), "2:00");
    b.e.Frame(kFrame);
    EXPECT_EQ(b.ClockShows(), "2:00");
    EXPECT_FALSE(b.room().brushAnim->enabled());
    b.Ticks(1);
    EXPECT_EQ(b.ClockShows(), "1:59");
    EXPECT_TRUE(b.room().teethbrushing);
    EXPECT_TRUE(b.room().brushAnim->enabled());
    // 64 ticks down from 119 leave 55.
    b.Ticks(64);
    EXPECT_EQ(b.ClockShows(), "0:55");
}

TEST(BrushingRoom, AWholeBrushingPaysTenCoinsInFiveStarsAndWhitensTheTeeth) {
    BrushingRoom b;
    // Brings the clock to 2:00, its first text. From there 119 ticks reach 0:01 and one more ends
    // it.
    b.e.Frame(kFrame);
    b.Ticks(119);
    EXPECT_EQ(b.ClockShows(), "0:01");
    EXPECT_EQ(b.Coins(), 500);
    b.Ticks(1);
    EXPECT_EQ(b.ClockShows(), "0:00");
    // The stars come 0.15 s apart, each paying 2 coins after it shows.
    int paid[6] = {};
    for (int step = 0; step < 6; ++step) {
        paid[step] = b.Coins() - 500;
        b.Seconds(0.15);
    }
    // Together with the five steps of 2 checked next, a total of 10 also proves that paid[0] is 0:
    // nothing is paid at the moment the clock ends.
    EXPECT_EQ(paid[5], 10);
    for (int step = 1; step < 6; ++step) EXPECT_EQ(paid[step] - paid[step - 1], 2) << "star " << step;
    // The count in memory must follow the stored one.
    EXPECT_EQ(ConstSet::coinsCount, 510);
    // The loop took 0.9 s, so this ends 3.9 s after 0:00: the stars are gone, but the pet still
    // celebrates. The 1.2 s at the end lead to 5.1 s, past the change to the proud pose.
    b.Seconds(3);
    EXPECT_EQ(b.e.Find("Zvezdica"), nullptr) << "a star outlived its 1.6 s";
    EXPECT_EQ(b.Coins(), 510) << "the finished clock paid again";
    auto* tooth = b.e.Find("Vellop")->transform().Find("Rig/VellopBody/Tooth0")->gameObject().GetComponent<engine::SpriteRenderer>();
    EXPECT_EQ(tooth->color, engine::Color::White());
    // The pet celebrates from 0:00 and looks proud 4.9 s later.
    EXPECT_EQ(b.room().characterAnim->GetInteger("idAnim"), SpecialRoomController::kAnimCelebrate);
    b.Seconds(1.2);
    EXPECT_EQ(b.room().characterAnim->GetInteger("idAnim"), SpecialRoomController::kAnimProud);
}

TEST(BrushingRoom, TheFoamStaysWithinItsPoolOverAWholeBrushing) {
    BrushingRoom b;
    // After 30 s of brushing the scene should have settled; its object count then is the measure
    // for the rest.
    b.Seconds(30);
    const std::size_t objects = b.e.ObjectCount();
    b.Seconds(92);
    auto* pool = b.e.FindObjectOfType<FoamPool>(true);
    EXPECT_EQ(pool->made(), pool->capacity);
    // 30 + 92 s is about the length of the whole clock, so the closing stars may already be there.
    // They are the only growth allowed.
    EXPECT_LE(b.e.ObjectCount(), objects + SpecialRoomController::kStars) << "objects piled up while brushing";
}

TEST(BrushingRoom, LeavingEarlyPaysNothingAndOpensTheBathroomNext) {
    BrushingRoom b;
    b.Seconds(90);
    b.Key();
    EXPECT_TRUE(b.Shown("LoaderGoogleGlavna"));
    // Gives the loader time to finish, so that scene 1 is the active one.
    b.Seconds(1);
    EXPECT_EQ(b.e.activeScene(), 1);
    EXPECT_EQ(b.Coins(), 500);
    EXPECT_EQ(ConstSet::activeRoomIndex, int(ConstSet::Rooms::BathRoom));
}

TEST(BrushingRoom, WhileTheHubShowsAnAdvertTheBackKeyOnlyAsksItToGo) {
    BrushingRoom b;
    // The flag is static, so it is up only while the key is handled and is lowered before the
    // check can fail.
    Comunication::Chartboost = true;
    b.Key();
    Comunication::Chartboost = false;
    EXPECT_FALSE(b.Shown("LoaderGoogleGlavna"));
}

TEST(BrushingWhitening, MovesAShareOfTheWayToWhiteEachFrameThenSnaps) {
    coretest::MainScene m;
    // An empty test scene keeps other objects' renderers out of the way.
    m.e.LoadSceneNow(scenes::kTestScene);
    engine::GameObject* body = m.e.CreateObject("Body");
    auto* whitening = body->AddComponent<BrushRoomBodyColor>();
    auto* s = m.e.CreateObject("Tooth", body)->AddComponent<engine::SpriteRenderer>();
    s->color = {1, 0.8f, 0.5f, 1};
    whitening->lerpColorFloat3 = 0.1f;
    m.e.Frame(kFrame);
    EXPECT_EQ(s->color.g, 0.8f) << "whitened before it was started";
    whitening->Fix();
    for (int i = 0; i < 10; ++i) m.e.Frame(kFrame);
    // Each frame closes a tenth of the gap, leaving 0.9 of it. After ten frames 0.349 is left:
    // green stands at about 0.930 and blue at 0.826.
    EXPECT_NEAR(s->color.g, 1 - 0.2f * std::pow(0.9f, 10.0f), 1e-4f);
    EXPECT_NEAR(s->color.b, 1 - 0.5f * std::pow(0.9f, 10.0f), 1e-4f);
    EXPECT_FALSE(whitening->boolfixed);
    // Green passes 0.99 after 30 frames (0.2 * 0.9^29 < 0.01): then all of it is white.
    for (int i = 0; i < 20; ++i) m.e.Frame(kFrame);
    EXPECT_TRUE(whitening->boolfixed);
    // By its own steps blue would only be near 0.979 here. Exact white shows that the snap sets
    // the whole colour once green is close enough.
    EXPECT_EQ(s->color, engine::Color::White());
}

}  // namespace
