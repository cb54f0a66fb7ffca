// The dentist's office on the headless engine: the tools' contacts with the spots,
// the fades and the counts to the cure, the hints, the welcome pages and the way
// back to the house.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "rooms/DCaries.hpp"
#include "rooms/DDevCol.hpp"
#include "rooms/DentistController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "rooms/FoamPool.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

using engine::PlayerPrefs;
// The step used for every frame in the tests that count frames, so 60 frames are one second of
// game time.
constexpr double kFrame = 1.0 / 60;

struct Office : coretest::MainScene {
    // `welcome`: a first visit, with the welcome pages.
    explicit Office(bool welcome = false, const std::vector<std::string>& storedKeys = {}) {
        // Stored values have to be in place before the scene loads, because the office picks its
        // welcome and its hints from them as it starts.
        if (!welcome) PlayerPrefs::SetInt("DentistSceneEnterNumber", 1);
        for (const std::string& key : storedKeys) PlayerPrefs::SetInt(key, 1);
        e.LoadSceneNow(2);
        e.Frame(kFrame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(kFrame);
    }
    // The true includes inactive objects, which is needed during the welcome, when the
    // controller's object is hidden. The result is dereferenced unchecked, so the office must be
    // loaded.
    DentistController& dc() { return *e.FindObjectOfType<DentistController>(true); }
    DCaries& Spot(const std::string& name) { return *e.Find(name)->GetComponent<DCaries>(); }
    // Input events are in screen pixels and objects in world units, so each touch is aimed by
    // projecting the object through the main camera.
    engine::Vec2 ScreenOf(engine::Vec3 world) { return engine::Camera::main()->WorldToScreenPoint(world).xy(); }
    engine::Vec2 ScreenOf(const std::string& name) { return ScreenOf(e.Find(name)->transform().position()); }
    // Press, Move and Release each queue one event and run one frame, so the tools see the steps
    // of a gesture in separate frames and in the order of the calls.
    void Press(engine::Vec2 p) {
        e.input().QueuePress(p);
        e.Frame(kFrame);
    }
    void Move(engine::Vec2 p) {
        e.input().QueueMove(p);
        e.Frame(kFrame);
    }
    void Release(engine::Vec2 p) {
        e.input().QueueRelease(p);
        e.Frame(kFrame);
    }
    // Picks a tool up, holds it over a spot for `frames`, and lets go there.
    void Treat(const std::string& tool, const std::string& spot, int frames) {
        Press(ScreenOf("Tools/" + tool));
        engine::Vec2 at = ScreenOf(spot);
        // The drill hangs above the finger, so the finger aims lower by the same amount to bring
        // the tip onto the spot: with a lift of 20, a spot at y 500 needs a finger at 480.
        if (tool == "Drill") at.y -= dc().drillLiftPixels;
        // These are the frames of contact. The press before and the release after run one more
        // frame each.
        for (int i = 0; i < frames; ++i) Move(at);
        Release(at);
    }
    // Goes down in one frame and up in the next, so two calls in a row count as two separate key
    // presses and not one long one.
    void Key() {
        e.input().QueueKey(engine::KeyCode::Escape, true);
        e.Frame(kFrame);
        e.input().QueueKey(engine::KeyCode::Escape, false);
        e.Frame(kFrame);
    }
    void Tap(const std::string& name) {
        Press(ScreenOf(name));
        Release(ScreenOf(name));
    }
    // Find by name passes over inactive objects, so a null result means hidden as well as absent.
    bool Shown(const std::string& name) { return e.Find(name) != nullptr; }
    engine::GameObject* Child(const std::string& name, const std::string& child) {
        // Searches below the named parent, because child names such as "Spot" are repeated from
        // one caries to another and a search of the whole scene could return the wrong one.
        return &e.Find(name)->transform().Find(child)->gameObject();
    }
    float Alpha(const std::string& spot) {
        return Child(spot, "Spot")->GetComponent<engine::SpriteRenderer>()->color.a;
    }
};

// A spot on its own, without an office, to read its flags.
struct LoneSpot : coretest::MainScene {
    DCaries* spot = nullptr;
    engine::Animator* anim = nullptr;
    explicit LoneSpot(int type) {
        e.LoadSceneNow(scenes::kTestScene);
        engine::GameObject* g = e.CreateObject("Spot");
        spot = g->AddComponent<DCaries>();
        // The type is set before the first frame, so the spot already has it when it starts. The
        // animator is there because a scaler contact answers through "scaleoff" and not through a
        // flag.
        spot->Ctype = DCaries::CariesType(type);
        anim = g->AddComponent<engine::Animator>();
        e.Frame(kFrame);
    }
};

TEST(DentistSpots, AContactTreatsOnlyTheSpotOfTheToolsOwnType) {
    // Flags after a contact start of tool `tool` on a spot of type `spot`; then after its end.
    for (int tool = 0; tool < 4; ++tool)
        for (int type = 0; type < 4; ++type) {
            LoneSpot s(type);
            // Tool and spot types share the numbers 0 to 3. Tool 2 on a type 2 spot raises bool3;
            // on a type 0 spot it raises nothing.
            s.spot->CollisionD(tool);
            const bool same = tool == type;
            SCOPED_TRACE("tool " + std::to_string(tool) + " on spot " + std::to_string(type));
            EXPECT_EQ(s.spot->bool1, same && tool == 0);
            EXPECT_EQ(s.spot->bool3, same && tool == 2);
            EXPECT_EQ(s.spot->bool4, same && tool == 3);
            // The scaler scrapes at the touch and holds no flag.
            EXPECT_FALSE(s.spot->bool2);
            EXPECT_EQ(s.anim->GetBool("scaleoff"), same && tool == 1);
            // Whatever the spot, an ending contact clears that tool's flag.
            s.spot->bool1 = s.spot->bool2 = s.spot->bool3 = s.spot->bool4 = true;
            s.spot->ExitCollisionD(tool);
            EXPECT_EQ(s.spot->bool1, tool != 0);
            EXPECT_EQ(s.spot->bool2, tool != 1);
            EXPECT_EQ(s.spot->bool3, tool != 2);
            EXPECT_EQ(s.spot->bool4, tool != 3);
        }
}

TEST(DentistSpots, TheToolsTipFindsTheSpotsItOverlapsAndLeavesThem) {
    Office o;
    DCaries& caries = o.Spot("Caries0");
    o.Press(o.ScreenOf("Tools/Drill"));
    engine::Vec2 over = o.ScreenOf("Caries0");
    over.y -= o.dc().drillLiftPixels;
    o.Move(over);
    // One more frame runs with the tool already in place, so the overlap is looked for at its new
    // position.
    o.Frames(1);
    EXPECT_TRUE(caries.bool1);
    // A spot of another type under the same tip stays untouched.
    o.Move(o.ScreenOf("Plaque4"));
    o.Frames(1);
    EXPECT_FALSE(caries.bool1);
    EXPECT_FALSE(o.e.Find("Plaque4")->GetComponent<engine::Animator>()->GetBool("scaleoff"));
    o.Release(o.ScreenOf("Plaque4"));
}

TEST(DentistSpots, TheDrillFadesASpotByFramesAndStopsWhenTheFingerLifts) {
    Office o;
    // 0.967 per frame: below 0.1 alpha after 69 frames, then every part is clear.
    o.Treat("Drill", "Caries2", 30);
    const float after = o.Alpha("Caries2");
    // After 30 frames about 0.967^30 = 0.37 of the spot is left. The tolerance of 0.05 allows for
    // a few frames more or less of contact.
    EXPECT_NEAR(after, std::pow(1 - 0.033f, 30.0f), 0.05f);
    o.Frames(20);
    EXPECT_FLOAT_EQ(o.Alpha("Caries2"), after) << "the fade went on without the finger";
    EXPECT_EQ(o.dc().i1, 0);
    // The second treatment goes on from the faded state: 30 + 45 = 75 frames, past the 69 needed.
    // Starting over from full alpha, 45 frames would not be enough.
    o.Treat("Drill", "Caries2", 45);
    EXPECT_EQ(o.Alpha("Caries2"), 0);
    EXPECT_EQ(o.dc().i1, 1);
    // A finished spot is not counted again.
    o.Treat("Drill", "Caries2", 10);
    EXPECT_EQ(o.dc().i1, 1);
}

TEST(DentistSpots, TheBrushWhitensTheTeethByFrames) {
    Office o;
    auto* tooth = o.Child("BodyColor", "Tooth0")->GetComponent<engine::SpriteRenderer>();
    const float g0 = tooth->color.g;
    // After 60 frames about 0.55 of the distance to white is left, so the brushing is not finished
    // yet.
    o.Treat("Brush", "BodyColor", 60);
    // Each frame closes 1% of the way to white.
    EXPECT_NEAR(tooth->color.g, 1 - (1 - g0) * std::pow(0.99f, 60.0f), 0.02f);
    EXPECT_FALSE(o.dc().finish3);
    o.Treat("Brush", "BodyColor", 200);
    EXPECT_TRUE(o.dc().finish3);
    // Exact equality is meant. After about 260 frames the 1% steps alone would still leave some 7%
    // of the distance, so finishing sets the teeth to full white.
    EXPECT_EQ(tooth->color, engine::Color::White());
    EXPECT_EQ(PlayerPrefs::GetInt("activateBrushHand", 0), 1);
}

TEST(DentistSpots, AWaterDropShrinksAwayAndCountsWhenItIsGone) {
    Office o;
    // The drops lie under an object that is hidden until the drilling is done. It has to be shown
    // first, or looking up "Drop4" by name would find nothing.
    o.dc().waterdrops->SetActive(true);
    o.Frames(1);
    // A short touch is enough: the shrink runs on after the suction is let go, unlike the drill's
    // fade, which stops with the finger.
    o.Treat("Suction", "Drop4", 3);
    engine::Transform* part = &o.Child("Drop4", "Drop")->transform();
    EXPECT_LT(part->localScale().x, 1);
    EXPECT_EQ(o.dc().i4, 0) << "counted before the shrink ended";
    o.Frames(60);
    EXPECT_FALSE(part->gameObject().activeSelf());
    EXPECT_EQ(o.dc().i4, 1);
}

TEST(DentistVisit, EveryTreatmentCountedToTheEndCuresThePet) {
    Office o;
    ConstSet::isSick = true;
    PlayerPrefs::SetInt("EnergyHealth", 2);
    DentistController& dc = o.dc();
    // The treatments are reported straight to the spots, without tools or fades, so this test is
    // about the counting and what follows from it.
    o.Spot("BodyColor").Fixed3();
    for (int i = 0; i < DentistController::kPlaques; ++i) {
        o.Spot("Plaque" + std::to_string(i)).Fixed2();
        o.Spot("Plaque" + std::to_string(i)).Fixed2();  // a scraped plaque counts once
    }
    EXPECT_TRUE(dc.finish2);
    EXPECT_EQ(dc.i2, DentistController::kPlaques);
    for (int i = 0; i < DentistController::kDrillSpots; ++i) {
        // Checked before each spot, including the last, so the drops may appear with the final
        // spot and no sooner.
        EXPECT_FALSE(o.Shown("waterdrops")) << "the drops came up after " << i << " spots";
        o.Spot("Caries" + std::to_string(i)).Fixed1();
    }
    EXPECT_TRUE(dc.finish1);
    EXPECT_TRUE(o.Shown("waterdrops"));
    for (int i = 0; i < DentistController::kDrops; ++i) {
        // The pet must still be sick before every drop, the last one included: three finished
        // treatments do not cure it.
        EXPECT_TRUE(ConstSet::isSick);
        o.Spot("Drop" + std::to_string(i)).Fixed4();
    }
    // A drop is counted once it has shrunk away, so the last one needs this second before the cure
    // can be checked.
    o.Frames(60);
    EXPECT_TRUE(dc.finish4);
    EXPECT_FALSE(ConstSet::isSick);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyHealth", 0), 100);
    for (const char* key : DentistController::kTreatmentKeys) EXPECT_EQ(PlayerPrefs::GetInt(key, 0), 1) << key;
    // The close hint, the first time ever.
    EXPECT_TRUE(o.Shown("HandX"));
    EXPECT_EQ(PlayerPrefs::GetInt("ClickedXForDentistTut", 0), 1);
}

TEST(DentistVisit, TheCheerWaitsASecondAndAHalfAndAReleaseDoesNotCutIt) {
    Office o;
    DentistController& dc = o.dc();
    // Three treatments are marked done and the drops stand one short, so a single Finished4 call
    // completes the visit.
    dc.finish1 = dc.finish2 = dc.finish3 = true;
    dc.i4 = DentistController::kDrops - 1;
    dc.Finished4();
    engine::Animator* pet = dc.AvatarAnim;
    // The wait of 1.5 s is 90 frames. Eighty frames fall short of it, and the next 15 bring the
    // total to 95, just past it.
    o.Frames(80);
    EXPECT_NE(pet->GetInteger("idAnim"), DentistController::kAnimCheer);
    o.Frames(15);
    EXPECT_EQ(pet->GetInteger("idAnim"), DentistController::kAnimCheer);
    o.Tap("Tray");  // a release in the middle
    // The tap and these frames bring the total to about 157, roughly 2.6 s, with the cheer still
    // on. The hundred frames after that reach about 4.3 s, by which time it must have ended.
    o.Frames(60);
    EXPECT_EQ(pet->GetInteger("idAnim"), DentistController::kAnimCheer);
    o.Frames(100);
    EXPECT_EQ(pet->GetInteger("idAnim"), DentistController::kAnimIdle);
}

TEST(DentistVisit, ClosingEarlyForgetsTheTreatmentsAndGoesHome) {
    const struct {
        int keys;  // how many treatment keys are 1 when the X is tapped
        int keptAfterwards;
    } cases[] = {{0, 0}, {3, 0}, {4, 1}};
    // Three finished treatments count for nothing on leaving: all the keys go back to 0. With four
    // the visit is complete and they stay at 1.
    for (const auto& c : cases) {
        Office o;
        for (int i = 0; i < c.keys; ++i) PlayerPrefs::SetInt(DentistController::kTreatmentKeys[std::size_t(i)], 1);
        // Some other scene number is put here first, so arriving in scene 1 shows that the close
        // button chose the house itself and did not follow an old value.
        ConstSet::sceneIndexToLoad = 11;
        o.Tap("xButton");
        // The default of -1 tells a key that was stored as 0 from one that is absent, so closing
        // has to write the zeros.
        for (const char* key : DentistController::kTreatmentKeys)
            EXPECT_EQ(PlayerPrefs::GetInt(key, -1), c.keptAfterwards) << key << " with " << c.keys << " kept";
        EXPECT_TRUE(o.Shown("LoaderGoogleGlavna"));
        o.Frames(20);
        EXPECT_EQ(o.e.activeScene(), 1) << "the office goes back to the house";
    }
}

TEST(DentistVisit, AToolLetGoOverTheCloseButtonGoesBackToTheTray) {
    Office o;
    // The place on the tray is noted before the pick-up. Letting go over the button while holding
    // a tool must count as dropping the tool and not as a tap on the X.
    const engine::Vec3 rest = o.e.Find("Tools/Suction")->transform().position();
    o.Press(o.ScreenOf("Tools/Suction"));
    o.Move(o.ScreenOf("xButton"));
    o.Release(o.ScreenOf("xButton"));
    EXPECT_FALSE(o.Shown("LoaderGoogleGlavna"));
    EXPECT_EQ(o.e.Find("Tools/Suction")->transform().position(), rest);
}

TEST(DentistVisit, TheDrillSitsAboveTheFingerAndToolsFromTheLeftAreMirrored) {
    Office o;
    engine::Camera* cam = engine::Camera::main();
    const struct {
        const char* tool;
        float lift;
    } tools[] = {{"Drill", 20}, {"Brush", 0}};
    for (const auto& t : tools) {
        o.Press(o.ScreenOf(std::string("Tools/") + t.tool));
        const engine::Vec2 finger{200, 500};
        o.Move(finger);
        o.Frames(1);
        const engine::Vec2 at = cam->WorldToScreenPoint(o.e.Find(std::string("Tools/") + t.tool)->transform().position()).xy();
        EXPECT_NEAR(at.x, finger.x, 0.5f) << t.tool;
        EXPECT_NEAR(at.y, finger.y + t.lift, 0.5f) << t.tool;
        o.Release(finger);
    }
    // Across the left limit the tool turns to come from the left, and back across the right one.
    o.Press(o.ScreenOf("Tools/Scaler"));
    // The limits are world positions. They are projected to pixels so that the path can step 10
    // pixels beyond each of them.
    const float limitLeft = cam->WorldToScreenPoint({o.dc().limitX2, 0, 0}).x;
    const float limitRight = cam->WorldToScreenPoint({o.dc().limitX1, 0, 0}).x;
    // The path comes to x 270 three times with different answers: between the limits the tool
    // keeps the side it last turned to, so it does not flip back and forth near one line.
    const struct {
        float x;
        bool fromLeft;
    } path[] = {{270, false}, {limitLeft - 10, true}, {270, true}, {limitRight + 10, false}, {270, false}};
    for (const auto& p : path) {
        o.Move({p.x, 500});
        EXPECT_EQ(o.dc().fromLeft, p.fromLeft) << "at x " << p.x;
        const float turnY = o.e.Find("Tools/Scaler")->transform().eulerAngles().y;
        // The remainder folds the angle into -180 to 180 and abs drops the sign, so 359.9 reads as
        // 0.1 and a turn of -180 equals one of 180.
        EXPECT_NEAR(std::abs(std::remainder(turnY, 360.0f)), p.fromLeft ? 180 : 0, 0.5f) << "at x " << p.x;
    }
    o.Release({270, 500});
}

TEST(DentistVisit, TheHintsPointAtTheFirstUnfinishedTreatment) {
    const struct {
        int keysDone;  // brush, scaler, drill, suction done in this order
        const char* hand;
    } cases[] = {{0, "BrushHand"}, {1, "ScalerHand"}, {2, "DrillHand"}, {3, "SuctionHand"}, {4, nullptr}};
    const char* order[] = {"activateBrushHand", "activateGreenThingHand", "activateDrillHand", "activateSuctionHand"};
    for (const auto& c : cases) {
        // The first keysDone names of order are stored before the office loads. With 2, brush and
        // scaler are done and the drill's hand must show.
        Office o(false, std::vector<std::string>(order, order + c.keysDone));
        // All four hands are looked at, so a second hint beside the right one fails too. With
        // everything done the expected hand is null, and testing that first avoids building a
        // string from it.
        for (const char* hand : {"BrushHand", "ScalerHand", "DrillHand", "SuctionHand"})
            EXPECT_EQ(o.Shown(std::string("Tut/Hands/") + hand), c.hand && std::string(c.hand) == hand)
                << hand << " with " << c.keysDone << " done";
        // The scaler's turn counts the brushing as done.
        if (c.keysDone == 1) {
            EXPECT_TRUE(o.dc().finish3);
        }
    }
}

TEST(DentistVisit, TheScalersHandPulsesThenGlidesOverTheUnscrapedPlaquesInOrder) {
    Office o(false, {"activateBrushHand"});
    DentistController& dc = o.dc();
    // Plaques 1 and 4 are scraped in advance, which leaves gaps in the middle of the hand's path
    // and not just at its start.
    o.Spot("Plaque1").Fixed2();
    o.Spot("Plaque4").Fixed2();
    std::vector<int> visited{dc.hintStep};
    // Notes a step when it changes and stops at six entries. The limit of 1200 frames, 20 s, ends
    // the loop if the hand gets stuck.
    for (int i = 0; i < 1200 && visited.size() < 6; ++i) {
        o.Frames(1);
        if (dc.hintStep != visited.back()) visited.push_back(dc.hintStep);
    }
    // Step 0 is the pulse and the others are the plaque number plus one. Plaques 1 and 4 would be
    // steps 2 and 5, which are missing, and after the last plaque the hand returns to 0.
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 3, 4, 6, 0}));
    EXPECT_EQ(dc.ScalerHand()->localScale(), dc.handDefaultScale);
}

