/*
 * Walks the player through one fixed round of pet care, as a state machine that moves forward one
 * step at a time. Outside events arrive through methods exposed by name; a step method checks the
 * current state, swaps the speech bubbles and calls SetStateOfTutorial, which reports the step and
 * may preset the pet's needs. Update compares the needs with its last copies and, on a change,
 * moves the bars and recomputes the shared ConstSet flags. Those checks can feed back into the
 * steps, since full fun ends the petting. The pointing hands hide on a press and return after the
 * release, chosen by the state reached by then.
 */
#include "rooms/EnergyControllerTutorial.hpp"

#include <algorithm>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "core/PresenceFlags.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/AnimController.hpp"
#include "services/Comunication.hpp"
#include "services/ControlNotifications.hpp"
#include "ui/ControlCharacterPositionInRooms.hpp"
#include "ui/ControlFlow.hpp"

using engine::PlayerPrefs;
using S = EnergyControllerTutorial::StateOfTutorial;

// Raised in Awake and again in Start, lowered in OnDisable, so it follows the life of this
// controller and not the state reached.
bool EnergyControllerTutorial::isTutorial = false;
bool EnergyControllerTutorial::firstTimeRun = false;

namespace {
// Fun, food, sleep and health run from 0 to 100. The bathroom bar is the sum of toilet and
// cleanness, which are capped at 50 apiece so that their sum is again a percentage: toilet 0 with
// cleanness 50 reads 50%.
constexpr int kMaxBar = 100;
constexpr int kMaxBath = 50;
constexpr int kSleepLoopSound = 20;

// What entering a state reports and which hand belongs to it. The rows are found by the enum's
// number, so a new state needs its row at the same place in the table.
struct StateRow {
    const char* name;
    // Numbers must rise by one along the path, because LogujFirebaseTutorial accepts nothing but
    // the next one. CurrentlyPetting has 0 and leaves the count at 1, so ImHungry's 2 still
    // follows.
    int step;                 // 0: no step event
    const char* stepEvent;
    // Two slots, because entering one state can close a funnel step and open the next. Null slots
    // are skipped.
    const char* firstTime[2];  // first-time funnel events on entry
    int hand;                 // the hand shown after a touch, -1 none
};
// Indexed by StateOfTutorial.
constexpr StateRow kStates[EnergyControllerTutorial::kStates] = {
    {"PetMePlease", 1, "Tutorial_Step_01_Tutorial_Started", {"ftu1_7_tut_1_imp", nullptr}, 0},
    {"CurrentlyPetting", 0, nullptr, {"ftu1_8_tut_1_click", nullptr}, -1},
    {"ImHungry", 2, "Tutorial_Step_02_Mazenje_Kraj", {"ftu1_9_tut_2_imp", nullptr}, 1},
    {"DragFood", 3, "Tutorial_Step_03_Presao_U_Kuhinju", {"ftu1_11_tut_3_imp", nullptr}, 2},
    {"ToiletTime", 4, "Tutorial_Step_04_Nahranjen_je", {"ftu1_13_tut_4_imp", nullptr}, 3},
    {"DragToToilet", 5, "Tutorial_Step_05_Presao_U_Kupatilo", {"ftu1_14_tut_4_click", nullptr}, 4},
    {"OnToilet", 6, "Tutorial_Step_06_Otisao_u_WC", {nullptr, nullptr}, -1},
    {"ImSleepy", 7, "Tutorial_Step_07_Zavrsio_WC", {"ftu1_17_tut_6_imp", nullptr}, 5},
    {"InBedroomSleppy", 8, "Tutorial_Step_08_Presao_U_Spavacu", {"ftu1_18_tut_6_click", "ftu1_19_tut_7_imp"}, 6},
    {"Sleeping", 9, "Tutorial_Step_09_Ugasio_Svetlo", {"ftu1_20_tut_7_click", "ftu1_21_tut_8_imp"}, 8},
    {"TurnOnTheLight", 10, "Tutorial_Step_10_Skip_Sleep", {"ftu1_23_tut_9_imp", nullptr}, 7},
    {"Completed", 11, "Tutorial_Step_11_Upalio_Svetlo", {"ftu1_24_tut_9_click", "ftu1_25_tut_10_imp"}, -1},
    {"Skipped", 0, nullptr, {nullptr, nullptr}, -1},
};

// The clamp keeps an out-of-range state inside the table: it gets the first or the last row.
const StateRow& Row(S s) { return kStates[std::clamp(int(s), 0, EnergyControllerTutorial::kStates - 1)]; }

// Events of the funnel that go out once per install, first-time player or not.
void OnceEvent(const char* name) {
    // The stored key is the record that the event went out. It is marked before the hub is looked
    // up, so an event raised without a hub is not tried again.
    if (PlayerPrefs::HasKey(name)) return;
    PresenceFlags::Mark(name, "asd");
    if (Comunication::cs) Comunication::cs->LogujFirebase(name);
}

void HubMessage(engine::Engine& e, const char* text) {
    if (e.FindNeeded("Comunication", "LogujFlurryDogadjaj")) e.SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string(text));
}
}  // namespace

