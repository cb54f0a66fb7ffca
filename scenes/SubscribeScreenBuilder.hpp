#pragma once
// The newsletter form on panel 17: introduction, the two fields with their marks,
// the send button and the sending indicator.
namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine
class ControlFlow;
class Localization;

namespace scenes {

void BuildSubscribeScreen(engine::Engine& e, engine::GameObject* panel, const engine::Camera* camera,
                          ControlFlow* flow, Localization* texts);

}  // namespace scenes
