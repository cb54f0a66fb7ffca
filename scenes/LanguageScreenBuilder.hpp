#pragma once
// Fills the language panel of the house with its rows, and gives panels and
// dialogs their texts from the interface resources.
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace scenes {

// Puts the 27 language rows (name, selection mark) in a swipe list, a heading and
// a back button on the panel, and the language screen on the panel itself. A
// ScreenFrame already on the panel hands its X over: the screen handles X, back
// and the back key itself, since its back leads to the settings, not the room.
void BuildLanguageScreen(engine::Engine& engine, engine::GameObject* panel);

// Makes the screen's "Title" child (when it has one) show interface entry
// `titleEntry` in the current language, through the screen's panel reader.
void LocalizeScreenTitle(engine::GameObject* screen, int titleEntry);

}  // namespace scenes
