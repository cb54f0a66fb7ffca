#pragma once
// The shared game-over screen: it counts the run on its first showing after a
// scene load and takes the leaderboard, restart and quit buttons.
#include <string>

#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"

class KrajIgrice : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::AudioSource* KlikZvuk = nullptr;
    int KojaIgrica = 0;
    std::string reklameParametar;
    engine::GameObject* loader = nullptr;

    KrajIgrice();
    void OnEnable() override;
    void Update() override;
    void Reklame();
    bool counted() const { return counted_; }

private:
    void Leave();
    ScreenPicker picker_;
    bool counted_ = false;  // once per scene load: a restart builds a new screen
};
