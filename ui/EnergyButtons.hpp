#pragma once
// Spreads the four room buttons of the HUD evenly over the screen width.
#include <array>

#include "engine/Component.hpp"

namespace engine {
class Camera;
class Transform;
}

class EnergyButtons : public engine::Component {
public:
    static constexpr float kLeftInset = 0.57f;
    static constexpr float kRightInset = 1.85f;
    // In the scene with no room for the right-hand HUD column the row runs wider.
    static constexpr float kWideRightInset = 0.7f;

    EnergyButtons();

    engine::Camera* HudCamera = nullptr;
    std::array<engine::Transform*, 4> energyButtons{};

    void Start() override;
    void setButtonsPositions();
    // x of buttons 0..3 between the two screen edges (world x).
    static std::array<float, 4> Positions(float leftEdge, float rightEdge, bool wide);

protected:
    // The build index in which the row runs wider.
    virtual int WideScene() const { return 10; }
};

class EnergyButtonsTutorial : public EnergyButtons {
protected:
    int WideScene() const override { return 11; }
};
