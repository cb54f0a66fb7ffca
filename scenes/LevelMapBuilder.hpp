#pragma once
// Fills the level information panel (3): the level map on its swipe list with the
// walking figure and the lower panel, and the information page.
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

void BuildLevelMap(engine::Engine& e, engine::GameObject* panel);

}  // namespace scenes
