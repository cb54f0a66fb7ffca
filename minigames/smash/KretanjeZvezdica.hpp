#pragma once
// Coin stars fly from a coin zombie toward the coin counter and vanish.
#include "engine/Component.hpp"
#include "engine/Math.hpp"

class KretanjeZvezdica : public engine::Component {
public:
    engine::Vec3 target{};
    float speed = 8;
    static constexpr double kLifetime = 0.8;
    void Start() override;
    void Update() override;
};
