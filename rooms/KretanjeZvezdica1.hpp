#pragma once
// A reward star: it flies toward its target and is gone 1.6 seconds after it shows.
#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Task.hpp"

class KretanjeZvezdica1 : public engine::Component {
public:
    static constexpr double kLifetime = 1.6;

    engine::Vec3 target{};
    float speed = 6;  // world units per second

    void OnEnable() override;
    void Update() override;

private:
    engine::Task DestroyLater();
};
