#pragma once
// The brushing room's welcome. While it is shown it alone answers the back key and
// the brushing clock waits; dismissing it (back key, X or OK) shows the second
// page, starts its two animators and starts the clock.
#include <cstdint>

#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
}
class SpecialRoomController;

class WelcomeScrubDialog : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Dialog; }
    static constexpr int kClickSound = 0;

    WelcomeScrubDialog();

    engine::GameObject* Dialog2 = nullptr;
    engine::Animator* a1 = nullptr;
    engine::Animator* a2 = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* okButton = nullptr;
    engine::Transform* tempTransform = nullptr;  // the button pressed, until its release
    SpecialRoomController* controller = nullptr;

    void OnEnable() override;
    void Update() override;
    void XButtonClicked();

private:
    ui::TapPicker picker_;
};
