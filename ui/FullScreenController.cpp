/*
 * Switches between the full-screen panels so that at most one is on, and mirrors the state in
 * ConstSet::fullScreenActive. Showing a panel first stops waiting and sounds, then hides every
 * slot and activates the one asked for.
 */
#include "ui/FullScreenController.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "rooms/AnimController.hpp"
#include "services/CallByName.hpp"

FullScreenController::FullScreenController() {
    Expose("ShowFullScreen", &FullScreenController::ShowFullScreen);
    Expose("ShowPreviousFullScreen", &FullScreenController::ShowPreviousFullScreen);
    Expose("FullScreenOff", &FullScreenController::FullScreenOff);
}

engine::GameObject* FullScreenController::Panel(int t) const {
    return t >= 0 && t < kSlots ? fullScreen[std::size_t(t)] : nullptr;
}

void FullScreenController::ShowFullScreen(int t) {
    // Has to come before fullScreenActive is cleared below, as it asks whether a panel was open.
    // With the coins shop (6) up, a LevelUp (2) sets the flag, prethodniFullScreen stays 6, and
    // ShowPreviousFullScreen reopens 6.
    if (t == int(type::LevelUp) && ConstSet::fullScreenActive) ConstSet::fullScreenActiveOnLevelUp = true;
    // While a level-up interrupts a panel, the interrupted one stays remembered.
    if (!ConstSet::fullScreenActiveOnLevelUp) prethodniFullScreen = t;
    ui::CallByName(AnimController::AnimCtrl, "StopWaiting");
    ui::CallByName(SoundController::sc, "StopSounds");
    ui::CallByName(AnimController::AnimCtrl, "ForbidListening");
    for (auto* p : fullScreen)
        if (p) p->SetActive(false);
    ConstSet::fullScreenActive = false;
    if (t < 0 || t >= kSlots) return;
    if (auto* p = fullScreen[std::size_t(t)]) p->SetActive(true);
    ConstSet::fullScreenActive = true;
}

void FullScreenController::ShowPreviousFullScreen() {
    // Cleared first, so that panels shown from here on are remembered again.
    ConstSet::fullScreenActiveOnLevelUp = false;
    ShowFullScreen(prethodniFullScreen);
}

void FullScreenController::FullScreenOff() {
    for (auto* p : fullScreen)
        if (p) p->SetActive(false);
    ConstSet::fullScreenActive = false;
    engine::Time::SetTimeScale(1);
}
