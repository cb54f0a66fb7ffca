/*
 * Offers a coin bonus for a video and pays it when the video is done. Two shared flags, one for
 * the bathroom and one for the kitchen, choose the text and the logged events from showing to
 * payout. WatchClicked leaves the dialog open and the flags set, because VideoWatched still needs
 * them. Both payout and dismissal end in XButtonClicked, which clears the flags.
 */
#include "ui/WatchVideoAfterShowerDialog.hpp"

#include <string>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "services/Comunication.hpp"
#include "ui/Localization.hpp"

namespace {
void Log(const char* event) {
    if (Comunication::cs) Comunication::cs->LogujFirebase(event);
}
}  // namespace

WatchVideoAfterShowerDialog::WatchVideoAfterShowerDialog() {
    Expose("WatchClicked", &WatchVideoAfterShowerDialog::WatchClicked);
    Expose("VideoWatched", &WatchVideoAfterShowerDialog::VideoWatched);
}

void WatchVideoAfterShowerDialog::OnEnable() {
    if (rewardText) Localization::ShowOn(*rewardText, "+" + std::to_string(reward));
    if (ConstSet::afterShowerDialog_bathroom) {
        if (niceAndCleanTXT) niceAndCleanTXT->SetActive(true);
        if (completelyFullTXT) completelyFullTXT->SetActive(false);
        Log("rw_washed_screen_imp");
    } else if (ConstSet::afterShowerDialog_kitchen) {
        if (niceAndCleanTXT) niceAndCleanTXT->SetActive(false);
        if (completelyFullTXT) completelyFullTXT->SetActive(true);
        Log("rw_full_screen_imp");
    }
}

void WatchVideoAfterShowerDialog::WatchClicked() {
    if (!HubExists()) return;
    if (ConstSet::afterShowerDialog_kitchen) Log("rw_full_start");
    else if (ConstSet::afterShowerDialog_bathroom) Log("rw_washed_start");
    // Set before the message, so the type is in place when the hub handles it.
    ConstSet::videoType = ConstSet::VideoAdType::AfterShower;
    ToHub("PustiVideoReklame");
}

void WatchVideoAfterShowerDialog::VideoWatched() {
    if (ConstSet::afterShowerDialog_kitchen) Log("rw_full_done");
    else if (ConstSet::afterShowerDialog_bathroom) Log("rw_washed_done");
    CoinsController* wallet = coinsController;
    // An unassigned wallet is looked up by object name; if that fails too, no coins are added but
    // the dialog still closes.
    if (!wallet)
        if (auto* g = engine().FindNeeded("ControlCoins", "the after-bath video's coins")) wallet = g->GetComponent<CoinsController>();
    if (wallet) wallet->IncreaseCoins(reward);
    // Must come after the logging above, since it resets the flags that pick the event.
    XButtonClicked();
}

void WatchVideoAfterShowerDialog::XButtonClicked() {
    ConstSet::afterShowerDialog_bathroom = false;
    ConstSet::afterShowerDialog_kitchen = false;
    Close();
}
