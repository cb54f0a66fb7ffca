// The first-run tutorial: its steps as a table of (state, event), the skip, the
// reward paid once, the step and funnel events, the naming screen and its cut, the
// reward screen's blocker, and the tutorial's paths through the shared rooms.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "core/StoredDate.hpp"
#include "engine/Camera.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "rooms/LevelUpAboveMaxFullScreenInterfaceTutorial.hpp"
#include "rooms/NameKeyboard.hpp"
#include "rooms/NameYourPet.hpp"
#include "tests/services/HubFixture.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/MainInterfaceButton.hpp"

namespace {

using S = EnergyControllerTutorial::StateOfTutorial;
using Strings = std::vector<std::string>;
using engine::GameObject;

constexpr int kStates = EnergyControllerTutorial::kStates;

// The controller alone on its object, with its hands, bubbles, buttons and screens
// as plain objects: the steps without the rooms.
struct Bare {
    engine::Engine e;
    GameObject* obj;
    EnergyControllerTutorial* t;
    std::vector<GameObject*> hands, bubbles;
    GameObject *kitchen, *bath, *bed, *reward, *naming, *loader;

    // Runs as the argument that builds the engine, so the static state is reset before any object
    // or component exists.
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::firstTimeRun = false;
        return {};
    }
    GameObject* Hidden(const std::string& name) {
        GameObject* g = e.CreateObject(name);
        g->SetActive(false);
        return g;
    }
    Bare() : e(Config()) {
        obj = e.CreateObject("EnergyControler");
        t = obj->AddComponent<EnergyControllerTutorial>();
        // The chained assignment puts the same object into the controller's slot and into the
        // fixture's list, so the tests see exactly what the controller switches.
        for (int i = 0; i < 9; ++i) hands.push_back(t->Hands[std::size_t(i)] = Hidden("Hand" + std::to_string(i)));
        for (int i = 0; i < 7; ++i)
            bubbles.push_back(t->speechMessages[std::size_t(i)] = Hidden("Speech" + std::to_string(i)));
        t->kitchenRoomButton = kitchen = Hidden("KitchenBut");
        t->bathRoomButton = bath = Hidden("BathBut");
        t->bedRoomButton = bed = Hidden("BedBut");
        t->tutorialRewardScreen = reward = Hidden("Reward");
        t->nameYourPetScreen = naming = Hidden("Naming");
        t->loader = loader = Hidden("Loader");
        // One frame passes here, so a test sets its state on a controller that has already been
        // through its first frame.
        e.Frame(1.0 / 60);
    }
    // The flags are static and would otherwise carry over into the next test's controller.
    ~Bare() {
        EnergyControllerTutorial::isTutorial = false;
        EnergyControllerTutorial::firstTimeRun = false;
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    void AllOff() {
        for (auto* g : hands) g->SetActive(false);
        for (auto* g : bubbles) g->SetActive(false);
        for (auto* g : {kitchen, bath, bed, reward, naming, loader}) g->SetActive(false);
    }
    // A snapshot in a fixed order: nine hands, seven bubbles, then the six buttons and screens. It
    // serves only for comparing before with after, so the order must stay the same between two
    // calls.
    std::vector<bool> Shown() const {
        std::vector<bool> out;
        for (auto* g : hands) out.push_back(g->activeSelf());
        for (auto* g : bubbles) out.push_back(g->activeSelf());
        for (auto* g : {kitchen, bath, bed, reward, naming, loader}) out.push_back(g->activeSelf());
        return out;
    }
};

// One row of the tutorial: `op` must act in `actsIn` and lead to `to`. An index of -1 or a null
// button means that nothing is checked there, not that nothing may change. The button is a pointer
// to a member because every case has its own Bare.
struct Step {
    const char* name;
    void (EnergyControllerTutorial::*op)();
    S actsIn, to;
    int bubbleOff, bubbleOn, handOn;
    GameObject* Bare::*button;
};

// Each row's `to` is the next row's `actsIn`, so the rows form one chain from PetMePlease to
// Completed. For example, PettingEnded turns CurrentlyPetting into ImHungry, shows bubble 1 and
// reveals the kitchen button; the last row reveals the reward screen instead of a button.
const Step kSteps[] = {
    {"PettingStarted", &EnergyControllerTutorial::PettingStarted, S::PetMePlease, S::CurrentlyPetting, 0, -1, -1, nullptr},
    {"PettingEnded", &EnergyControllerTutorial::PettingEnded, S::CurrentlyPetting, S::ImHungry, -1, 1, -1, &Bare::kitchen},
    {"MovedToKitchen", &EnergyControllerTutorial::MovedToKitchen, S::ImHungry, S::DragFood, 1, 2, -1, nullptr},
    {"HeAteFood", &EnergyControllerTutorial::HeAteFood, S::DragFood, S::ToiletTime, 2, 3, -1, &Bare::bath},
    {"MovedToBathroom", &EnergyControllerTutorial::MovedToBathroom, S::ToiletTime, S::DragToToilet, 3, -1, -1, nullptr},
    {"DragedToToilet", &EnergyControllerTutorial::DragedToToilet, S::DragToToilet, S::OnToilet, -1, -1, -1, nullptr},
    {"FinishedToilet", &EnergyControllerTutorial::FinishedToilet, S::OnToilet, S::ImSleepy, -1, 4, 5, &Bare::bed},
    {"MovedToBedroom", &EnergyControllerTutorial::MovedToBedroom, S::ImSleepy, S::InBedroomSleppy, 4, 5, -1, nullptr},
    {"LightIsOff", &EnergyControllerTutorial::LightIsOff, S::InBedroomSleppy, S::Sleeping, 5, -1, -1, nullptr},
    {"HeFinishedSleeping", &EnergyControllerTutorial::HeFinishedSleeping, S::Sleeping, S::TurnOnTheLight, -1, 6, 7,
     nullptr},
    {"LightIsOn", &EnergyControllerTutorial::LightIsOn, S::TurnOnTheLight, S::Completed, 6, -1, -1, &Bare::reward},
};

// Tries every event in every state. Only the pair named in the table may do something; in the
// others both the state and everything shown must stay as they were.
TEST(TutorialSteps, EachEventActsOnlyInItsOwnState) {
    for (const Step& st : kSteps)
        for (int s = 0; s < kStates; ++s) {
            Bare b;
            b.AllOff();
            // The bubble the event closes is put up first. Without it the later check that it is
            // off would pass by itself, and a wrong state could not show that the bubble stays. It
            // has to happen before the snapshot.
            if (st.bubbleOff >= 0) b.bubbles[std::size_t(st.bubbleOff)]->SetActive(true);
            b.t->currentState = S(s);
            const std::vector<bool> before = b.Shown();
            (b.t->*st.op)();
            const std::string where = std::string(st.name) + " in " + EnergyControllerTutorial::StateName(S(s));
            if (S(s) != st.actsIn) {
                EXPECT_EQ(b.t->currentState, S(s)) << where;
                EXPECT_EQ(b.Shown(), before) << where;
                continue;
            }
            EXPECT_EQ(b.t->currentState, st.to) << where;
            if (st.bubbleOff >= 0) { EXPECT_FALSE(b.bubbles[std::size_t(st.bubbleOff)]->activeSelf()) << where; }
            if (st.bubbleOn >= 0) { EXPECT_TRUE(b.bubbles[std::size_t(st.bubbleOn)]->activeSelf()) << where; }
            if (st.handOn >= 0) { EXPECT_TRUE(b.hands[std::size_t(st.handOn)]->activeSelf()) << where; }
            if (st.button) { EXPECT_TRUE((b.*st.button)->activeSelf()) << where; }
        }
}

// A first skip leads to the naming screen, a later one straight to the loader. Both must work from
// every state, including those in which the tutorial is already over.
TEST(TutorialSteps, SkipEndsEveryStateAndOpensTheNamingScreenOnce) {
    for (int s = 0; s < kStates; ++s)
        for (bool named : {false, true}) {
            Bare b;
            // The naming screen stores this key when it opens, so setting it makes the skip a
            // repeated one.
            if (named) b.e.prefs().SetString("NameYourPetShown", "aaa");
            b.t->currentState = S(s);
            b.hands[3]->SetActive(true);
            b.bubbles[2]->SetActive(true);
            b.t->TutorialSkiped();
            const std::string where = std::string(EnergyControllerTutorial::StateName(S(s))) + (named ? " named" : "");
            EXPECT_EQ(b.t->currentState, S::Skipped) << where;
            EXPECT_FALSE(b.hands[3]->activeSelf()) << where;
            EXPECT_FALSE(b.bubbles[2]->activeSelf()) << where;
            EXPECT_EQ(b.naming->activeSelf(), !named) << where;
            EXPECT_EQ(b.loader->activeSelf(), named) << where;
            // A first skip switches the controller off, which ends the tutorial's paths.
            EXPECT_EQ(b.obj->activeSelf(), named) << where;
            EXPECT_EQ(EnergyControllerTutorial::isTutorial, named) << where;
            // Skipping must not count as completing: neither the completion key nor the reward
            // screen may appear.
            EXPECT_FALSE(b.e.prefs().HasKey("tutorialCompletedFirstTime")) << where;
            EXPECT_FALSE(b.reward->activeSelf()) << where;
        }
}

// A preset puts the urgent bar to 0 and the rest to 100, except that toilet is 50 when it is not
// the urgent one.
TEST(TutorialSteps, PresetsMakeOneNeedUrgentAndLeaveHealth) {
    const struct {
        S state;
        int fun, food, toilet, sleep;
    } cases[] = {
        {S::PetMePlease, 0, 100, 50, 100},
        {S::ImHungry, 100, 0, 50, 100},
        {S::ToiletTime, 100, 100, 0, 100},
        {S::ImSleepy, 100, 100, 50, 0},
    };
    for (const auto& c : cases) {
        Bare b;
        // Values that no preset uses: cleanness must move from 7 to 50, while health must still be
        // 40 afterwards.
        b.t->m_cleannesEnergy = 7;
        b.t->m_healthEnergy = 40;
        b.t->SetStateOfTutorial(c.state);
        const std::string where = EnergyControllerTutorial::StateName(c.state);
        EXPECT_EQ(b.t->getLivingRoomEnergy(), c.fun) << where;
        EXPECT_EQ(b.t->getKitchenEnergy(), c.food) << where;
        EXPECT_EQ(b.t->getBathRoomEnergy(), c.toilet) << where;
        EXPECT_EQ(b.t->getBedRoomEnergy(), c.sleep) << where;
        EXPECT_EQ(b.t->getCleannessEnergy(), 50) << where;
        EXPECT_EQ(b.t->m_healthEnergy, 40) << where;
    }
    // A state without a preset keeps the bars.
    Bare b;
    b.t->m_kitchenEnergy = 33;
    b.t->SetStateOfTutorial(S::DragFood);
    EXPECT_EQ(b.t->getKitchenEnergy(), 33);
}

TEST(TutorialNeeds, ChangesAreClampedAndRelabelled) {
    Bare b;
    GameObject* icon = b.e.CreateObject("Icon");
    b.e.CreateObject("Picture", icon);
    GameObject* labels = b.e.CreateObject("Percentages", icon);
    auto* label = b.e.CreateObject("Label0", labels)->AddComponent<engine::TextMesh>();
    // Both needs point at the same icon, so one label shows the result of living room and bathroom
    // changes alike.
    b.t->IconAnimLiving = &icon->transform();
    b.t->IconAnimBathroom = &icon->transform();
    b.t->m_livingRoomEnergy = 35;
    // 35 + 85 = 120, which is clamped to 100.
    b.t->ChangeEnergyLivingRoom(85);
    EXPECT_EQ(b.t->getLivingRoomEnergy(), 100);
    EXPECT_EQ(label->text, "100%");
    b.t->m_bathRoomEnergy = 40;
    b.t->m_cleannesEnergy = 45;
    // 40 + 30 and 45 + 30 would be 70 and 75, yet both bars have to end at 50, and at 50 the label
    // reads 100%.
    b.t->ChangeEnergyBathroom(30);
    b.t->ChangeEnergyCleanness(30);
    b.t->ShitTaken();
    EXPECT_EQ(b.t->getBathRoomEnergy(), 50);
    EXPECT_EQ(b.t->getCleannessEnergy(), 50);
    EXPECT_EQ(label->text, "100%");
    // Far below zero, to check the lower clamp and that an empty bedroom bar raises the tired flag
    // as well.
    b.t->ChangeEnergyBedroom(-300);
    EXPECT_EQ(b.t->getBedRoomEnergy(), 0);
    EXPECT_TRUE(ConstSet::isTired);
    // Fun reaching 100 while petting is the end of the petting.
    b.t->currentState = S::CurrentlyPetting;
    b.t->m_livingRoomEnergy = 65;
    // 65 + 35 is exactly 100, so reaching the limit is enough and it need not be passed.
    b.t->ChangeEnergyLivingRoom(35);
    EXPECT_EQ(b.t->currentState, S::ImHungry);
}

TEST(TutorialNeeds, DirtShowsBelowTwentyCleannessWithItsAlpha) {
    // The expected alpha is 0.015 for each point below 20: one point at 19 gives 0.015, and twenty
    // points at 0 give 0.3.
    for (auto [cleanness, alpha] : {std::pair{19, 0.015f}, std::pair{0, 0.3f}}) {
        Bare b;
        GameObject* dirt = b.e.CreateObject("Dirt");
        auto* spot = b.e.CreateObject("Spot", dirt)->AddComponent<engine::SpriteRenderer>();
        b.t->DirtyHolder = &dirt->transform();
        b.t->m_cleannesEnergy = cleanness;
        b.t->CheckCleanness();
        EXPECT_TRUE(dirt->activeSelf());
        EXPECT_NEAR(spot->color.a, alpha, 1e-5) << cleanness;
        EXPECT_TRUE(ConstSet::isDirty);
    }
}

// ------------------------------------------------------------------ the scene

struct Tutorial : hubtest::Game {
    // The static flag is set before the scene loads, so the controller finds it from its start.
    // With `enter` false the scene is left for the test to load by calling Enter.
    explicit Tutorial(bool firstTime = false, bool enter = true) {
        EnergyControllerTutorial::firstTimeRun = firstTime;
        if (enter) Enter();
    }
    ~Tutorial() { EnergyControllerTutorial::firstTimeRun = false; }
    // Calling this again replays the tutorial in the same engine, with the same stored values and
    // recorded events, which is what the replay tests rely on.
    void Enter() {
        e.LoadSceneNow(11);
        Frames(2);
    }
    // Looked up on every call, because Enter loads the scene anew and a kept reference would
    // belong to the old one. The lookup also finds a controller that has been switched off.
    EnergyControllerTutorial& t() { return *e.FindObjectOfType<EnergyControllerTutorial>(true); }
    ControlFlow& nav() { return *e.Find("ControlFlow")->GetComponent<ControlFlow>(); }
    engine::Vec2 ScreenOf(GameObject* g) {
        return engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
    }
    // Press and release go into separate frames, so the game sees the finger down before it sees
    // it lifted. A failed ASSERT leaves only this helper, and the calling test goes on.
    void Tap(const std::string& name) {
        GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name;
        const engine::Vec2 p = ScreenOf(g);
        e.input().QueuePress(p);
        Frames(1);
        e.input().QueueRelease(p);
        Frames(1);
    }
    // Both ends are worked out before the press, so a target that moves during the drag is missed.
    // The path takes twenty moves of 5% each, one per frame, so objects on the way see the finger
    // pass instead of jump.
    void Drag(const std::string& from, const std::string& to) {
        const engine::Vec2 a = ScreenOf(e.Find(from)), b = ScreenOf(e.Find(to));
        e.input().QueuePress(a);
        Frames(1);
        for (int i = 1; i <= 20; ++i) {
            e.input().QueueMove(a + (b - a) * (float(i) / 20));
            Frames(1);
        }
        e.input().QueueRelease(b);
        Frames(1);
    }
    void Back() {
        e.input().QueueKey(engine::KeyCode::Escape, true);
        Frames(1);
        e.input().QueueKey(engine::KeyCode::Escape, false);
        Frames(1);
    }
    // The steps a player takes up to the dark bedroom with its night's dialog.
    void PlayToSleep() {
        // Petting is called directly and a full fun bar ends it; from there on the steps go
        // through real taps and drags. The waits let each step finish before the next, and callers
        // assert Sleeping afterwards, since nothing here checks the state.
        t().PettingStarted();
        t().ChangeEnergyLivingRoom(100);
        Tap("KitchenBut");
        Seconds(1);
        Drag("TanjirHolder1", "PozicijaUsta");
        Seconds(1);
        Tap("BathBut");
        Seconds(1);
        Drag("Character", "2 BathRoom/Toilet/Toilet0");
        Seconds(4);
        Tap("BedBut");
        Seconds(1);
        Tap("Lamp");
        Seconds(1);
    }
    Strings StepEvents() {
        Strings out;
        for (const auto& ev : doubles.Events())
            if (ev.rfind("Tutorial_Step_", 0) == 0) out.push_back(ev);
        return out;
    }
};

// Plays all steps and compares the whole list, so a missing, doubled or swapped event fails. The
// first event comes with entering the scene, and starting to pet sends none.
TEST(TutorialScene, AFullRunSendsTheStepEventsInOrderAndAReplaySendsThemAgain) {
    Tutorial g;
    g.PlayToSleep();
    ASSERT_EQ(g.t().currentState, S::Sleeping);
    g.Tap("UsePotion");
    g.Seconds(1);
    ASSERT_EQ(g.t().currentState, S::TurnOnTheLight);
    g.Tap("Lamp");
    g.Seconds(1);
    ASSERT_EQ(g.t().currentState, S::Completed);
    const Strings all = {"Tutorial_Step_01_Tutorial_Started", "Tutorial_Step_02_Mazenje_Kraj",
                         "Tutorial_Step_03_Presao_U_Kuhinju", "Tutorial_Step_04_Nahranjen_je",
                         "Tutorial_Step_05_Presao_U_Kupatilo", "Tutorial_Step_06_Otisao_u_WC",
                         "Tutorial_Step_07_Zavrsio_WC", "Tutorial_Step_08_Presao_U_Spavacu",
                         "Tutorial_Step_09_Ugasio_Svetlo", "Tutorial_Step_10_Skip_Sleep",
                         "Tutorial_Step_11_Upalio_Svetlo"};
    EXPECT_EQ(g.StepEvents(), all);
    // A replay starts again at the first step; a skipped one sends nothing more.
    g.Enter();
    // After the second Enter the list holds the eleven events and the first one again, twelve in
    // all; the skip must not add another.
    g.t().TutorialSkiped();
    Strings twice = all;
    twice.push_back(all[0]);
    EXPECT_EQ(g.StepEvents(), twice);
}

TEST(TutorialScene, AStepOutOfOrderSendsNoStepEvent) {
    Tutorial g;
    // The state is forced, so the steps before it were never reported. The move to the bedroom
    // still has to change the state, but its event stays back because the sequence has a gap.
    g.t().currentState = S::ImSleepy;
    g.t().MovedToBedroom();
    EXPECT_EQ(g.t().currentState, S::InBedroomSleppy);
    EXPECT_EQ(g.StepEvents(), Strings{"Tutorial_Step_01_Tutorial_Started"});
}

TEST(TutorialScene, TheFirstTimeFunnelGoesOutOnceForAFirstTimePlayerOnly) {
    auto funnel = [](const Strings& events) {
        Strings out;
        for (const auto& ev : events)
            if (ev.rfind("ftu1_", 0) == 0) out.push_back(ev);
        return out;
    };
    {
        // Each game has its own block, so the first one's engine and its static first-time flag
        // are gone before the second is built.
        Tutorial g(true);
        g.t().PettingStarted();
        g.t().ChangeEnergyLivingRoom(100);
        EXPECT_EQ(funnel(g.doubles.Events()), (Strings{"ftu1_7_tut_1_imp", "ftu1_8_tut_1_click", "ftu1_9_tut_2_imp"}));
        // A replay in the same install sends none of them again.
        g.Enter();
        g.t().PettingStarted();
        // The recorder keeps the events of both runs, so a total of three means that the replay
        // added none.
        EXPECT_EQ(funnel(g.doubles.Events()).size(), 3u);
    }
    {
        Tutorial g(false);
        g.t().PettingStarted();
        g.t().ChangeEnergyLivingRoom(100);
        EXPECT_TRUE(funnel(g.doubles.Events()).empty());
    }
}

TEST(TutorialScene, CompletionPaysOnceAndAReplayGoesStraightToTheLoader) {
    Tutorial g;
    // A known stored balance makes the reward visible: 700 becomes 800, and after the second
    // completion it must still be 800.
    g.prefs().SetInt("coinsCount", 700);
    // LightIsOn acts only in this state, so forcing it takes the place of playing the whole
    // tutorial.
    g.t().currentState = S::TurnOnTheLight;
    g.t().LightIsOn();
    EXPECT_EQ(g.prefs().GetInt("coinsCount"), 800);
    EXPECT_EQ(g.prefs().GetString("tutorialCompletedFirstTime"), "aaa");
    EXPECT_NE(g.e.Find("TutorialRewardScreen"), nullptr);
    EXPECT_EQ(g.e.Find("LoaderGoogleGlavna"), nullptr);
    EXPECT_EQ(ConstSet::coinsCount, 1000) << "the house reads the stored wallet when it starts";

    g.Enter();
    g.t().currentState = S::TurnOnTheLight;
    g.t().LightIsOn();
    EXPECT_EQ(g.prefs().GetInt("coinsCount"), 800);
    EXPECT_EQ(g.e.Find("TutorialRewardScreen"), nullptr);
    EXPECT_EQ(g.e.Find("NameYourPet"), nullptr);
    EXPECT_NE(g.e.Find("LoaderGoogleGlavna"), nullptr);
}

TEST(TutorialScene, TheNightsButtonWakesThePetOnTheTutorialsModelOnly) {
    Tutorial g;
    PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {2, 0, 0, 0});
    // A wake-up time of the house is stored before the tutorial runs; it must be the same
    // afterwards, as must the two potions.
    const engine::DateTime wake = engine::Clock::Now().AddHours(3);
    StoredDate::Save("VremeBudjenja", wake);
    g.PlayToSleep();
    ASSERT_EQ(g.t().currentState, S::Sleeping);
    g.Tap("UsePotion");
    g.Seconds(1);
    EXPECT_EQ(g.t().currentState, S::TurnOnTheLight);
    // The tutorial's own bar is full, while the checks below show that no potion was used and no
    // bedroom energy was stored for the house.
    EXPECT_EQ(g.t().getBedRoomEnergy(), 100);
    EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_FALSE(g.prefs().HasKey("EnergyBedroom"));
    EXPECT_EQ(StoredDate::Load("VremeBudjenja", {}).ToUnixSeconds(), wake.ToUnixSeconds());
    EXPECT_EQ(g.e.Find("SkipSleepDijalog"), nullptr);
}

