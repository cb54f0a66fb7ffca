#pragma once
// Fills the settings panel (full screen 0) with its swipe list of ten rows, its
// check marks, the language shown on the language row, and a back button.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// `loader` is the house's loading screen, which the tutorial row switches on.
void BuildSettingsScreen(engine::Engine& e, engine::GameObject* panel, engine::GameObject* loader);

}  // namespace scenes
