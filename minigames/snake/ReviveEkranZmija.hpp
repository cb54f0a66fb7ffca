#pragma once
// The snake's revive offer: "YesDugme" asks the hub for the video, "NoDugme" and
// the back key confirm the death. Play waits while it shows.
#include "engine/Component.hpp"
#include "minigames/snake/SnakeScreenButtons.hpp"

class ReviveEkranZmija : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::Camera* HudCamera = nullptr;
    engine::GameObject* ceoHUD = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void KlikNa2DObjekat(const std::string& name);

private:
    SnakeScreenButtons buttons_{"Kliknuo"};
    bool justShown_ = false;
};