TEST(TutorialScene, TheTutorialsCountdownRunningOutLeavesTheHousesWakeUpTime) {
    Tutorial g;
    const engine::DateTime wake = engine::Clock::Now().AddHours(3);
    StoredDate::Save("VremeBudjenja", wake);
    g.PlayToSleep();
    ASSERT_EQ(g.t().currentState, S::Sleeping);
    // The clock jumps instead of playing the whole countdown; the two seconds after it give the
    // scene frames in which to notice.
    g.e.clock().Jump(16 * 60);
    g.Seconds(2);
    EXPECT_EQ(g.t().currentState, S::TurnOnTheLight);
    EXPECT_EQ(StoredDate::Load("VremeBudjenja", {}).ToUnixSeconds(), wake.ToUnixSeconds());
}

TEST(TutorialScene, TheLampDoesNotWakeThePetBeforeItHasSlept) {
    Tutorial g;
    g.PlayToSleep();
    // Dark while asleep: the lamp does nothing before the pet has slept.
    g.Tap("Lamp");
    g.Seconds(1);
    EXPECT_EQ(g.t().currentState, S::Sleeping);
    EXPECT_NE(g.e.Find("Darkness"), nullptr);
}

TEST(TutorialScene, TheConsolesWaitForTheEndOfTheTutorial) {
    Tutorial g;
    g.Seconds(1);
    g.Tap("GameConsole");
    g.Tap("DentistConsole");
    g.Seconds(2);
    EXPECT_EQ(g.e.activeScene(), 11);
    // The scene number alone would not show a panel opened inside the same scene, so the requests
    // made to the navigator are checked too.
    for (const auto& r : g.nav().requests) EXPECT_NE(r, "FullScreenMiniGames");
}