// Either flag is enough to open the first-time funnel.
bool EnergyControllerTutorial::FirstTimeUser() { return ConstSet::firstTimeUser || firstTimeRun; }

// The event's name doubles as its stored key, and the empty value selects the form without a
// parameter.
void EnergyControllerTutorial::FirstTimeEvent(const std::string& name) { FirstTimeEvent(name, name, {}); }

// The key is separate from the name so that one event name can be recorded once for each of
// several keys.
void EnergyControllerTutorial::FirstTimeEvent(const std::string& key, const std::string& name,
                                              const std::string& value) {
    // For a player who is not a first-time user this returns before the key is marked, so the
    // event can still go out if a first-time flag is raised later.
    if (!FirstTimeUser() || PlayerPrefs::HasKey(key)) return;
    PresenceFlags::Mark(key, "asd");
    if (!Comunication::cs) {
        engine::Log::Error("tutorial: no hub to send ", name, " through");
        return;
    }
    if (value.empty()) Comunication::cs->LogujFirebase(name);
    else Comunication::cs->LogujFirebaseParameter(name, value);
}

const char* EnergyControllerTutorial::StateName(S s) { return Row(s).name; }

EnergyControllerTutorial::EnergyControllerTutorial() {
    // The strings are the names under which the methods are reached from outside. "ClickedUpAgain"
    // is also used by Invoke in Update and CancelInvoke in ClickedDown, so those spellings must
    // stay the same.
    Expose("PettingStarted", &EnergyControllerTutorial::PettingStarted);
    Expose("PettingEnded", &EnergyControllerTutorial::PettingEnded);
    Expose("MovedToKitchen", &EnergyControllerTutorial::MovedToKitchen);
    Expose("HeAteFood", &EnergyControllerTutorial::HeAteFood);
    Expose("MovedToBathroom", &EnergyControllerTutorial::MovedToBathroom);
    Expose("DragedToToilet", &EnergyControllerTutorial::DragedToToilet);
    Expose("FinishedToilet", &EnergyControllerTutorial::FinishedToilet);
    Expose("MovedToBedroom", &EnergyControllerTutorial::MovedToBedroom);
    Expose("LightIsOff", &EnergyControllerTutorial::LightIsOff);
    Expose("HeFinishedSleeping", &EnergyControllerTutorial::HeFinishedSleeping);
    Expose("LightIsOn", &EnergyControllerTutorial::LightIsOn);
    Expose("TutorialSkiped", &EnergyControllerTutorial::TutorialSkiped);
    Expose("ClickedDown", &EnergyControllerTutorial::ClickedDown);
    Expose("ClickedUp", &EnergyControllerTutorial::ClickedUp);
    Expose("ClickedUpAgain", &EnergyControllerTutorial::ClickedUpAgain);
    Expose("TurnAllOff", &EnergyControllerTutorial::TurnAllOff);
    Expose("ChangeEnergyLivingRoom", &EnergyControllerTutorial::ChangeEnergyLivingRoom);
    Expose("ChangeEnergyKitchen", &EnergyControllerTutorial::ChangeEnergyKitchen);
    Expose("ChangeEnergyBathroom", &EnergyControllerTutorial::ChangeEnergyBathroom);
    Expose("ChangeEnergyCleanness", &EnergyControllerTutorial::ChangeEnergyCleanness);
    Expose("ChangeEnergyBedroom", &EnergyControllerTutorial::ChangeEnergyBedroom);
    Expose("ChangeEnergyHealth", &EnergyControllerTutorial::ChangeEnergyHealth);
    Expose("ShitTaken", &EnergyControllerTutorial::ShitTaken);
    Expose("PopioPotionEnergijaSpavanje", &EnergyControllerTutorial::PopioPotionEnergijaSpavanje);
    Expose("PopioPotionHungry", &EnergyControllerTutorial::PopioPotionHungry);
    Expose("PopioPotionMax", &EnergyControllerTutorial::PopioPotionMax);
    Expose("PopioPotionSize", &EnergyControllerTutorial::PopioPotionSize);
    Expose("CheckAll", &EnergyControllerTutorial::CheckAll);
    Expose("CheckBedroom", &EnergyControllerTutorial::CheckBedroom);
    Expose("SetPercLiving", &EnergyControllerTutorial::SetPercLiving);
    Expose("SetPercKitchen", &EnergyControllerTutorial::SetPercKitchen);
    Expose("SetPercBathroom", &EnergyControllerTutorial::SetPercBathroom);
    Expose("SetPercBedroom", &EnergyControllerTutorial::SetPercBedroom);
    Expose("ShowPercentages", &EnergyControllerTutorial::ShowPercentages);
    Expose("SetLivingInstantly", &EnergyControllerTutorial::SetLivingInstantly);
    Expose("SleepAnimation", &EnergyControllerTutorial::SleepAnimation);
    Expose("CancelNotifications", &EnergyControllerTutorial::CancelNotifications);
    Expose("ScheduleNotifications", &EnergyControllerTutorial::ScheduleNotifications);
    Expose("CheckAfterBreak", &EnergyControllerTutorial::CheckAfterBreak);
    Expose("Timer", &EnergyControllerTutorial::Timer);
}

