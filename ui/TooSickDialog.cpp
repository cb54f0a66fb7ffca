/*
 * Loads the dentist's scene kDentistDelay seconds after GoToDentist is called or sent as a
 * message.
 */
#include "ui/TooSickDialog.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

TooSickDialog::TooSickDialog() { Expose("GoToDentist", &TooSickDialog::GoToDentist); }

void TooSickDialog::GoToDentist() {
    // A repeated request restarts the wait, so one load follows.
    StopTask("LoadDentist");
    StartTask("LoadDentist", LoadDentist());
}

engine::Task TooSickDialog::LoadDentist() {
    co_await engine::WaitSeconds(kDentistDelay);
    // The dialog stays shown until the dentist's scene replaces the house.
    if (!engine().sceneTable().Get(kDentistScene)) {
        // With no such scene in the table, the dialog stays open.
        engine::Log::Warning("too-sick dialog: there is no dentist scene (", kDentistScene, ") to load");
        co_return;
    }
    engine().LoadScene(kDentistScene);
}
