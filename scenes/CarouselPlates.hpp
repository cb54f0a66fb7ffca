#pragma once
// The kitchen's plate ring as the player sees it turn: each plate glides to the
// place (left, middle, right, or out of view below) that the carousel's rotation
// state gives it.
#include <array>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

class KontrolaHraneNova;

namespace engine {
class Transform;
}

class CarouselPlates : public engine::Component {
public:
    static constexpr float kSpeed = 9;  // units per second
    KontrolaHraneNova* carousel = nullptr;
    std::array<engine::Transform*, 4> plates{};
    std::array<engine::Vec3, 4> places{};  // left, middle, right, hidden
    void OnEnable() override;
    void Update() override;

private:
    void Move(float maxStep);
};
