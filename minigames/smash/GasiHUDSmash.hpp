#pragma once
// While its screen is up, the HUD's pause button is away (no pause over the
// pause or end screen).
#include "engine/Component.hpp"

class GasiHUDSmash : public engine::Component {
public:
    engine::GameObject* hudPauza = nullptr;
    void OnEnable() override;
    void OnDisable() override;
};
