#include "ui/ScreenFrame.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"

ScreenFrame::ScreenFrame() { Expose("Close", &ScreenFrame::Close); }

void ScreenFrame::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) {
            engine().SendMessageTo("Comunication", "SkloniChartboost");
        } else if (kind == Kind::Dialog || !ConstSet::dialogActive) {
            // A panel leaves the key to the dialog over it.
            Close();
            return;
        }
    }
    // A panel under a dialog takes no taps: the dialog has the input.
    if (kind != Kind::Dialog && ConstSet::dialogActive) {
        picker_.Clear();
        return;
    }
    if (picker_.Poll([this](engine::GameObject* g) { return g == closeButton; })) {
        if (SoundController::sc) SoundController::sc->PlaySound(0);
        Close();
    }
}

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
