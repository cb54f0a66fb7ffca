#pragma once
// Fills the mini-games panel (full screen 4): the eight games, then the other
// games under their heading, each with a play or a download tile.
#include <array>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

void BuildMiniGamesMenu(engine::Engine& e, engine::GameObject* panel);
// The games' own names, the same in every language.
const std::array<const char*, 8>& MiniGameTitles();

}  // namespace scenes