TEST(TutorialScene, TheBackKeyInARoomStoresNothingOfTheTutorial) {
    Tutorial g;
    g.Seconds(1);
    g.Back();
    // None of these keys exist in a new game, so finding one would mean that the tutorial's bars
    // or the exit time had been written where the house reads them.
    for (const char* key : {"EnergyLiving", "EnergyKitchen", "EnergyBedroom", "OldExitTime"})
        EXPECT_FALSE(g.prefs().HasKey(key)) << key;
}

TEST(TutorialScene, ARoomButtonActsOnlyFromTheRoomBeforeIt) {
    Tutorial g;
    g.t().PettingStarted();
    g.t().ChangeEnergyLivingRoom(100);
    ASSERT_EQ(g.t().currentState, S::ImHungry);
    // The bathroom's button, made visible out of turn, takes the player nowhere.
    GameObject* bath = g.t().bathRoomButton;
    bath->SetActive(true);
    bath->GetComponent<MainInterfaceButton>()->ButtonClicked();
    g.Seconds(1);
    EXPECT_EQ(ConstSet::activeRoomIndex, 0);
    EXPECT_EQ(g.t().currentState, S::ImHungry);
    // The refused click must leave nothing blocked: the proper button still takes the player from
    // room 0 to room 1 and moves the step on.
    g.Tap("KitchenBut");
    g.Seconds(1);
    EXPECT_EQ(ConstSet::activeRoomIndex, 1);
    EXPECT_EQ(g.t().currentState, S::DragFood);
}

