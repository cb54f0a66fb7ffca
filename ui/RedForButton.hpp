#pragma once
// A room button's red alarm overlay: fades out on "TurnOff" and hides 3.2 s later.
#include "engine/Component.hpp"

class RedForButton : public engine::Component {
public:
    static constexpr double kFadeSeconds = 3.2;
    RedForButton();
    bool turnOff = false;
    void OnEnable() override;
    void TurnOff();

private:
    engine::Task HideAfterFade();
};
