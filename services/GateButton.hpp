#pragma once
// A button of the start-up gate: press, release and tap (press and release over
// it), and whether it can be used; an unusable button is drawn faded and does
// nothing.
#include <functional>

#include "engine/Component.hpp"

class GateButton : public engine::Component {
public:
    std::function<void()> onPress, onRelease, onClick;
    bool interactable = true;

    void SetInteractable(bool on);
    void Update() override;
    void OnDisable() override;

private:
    bool held_ = false;
};
