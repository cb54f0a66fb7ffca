/*
 * Replaces both answers and the closing step, while the mapping from faces to answers stays the
 * base class's.
 */
#include "ui/RateDialogEntryScena.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"

void RateDialogEntryScena::XButtonClicked() {
    LogEvent("Rate_I_dont_like");
    // Set before the message goes out, so the receiver already finds the new value.
    ConstSet::interstitial_or_rate = "heheheh";
    engine().SendMessageTo("ReklamaNaPocetku", "ContinueButtonClicked");
    Close();
}

void RateDialogEntryScena::Happy() {
    LogEvent("Rate_I_like");
    engine().SendMessageTo("GPlayAppReview", "CallAppRate", false);
    ConstSet::interstitial_or_rate = "hohohoh";
    engine().SendMessageTo("ReklamaNaPocetku", "NemaReklame");
    Close();
}

void RateDialogEntryScena::Close() { gameObject().SetActive(false); }
