/*
 * Closes the notification question by either answer. OK stores its key first and then takes the
 * same way out as X, which messages the bedroom only if that object is found.
 */
#include "ui/NotifPermDialog.hpp"

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"

NotifPermDialog::NotifPermDialog() { Expose("OkClicked", &NotifPermDialog::OkClicked); }

void NotifPermDialog::XButtonClicked() {
    if (engine().Find("3 BedRoom")) engine().SendMessageTo("3 BedRoom", "ActivateSkipSleepDialog", true);
    Close();
}

void NotifPermDialog::OkClicked() {
    engine::PlayerPrefs::SetString(kShownKey, "sss");
    XButtonClicked();
}
