#pragma once
// Puts its object on the screen's right edge (the right wall trigger).
#include "engine/Camera.hpp"
#include "engine/Component.hpp"

class zalepiDesnoSmash : public engine::Component {
public:
    engine::Camera* GlavnaKameran = nullptr;
    void Start() override;
};
