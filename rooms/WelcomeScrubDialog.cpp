/*
 * Closes the brushing room's welcome and hands control to the room. Update turns the back key or a
 * completed tap into XButtonClicked, which brings up what comes next, hides this dialog and only
 * then tells SpecialRoomController to start its clock.
 */
#include "rooms/WelcomeScrubDialog.hpp"

#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "rooms/SpecialRoomController.hpp"
#include "services/Comunication.hpp"

WelcomeScrubDialog::WelcomeScrubDialog() { Expose("XButtonClicked", &WelcomeScrubDialog::XButtonClicked); }

// Forgets a press from an earlier showing, so a stray release cannot dismiss the dialog.
void WelcomeScrubDialog::OnEnable() { picker_.Clear(); }

void WelcomeScrubDialog::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) {
            engine().SendMessageTo("Comunication", "SkloniChartboost");
            return;
        }
        if (SoundController::sc) SoundController::sc->PlaySound(kClickSound);
        XButtonClicked();
        return;
    }
    engine::GameObject* g = picker_.Poll([this](engine::GameObject* o) { return o == xButton || o == okButton; });
    tempTransform = picker_.pressed() ? &picker_.pressed()->transform() : nullptr;
    if (!g) return;
    if (SoundController::sc) SoundController::sc->PlaySound(kClickSound);
    XButtonClicked();
}

void WelcomeScrubDialog::XButtonClicked() {
    if (Dialog2) Dialog2->SetActive(true);
    if (a1) a1->SetEnabled(true);
    if (a2) a2->SetEnabled(true);
    // Hidden before WelcomeClosed is called: the controller holds back its own input while this
    // dialog is active, and WelcomeClosed marks the current frame as quiet to cover the rest of
    // it.
    gameObject().SetActive(false);
    if (controller) controller->WelcomeClosed();
}
