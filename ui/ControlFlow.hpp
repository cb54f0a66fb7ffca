#pragma once
// The main scene's navigator (object "ControlFlow"). This first form records which
// room, panel or dialog was asked for and keeps the room index; the rooms and
// panels themselves come with the house.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class DialogController;

class ControlFlow : public engine::Component {
public:
    ControlFlow();
    // Opens the living room, unless the catch-up already chose where the player returns to.
    void Start() override;

    DialogController* dialogController = nullptr;

    void ActivateLivingRoom();
    void ActivateKitchen();
    void ActivateBathRoom();
    void ActivateBedRoom();
    void FullScreenMiniGames();
    void FullScreenLevelUp();
    void FullScreenLevelUpGrow();
    void FullScreenLevelUpAboveMax();
    void DialogVideoAfterShower();
    // Places and sizes the pet for a room and its growth stage.
    void PlaceCharacter(int room);

    // Every operation asked for, oldest first (read by tests and the scenario runner's dumps).
    std::vector<std::string> requests;

private:
    void Record(const std::string& what);
    void CloseLevelUpAtOnce();
};
