#pragma once
// Fills the load (13) and save (14) panels with their slot rows, and dialogs 12,
// 13, 14 and 16 with their sentence and buttons.
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine
class DialogController;

namespace scenes {

void BuildSlotScreens(engine::Engine& e, const std::array<engine::GameObject*, 20>& panels,
                      const std::array<engine::GameObject*, 22>& dialogs, DialogController* dialogController);

}  // namespace scenes