TEST(DentistWelcome, TheFirstVisitShowsBothPagesOneKeyAtATime) {
    Office o(true);
    EXPECT_TRUE(o.Shown("WelcomeDialog"));
    EXPECT_FALSE(o.Shown("DentistController")) << "tools work behind the welcome";
    // The constructor stores nothing for a first visit, so this 1 was written by the office
    // itself, and already while the first page is showing.
    EXPECT_EQ(PlayerPrefs::GetInt("DentistSceneEnterNumber", 0), 1);
    o.Key();
    EXPECT_FALSE(o.Shown("WelcomeDialog"));
    EXPECT_TRUE(o.Shown("WelcomeDialog1"));
    o.Frames(2);
    // A second, separate key press closes the second page. The tools and the brush hint come up
    // after that and not between the pages.
    o.Key();
    EXPECT_FALSE(o.Shown("WelcomeDialog1"));
    EXPECT_TRUE(o.Shown("DentistController"));
    EXPECT_TRUE(o.Shown("Tut/Hands/BrushHand"));
    EXPECT_FALSE(o.Shown("LoaderGoogleGlavna")) << "the page's key also closed the office";
}

TEST(DentistWelcome, ALaterVisitGoesStraightToTheTools) {
    Office o;
    EXPECT_FALSE(o.Shown("WelcomeDialog"));
    EXPECT_TRUE(o.Shown("DentistController"));
}