TEST(TutorialScene, TheRewardScreenIgnoresTapsAndTheBackKeyForTwoSeconds) {
    Tutorial g;
    g.t().currentState = S::TurnOnTheLight;
    g.t().LightIsOn();
    g.Frames(1);
    g.Tap("XButton");
    g.Back();
    // Together with the few frames of the tap and the key this stays below two seconds; the next
    // 0.6 s go past them, and the same tap then works.
    g.Seconds(1.5);
    EXPECT_NE(g.e.Find("TutorialRewardScreen"), nullptr);
    EXPECT_EQ(g.e.Find("NameYourPet"), nullptr);
    g.Seconds(0.6);
    g.Tap("XButton");
    EXPECT_EQ(g.e.Find("TutorialRewardScreen"), nullptr);
    EXPECT_NE(g.e.Find("NameYourPet"), nullptr);
    EXPECT_EQ(g.prefs().GetString("NameYourPetShown"), "aaa");
}

// ------------------------------------------------------------------ naming

TEST(PetName, CutOnACharacterBoundaryAtThirteenUnits) {
    // The limit counts UTF-16 units, not bytes: the two-byte letter in the last row is one unit,
    // so seven bytes make six units. Eleven letters and an emoji are 11 + 2 = 13 and still fit.
    // The last literals are split because the "e" that follows would otherwise be read as part of
    // the hex escape.
    const struct {
        const char* text;
        int units;
        const char* cut;
    } cases[] = {
        {"", 0, ""},
        {"Vellop", 6, "Vellop"},
        {"abcdefghijklm", 13, "abcdefghijklm"},
        {"abcdefghijklmn", 14, "abcdefghijklm"},
        // An emoji takes two units: at the cut it would be split, so it goes whole.
        {"abcdefghijkl\xF0\x9F\x98\x80", 14, "abcdefghijkl"},
        {"abcdefghijk\xF0\x9F\x98\x80", 13, "abcdefghijk\xF0\x9F\x98\x80"},
        {"\xC5\xBD" "eljko", 6, "\xC5\xBD" "eljko"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NameYourPet::Utf16Units(c.text), c.units) << c.text;
        EXPECT_EQ(NameYourPet::CutToUnits(c.text, NameYourPet::kMaxUnits), c.cut) << c.text;
    }
}

