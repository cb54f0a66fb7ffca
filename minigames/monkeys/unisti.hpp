#pragma once
// An effect that goes away by itself: `vreme` seconds after it starts or is
// shown again, it is hidden (or destroyed, with `UnistiUgasi`).
#include "engine/Component.hpp"

class unisti : public engine::Component {
public:
    float vreme = 0.5f;
    bool UnistiUgasi = false;

    unisti();
    void OnEnable() override;
    void Ukloni();
};
