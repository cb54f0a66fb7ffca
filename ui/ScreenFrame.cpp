/*
 * Serves three kinds of frame with one closing routine: a tap on the X and the callback given to
 * the input poll both end in Close, which picks the way out by kind. Where the controller for that
 * way is not set, the frame just hides its own object.
 */
#include "ui/ScreenFrame.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"

ScreenFrame::ScreenFrame() { Expose("Close", &ScreenFrame::Close); }

void ScreenFrame::OnEnable() { input_.Shown(); }

void ScreenFrame::Update() {
    // A dialog's frame is the dialog itself: it keeps its taps while dialogs are up.
    const bool isDialog = kind == Kind::Dialog;
    engine::GameObject* tapped = input_.Poll(
        engine(), isDialog || !ConstSet::dialogActive, [this] { Close(); },
        [this](engine::GameObject* g) { return g == closeButton; }, nullptr,
        isDialog);
    if (!tapped) return;
    // Only a tap on the X gets here; the callback above closes without this sound.
    if (SoundController::sc) SoundController::sc->PlaySound(0);
    Close();
}

// An interrupted panel comes back only if fullScreenActiveOnLevelUp is set; otherwise a level-up
// panel leaves to the room as an ordinary panel does.
void ScreenFrame::Close() {
    switch (kind) {
        case Kind::Dialog:
            if (dialogController) dialogController->DialogsOff();
            else gameObject().SetActive(false);
            break;
        case Kind::LevelUpPanel:
            // The level-up ends with its screen: experience counts again from here.
            ConstSet::levelUpActive = false;
            if (controlFlow && ConstSet::fullScreenActiveOnLevelUp) controlFlow->ShowPreviousFullScreen();
            else if (controlFlow) controlFlow->ActivateAppropriateRoom();
            else gameObject().SetActive(false);
            break;
        case Kind::Panel:
            if (controlFlow) controlFlow->ActivateAppropriateRoom();
            else gameObject().SetActive(false);
            break;
    }
}
