#pragma once
// The start screen's tutorial panel: no throws while it shows; its close button
// (or the back key) starts play.
#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"

namespace engine {
class Camera;
}
class kontrolaEkrana;
class kontrolaMajmuni;
class kontrolaZvukaMajmuni;

class TutorijalEkran : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    engine::Camera* HudCamera = nullptr;
    kontrolaEkrana* upaliEkran = nullptr;
    kontrolaMajmuni* igra = nullptr;
    kontrolaZvukaMajmuni* pustiZvuk = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    ScreenPicker dodir_;
};
