#pragma once
// Follows a HUD button: each time shown, it moves to the button's position plus an offset.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class Transform;
}

class PositionAccordingToButton : public engine::Component {
public:
    engine::Transform* button = nullptr;
    engine::Vec3 offset{};
    void OnEnable() override;
};