// Skipping a fresh tutorial opens the naming screen, since nothing is stored yet. The screen is
// looked up one frame later and may be null, so a test should assert it before using the helpers
// below.
struct Naming : Tutorial {
    NameYourPet* screen = nullptr;
    Naming() {
        t().TutorialSkiped();
        Frames(1);
        screen = e.FindObjectOfType<NameYourPet>(true);
    }
    NameKeyboard& keyboard() { return *screen->keyboard; }
    std::string Label() { return screen->imeSlonaTXT->text; }
};

TEST(PetName, TheNameFollowsTheKeyboardAndIsStoredAsItChanges) {
    const struct {
        const char* typed;
        const char* label;
        const char* stored;
    } cases[] = {
        {"", "Vellop", "Vellop"},
        {"Bella", "Bella", "Bella"},
        {"abcdefghijklm", "abcdefghijklm", "abcdefghijklm"},
        // Past 13 units the label keeps what it showed; the name is cut.
        {"abcdefghijklmn", "Vellop", "abcdefghijklm"},
        {"abcdefghijkl\xF0\x9F\x98\x80", "Vellop", "abcdefghijkl"},
    };
    for (const auto& c : cases) {
        Naming g;
        ASSERT_NE(g.screen, nullptr);
        EXPECT_EQ(g.Label(), "Vellop");
        // The whole text is replaced at once, so a name that is too long arrives while the label
        // still shows the default; that is why those rows expect the default label next to a
        // stored, cut name.
        g.keyboard().SetText(c.typed);
        g.Frames(1);
        EXPECT_EQ(g.Label(), c.label) << c.typed;
        EXPECT_EQ(g.prefs().GetString("ImeKaraktera"), c.stored) << c.typed;
        // Frames without a change write nothing: what else stores the name keeps it.
        g.prefs().SetString("ImeKaraktera", "Other");
        // A screen that stored its name in every frame would overwrite "Other" here.
        g.Frames(3);
        EXPECT_EQ(g.prefs().GetString("ImeKaraktera"), "Other") << c.typed;
    }
}

