#pragma once
// Fills the coins shop (full screen 6): its tab buttons, the coins tab and the
// potions tab with its four shelves and the pile of bought potions; and full screen 9,
// the older potion shop.
namespace engine {
class Camera;
class Engine;
class GameObject;
}  // namespace engine
class CoinsController;
class ControlFlow;

namespace scenes {

void BuildCoinsShop(engine::Engine& e, engine::GameObject* panel, engine::Camera* cam, CoinsController* coins,
                    ControlFlow* flow);
// The older potion shop of full screen 9.
void BuildFoodShop(engine::Engine& e, engine::GameObject* panel, engine::Camera* cam, CoinsController* coins,
                   ControlFlow* flow);

}  // namespace scenes
