#pragma once
// The advert pieces of the scenes: the advert manager, the entry screen's Continue
// button, the two advert bubbles' behaviour and the native full-screen panel.
namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine
class ControlBubbles;

namespace scenes {

void BuildAdvertManager(engine::Engine& e);
// The Continue button of the entry advert screen; returns it.
engine::GameObject* BuildEntryContinue(engine::Engine& e, engine::GameObject* screen);
void BuildNativeBubbles(engine::Engine& e, ControlBubbles* bubbles);
void BuildNativeInterstitial(engine::Engine& e, engine::Camera* hudCamera);

}  // namespace scenes
