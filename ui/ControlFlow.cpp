#include "ui/ControlFlow.hpp"

#include "core/ConstSet.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

ControlFlow::ControlFlow() {
    Expose("ActivateLivingRoom", &ControlFlow::ActivateLivingRoom);
    Expose("ActivateKitchen", &ControlFlow::ActivateKitchen);
    Expose("ActivateBathRoom", &ControlFlow::ActivateBathRoom);
    Expose("ActivateBedRoom", &ControlFlow::ActivateBedRoom);
    Expose("FullScreenMiniGames", &ControlFlow::FullScreenMiniGames);
    Expose("FullScreenLevelUp", &ControlFlow::FullScreenLevelUp);
    Expose("FullScreenLevelUpGrow", &ControlFlow::FullScreenLevelUpGrow);
    Expose("FullScreenLevelUpAboveMax", &ControlFlow::FullScreenLevelUpAboveMax);
    Expose("DialogVideoAfterShower", &ControlFlow::DialogVideoAfterShower);
}

void ControlFlow::CloseLevelUpAtOnce() {
    // Until the level-up screens exist there is nothing to wait for: the request is
    // noted and the level-up ends, so experience is not ignored from here on.
    ConstSet::levelUpActive = false;
}

void ControlFlow::Record(const std::string& what) {
    requests.push_back(what);
    engine::Log::Info("navigator: ", what);
}

void ControlFlow::ActivateLivingRoom() {
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = int(ConstSet::Rooms::LivingRoom);
    Record("ActivateLivingRoom");
}
void ControlFlow::ActivateKitchen() {
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = int(ConstSet::Rooms::Kitchen);
    Record("ActivateKitchen");
}
void ControlFlow::ActivateBathRoom() {
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = int(ConstSet::Rooms::BathRoom);
    Record("ActivateBathRoom");
}
void ControlFlow::ActivateBedRoom() {
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = int(ConstSet::Rooms::BedRoom);
    Record("ActivateBedRoom");
}
void ControlFlow::FullScreenMiniGames() {
    ConstSet::fullScreenActive = true;
    Record("FullScreenMiniGames");
}
void ControlFlow::FullScreenLevelUp() {
    Record("FullScreenLevelUp");
    CloseLevelUpAtOnce();
}
void ControlFlow::FullScreenLevelUpGrow() {
    Record("FullScreenLevelUpGrow");
    CloseLevelUpAtOnce();
}
void ControlFlow::FullScreenLevelUpAboveMax() {
    Record("FullScreenLevelUpAboveMax");
    CloseLevelUpAtOnce();
}
void ControlFlow::DialogVideoAfterShower() {
    ConstSet::dialogActive = true;
    Record("DialogVideoAfterShower");
}

void ControlFlow::PlaceCharacter(int room) { Record("PlaceCharacter " + std::to_string(room)); }

void ControlFlow::Start() {
    bool fromBrushing = ConstSet::fromBrushingRoomForControlFlow;
    ConstSet::fromBrushingRoomForControlFlow = false;
    if (ConstSet::fromMiniGames || fromBrushing || engine::PlayerPrefs::GetInt("LeftToSleep", 0) == 1) return;
    ActivateLivingRoom();
}
