#pragma once
// The snake's pause dialog: resume (a new countdown), restart or leave.
#include <string>

#include "engine/Component.hpp"
#include "minigames/snake/SnakeScreenButtons.hpp"

class KontrolaMatriceExpert;

class PauzaEkran : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::Camera* HudCamera = nullptr;
    KontrolaMatriceExpert* kontrolaExpert = nullptr;
    engine::GameObject* ceoHUD = nullptr;
    engine::GameObject* loader = nullptr;
    engine::GameObject* flow = nullptr;  // the dialogs' holder, told when this one goes

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Resume();
    SnakeScreenButtons buttons_{"dugmePritisnuto"};
    bool justShown_ = false;
};
