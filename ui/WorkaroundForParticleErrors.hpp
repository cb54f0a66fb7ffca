#pragma once
// A particle effect that is drawn only while it has a live particle: the renderer is
// off from creation and is switched on and off after every frame's updates.
#include "engine/Component.hpp"

class WorkaroundForParticleErrors : public engine::Component {
public:
    void Awake() override;
    void LateUpdate() override;
};
