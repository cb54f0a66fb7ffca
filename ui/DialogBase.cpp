/*
 * Runs the input of a modal dialog each frame: the back key first, then a press remembered in
 * tempTransform and a release that counts only over the same object. Derived dialogs supply the
 * buttons and actions through virtual methods. Closing goes to DialogController::DialogsOff when
 * that controller is found.
 */
#include "ui/DialogBase.hpp"

#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "services/Comunication.hpp"
#include "ui/DialogController.hpp"
#include "services/CallByName.hpp"
#include "services/TapPicker.hpp"

DialogBase::DialogBase() { Expose("XButtonClicked", &DialogBase::XButtonClicked); }

bool DialogBase::IsMine(engine::GameObject* g) const {
    if (!g) return false;
    if (xButton && g == &xButton->gameObject()) return true;
    for (engine::Transform* b : Buttons())
        if (b && g == &b->gameObject()) return true;
    return false;
}

void DialogBase::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !IgnoresBackKey()) {
        // While the outside advert flag is set, the back key is passed to the hub and the dialog
        // stays open, unless the dialog overrides BackDuringOutsideAdvert.
        if (Comunication::Chartboost && !BackDuringOutsideAdvert()) {
            engine().SendMessageTo("Comunication", "SkloniChartboost");
        } else {
            if (ClickFirst()) Click();
            // The frame ends after the back action, so a tap in the same frame can't trigger a
            // second one.
            BackAction();
            return;
        }
    }
    if (engine::Input::GetMouseButtonDown(0)) {
        // A new press forgets the old one, so a press outside the dialog's buttons leaves nothing
        // for the release to act on.
        tempTransform = nullptr;
        engine::GameObject* g = ui::ObjectUnderPointer();
        if (IsMine(g)) tempTransform = &g->transform();
    }
    if (engine::Input::GetMouseButtonUp(0) && tempTransform) {
        engine::Transform* pressed = tempTransform;
        // Cleared before the early return and the action, so one press gives at most one action.
        // Sliding off the button before the release cancels the tap.
        tempTransform = nullptr;
        engine::GameObject* g = ui::ObjectUnderPointer();
        if (!g || &g->transform() != pressed) return;
        if (ClickFirst()) Click();
        if (pressed == xButton) XButtonClicked();
        else ButtonClicked(pressed);
    }
}

void DialogBase::XButtonClicked() { Close(); }

void DialogBase::Close() {
    // ControlDialogs is just the object that carries the controller, so the component is looked up
    // at each close.
    DialogController* dc = ControlDialogs ? ControlDialogs->gameObject().GetComponent<DialogController>() : nullptr;
    if (dc) {
        dc->DialogsOff();
        return;
    }
    engine::Log::Warning("dialog '", gameObject().name(), "': no dialog controller, hiding itself");
    gameObject().SetActive(false);
}

void DialogBase::Click() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

bool DialogBase::HubExists() const { return engine().FindNeeded("Comunication", "dialog to the hub") != nullptr; }

bool DialogBase::ToHub(std::string_view method, const engine::MessageArg& arg) {
    if (!HubExists()) return false;
    return engine().SendMessageTo("Comunication", method, arg);
}

void DialogBase::LogEvent(const std::string& name) { ToHub("LogujFirebase", name); }

bool DialogBase::CallOn(engine::Transform* target, std::string_view method, const engine::MessageArg& arg) {
    if (target && ui::CallByName(&target->gameObject(), method, arg)) return true;
    engine::Log::Warning("dialog '", gameObject().name(), "': nothing takes ", method,
                         target ? " on '" + target->gameObject().name() + "'" : std::string(" (no object)"));
    return false;
}
