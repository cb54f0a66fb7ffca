/*
 * Checks the dialog and panel switches, the scene loader, the room screen's buttons and edge
 * alignment, and a few small behaviours, mostly with tables of inputs and expected results. Much
 * of the tested state is static, so tests that touch it hold a Fresh object that restores the
 * defaults before and after. Pure rules such as Loader::Route are called directly, while timed
 * behaviour runs in a small engine advanced by frames of 1/60 s. Loader tests register tiny scenes
 * with a hidden loader, set the static inputs, and then show the loader, since showing it starts
 * the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "ui/Align.hpp"
#include "ui/CoinsHolderButton.hpp"
#include "ui/DialogController.hpp"
#include "ui/EnergyButtons.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/Loader.hpp"
#include "ui/LogoVarijacije.hpp"
#include "ui/RoomButton.hpp"
#include "ui/RedForButton.hpp"
#include "ui/SmallBehaviours.hpp"

namespace {

// Restores the static state on both sides of a test, so neither an earlier test nor a failed
// assertion that returns early can affect the next one. Log echo is off for the same span.
struct Fresh {
    Fresh() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
    }
    ~Fresh() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
};

// A controller with a named object in every slot the scene fills.
struct Slots : ::testing::Test {
    // Declaration order matters: fresh resets the statics before the engine is built and again
    // after it is gone, and e must exist before the two controllers are created from it.
    Fresh fresh;
    engine::Engine e;
    DialogController* dialogs = e.CreateObject("Dialogs")->AddComponent<DialogController>();
    FullScreenController* panels = e.CreateObject("Panels")->AddComponent<FullScreenController>();
    Slots() {
        // Dialog slots 7 and 11 and panel slots 15 and 18 stay null, so the tests also cover
        // showing a type whose slot is empty. The filled ones start hidden.
        for (int i = 0; i < DialogController::kSlots; ++i)
            if (i != 7 && i != 11) {
                dialogs->dialogs[std::size_t(i)] = e.CreateObject("Dialog " + std::to_string(i));
                dialogs->dialogs[std::size_t(i)]->SetActive(false);
            }
        for (int i = 0; i < FullScreenController::kSlots; ++i)
            if (i != 15 && i != 18) {
                panels->fullScreen[std::size_t(i)] = e.CreateObject("Panel " + std::to_string(i));
                panels->fullScreen[std::size_t(i)]->SetActive(false);
            }
    }
    std::vector<int> ShownDialogs() {
        std::vector<int> out;
        for (int i = 0; i < DialogController::kSlots; ++i)
            if (auto* d = dialogs->dialogs[std::size_t(i)]; d && d->activeSelf()) out.push_back(i);
        return out;
    }
    std::vector<int> ShownPanels() {
        std::vector<int> out;
        for (int i = 0; i < FullScreenController::kSlots; ++i)
            if (auto* p = panels->Panel(i); p && p->activeSelf()) out.push_back(i);
        return out;
    }
};

// Type and slot are not the same number throughout: types 21 and 22 show slots 20 and 21, while
// type 20 shows nothing. Types outside the range, such as -1 and 99, must still hide the dialog
// that was open.
TEST_F(Slots, EachDialogTypeShowsInItsSlotAlone) {
    const struct {
        int type;
        std::vector<int> shown;
    } cases[] = {{0, {0}},   {5, {5}},   {10, {10}}, {11, {}},   {12, {12}}, {19, {19}}, {20, {}},
                 {21, {20}}, {22, {21}}, {23, {}},   {-1, {}},   {7, {}},    {99, {}}};
    for (const auto& c : cases) {
        dialogs->ShowDialog(3);  // something open before
        dialogs->ShowDialog(c.type);
        EXPECT_EQ(ShownDialogs(), c.shown) << "type " << c.type;
        // Slot 7 exists but holds no dialog: the flag still says a dialog has the input.
        const bool slotted = DialogController::SlotOf(c.type) >= 0;
        // ShowDialog(3) has just set the flag, so a type without a slot has to clear it, not
        // merely leave it alone.
        EXPECT_EQ(ConstSet::dialogActive, slotted) << "type " << c.type;
    }
}

TEST_F(Slots, ClosingRestoresTheTimeScale) {
    engine::Time::SetTimeScale(0);
    dialogs->ShowDialog(2);
    EXPECT_EQ(engine::Time::timeScale(), 0) << "showing leaves the time scale alone";
    dialogs->DialogsOff();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_TRUE(ShownDialogs().empty());
    EXPECT_FALSE(ConstSet::dialogActive);
    // The same freeze for panels: closing one must bring the scale from 0 back to 1, or the game
    // would stay stopped.
    engine::Time::SetTimeScale(0);
    panels->ShowFullScreen(4);
    panels->FullScreenOff();
    EXPECT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(ConstSet::fullScreenActive);
}

// Type 2 is the level-up. prethodniFullScreen normally takes the type just shown, even 15 with its
// empty slot or 25 out of range. A level-up over an open panel leaves it alone: after 6 then 2 it
// still holds 6, which is where ShowPreviousFullScreen returns.
TEST_F(Slots, PanelsAndTheLevelUpMemory) {
    const struct {
        const char* name;
        std::vector<int> steps;  // types shown in order
        std::vector<int> shown;
        bool interrupted;
        int remembered;
    } cases[] = {
        {"one panel", {6}, {6}, false, 6},
        {"a panel replaces a panel", {6, 0}, {0}, false, 0},
        {"a level-up over a panel remembers it", {6, 2}, {2}, true, 6},
        {"a level-up over nothing", {2}, {2}, false, 2},
        {"the grow screen does not interrupt", {6, 16}, {16}, false, 16},
        {"above-max does not interrupt", {4, 12}, {12}, false, 12},
        {"an empty slot shows nothing", {15}, {}, false, 15},
        {"a type out of range hides all", {6, 25}, {}, false, 25},
    };
    for (const auto& c : cases) {
        panels->FullScreenOff();
        // Cleared by hand so that an interruption in one case cannot pass for one in the next.
        ConstSet::fullScreenActiveOnLevelUp = false;
        for (int t : c.steps) panels->ShowFullScreen(t);
        EXPECT_EQ(ShownPanels(), c.shown) << c.name;
        EXPECT_EQ(ConstSet::fullScreenActiveOnLevelUp, c.interrupted) << c.name;
        EXPECT_EQ(panels->prethodniFullScreen, c.remembered) << c.name;
    }
    panels->FullScreenOff();
    ConstSet::fullScreenActiveOnLevelUp = false;
    panels->ShowFullScreen(6);
    panels->ShowFullScreen(2);
    panels->ShowPreviousFullScreen();
    EXPECT_EQ(ShownPanels(), std::vector<int>{6});
    EXPECT_FALSE(ConstSet::fullScreenActiveOnLevelUp);
}

// From scenes 5, 11, 12 and 13 the stored index is ignored: a first-time user goes to 11 and
// others go to 1. Scenes 0, 1 and 2 keep the stored index, even for a first-time user in scene 1.
// For example, scene 5 with 3 stored gives 11 on a first run.
TEST(Loader, RoutesByTheSceneItRunsIn) {
    Fresh fresh;
    const struct {
        int scene;
        bool firstTime;
        int stored;
        int target;
        bool firstTimeAfter;
    } cases[] = {
        {13, false, 12, 1, false},  // a brushing start of a returning player goes to the house
        {13, true, 1, 11, true},    // the very first run goes to the tutorial (the load uses the mark up)
        {11, false, 1, 1, false},   // the tutorial leads to the house
        {12, false, 12, 1, false},  // so does the brushing room
        {5, true, 3, 11, true},
        {1, false, 12, 12, false},  // the house goes where it was told
        {1, true, 12, 12, true},
        {2, false, 1, 1, false},  // the dentist loads the stored index unchanged
        {0, false, 13, 13, false},
    };
    for (const auto& c : cases) {
        ConstSet::firstTimeUser = c.firstTime;
        ConstSet::sceneIndexToLoad = c.stored;
        EXPECT_EQ(Loader::Route(c.scene), c.target) << "scene " << c.scene;
        // Route also writes its answer back to the stored index, but it leaves the first-time mark
        // alone; the mark changes when the tutorial loads.
        EXPECT_EQ(ConstSet::sceneIndexToLoad, c.target);
        EXPECT_EQ(ConstSet::firstTimeUser, c.firstTimeAfter) << "scene " << c.scene;
    }
}

TEST(Loader, LoadsOnceAndShowsProgressOnItsBar) {
    Fresh fresh;
    engine::Engine e;
    int built = 0;
    e.sceneTable().Register(1, "House", [&](engine::Engine& en) {
        built++;
        en.CreateObject("House");
    });
    e.sceneTable().Register(5, "Game", [](engine::Engine& en) {
        engine::GameObject* g = en.CreateObject("LoaderObject");
        // Hidden while the scene is built, so the load waits until the test has set the stored
        // index.
        g->SetActive(false);
        auto* l = g->AddComponent<Loader>();
        l->loader_bar = &en.CreateObject("Bar")->transform();
    });
    e.LoadSceneNow(5);
    ConstSet::sceneIndexToLoad = 9;  // not the target from a mini-game
    engine::GameObject* g = e.Find("LoaderObject");
    ASSERT_EQ(g, nullptr) << "hidden objects are not found";
    // The argument true includes hidden objects, which Find skips.
    auto* loader = e.FindObjectOfType<Loader>(true);
    ASSERT_NE(loader, nullptr);
    engine::Transform* bar = loader->loader_bar;
    loader->gameObject().SetActive(true);
    loader->gameObject().SetActive(false);
    loader->gameObject().SetActive(true);  // showing it again starts no second load
    float last = 0;
    for (int i = 0; i < 5 && e.activeScene() == 5; ++i) {
        e.Frame(1.0 / 60);
        // Loading scene 1 destroys the bar and the loader, so the checks must stop before they use
        // those pointers.
        if (e.activeScene() != 5) break;
        EXPECT_GE(bar->localScale().x, last);
        EXPECT_LE(bar->localScale().x, Loader::kFullBar);
        // The bar may lag behind the real progress but must not run ahead of it; the small margin
        // absorbs float rounding.
        EXPECT_LE(bar->localScale().x, loader->async->progress * 4 + 1e-5);
        last = bar->localScale().x;
    }
    for (int i = 0; i < 20 && e.activeScene() == 5; ++i) e.Frame(1.0 / 60);
    EXPECT_EQ(e.activeScene(), 1);
    EXPECT_EQ(built, 1);
}

TEST(Loader, BarScaleIsFourTimesTheProgress) {
    Fresh fresh;
    engine::Engine e;
    auto* l = e.CreateObject("Loader")->AddComponent<Loader>();
    l->loader_bar = &e.CreateObject("Bar")->transform();
    l->loader_bar->SetLocalScale({0, 0.5f, 2});
    // A hand-made operation replaces a real load, so progress can be set freely and Update called
    // without frames. At 0.45 the width is 1.8; at 1.5 it would be 6 but is held at 4.
    l->async = std::make_shared<engine::AsyncOperation>();
    const struct {
        float progress, scale;
    } cases[] = {{0, 0}, {0.45f, 1.8f}, {0.9f, 3.6f}, {1, 4}, {1.5f, 4}};
    for (const auto& c : cases) {
        l->async->progress = c.progress;
        l->Update();
        EXPECT_NEAR(l->loader_bar->localScale().x, c.scale, 1e-5) << c.progress;
        EXPECT_EQ(l->loader_bar->localScale().y, 0.5f) << "only the width changes";
        EXPECT_EQ(l->loader_bar->localScale().z, 2);
    }
}

TEST(Loader, AMissingTargetFallsBackToTheHouseWithAnErrorAndKeepsTheFirstTimeMark) {
    Fresh fresh;
    std::vector<std::string> errors;
    // The sink writes into a local vector, so the previous one must be put back before the test
    // ends.
    engine::Log::Sink previous = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
        if (l >= engine::LogLevel::Error) errors.emplace_back(m);
    });
    engine::Engine e;
    e.sceneTable().Register(1, "House", [](engine::Engine& en) { en.CreateObject("House"); });
    e.sceneTable().Register(13, "Entry", [](engine::Engine& en) {
        engine::GameObject* g = en.CreateObject("Loader");
        g->SetActive(false);
        g->AddComponent<Loader>();
    });
    e.LoadSceneNow(13);
    // Sends the loader towards scene 11, which is not registered here, so it has to fall back to
    // scene 1.
    ConstSet::firstTimeUser = true;  // the tutorial is not in this table
    e.FindObjectOfType<Loader>(true)->gameObject().SetActive(true);
    for (int i = 0; i < 20 && e.activeScene() == 13; ++i) e.Frame(1.0 / 60);
    engine::Log::SetSink(previous);
    EXPECT_EQ(e.activeScene(), 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("no scene 11"), std::string::npos) << errors[0];
    // The tutorial did not load, so the next start still brings the player to it.
    EXPECT_TRUE(ConstSet::firstTimeUser);
}

TEST(Loader, TheFirstTimeMarkIsUsedUpWhenTheTutorialLoads) {
    Fresh fresh;
    engine::Engine e;
    e.sceneTable().Register(1, "House", [](engine::Engine& en) { en.CreateObject("House"); });
    e.sceneTable().Register(11, "Tutorial", [](engine::Engine& en) {
        engine::GameObject* g = en.CreateObject("Loader");
        g->SetActive(false);
        g->AddComponent<Loader>();
    });
    e.sceneTable().Register(13, "Entry", [](engine::Engine& en) {
        engine::GameObject* g = en.CreateObject("Loader");
        g->SetActive(false);
        g->AddComponent<Loader>();
    });
    e.LoadSceneNow(13);
    ConstSet::firstTimeUser = true;
    e.FindObjectOfType<Loader>(true)->gameObject().SetActive(true);
    for (int i = 0; i < 20 && e.activeScene() == 13; ++i) e.Frame(1.0 / 60);
    ASSERT_EQ(e.activeScene(), 11);
    EXPECT_FALSE(ConstSet::firstTimeUser);
    // The tutorial of this run still counts as a first-time one, until it is left.
    EXPECT_TRUE(EnergyControllerTutorial::firstTimeRun);
    // The mark is already used up, so this second loader leads from the tutorial to the house, and
    // leaving ends the first-time run.
    e.FindObjectOfType<Loader>(true)->gameObject().SetActive(true);
    for (int i = 0; i < 20 && e.activeScene() == 11; ++i) e.Frame(1.0 / 60);
    EXPECT_EQ(e.activeScene(), 1);
    EXPECT_FALSE(EnergyControllerTutorial::firstTimeRun);
}

// Names match exactly, including case: "ruski" gets the default logo 4, as do the empty string and
// languages without a logo of their own.
TEST(Logo, ChosenByLanguage) {
    const struct {
        const char* language;
        int index;
    } cases[] = {{"Arapski", 0}, {"Francuski", 1}, {"Portugalski", 2}, {"Ruski", 3},
                 {"Engleski", 4}, {"Srpski", 4},   {"", 4},            {"ruski", 4}};
    for (const auto& c : cases) EXPECT_EQ(LogoVarijacije::IndexFor(c.language), c.index) << c.language;
}

// Frame 0 covers one and two digits, frames 1 to 3 cover three to five digits, and frame 4 covers
// the rest up to and including 100000000. Beyond that or below zero no frame is shown.
TEST(Hud, CoinFrameByDigitCount) {
    const struct {
        int coins;
        int frame;
        float x;
    } cases[] = {{0, 0, 0.415f},        {99, 0, 0.415f},           {100, 1, 0.415f},      {999, 1, 0.415f},
                 {1000, 2, 0.415f},     {9999, 2, 0.415f},         {10000, 3, 0.49f},     {99999, 3, 0.49f},
                 {100000, 4, 0.67f},    {100000000, 4, 0.67f},     {100000001, -1, 0},    {-1, -1, 0}};
    Fresh fresh;
    engine::Engine e;
    auto* holder = e.CreateObject("CoinsBut")->AddComponent<CoinsHolderButton>();
    for (int i = 0; i < 5; ++i) holder->graphics[std::size_t(i)] = e.CreateObject("graphics" + std::to_string(i + 1));
    holder->coinsSaldoHolder = &e.CreateObject("Saldo")->transform();
    for (const auto& c : cases) {
        // A position that no case produces, so an out-of-range amount can be seen to leave the
        // holder where it was.
        holder->coinsSaldoHolder->SetLocalPosition({9, 9, 9});
        holder->setButtonSize(c.coins);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(holder->graphics[std::size_t(i)]->activeSelf(), i == c.frame) << c.coins << " frame " << i;
        const engine::Vec3 expected = c.frame < 0 ? engine::Vec3{9, 9, 9} : engine::Vec3{c.x, 0.1f, 0};
        EXPECT_EQ(holder->coinsSaldoHolder->localPosition(), expected) << c.coins;
    }
}

// The factor is the screen's width over height divided by 9/16. For 3:4 that is 0.75 / 0.5625 =
// 4/3.
TEST(Hud, ShapeFactorsAndEdgeOffsets) {
    const struct {
        ConstSet::Ratio ratio;
        float factor;
    } cases[] = {{ConstSet::Ratio::_9_16, 1.0f},
                 {ConstSet::Ratio::_9_15, 16.0f / 15},
                 {ConstSet::Ratio::_10_16, 10.0f / 9},
                 {ConstSet::Ratio::_10_15, 32.0f / 27},
                 {ConstSet::Ratio::_3_4, 4.0f / 3}};
    for (const auto& c : cases) {
        auto f = AlignEdge::ShapeFactor(c.ratio);
        ASSERT_TRUE(f.has_value());
        EXPECT_NEAR(*f, c.factor, 1e-6) << int(c.ratio);
    }
    EXPECT_FALSE(AlignEdge::ShapeFactor(ConstSet::Ratio(9)).has_value());

    Fresh fresh;
    engine::Engine e;  // 540 x 960
    auto* cam = e.CreateObject("Cam")->AddComponent<engine::Camera>();
    cam->orthographicSize = 4.8f;  // half width 2.7
    engine::GameObject* g = e.CreateObject("Pinned");
    g->transform().SetPosition({0, 1, 2});
    auto* pin = g->AddComponent<AlignRightAdjustable>();
    pin->mainCamera = cam;
    pin->offsetFor9_16 = 0.6f;
    // The edge comes from the camera, the offset scale from myRatio. The half width is 4.8 * 540 /
    // 960 = 2.7 and the offset 0.6 * 4/3 = 0.8, which puts the object at 1.9.
    ConstSet::myRatio = ConstSet::Ratio::_3_4;
    e.Frame(1.0 / 60);
    EXPECT_NEAR(g->transform().position().x, 2.7f - 0.8f, 1e-5);
    EXPECT_EQ(g->transform().position().y, 1);
    g->transform().SetPosition({0, 1, 2});
    ConstSet::myRatio = ConstSet::Ratio(7);
    pin->Align();
    EXPECT_EQ(g->transform().position().x, 0) << "an unknown shape leaves the object";
}

TEST(Hud, AnEdgePinnedObjectKeepsItsStartPositionOnTheFirstShowing) {
    Fresh fresh;
    engine::Engine e;
    auto* cam = e.CreateObject("Cam")->AddComponent<engine::Camera>();
    cam->orthographicSize = 4.8f;
    engine::GameObject* g = e.CreateObject("Pinned");
    g->SetActive(false);
    auto* pin = g->AddComponent<AlignLeftWithOffset>();
    pin->mainCamera = cam;
    pin->offset = 0.5f;
    // The first showing does not move the object; alignment waits for the start in the next frame,
    // giving -2.7 + 0.5 = -2.2. Later showings align at once, which is why no frame runs before
    // the last check.
    g->SetActive(true);  // the first showing
    EXPECT_EQ(g->transform().position().x, 0);
    e.Frame(1.0 / 60);  // start
    EXPECT_NEAR(g->transform().position().x, -2.2f, 1e-5);
    g->transform().SetPosition({1, 0, 0});
    g->SetActive(false);
    g->SetActive(true);
    EXPECT_NEAR(g->transform().position().x, -2.2f, 1e-5);
}

// The first button sits 0.57 inside the left edge. The last sits 1.85 inside the right edge, or
// 0.7 when wide, and the other two divide the span evenly. For -2.7 to 2.7, not wide, that is
// -2.13 to 0.85 in steps of about 0.9933.
TEST(Hud, RoomButtonsSpreadBetweenTheEdges) {
    const struct {
        float left, right;
        bool wide;
        std::array<float, 4> xs;
    } cases[] = {{-2.7f, 2.7f, false, {-2.13f, -1.136666f, -0.143333f, 0.85f}},
                 {-2.7f, 2.7f, true, {-2.13f, -0.753333f, 0.623333f, 2.0f}},
                 {-4, 4, false, {-3.43f, -1.57f, 0.29f, 2.15f}}};
    for (const auto& c : cases) {
        auto xs = EnergyButtons::Positions(c.left, c.right, c.wide);
        for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(xs[i], c.xs[i], 1e-4) << c.left << " " << i;
    }
}

// Values are also limited to 0 to 100, so -7 reads "0%" and 140 reads "100%". Halves go to the
// even neighbour: 2.5 gives 2 but 3.5 gives 4.
TEST(Hud, RoomButtonLabelRoundsHalvesToEven) {
    const struct {
        float prog;
        const char* label;
    } cases[] = {{2.5f, "2%"}, {3.5f, "4%"}, {0.4f, "0%"}, {99.5f, "100%"}, {-7, "0%"}, {140, "100%"}, {57.2f, "57%"}};
    for (const auto& c : cases) EXPECT_EQ(RoomButton::Label(c.prog), c.label) << c.prog;
}

TEST(Hud, TheRedOverlayStaysBelowThreeAndFadesFromThree) {
    Fresh fresh;
    engine::Engine e;
    auto* b = e.CreateObject("Button")->AddComponent<RoomButton>();
    b->allRed = e.CreateObject("AllRed");
    b->allRed->AddComponent<RedForButton>();
    b->allRed->SetActive(false);
    b->particle = e.CreateObject("Particle");
    b->PodesiProgress(2.5f);
    EXPECT_TRUE(b->allRed->activeSelf());
    EXPECT_FALSE(b->particle->activeSelf());
    // Exactly 3 already counts as recovered: the particle appears and the overlay starts to fade.
    // It is still active after 180 frames (3 s) and gone by 210 (3.5 s).
    b->PodesiProgress(3);
    EXPECT_TRUE(b->particle->activeSelf());
    EXPECT_TRUE(b->allRed->GetComponent<RedForButton>()->turnOff);
    for (int i = 0; i < 60 * 3; ++i) e.Frame(1.0 / 60);
    EXPECT_TRUE(b->allRed->activeSelf()) << "still fading";
    for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60);
    EXPECT_FALSE(b->allRed->activeSelf());
}

TEST(SmallBehaviours, TurnOffAfterCountsFromTheLastShowing) {
    Fresh fresh;
    engine::Engine e;
    engine::GameObject* g = e.CreateObject("Flash");
    g->SetActive(false);
    g->AddComponent<TurnOffObjectAfter>()->time = 1;
    g->SetActive(true);
    for (int i = 0; i < 30; ++i) e.Frame(1.0 / 60);
    g->SetActive(false);
    g->SetActive(true);
    // 30 + 50 frames are 1.33 s since the first showing but just 0.83 s since the second, so a
    // timer that did not restart would have hidden the object. Another 15 frames bring the second
    // count to 1.08 s.
    for (int i = 0; i < 50; ++i) e.Frame(1.0 / 60);
    EXPECT_TRUE(g->activeSelf()) << "1 s after the first showing, not the second";
    for (int i = 0; i < 15; ++i) e.Frame(1.0 / 60);
    EXPECT_FALSE(g->activeSelf());
}

TEST(SmallBehaviours, ASoapBubbleSurvivesItsCollisionCount) {
    for (int count : {0, 1, 4}) {
        Fresh fresh;
        engine::Engine e;
        ConstSet::collisionCountForSoap = count;
        engine::GameObject* g = e.CreateObject("Bubble");
        auto* c = g->AddComponent<ParticleCollisionSc>();
        int hits = 0;
        // The bubble goes on the hit after its allowance: a count of 0 ends at the first hit and 4
        // at the fifth. The limit of 10 stops the loop if it is never destroyed.
        while (!g->destroyPending() && hits < 10) {
            c->OnParticleCollision();
            hits++;
        }
        EXPECT_EQ(hits, count + 1) << count;
    }
}

// The band keeps a 9:16 picture. At 1080 wide that needs 1920 of 2340 rows, or 0.8205 of the
// height, and the rest is split into 0.0897 above and below. A screen that is already 9:16 and a
// zero width get no band.
TEST(SmallBehaviours, TallScreensGetACentredBand) {
    engine::Rect r;
    ASSERT_TRUE(FixIphoneXCamera::BandFor(1080, 2340, r));
    EXPECT_NEAR(r.height, 0.8205f, 1e-4);
    EXPECT_NEAR(r.y, 0.0897f, 1e-4);
    EXPECT_EQ(r.x, 0);
    EXPECT_EQ(r.width, 1);
    EXPECT_FALSE(FixIphoneXCamera::BandFor(1080, 1920, r));
    EXPECT_FALSE(FixIphoneXCamera::BandFor(0, 1920, r));
}

}  // namespace
