/*
 * Turns a dialog type into a slot of the dialogs array and activates that one object after hiding
 * them all. ConstSet::dialogActive is the shared flag that follows showing and closing.
 */
#include "ui/DialogController.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "rooms/AnimController.hpp"
#include "services/CallByName.hpp"

DialogController::DialogController() {
    Expose("ShowDialog", &DialogController::ShowDialog);
    Expose("DialogsOff", &DialogController::DialogsOff);
}

void DialogController::Record(std::string what) {
    // The oldest entry goes once 256 are held, so the list stays bounded.
    if (requests.size() >= kRecorded) requests.erase(requests.begin());
    requests.push_back(std::move(what));
}

int DialogController::SlotOf(int t) {
    // Types up to 19 are their own slot, 11 excepted. Types 21 and 22 move down to slots 20 and
    // 21, which leaves type 20 without one.
    if (t >= 0 && t <= 19 && t != int(type::GamesReward)) return t;
    if (t == int(type::AfterShower)) return 20;
    if (t == int(type::MicrophoneIOSDenied)) return 21;
    return -1;
}

void DialogController::ShowDialog(int t) {
    Record("ShowDialog " + std::to_string(t));
    if (AnimController::AnimCtrl) {
        ui::CallByName(AnimController::AnimCtrl, "StopWaiting");
        ui::CallByName(AnimController::AnimCtrl, "ForbidListening");
    }
    for (auto* d : dialogs)
        if (d) d->SetActive(false);
    ConstSet::dialogActive = false;
    // Each showing stops the sounds a moment later, also when nothing is shown.
    StartTask("StopSounds", StopSounds());
    const int slot = SlotOf(t);
    // A type without a slot has by now hidden whatever was open and cleared the flag, but the time
    // scale is untouched, unlike in DialogsOff.
    if (slot < 0) return;
    if (auto* d = dialogs[std::size_t(slot)]) d->SetActive(true);
    ConstSet::dialogActive = true;
}

engine::Task DialogController::StopSounds() {
    co_await engine::WaitSeconds(0.2);
    ui::CallByName(SoundController::sc, "StopSounds");
}

void DialogController::DialogsOff() {
    Record("DialogsOff");
    for (auto* d : dialogs)
        if (d) d->SetActive(false);
    ConstSet::dialogActive = false;
    engine::Time::SetTimeScale(1);
}
