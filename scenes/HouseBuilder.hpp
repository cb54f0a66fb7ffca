#pragma once
// The house of the main scene: the four care rooms with their furniture, the
// navigator's switchers, the full-screen panels and the modal dialogs, the loading
// screen.
#include <array>
#include <string>

#include "engine/Engine.hpp"
#include "scenes/SceneParts.hpp"

class ControlFlow;
class DialogController;
class FullScreenController;
class LivingRoomMain;

namespace scenes {


struct HouseRefs {
    std::array<engine::GameObject*, 4> rooms{};           // the care rooms 0..3
    std::array<engine::GameObject*, 4> roomInterfaces{};  // their own controls
    engine::GameObject* accessoriesLivingRoom = nullptr;
    engine::GameObject* transitionEffect = nullptr;
    LivingRoomMain* livingRoom = nullptr;
    std::array<engine::GameObject*, 20> panels{};
    std::array<engine::GameObject*, 22> dialogs{};
    engine::GameObject* loader = nullptr;  // "LoaderGoogleGlavna", hidden
};

// The rooms, hidden until the navigator shows one.
void BuildRooms(engine::Engine& e, HouseRefs& out);
// The panels and then the dialogs (dialogs last: they take the back key first).
void BuildScreens(engine::Engine& e, HouseRefs& out);
// The loading screen the house leaves through.
void BuildHouseLoader(engine::Engine& e, HouseRefs& out);
// Hands the screens their navigator and dialog controller.
void WireScreens(const HouseRefs& house, ControlFlow* flow, DialogController* dialogs);

}  // namespace scenes
