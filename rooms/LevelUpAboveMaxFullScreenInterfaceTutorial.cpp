/*
 * Turns a press and a release on the same object into a click, with the press kept in pressed
 * between frames. Enabling raises the blocker and starts the timer that lowers it; the back key
 * tests that blocker directly, while taps are stopped by its lying in front. Both routes meet in
 * XButtonClicked, which decides what comes next.
 */
#include "rooms/LevelUpAboveMaxFullScreenInterfaceTutorial.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "services/TapPicker.hpp"

namespace {
void Click() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}
}  // namespace

LevelUpAboveMaxFullScreenInterfaceTutorial::LevelUpAboveMaxFullScreenInterfaceTutorial() {
    Expose("XButtonClicked", &LevelUpAboveMaxFullScreenInterfaceTutorial::XButtonClicked);
    Expose("ButtonClicked", &LevelUpAboveMaxFullScreenInterfaceTutorial::ButtonClicked);
    Expose("BackButtonClicked", &LevelUpAboveMaxFullScreenInterfaceTutorial::BackButtonClicked);
}

void LevelUpAboveMaxFullScreenInterfaceTutorial::OnEnable() {
    if (colliderForbid) colliderForbid->SetActive(true);
    if (SoundController::sc) SoundController::sc->PlaySound(kShowSound);
    pressed = nullptr;
    // A timer left from an earlier showing would lower the new blocker too early, so the wait
    // starts over.
    StopTask("Unblock");
    StartTask("Unblock", Unblock());
}

engine::Task LevelUpAboveMaxFullScreenInterfaceTutorial::Unblock() {
    co_await engine::WaitSeconds(kBlockSeconds);
    if (colliderForbid) colliderForbid->SetActive(false);
}

// With no blocker assigned this is false, and the back key works from the first frame.
bool LevelUpAboveMaxFullScreenInterfaceTutorial::Blocked() const {
    return colliderForbid && colliderForbid->activeSelf();
}

// Anything else under the pointer counts as nothing, so a press there never becomes a click.
engine::GameObject* LevelUpAboveMaxFullScreenInterfaceTutorial::Hit() const {
    engine::GameObject* g = ui::ObjectUnderPointer();
    return g && (g == xButton || g == backButton || g == BckGrndColl) ? g : nullptr;
}

void LevelUpAboveMaxFullScreenInterfaceTutorial::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !ConstSet::dialogActive && !Blocked()) {
        Click();
        XButtonClicked();
        return;
    }
    // The blocker lies over the buttons, so for its 2 s a ray finds none of them.
    if (engine::Input::GetMouseButtonDown(0)) pressed = Hit();
    if (!engine::Input::GetMouseButtonUp(0) || !pressed) return;
    engine::GameObject* was = pressed;
    // Cleared before the comparison, so a release elsewhere cancels the press instead of leaving
    // it for the next release.
    pressed = nullptr;
    if (Hit() != was) return;
    Click();
    if (was == xButton || was == BckGrndColl) XButtonClicked();
}

void LevelUpAboveMaxFullScreenInterfaceTutorial::XButtonClicked() {
    EnergyControllerTutorial::FirstTimeEvent("ftu1_26_tut_11_click");
    // The stored key's presence alone decides, not its value. On this path the screen stays active
    // while the loader comes up.
    if (engine::PlayerPrefs::HasKey("NameYourPetShown")) {
        if (loader) loader->SetActive(true);
        else engine::Log::Error("reward screen: no loading screen to leave through");
        return;
    }
    if (nameYourPetScreen) nameYourPetScreen->SetActive(true);
    gameObject().SetActive(false);
}

void LevelUpAboveMaxFullScreenInterfaceTutorial::ButtonClicked(int buttonOrderNumber) {
    Click();
    engine::Log::Info("reward screen: button ", buttonOrderNumber);
}
