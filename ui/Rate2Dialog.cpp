/*
 * Handles both answers to the rating question: each is logged and closes the dialog, and OK first
 * sends "Rate" to the hub. Enabling the dialog leaves only the Android wording visible.
 */
#include "ui/Rate2Dialog.hpp"

#include "engine/GameObject.hpp"

Rate2Dialog::Rate2Dialog() { Expose("OkClicked", &Rate2Dialog::OkClicked); }

void Rate2Dialog::OnEnable() {
    if (wouldYouLikeToRateAndroid) wouldYouLikeToRateAndroid->SetActive(true);
    if (wouldYouLikeToRateiOS) wouldYouLikeToRateiOS->SetActive(false);
    if (wouldYouLikeToRateWindows) wouldYouLikeToRateWindows->SetActive(false);
}

void Rate2Dialog::XButtonClicked() {
    LogEvent("Rate_I_dont_want_to_rate");
    Close();
}

void Rate2Dialog::OkClicked() {
    ToHub("Rate");
    LogEvent("Rate_on_Google_Play");
    Close();
}

void Rate2Dialog::ButtonClicked(engine::Transform* b) {
    // Any button other than okButton counts as a no, so noButton and X log the same refusal.
    if (b == okButton) OkClicked();
    else XButtonClicked();
}