TEST(PetName, TheScreensKeysAndTheDesktopKeyboardType) {
    Naming g;
    // The default name has six letters, so six deletions empty the text. The label looks
    // unchanged, but the next letter starts a new name.
    for (int i = 0; i < 6; ++i) g.Tap("KeyDelete");
    EXPECT_EQ(g.Label(), "Vellop") << "an empty name shows the default";
    g.Tap("KeyM");
    g.Tap("KeyI");
    // One character of two bytes, so that the deletion further down can show whether it removes a
    // character or a single byte.
    g.e.input().QueueText("\xC3\xA1");
    g.Frames(1);
    EXPECT_EQ(g.prefs().GetString("ImeKaraktera"), "Mi\xC3\xA1");
    // An input method's composition shows after the name and is not stored until committed.
    g.e.input().QueueComposition("k");
    g.Frames(1);
    EXPECT_EQ(g.Label(), "Mi\xC3\xA1k");
    EXPECT_EQ(g.prefs().GetString("ImeKaraktera"), "Mi\xC3\xA1");
    g.e.input().QueueComposition("");
    // The composition is ended first; the backspace then arrives as ordinary text and takes the
    // last committed character.
    g.e.input().QueueText("\b");
    g.Frames(1);
    EXPECT_EQ(g.prefs().GetString("ImeKaraktera"), "Mi") << "a deletion takes the whole character";
    g.Tap("OkDugme");
    g.Seconds(0.5);
    EXPECT_FALSE(g.e.input().textInputWanted()) << "the real keyboard is let go";
    EXPECT_EQ(g.e.activeScene(), 1) << "OK leads to the house";
    EXPECT_EQ(g.prefs().GetString("ImeKaraktera"), "Mi");
}

