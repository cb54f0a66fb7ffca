#pragma once
// Puts its object on the screen's left edge (the left wall trigger).
#include "engine/Camera.hpp"
#include "engine/Component.hpp"

class zalepiLevoSmash : public engine::Component {
public:
    engine::Camera* GlavnaKamera = nullptr;
    void Start() override;
};
