#pragma once
// The camera rig follows the jumper upwards only; the parallax layer drifts
// down at half the climb.
#include "engine/Component.hpp"
#include "engine/Transform.hpp"

class Prati : public engine::Component {
public:
    engine::Transform* Kuche = nullptr;
    engine::Transform* Paralax = nullptr;
    float prethodnaPoz = 0;

    void Start() override;
    void LateUpdate() override;
};
