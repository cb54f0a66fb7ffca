/*
 * Presses, holds and swipes on the pet's colliders in the main scene, then checks which clips
 * start, how fun and experience move and which bubble answers. A test builds a fresh Touch, marks
 * the clip log, queues a press and a release with frames run between them, and reads what started
 * since the mark. Time is counted in frames of 1/60 s, so limits are tested by frame counts on
 * either side of them. ConstSet's flags are static and outlive a Touch, which is why the tests
 * that put the pet to sleep wake it again at their end.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/ControlBubbles.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Physics.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/AvatarHitDetector.hpp"
#include "tests/core/MainSceneFixture.hpp"

using coretest::MainScene;

namespace {

// The house with the pet, touched through the screen as a player would.
struct Touch {
    MainScene m;
    AvatarHitDetector* hit = nullptr;
    // The stored fun is written before Start so that the scene comes up with it. The default of 50
    // leaves room below 100 for the rises of 2 to 5 that the tests measure.
    Touch(int fun = 50) {
        engine::PlayerPrefs::SetInt("EnergyLiving", fun);
        m.Start();
        m.Seconds(1.5);  // past the first second, so the first tickle step may give fun
        hit = m.e.FindObjectOfType<AvatarHitDetector>();
    }
    // The offset is added after the collider's centre has become a world point, so it is in world
    // units and is not scaled or turned with the object.
    engine::Vec2 Screen(engine::GameObject* area, engine::Vec3 offset = {}) {
        auto* box = area->GetComponent<engine::BoxCollider>();
        engine::Vec3 world = area->transform().TransformPoint(box->center) + offset;
        return engine::Camera::main()->WorldToScreenPoint(world).xy();
    }
    // Screen pixels per world unit at the touch depth.
    float PixelsPerUnit() {
        // Projects two points one unit apart in height at z = 0 and takes the difference. It holds
        // for vertical distances, which is all the swipes use.
        engine::Camera* cam = engine::Camera::main();
        return cam->WorldToScreenPoint({0, 1, 0}).y - cam->WorldToScreenPoint({0, 0, 0}).y;
    }
    // Press and Release only queue the input. The tests run Frames afterwards so that the detector
    // gets to see it.
    void Press(engine::Vec2 p) { m.e.input().QueuePress(p); }
    void Release(engine::Vec2 p) { m.e.input().QueueRelease(p); }
    void Frames(int n) { m.Seconds(n / 60.0); }
    std::size_t mark = 0;
    // Keeps the length of the log, so clips that started on their own during the 1.5 s warm-up are
    // not counted as answers to a touch.
    void Mark() { mark = AnimController::AnimCtrl->startedClips().size(); }
    std::vector<int> Started() {
        const auto& all = AnimController::AnimCtrl->startedClips();
        // Should the log be shorter than the mark, min gives an empty range instead of a start
        // past its end.
        return {all.begin() + long(std::min(mark, all.size())), all.end()};
    }
    bool Started(int clip) {
        auto v = Started();
        return std::find(v.begin(), v.end(), clip) != v.end();
    }
    int fun() { return m.energy().m_livingRoomEnergy; }
    int xp() { return engine::PlayerPrefs::GetInt("experience", 0); }
};

// A spring may be any of thirteen clips: 17, 26, 27 or 28 to 37. Tests ask for any of them and so
// do not depend on which one is picked.
bool SpringClip(int c) { return c == 17 || c == 26 || c == 27 || (c >= 28 && c <= 37); }

TEST(PetTouch, EyeTapWinksOnlyWhenQuick) {
    struct Case {
        const char* what;
        bool leftEye, asleep;
        int frames;  // press to release
        int clip;    // -1: no wink
    };
    const Case cases[] = {
        {"left eye, quick", true, false, 11, 20},    // 0.183 s
        {"right eye, quick", false, false, 11, 16},
        {"left eye at 0.2 s", true, false, 12, -1},  // 0.2 s is not under 0.2 s
        {"right eye, slow", false, false, 20, -1},
        {"asleep, left", true, true, 5, 22},
        {"asleep, right", false, true, 5, 21},
    };
    for (const Case& c : cases) {
        Touch t;
        ConstSet::isSleeping = c.asleep;
        engine::GameObject* eye = c.leftEye ? t.hit->ColliderEyeL : t.hit->ColliderEyeR;
        engine::Vec2 p = t.Screen(eye);
        t.Mark();
        t.Press(p);
        t.Frames(c.frames);
        t.Release(p);
        // The release is only queued at this point; these frames let it be handled and its clip be
        // logged.
        t.Frames(2);
        // Looks for all four winks, so a slow tap that brought the other eye's clip would fail as
        // well.
        bool winked = t.Started(20) || t.Started(16) || t.Started(21) || t.Started(22);
        if (c.clip < 0) EXPECT_FALSE(winked) << c.what;
        else EXPECT_TRUE(t.Started(c.clip)) << c.what;
        ConstSet::isSleeping = false;
    }
}

// The fourth counted tap sets the count back to 0 and makes the pet cross. A tap that comes more
// than 2 s after the last one also sets it to 0, not to 1, so it does not count itself: gaps of
// 125, 60, 60, 60 give 1, 0, 1, 2, 3 and no cross clip.
TEST(PetTouch, FourQuickHitsMakeThePetCross) {
    struct Case {
        const char* what;
        std::vector<int> gapsFrames;  // between taps
        std::vector<int> counts;      // hit count after each tap
        bool cross;                   // clip 12 a second after the last tap
    };
    const Case cases[] = {
        {"four within 2 s each", {60, 60, 60}, {1, 2, 3, 0}, true},
        {"just under 2 s apart", {118, 118, 118}, {1, 2, 3, 0}, true},
        {"three only", {60, 60}, {1, 2, 3}, false},
        {"a gap over 2 s resets the series", {60, 125, 60, 60}, {1, 2, 0, 1, 2}, false},
        {"reset, then four more", {60, 125, 60, 60, 60}, {1, 2, 0, 1, 2, 3}, false},
        {"reset, then four counted", {125, 60, 60, 60}, {1, 0, 1, 2, 3}, false},
    };
    for (const Case& c : cases) {
        Touch t;
        engine::Vec2 p = t.Screen(t.hit->ColliderBody, {0, -0.6f, 0});
        t.Mark();
        std::vector<int> counts;
        // A tap takes four frames, three held and one after the release. Three frames are 0.05 s,
        // far below the half second at which a hold starts to tickle.
        auto tap = [&] {
            t.Press(p);
            t.Frames(3);
            t.Release(p);
            t.Frames(1);
            counts.push_back(t.hit->hitcounter);
        };
        tap();
        for (int g : c.gapsFrames) {
            // Takes off the four frames of the tap before, so the gap runs from press to press:
            // 118 means 114 idle frames and 118 in all, 1.97 s.
            t.Frames(g - 4);
            tap();
        }
        EXPECT_EQ(counts, c.counts) << c.what;
        EXPECT_TRUE(t.Started(6)) << c.what << ": every tap hits";
        EXPECT_FALSE(t.Started(12)) << c.what << ": not before a second has passed";
        // With the frame after the last release this is a little over a second. Cases that expect
        // no cross clip wait as long, so its absence is not just a matter of checking too early.
        t.Frames(62);
        EXPECT_EQ(t.Started(12), c.cross) << c.what;
    }
}

// Tickle steps come every half second of holding, and one adds 2 fun only if a second has passed
// since the last rise. In 94 frames (1.57 s) there are three steps, of which the first and third
// pay: 4 fun.
TEST(PetTouch, HoldingTicklesWithFunAndExperience) {
    struct Case {
        const char* what;
        int frames;
        bool laughed;
        int fun;  // rise
    };
    const Case cases[] = {
        {"just under half a second", 29, false, 0},
        {"just over half a second", 32, true, 2},
        {"two steps: fun at most once a second", 63, true, 2},
        {"three steps", 94, true, 4},
    };
    for (const Case& c : cases) {
        Touch t;
        engine::Vec2 p = t.Screen(t.hit->ColliderBody, {0, -0.6f, 0});
        int fun0 = t.fun(), xp0 = t.xp();
        t.Mark();
        t.Press(p);
        t.Frames(c.frames);
        EXPECT_EQ(t.Started(9) || t.Started(10), c.laughed) << c.what;
        EXPECT_EQ(t.fun() - fun0, c.fun) << c.what;
        EXPECT_EQ(t.xp() - xp0, c.fun) << c.what << ": each point of fun is experience";
        t.Release(p);
        t.Frames(2);
        if (c.laughed) {
            // idAnim 9 is one of the laughing clips checked above. Reading the animator's
            // parameter shows the state now, while the log only shows what was started.
            EXPECT_NE(t.m.e.Find("Character")->GetComponent<engine::Animator>()->GetInteger("idAnim"), 9)
                << c.what << ": the laughter stops at the release";
        }
    }
}

// The rows close in on the limits: a rise of 0.45 units fails and 0.55 passes, while 5 frames
// (0.083 s) are too quick and 8 (0.133 s) are enough.
TEST(PetTouch, UpwardSwipeSpringsWithinItsBounds) {
    struct Case {
        const char* what;
        float rise;  // world units
        int frames;
        bool spring;
    };
    // A hold past half a second tickles first, and each tickle step restarts the
    // swipe's clock; these swipes stay below that.
    const Case cases[] = {
        {"quick and high", 0.8f, 18, true},
        {"just over the rise", 0.55f, 18, true},
        {"too low", 0.45f, 18, false},
        {"too quick", 0.8f, 5, false},
        {"just over 0.1 s", 0.8f, 8, true},
        {"under half a second", 0.8f, 29, true},
        {"downward", -0.8f, 18, false},
    };
    for (const Case& c : cases) {
        Touch t;
        engine::Vec2 from = t.Screen(t.hit->ColliderBody, {0, -0.6f, 0});
        // The rise is turned into pixels, and no moves are queued on the way. The swipe must
        // therefore be recognised from the press and release points alone.
        engine::Vec2 to = from + engine::Vec2{0, c.rise * t.PixelsPerUnit()};
        int fun0 = t.fun(), xp0 = t.xp();
        t.Mark();
        t.Press(from);
        t.Frames(c.frames);
        t.Release(to);
        t.Frames(2);
        auto started = t.Started();
        bool sprang = std::any_of(started.begin(), started.end(), SpringClip);
        EXPECT_EQ(sprang, c.spring) << c.what;
        EXPECT_EQ(t.fun() - fun0, c.spring ? 5 : 0) << c.what;
        EXPECT_EQ(t.xp() - xp0, c.spring ? 5 : 0) << c.what;
    }
}

TEST(PetTouch, TiredOrSickPetAnswersWithOneBubble) {
    struct Case {
        const char* what;
        bool tired, sick;
        int bubble;
    };
    const Case cases[] = {
        {"tired", true, false, 4},
        {"sick", false, true, 2},
        {"sick before tired", true, true, 2},
    };
    for (const Case& c : cases) {
        Touch t;
        ConstSet::isTired = c.tired;
        ConstSet::isSick = c.sick;
        auto* bubbles = t.m.e.FindObjectOfType<ControlBubbles>();
        engine::Vec2 p = t.Screen(t.hit->ColliderBody, {0, -0.6f, 0});
        int fun0 = t.fun();
        t.Mark();
        t.Press(p);
        // In 1.67 s a healthy pet would go through three tickle steps, which gives the bubble time
        // to be asked for more than once.
        t.Frames(100);  // several tickle steps
        EXPECT_TRUE(bubbles->Showing(c.bubble)) << c.what;
        EXPECT_FALSE(t.Started(9) || t.Started(10)) << c.what << ": no laughter";
        EXPECT_EQ(t.fun(), fun0) << c.what;
        // True means that a bubble may be shown. The first one during a press clears it, and the
        // release sets it again.
        EXPECT_FALSE(t.hit->oneBubbleAtATime) << c.what;
        t.Release(p);
        t.Frames(1);
        EXPECT_TRUE(t.hit->oneBubbleAtATime) << c.what << ": re-armed for the next press";
    }
}

TEST(PetTouch, SleepingPetIgnoresBodyTouches) {
    Touch t;
    ConstSet::isSleeping = true;
    engine::Vec2 p = t.Screen(t.hit->ColliderBody, {0, -0.6f, 0});
    int fun0 = t.fun();
    t.Mark();
    t.Press(p);
    t.Frames(3);
    t.Release(p);  // a tap
    t.Frames(5);
    t.Press(p);
    t.Frames(90);  // a hold
    // Letting go 100 pixels higher makes the end of the hold an upward swipe too, so one gesture
    // covers both laughter and spring.
    t.Release(p + engine::Vec2{0, 100});
    t.Frames(2);
    // Rules out only the hit, laughter and spring clips; a sleeping pet may still start others.
    for (int c : t.Started()) EXPECT_TRUE(c != 6 && c != 9 && c != 10 && !SpringClip(c)) << c;
    EXPECT_EQ(t.fun(), fun0);
    ConstSet::isSleeping = false;
}

}  // namespace
