/*
 * Turns the back key and button taps into Close or OkClicked, both also exposed by name. OkClicked
 * runs the derived dialog's Ok first; Close hides through the dialog controller, or hides just
 * this object when none is found.
 */
#include "ui/SlotDialog.hpp"

#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "services/Comunication.hpp"
#include "ui/DialogController.hpp"

namespace {
void ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}
}  // namespace

SlotDialog::SlotDialog() {
    Expose("Close", &SlotDialog::Close);
    Expose("OkClicked", &SlotDialog::OkClicked);
}

void SlotDialog::OnEnable() { picker_.Clear(); }

void SlotDialog::Close() {
    if (!ControlDialogs) ControlDialogs = engine().FindObjectOfType<DialogController>(true);
    if (ControlDialogs) ControlDialogs->DialogsOff();
    else gameObject().SetActive(false);
}

void SlotDialog::OkClicked() {
    Ok();
    // The work may have opened another dialog (a failed save says so): only close this one's.
    if (gameObject().activeSelf()) Close();
}

void SlotDialog::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // While Chartboost is set, the key goes to it and the dialog stays open.
        if (Comunication::Chartboost) {
            engine().SendMessageTo("Comunication", "SkloniChartboost");
        } else {
            ClickSound();
            Close();
        }
        return;
    }
    // The check of g keeps a null object from matching a button that is unset, such as noButton.
    engine::GameObject* tapped = picker_.Poll(
        [this](engine::GameObject* g) { return g && (g == xButton || g == okButton || g == noButton); });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    if (tapped == okButton) OkClicked();
    else Close();
}
