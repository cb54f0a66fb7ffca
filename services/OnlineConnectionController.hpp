#pragma once
// The gate's network check: with the device online the rest of the gate starts at
// once; offline, the native dialog asks the player to connect (or quit) and the
// check repeats every second until the network is there.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class OnlineConnectionController : public engine::Component {
public:
    static constexpr int kTitleText = 7, kConfirmText = 8, kDeclineText = 9;
    engine::GameObject* startObject = nullptr;
    bool declined = false;

    void Awake() override;
    void Start() override;
    void CheckConnection();
    void ConfirmClicked();
    void DeclineClicked();

private:
    void GoOn();
};
