#pragma once
// The HUD of the house: the four room buttons with their bars and percentages, the
// level badge, the coin counter and the settings button.
#include <array>
#include <vector>

namespace engine {
class Camera;
class Engine;
class GameObject;
class TextMesh;
class Transform;
}
class CoinsHolderButton;
class MainInterfaceButton;

namespace scenes {

struct HudRefs {
    engine::GameObject* root = nullptr;
    std::array<engine::Transform*, 4> icons{};  // living, kitchen, bathroom, bedroom
    std::array<engine::Transform*, 4> bars{};
    std::array<engine::Transform*, 4> waves{};
    engine::TextMesh* levelText = nullptr;
    engine::Transform* barMask = nullptr;
    engine::Transform* star = nullptr;
    engine::TextMesh* coinsText = nullptr;
    CoinsHolderButton* coinsHolder = nullptr;
    std::vector<MainInterfaceButton*> buttons;
    engine::GameObject* screenshotButton = nullptr;  // the camera
    engine::GameObject* recordButton = nullptr;      // video recording, kept hidden
};

// Builds the HUD under `parent`, laid out for `camera`.
HudRefs BuildHud(engine::Engine& e, engine::GameObject* parent, engine::Camera* camera);
// Every button acts through the navigator and the need model's object.
void WireHud(const HudRefs& hud, engine::Transform* navigator, engine::Transform* controller);

}  // namespace scenes
