#pragma once
// Fills the mini-games panel (full screen 4): the eight games, then the other
// games under their heading, each with a play or a download tile.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

void BuildMiniGamesMenu(engine::Engine& e, engine::GameObject* panel);

}  // namespace scenes
