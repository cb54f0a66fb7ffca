#pragma once
// The end line keeps six units under the camera while the jumper plays.
#include "engine/Component.hpp"
#include "engine/Transform.hpp"

class PratiKameruEnd : public engine::Component {
public:
    engine::Transform* Kamera = nullptr;
    void Update() override;
};