TEST(PetName, KeyboardInputIsCleanedAsItIsTyped) {
    // In the second row two backspaces empty "Ab", the third finds nothing to delete, and the "c"
    // becomes a capital because it is now the first letter. In the third row the control bytes
    // vanish and "c" stays small behind "Ab".
    const struct {
        const char* start;
        const char* typed;
        const char* text;
    } cases[] = {
        {"", "bella", "Bella"},
        {"Ab", "\b\b\bc", "C"},
        {"Ab", "\x01\x1F\x7F" "c", "Abc"},
        {"\xC5\xBD", "\b", ""},
        {"A", "\xFF\xC5", "A"},  // broken byte sequences are dropped
    };
    for (const auto& c : cases) {
        engine::Engine e;
        auto* k = e.CreateObject("Tastatura")->AddComponent<NameKeyboard>();
        k->SetText(c.start);
        k->Type(c.typed);
        EXPECT_EQ(k->text(), c.text) << c.typed;
    }
    engine::Engine e;
    auto* k = e.CreateObject("Tastatura")->AddComponent<NameKeyboard>();
    // The keyboard has a limit of its own, counted in bytes, apart from the 13 units to which the
    // name is cut. Text beyond it is dropped, and what fits is kept.
    k->Type(std::string(200, 'x'));
    EXPECT_EQ(k->text().size(), NameKeyboard::kMaxBytes);
}

