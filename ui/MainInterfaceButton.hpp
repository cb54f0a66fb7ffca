#pragma once
// One HUD button of the main scene and the tutorial, told apart by its kind
// (ConstSet::MainIButtons). A tap plays the click and acts 0.2 s later.
#include "core/ConstSet.hpp"
#include "engine/Component.hpp"

namespace engine {
class Transform;
}

class MainInterfaceButton : public engine::Component {
public:
    static constexpr double kDelay = 0.2;

    MainInterfaceButton();

    ConstSet::MainIButtons MainIButton = ConstSet::MainIButtons::LivingBut;
    engine::Transform* ControlFlowTransform = nullptr;  // the navigator's object
    // The need model's object (with the photo controller); in the tutorial the tutorial controller's.
    engine::Transform* Controller = nullptr;
    engine::Transform* tempTransform = nullptr;  // the object pressed

    void Update() override;
    // The press action.
    void ButtonClicked();
    // Click sound, then ButtonClicked after the delay; a pending one is replaced.
    void Button();

private:
    engine::Task Clicked();
};
