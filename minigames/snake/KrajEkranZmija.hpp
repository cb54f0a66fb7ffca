#pragma once
// The snake's game-over screen: counts the run for the main game on its first
// showing and takes the leaderboard, restart and quit buttons.
#include <string>

#include "engine/Component.hpp"
#include "minigames/snake/SnakeScreenButtons.hpp"

class KrajEkranZmija : public engine::Component {
public:
    static constexpr int kGame = 3;  // the snake's leaderboard and achievement slot
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* loader = nullptr;
    std::string reklameParametar = "Snake";

    void OnEnable() override;
    void Update() override;
    bool counted() const { return counted_; }

private:
    void Reklame();
    SnakeScreenButtons buttons_{"dugmePritisnuto"};
    bool counted_ = false;
    bool justShown_ = false;
};