// ------------------------------------------------------------------ lifecycle

void EnergyControllerTutorial::Awake() {
    // The rooms and the pet wake before this controller's first frame; they must
    // already take their tutorial path.
    isTutorial = true;
    // A replay starts with an awake, dry pet whatever the house left behind.
    ConstSet::isSleeping = false;
    ConstSet::goneToSleep = false;
    ConstSet::bathingOn = false;
}

void EnergyControllerTutorial::Start() {
    isTutorial = true;
    ConstSet::startedMiniGame = false;
    ConstSet::finishedMiniGame = false;
    // Must come before the first state: PetMePlease carries step 1, which is accepted only while
    // the count is 0.
    step = 0;
    SetStateOfTutorial(S::PetMePlease);
    // Relies on the fun of 0 that the PetMePlease preset has just set, and puts the bar there at
    // once instead of letting it slide down.
    SetLivingInstantly();
    CheckLiving();
    Hand(0, true);
    Bubble(0, true);
}

void EnergyControllerTutorial::OnDisable() { isTutorial = false; }

void EnergyControllerTutorial::Update() {
    // Both bathroom needs share one bar, so it is their sum that is compared.
    const int bath = m_bathRoomEnergy + m_cleannesEnergy;
    if (bath != tempBath) {
        // The wave plays on a rise alone; a drop just slides the bar down.
        if (bath > tempBath) GrowthAnimBathroom();
        tempBath = bath;
        SetBarLevelBathroom();
        CheckAll();
    }
    // The copy is updated before CheckAll because that call can end the petting and preset other
    // needs. If fun reaches 100 while petting, ImHungry sets food to 0 inside CheckAll, and the
    // kitchen block below picks that up in the same frame.
    if (m_livingRoomEnergy != tempLiving) {
        if (m_livingRoomEnergy > tempLiving) GrowthAnimLiving();
        tempLiving = m_livingRoomEnergy;
        SetBarLevelLiving();
        CheckAll();
    }
    if (m_kitchenEnergy != tempKitchen) {
        if (m_kitchenEnergy > tempKitchen) GrowthAnimKitchen();
        tempKitchen = m_kitchenEnergy;
        SetBarLevelKitchen();
        CheckAll();
    }
    if (m_bedRoomEnergy != tempBed) {
        if (m_bedRoomEnergy > tempBed) GrowthAnimBedroom();
        tempBed = m_bedRoomEnergy;
        SetBarLevelBedroom();
        CheckAll();
    }
    // The hands step aside while a finger is down and come back after it is lifted.
    if (engine::Input::GetMouseButtonDown(0)) ClickedDown();
    // One release leads to two showings: ClickedUp's task fires after kHandDelay, and the invoked
    // one waits kHandDelay twice. The second catches a step that was completed just after the
    // first.
    if (engine::Input::GetMouseButtonUp(0)) {
        ClickedUp();
        Invoke("ClickedUpAgain", kHandDelay);
    }
}

// ------------------------------------------------------------------ the steps

void EnergyControllerTutorial::SetStateOfTutorial(S state) {
    // No check is made here that the move is a legal one; that is left to the callers. The state
    // changes first, so whatever runs later already sees the new one.
    currentState = state;
    engine::Log::Info("tutorial: state ", StateName(state));
    engine::Log::Debug("tutorial: now in ", StateName(state), " (", int(state), ")");
    // Entering a state again on a replay is harmless here, since FirstTimeEvent drops a key that
    // is already marked.
    for (const char* ev : Row(state).firstTime)
        if (ev) FirstTimeEvent(ev);
    // The states that open a new need: one value is emptied and the others filled, so the pet
    // wants just the thing this step teaches. States without a preset keep the values they find.
    struct Preset {
        S state;
        int fun, food, toilet, sleep;
    };
    static constexpr Preset kPresets[] = {
        {S::PetMePlease, 0, 100, 50, 100},
        {S::ImHungry, 100, 0, 50, 100},
        {S::ToiletTime, 100, 100, 0, 100},
        {S::ImSleepy, 100, 100, 50, 0},
    };
    for (const Preset& p : kPresets)
        if (p.state == state) {
            // Only the numbers change here. The next comparison in Update moves the bars and
            // refreshes the flags.
            m_livingRoomEnergy = p.fun;
            m_kitchenEnergy = p.food;
            m_bathRoomEnergy = p.toilet;
            m_bedRoomEnergy = p.sleep;
            // Full cleanness keeps dirt and flies out of the lesson, and gives the bathroom bar
            // 100 with toilet 50, or 50 with toilet 0.
            m_cleannesEnergy = 50;
        }
    LogujFirebaseTutorial(state);
}

