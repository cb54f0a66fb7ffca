#pragma once
// Shakes the camera while its object is shown (a bomb is loaded): the camera sits
// at its remembered place plus a random point of the unit ball times the strength.
#include <random>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class Transform;
}

class CameraShake : public engine::Component {
public:
    engine::Transform* camTransform = nullptr;
    float shakeVrednost = 0.7f;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Vec3 originalPos{};
    bool zapamceno_ = false;
    std::mt19937 rng_{std::random_device{}()};
};
