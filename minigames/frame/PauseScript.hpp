#pragma once
// The shared pause screen: the game opens it with time standing still; resume,
// restart and exit each set the time scale back to 1 first.
#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"

class PauseScript : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::AudioSource* KlikZvuk = nullptr;
    engine::GameObject* HUD = nullptr;
    engine::GameObject* sveMaster = nullptr;
    engine::GameObject* sveMasterTut = nullptr;
    engine::GameObject* loader = nullptr;

    PauseScript();
    // What a game does to open it (pause button, back key, focus loss).
    static void Open(PauseScript& screen);
    void Update() override;
    void Resume();

private:
    ScreenPicker picker_;
};