// Sends the step events strictly in order, once per run. At step 1, ImHungry (2) passes and the
// count becomes 2; entering it again would compare 2 with 1 and return.
void EnergyControllerTutorial::LogujFirebaseTutorial(S state) {
    const StateRow& r = Row(state);
    if (r.step == 0 || step != r.step - 1) return;
    // Counted before the hub is looked up, so a missing hub loses this event but does not block
    // the later ones.
    step = r.step;
    if (engine::GameObject* hub = engine().FindNeeded("Comunication", "LogujFirebase"))
        if (auto* c = hub->GetComponent<Comunication>()) c->LogujFirebase(r.stepEvent);
}

// Like the step methods down to LightIsOn, this acts in a single state, so a message that comes
// early, late or twice leaves the sequence as it is.
void EnergyControllerTutorial::PettingStarted() {
    if (currentState != S::PetMePlease) return;
    Bubble(0, false);
    SetStateOfTutorial(S::CurrentlyPetting);
}

// Also called by CheckLiving when fun is full. Leaving CurrentlyPetting here is what stops the
// next check from ending the petting again, although ImHungry keeps fun at 100.
void EnergyControllerTutorial::PettingEnded() {
    if (currentState != S::CurrentlyPetting) return;
    Bubble(1, true);
    SetStateOfTutorial(S::ImHungry);
    // The room buttons appear as their step is reached, so the way to the next room opens with the
    // need for it.
    Show(kitchenRoomButton, true);
}

void EnergyControllerTutorial::MovedToKitchen() {
    // Stands before the state check, so a first-time player's move to the kitchen counts even when
    // it is out of turn.
    FirstTimeEvent("ftu1_10_tut_2_click");
    if (currentState != S::ImHungry) return;
    Bubble(1, false);
    Bubble(2, true);
    SetStateOfTutorial(S::DragFood);
}

// The amount eaten does not matter: the ToiletTime preset fills food to 100 and empties the toilet
// value.
void EnergyControllerTutorial::HeAteFood() {
    if (currentState != S::DragFood) return;
    SetStateOfTutorial(S::ToiletTime);
    Bubble(2, false);
    Bubble(3, true);
    Show(bathRoomButton, true);
}

void EnergyControllerTutorial::MovedToBathroom() {
    // The DragToToilet row names this same event. Once it is marked here, the request made on
    // entering that state does nothing.
    FirstTimeEvent("ftu1_14_tut_4_click");
    if (currentState != S::ToiletTime) return;
    Bubble(3, false);
    SetStateOfTutorial(S::DragToToilet);
}

void EnergyControllerTutorial::DragedToToilet() {
    if (currentState != S::DragToToilet) return;
    // Goes through OnceEvent, so it is sent for returning players too.
    OnceEvent("ftu1_16_tut_5_click");
    SetStateOfTutorial(S::OnToilet);
}

void EnergyControllerTutorial::FinishedToilet() {
    if (currentState != S::OnToilet) return;
    Bubble(4, true);
    SetStateOfTutorial(S::ImSleepy);
    // Shown directly, without waiting for a release. It is the same hand that ImSleepy's row
    // brings back after later touches.
    Hand(5, true);
    Show(bedRoomButton, true);
}

void EnergyControllerTutorial::MovedToBedroom() {
    if (currentState != S::ImSleepy) return;
    Bubble(4, false);
    Bubble(5, true);
    SetStateOfTutorial(S::InBedroomSleppy);
}

// Changes the state but does not start the sleep; the bar fills when SleepAnimation is called.
void EnergyControllerTutorial::LightIsOff() {
    if (currentState != S::InBedroomSleppy) return;
    Bubble(5, false);
    SetStateOfTutorial(S::Sleeping);
}

void EnergyControllerTutorial::HeFinishedSleeping() {
    if (currentState != S::Sleeping) return;
    // The sleep ends on a timer and not on a touch, so no release may be coming to bring this hand
    // up.
    Hand(7, true);
    Bubble(6, true);
    SetStateOfTutorial(S::TurnOnTheLight);
}

