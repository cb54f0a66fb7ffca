/*
 * Logs the question as it appears and turns each way out into one of two endings, both of which
 * close the dialog.
 */
#include "ui/RateDialog.hpp"

#include "engine/Engine.hpp"

RateDialog::RateDialog() { Expose("Happy", &RateDialog::Happy); }

void RateDialog::OnEnable() { LogEvent("Rate_Do_You_Like"); }

void RateDialog::XButtonClicked() {
    LogEvent("Rate_I_dont_like");
    ToHub("Reklame", std::string("Rate"));
    Close();
}

void RateDialog::Happy() {
    LogEvent("Rate_I_like");
    engine().SendMessageTo("GPlayAppReview", "CallAppRate", false);
    Close();
}

// Both answers are virtual, so a subclass can change them and keep this mapping of faces.
void RateDialog::ButtonClicked(engine::Transform* b) {
    if (b == SmileyHappy) Happy();
    else XButtonClicked();
}
