#pragma once
// Removes its object a while after it starts (splats and coin stars).
#include "engine/Component.hpp"

class UnistiSe : public engine::Component {
public:
    float vreme = 1;
    void Start() override;
};