void EnergyControllerTutorial::LightIsOn() {
    if (currentState != S::TurnOnTheLight) return;
    SetStateOfTutorial(S::Completed);
    Hand(7, false);
    Bubble(6, false);
    // The key makes the reward a one-time payment: a replay goes straight to the loading screen.
    // It is marked below before the coins are added.
    if (PlayerPrefs::HasKey("tutorialCompletedFirstTime")) {
        ShowLoader();
        return;
    }
    HubMessage(engine(), "Zavrsio Tutorial");
    PresenceFlags::Mark("tutorialCompletedFirstTime", "aaa");
    // The reward goes to the stored wallet; the house reads it when it starts.
    const int coins = PlayerPrefs::GetInt("coinsCount", kCoinsWhenNone);
    PlayerPrefs::SetInt("coinsCount", coins + kReward);
    PlayerPrefs::Save();
    Show(tutorialRewardScreen, true);
    if (auto* cf = Navigator()) cf->RoomsOff();
}

// Works from any state. A player who has already seen the naming screen leaves through the loader;
// otherwise that screen takes over and this object is switched off.
void EnergyControllerTutorial::TutorialSkiped() {
    TurnAllOff();
    if (auto* cf = Navigator()) cf->RoomsOff();
    // Skipped has no hand, so a hand task that is still waiting wakes up and shows nothing.
    SetStateOfTutorial(S::Skipped);
    if (PlayerPrefs::HasKey("NameYourPetShown")) {
        ShowLoader();
        return;
    }
    HubMessage(engine(), "Skipovao Tutorial");
    Show(nameYourPetScreen, true);
    gameObject().SetActive(false);
}

// All three pending ways back are cancelled: the delayed call and both hand tasks. Otherwise a
// hand left over from the previous release could pop up under the finger.
void EnergyControllerTutorial::ClickedDown() {
    CancelInvoke("ClickedUpAgain");
    StopTask("Hand");
    StopTask("HandAgain");
    for (engine::GameObject* h : Hands) Show(h, false);
}

void EnergyControllerTutorial::ClickedUp() {
    // A release may still be reported after the tutorial has switched its object off; no hand is
    // wanted then.
    if (!gameObject().activeInHierarchy()) return;
    // Quick taps restart the wait instead of stacking several tasks.
    StopTask("Hand");
    StartTask("Hand", HandTask());
}

// The second showing, 0.3 s after the first: it must not cancel the first one
// falling due in the same frame.
void EnergyControllerTutorial::ClickedUpAgain() {
    if (!gameObject().activeInHierarchy()) return;
    StopTask("HandAgain");
    StartTask("HandAgain", HandTask());
}

// The state is read after the wait, not at the release. If the player lets go in ImHungry and
// reaches the kitchen during the delay, the hand is DragFood's 2 and not ImHungry's 1.
engine::Task EnergyControllerTutorial::HandTask() {
    co_await engine::WaitSeconds(kHandDelay);
    const int hand = Row(currentState).hand;
    if (hand >= 0) Hand(hand, true);
    // This impression is counted when the hand is actually shown, not when the state is entered.
    if (currentState == S::DragToToilet) OnceEvent("ftu1_15_tut_5_imp");
}

void EnergyControllerTutorial::TurnAllOff() {
    for (engine::GameObject* h : Hands) Show(h, false);
    for (engine::GameObject* b : speechMessages) Show(b, false);
}

// An empty slot is ignored, so the scene may leave a hand, bubble, button or screen unset.
void EnergyControllerTutorial::Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
// The index is not checked. The steps use bubbles 0 to 6, and the state table uses hands up to 8,
// so both lists must be at least that long.
void EnergyControllerTutorial::Bubble(int i, bool on) { Show(speechMessages[std::size_t(i)], on); }
void EnergyControllerTutorial::Hand(int i, bool on) { Show(Hands[std::size_t(i)], on); }

void EnergyControllerTutorial::ShowLoader() {
    if (loader) loader->SetActive(true);
    else engine::Log::Error("tutorial: no loading screen to leave through");
}

::ControlFlow* EnergyControllerTutorial::Navigator() const {
    // Inside this class the member ControlFlow hides the class of the same name, hence the leading
    // colons. The result is null when the reference is unset or its object lacks the component.
    return ControlFlow ? ControlFlow->gameObject().GetComponent<::ControlFlow>() : nullptr;
}

// ------------------------------------------------------------------ the need model

