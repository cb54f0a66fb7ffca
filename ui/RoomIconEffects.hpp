#pragma once
// What a HUD room button's animator parameters look like on screen: its percentage
// labels show while its "param" is 1 (a tap shows them for a while), and its wave ring
// swells and fades over the button, again and again, while the wave's animator plays
// the rise ("talas1-copy-") with "Growth" set.
#include "engine/Component.hpp"

namespace engine {
class Animator;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class RoomIconEffects : public engine::Component {
public:
    static constexpr const char* kWaveState = "talas1-copy-";
    static constexpr float kPulseSeconds = 0.7f;
    static constexpr float kSmallest = 0.75f, kLargest = 1.5f;

    engine::Animator* icon = nullptr;
    engine::GameObject* labels = nullptr;
    engine::Animator* wave = nullptr;
    engine::SpriteRenderer* ring = nullptr;

    void Start() override;
    void LateUpdate() override;

    // The ring's scale and opacity this far into a pulse.
    static float PulseScale(float seconds);
    static float PulseAlpha(float seconds);

private:
    float ringAlpha_ = 1;
};