TEST(DentistFoam, TheBrushsFoamStaysWithinItsPool) {
    Office o;
    // Fifty seconds of steady brushing. Asking for more than zero keeps the upper limit from
    // passing merely because no foam was made at all.
    o.Treat("Brush", "Tooth0", 3000);
    auto* pool = o.e.FindObjectOfType<FoamPool>(true);
    EXPECT_GT(pool->made(), 0u);
    EXPECT_LE(pool->made(), pool->capacity);
}

TEST(DentistConsole, RestsDuringTheTutorialAndLeadsToTheOfficeFromTheHouse) {
    for (bool tutorial : {true, false}) {
        coretest::MainScene m;
        m.Start();
        m.Seconds(1);
        auto* living = m.e.FindObjectOfType<LivingRoomMain>(true);
        // The assertion comes before the static tutorial flag is set, so leaving the test early
        // cannot carry the flag into later tests. The flag is cleared again before the scene is
        // compared.
        ASSERT_NE(living, nullptr);
        EnergyControllerTutorial::isTutorial = tutorial;
        living->DentistConsoleClicked();
        m.Seconds(1);
        EnergyControllerTutorial::isTutorial = false;
        EXPECT_EQ(m.e.activeScene(), tutorial ? 1 : 2) << (tutorial ? "in the tutorial" : "in the house");
    }
}

}  // namespace

namespace {

TEST(DentistVisit, TheCloseButtonsHintShowsOncePerInstall) {
    for (bool shownBefore : {false, true}) {
        // The stored key stands for a cure on an earlier visit. It goes in before the scene loads,
        // and apart from it both rounds run the same steps.
        Office o(false, shownBefore ? std::vector<std::string>{"ClickedXForDentistTut"} : std::vector<std::string>{});
        DentistController& dc = o.dc();
        dc.finish1 = dc.finish2 = dc.finish3 = true;
        dc.i4 = DentistController::kDrops - 1;
        dc.Finished4();
        // No frame runs after Finished4, so the hint has to appear within that call.
        EXPECT_EQ(o.Shown("HandX"), !shownBefore) << (shownBefore ? "after an earlier cure" : "the first cure");
        // If the hand is shown, its x must match the button's. If it is hidden, the button is
        // compared with itself, so the line holds in both rounds without reading a missing object.
        EXPECT_EQ(o.e.Find("HandX") ? o.e.Find("HandX")->transform().position().x : dc.xButton->transform().position().x,
                  dc.xButton->transform().position().x);
        EXPECT_FALSE(o.Shown("Tut"));
    }
}

}  // namespace