void EnergyControllerTutorial::ChangeEnergyLivingRoom(int amount) {
    // The amount may be negative. The sum is held within 0 to 100, so 95 plus 10 gives 100, which
    // matters because the fullness checks test for exactly the maximum.
    m_livingRoomEnergy = std::clamp(m_livingRoomEnergy + amount, 0, kMaxBar);
    engine::Log::Debug("tutorial: fun changed by ", amount);
    SetPercLiving();
    // May finish the petting step, so the state and the other needs can differ once this returns.
    CheckLiving();
}
void EnergyControllerTutorial::ChangeEnergyKitchen(int amount) {
    m_kitchenEnergy = std::clamp(m_kitchenEnergy + amount, 0, kMaxBar);
    SetPercKitchen();
    CheckKitchen();
}
void EnergyControllerTutorial::ChangeEnergyBathroom(int amount) {
    m_bathRoomEnergy = std::clamp(m_bathRoomEnergy + amount, 0, kMaxBath);
    SetPercBathroom();
    CheckBathroom();
}
void EnergyControllerTutorial::ChangeEnergyCleanness(int amount) {
    m_cleannesEnergy = std::clamp(m_cleannesEnergy + amount, 0, kMaxBath);
    SetPercBathroom();
    CheckCleanness();
}
void EnergyControllerTutorial::ShitTaken() {
    // From any value within 0 to 50, this ends at a full 50.
    m_bathRoomEnergy = std::min(m_bathRoomEnergy + 50, kMaxBath);
    SetPercBathroom();
    CheckBathroom();
}
void EnergyControllerTutorial::ChangeEnergyBedroom(int amount) {
    m_bedRoomEnergy = std::clamp(m_bedRoomEnergy + amount, 0, kMaxBar);
    SetPercBedroom();
    CheckBedroom();
}
// Update does not watch health, so its flag is refreshed here and in CheckAll.
void EnergyControllerTutorial::ChangeEnergyHealth(int amount) {
    m_healthEnergy = std::clamp(m_healthEnergy + amount, 0, kMaxBar);
    CheckHealth();
}

void EnergyControllerTutorial::PopioPotionEnergijaSpavanje() {
    m_bedRoomEnergy = kMaxBar;
    ConstSet::isTired = false;
    PlayerPrefs::SetInt("EnergyBedroom", kMaxBar);
    // With the value full, this also wakes a sleeping pet and stops the sleep sound.
    CheckBedroom();
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}
void EnergyControllerTutorial::PopioPotionHungry() {
    ConstSet::isHungry = true;
    // This one empties food instead of filling it, which agrees with the hungry flag that
    // CheckKitchen derives next.
    m_kitchenEnergy = 0;
    CheckKitchen();
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}
// Health is left as it is. Drunk while petting, this also completes that step: CheckLiving sees
// full fun, ImHungry puts food back to 0, and CheckKitchen then finds the pet hungry.
void EnergyControllerTutorial::PopioPotionMax() {
    m_livingRoomEnergy = kMaxBar;
    m_kitchenEnergy = kMaxBar;
    m_bathRoomEnergy = kMaxBath;
    m_cleannesEnergy = kMaxBath;
    m_bedRoomEnergy = kMaxBar;
    CheckAll();
}
void EnergyControllerTutorial::PopioPotionSize() {
    PlayerPrefs::SetInt("sizePotionDrankOnLvl", ConstSet::level);
    ConstSet::size = 1;
    PlayerPrefs::SetInt("characterSize", 1);
    if (ControlCharacterPositionAndScale)
        if (auto* p = ControlCharacterPositionAndScale->gameObject().GetComponent<ControlCharacterPositionInRooms>())
            p->SwitchRoom(1);
}

void EnergyControllerTutorial::CheckAll() {
    // Comes first because it can enter a new state and rewrite the needs that the checks below
    // read.
    CheckLiving();
    CheckKitchen();
    CheckBathroom();
    CheckBedroom();
    CheckHealth();
    CheckCleanness();
    // Asked for last, when the flags are up to date.
    if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
}

