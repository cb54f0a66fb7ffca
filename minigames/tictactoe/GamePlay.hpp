#pragma once
// The tic-tac-toe scene's shell: opens on the board against the computer, the
// back key shows the loader to the house, and the screen buttons switch screens.
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "minigames/frame/ScreenPicker.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}

class GamePlay : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    engine::GameObject* Singleplayer = nullptr;
    engine::GameObject* Multiplayer = nullptr;
    engine::GameObject* loader = nullptr;
    // The boards a theme ("Tema0".."Tema2") recolours, and the theme colours.
    std::vector<engine::SpriteRenderer*> table;
    std::array<engine::Color, 3> teme{};

    void Start() override;
    void Update() override;

private:
    ScreenPicker dodir_;
};