TEST(TextInput, ACompositionReachesTheGameOnlyWhileItWantsText) {
    engine::InputState in;
    in.QueueComposition("ka");
    EXPECT_EQ(in.compositionString(), "");
    in.SetTextInputWanted(true);
    // Queued again, because the first composition came while no text was wanted and was not kept
    // for later.
    in.QueueComposition("ka");
    EXPECT_EQ(in.compositionString(), "ka");
    in.SetTextInputWanted(false);
    EXPECT_EQ(in.compositionString(), "") << "letting the keyboard go ends the composition";
}

}  // namespace

namespace {

TEST(TutorialScene, APetHeldDownIsPettedToTheEndByThreeTickles) {
    Tutorial g;
    g.Seconds(0.5);
    const engine::Vec2 belly{270, 240};
    g.e.input().QueuePress(belly);
    g.Frames(1);
    EXPECT_EQ(g.t().currentState, S::CurrentlyPetting);
    // Fun starts at 0 and the press alone brings 35. Two more gains of that size make 105, clamped
    // to 100, which ends the petting.
    EXPECT_EQ(g.t().getLivingRoomEnergy(), 35);
    // No release is queued in this time, so the rest of the fun comes from the finger being held.
    g.Seconds(0.5);
    EXPECT_EQ(g.t().getLivingRoomEnergy(), 100);
    EXPECT_EQ(g.t().currentState, S::ImHungry) << "full fun ends the petting with the finger still down";
    EXPECT_NE(g.e.Find("KitchenBut"), nullptr);
    g.e.input().QueueRelease(belly);
    g.Frames(1);
    // Lifting the finger after the petting is over must neither end it a second time nor lead
    // back.
    EXPECT_EQ(g.t().currentState, S::ImHungry);
}

TEST(TutorialScene, AHandStepsAsideWhileTheFingerIsDownAndComesBackAfter) {
    Tutorial g;
    GameObject* hand0 = g.t().Hands[0];
    EXPECT_TRUE(hand0->activeSelf()) << "the scene starts pointing at the pet";
    g.e.input().QueuePress({40, 500});
    g.Frames(1);
    EXPECT_FALSE(hand0->activeSelf());
    g.e.input().QueueRelease({40, 500});
    g.Frames(1);
    // The hand is still away after 0.2 s and has to be back after 0.4 s, which brackets the delay
    // without fixing its exact length.
    g.Seconds(0.2);
    EXPECT_FALSE(hand0->activeSelf());
    g.Seconds(0.2);
    EXPECT_TRUE(hand0->activeSelf());
    // In the night's state the hand after a touch is the dialog's, not the lamp's.
    g.t().currentState = S::Sleeping;
    g.e.input().QueuePress({40, 500});
    g.Frames(1);
    g.e.input().QueueRelease({40, 500});
    // A longer wait than above before looking at the hands. Hand 7 belongs to the state after this
    // one, TurnOnTheLight, so it must stay hidden.
    g.Seconds(0.7);
    EXPECT_TRUE(g.t().Hands[8]->activeSelf());
    EXPECT_FALSE(g.t().Hands[7]->activeSelf());
}

}  // namespace