void EnergyControllerTutorial::CheckLiving() {
    ConstSet::isBored = m_livingRoomEnergy < 10;
    ConstSet::startedMiniGame = false;
    ConstSet::finishedMiniGame = false;
    ConstSet::miniGamesCounter = 0;
    if (m_livingRoomEnergy == kMaxBar && currentState == S::CurrentlyPetting) PettingEnded();
}
void EnergyControllerTutorial::CheckKitchen() { ConstSet::isHungry = m_kitchenEnergy < 20; }
void EnergyControllerTutorial::CheckBathroom() {
    // Two thresholds on a scale that ends at 50: at 15 the pet can go, at 5 it is also urgent, at
    // 25 neither holds.
    ConstSet::isGonnaPiss = m_bathRoomEnergy < 10;
    ConstSet::canPiss = m_bathRoomEnergy < 25;
    // The flies depend on cleanness but are switched here. After ChangeEnergyCleanness, which does
    // not call this, they follow when Update sees the new sum and runs CheckAll.
    if (fliesHolder) fliesHolder->SetActive(m_cleannesEnergy < 20 && !ConstSet::bathingOn);
}
void EnergyControllerTutorial::CheckBedroom() {
    ConstSet::isTired = m_bedRoomEnergy < 10;
    // Full sleep wakes the pet and silences the loop. The sleeping flag is cleared, so later
    // checks at 100 do not repeat this.
    if (m_bedRoomEnergy == kMaxBar && ConstSet::isSleeping) {
        ConstSet::isSleeping = false;
        if (SoundController::sc) SoundController::sc->StopLoopSound(kSleepLoopSound);
        if (AnimController::AnimCtrl) AnimController::AnimCtrl->PlayDefaultAnimation();
    }
}
void EnergyControllerTutorial::CheckHealth() {
    ConstSet::isSick = m_healthEnergy < 3;
    // The first illness brings one health potion as a gift; the marked key keeps later ones from
    // adding more.
    if (ConstSet::isSick && !PlayerPrefs::HasKey("firstTimeSick")) {
        PresenceFlags::Mark("firstTimeSick", "sss");
        std::vector<int> potions = PrefsArrays::GetIntArray("kolicinaNamirnicaPotions", 0, 4);
        // Guarantees four slots before one is indexed; a shorter stored list is padded with zeros.
        potions.resize(4, 0);
        potions[int(ConstSet::Potions::Health)] += 1;
        PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", potions);
    }
}
void EnergyControllerTutorial::CheckCleanness() {
    ConstSet::isDirty = m_cleannesEnergy < 20;
    // The flag above is set even when the scene has no dirt overlay.
    if (!DirtyHolder) return;
    const bool show = m_cleannesEnergy < 20;
    DirtyHolder->gameObject().SetActive(show);
    // During a bath the opacity is left alone, though the overlay is still switched on or off.
    if (!show || ConstSet::bathingOn) return;
    // Dirt fades as the pet gets cleaner: 0.3 at cleanness 0, 0.15 at 10, and 0 at 20, where the
    // overlay is hidden anyway.
    const float alpha = 0.3f - 0.015f * float(m_cleannesEnergy);
    for (int i = 0; i < DirtyHolder->childCount(); ++i)
        if (auto* s = DirtyHolder->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>())
            s->color = {1, 1, 1, alpha};
}

// The texts sit under the icon's second child, and up to two of them get the same value. An icon
// without that child is skipped.
void EnergyControllerTutorial::SetLabels(engine::Transform* icon, int value) {
    if (!icon || icon->childCount() < 2) return;
    engine::Transform* holder = icon->GetChild(1);
    const std::string text = std::to_string(value) + "%";
    for (int i = 0; i < std::min(2, holder->childCount()); ++i)
        if (auto* t = holder->GetChild(i)->gameObject().GetComponent<engine::TextMesh>()) t->text = text;
}
void EnergyControllerTutorial::SetPercLiving() { SetLabels(IconAnimLiving, m_livingRoomEnergy); }
void EnergyControllerTutorial::SetPercKitchen() { SetLabels(IconAnimKitchen, m_kitchenEnergy); }
void EnergyControllerTutorial::SetPercBathroom() {
    SetLabels(IconAnimBathroom, m_bathRoomEnergy + m_cleannesEnergy);
}
void EnergyControllerTutorial::SetPercBedroom() { SetLabels(IconAnimBedroom, m_bedRoomEnergy); }

// A toggle: the first call opens the label and starts its two-second timer, a call while it is
// open closes it at once. Rooms count 0 living, 1 kitchen, 2 bathroom, 3 bedroom; other numbers
// are ignored.
void EnergyControllerTutorial::ShowPercentages(int roomType) {
    engine::Transform* icons[] = {IconAnimLiving, IconAnimKitchen, IconAnimBathroom, IconAnimBedroom};
    if (roomType < 0 || roomType > 3 || !icons[roomType]) return;
    auto* anim = icons[roomType]->gameObject().GetComponent<engine::Animator>();
    if (!anim) return;
    // One task name per room, so that opening one label does not disturb another's timer.
    const std::string task = "HidePercentages" + std::to_string(roomType);
    if (anim->GetInteger("param") == 0) {
        anim->SetInteger("param", 1);
        StopTask(task);
        StartTask(task, HidePercentages(icons[roomType]));
    } else if (anim->GetInteger("param") == 1) {
        anim->SetInteger("param", 0);
        // Without this the old timer would run on and could close a label that was reopened in the
        // meantime.
        StopTask(task);
    }
}

engine::Task EnergyControllerTutorial::HidePercentages(engine::Transform* icon) {
    co_await engine::WaitSeconds(2);
    if (auto* anim = icon->gameObject().GetComponent<engine::Animator>()) anim->SetInteger("param", 0);
}

// The height doubles as the fill level, 0 empty and 1 full, so the same number picks the colour
// from the gradient. The bar's first child is tinted to match.
void EnergyControllerTutorial::PlaceBar(engine::Transform* bar, float y) {
    bar->SetLocalPosition({0, y, 0});
    const engine::Color c = grad.Evaluate(y);
    if (auto* s = bar->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = c;
    if (bar->childCount() > 0)
        if (auto* s = bar->GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = c;
}

void EnergyControllerTutorial::SetLivingInstantly() {
    if (!BarLiving) return;
    // A fill still running would move the bar away again on its next step.
    StopTask("FillBarLiving");
    const float from = BarLiving->localPosition().y, target = float(m_livingRoomEnergy) / 100.0f;
    constexpr int kSteps = 50;
    for (int i = 1; i <= kSteps; ++i) PlaceBar(BarLiving, from + (target - from) * float(i) / kSteps);
}

// A bar has one fill at a time. The new one starts from where the bar stands, so a change halfway
// bends the movement without a jump.
void EnergyControllerTutorial::StartBarFill(engine::Transform* bar, const char* task, float target) {
    if (!bar) return;
    StopTask(task);
    StartTask(task, FillBar(bar, target));
}

// Takes fifty steps whatever the distance, so at least half a second. From 0.2 to 0.7 a step is
// 0.01, and step 25 stands at 0.45.
engine::Task EnergyControllerTutorial::FillBar(engine::Transform* bar, float target) {
    const float from = bar->localPosition().y;
    constexpr int kSteps = 50;
    for (int i = 1; i <= kSteps; ++i) {
        PlaceBar(bar, from + (target - from) * float(i) / kSteps);
        co_await engine::WaitSeconds(0.01);
    }
}

void EnergyControllerTutorial::SetBarLevelLiving() {
    StartBarFill(BarLiving, "FillBarLiving", float(m_livingRoomEnergy) / 100.0f);
}
void EnergyControllerTutorial::SetBarLevelKitchen() {
    StartBarFill(BarKitchen, "FillBarKitchen", float(m_kitchenEnergy) / 100.0f);
}
void EnergyControllerTutorial::SetBarLevelBathroom() {
    StartBarFill(BarBathroom, "FillBarBathroom", float(m_bathRoomEnergy + m_cleannesEnergy) / 100.0f);
}
void EnergyControllerTutorial::SetBarLevelBedroom() {
    StartBarFill(BarBedroom, "FillBarBedroom", float(m_bedRoomEnergy) / 100.0f);
}

// Stopping the previous wave also drops its pending reset; otherwise that would end the new wave
// early.
void EnergyControllerTutorial::PlayWave(engine::Transform* wave, const char* task) {
    if (!wave) return;
    StopTask(task);
    StartTask(task, Wave(wave));
}
engine::Task EnergyControllerTutorial::Wave(engine::Transform* wave) {
    auto* anim = wave->gameObject().GetComponent<engine::Animator>();
    if (!anim) co_return;
    anim->Play("talas1-copy-");
    anim->SetBool("Growth", true);
    co_await engine::WaitSeconds(2);
    anim->SetBool("Growth", false);
}
void EnergyControllerTutorial::GrowthAnimLiving() { PlayWave(waveLivingRoom, "WaveLiving"); }
void EnergyControllerTutorial::GrowthAnimKitchen() { PlayWave(waveKitchen, "WaveKitchen"); }
void EnergyControllerTutorial::GrowthAnimBathroom() { PlayWave(waveBathroom, "WaveBathroom"); }
void EnergyControllerTutorial::GrowthAnimBedroom() { PlayWave(waveBedroom, "WaveBedroom"); }

// A second call restarts the fill from the sleep value reached so far, so two fills do not run
// together.
void EnergyControllerTutorial::SleepAnimation() {
    StopTask("SleepAnimation");
    StartTask("SleepAnimation", SleepFill());
}
engine::Task EnergyControllerTutorial::SleepFill() {
    // The first 5 points come at once, the rest every 0.2 s. From 0 the value is full on the
    // twentieth pass, after about 3.8 s; the last pass stays at the cap and gives Update time to
    // wake the pet before the step ends.
    for (int i = 0; i < 21; ++i) {
        if (i > 0) co_await engine::WaitSeconds(0.2);
        m_bedRoomEnergy = std::min(m_bedRoomEnergy + 5, kMaxBar);
    }
    // Counts only in the Sleeping state; a fill that ends in another state does not advance the
    // tutorial.
    HeFinishedSleeping();
}

void EnergyControllerTutorial::CancelNotifications() {
    if (ControlNotif)
        if (auto* n = ControlNotif->gameObject().GetComponent<ControlNotifications>()) n->CancelNotifications();
}

void EnergyControllerTutorial::StoreOnBackKey() {
    // Nothing of the tutorial is kept and no reminder is planned for it.
    engine::Log::Info("tutorial: back key; nothing to store");
}
