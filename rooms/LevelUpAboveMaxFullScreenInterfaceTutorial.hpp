#pragma once
// The tutorial's reward screen: shown once, when the tutorial is first completed,
// over the coins it has already paid. For its first 2 s a blocker keeps taps and
// the back key off its buttons; closing it leads to the naming screen, or straight
// to the loader once the pet has a name.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class LevelUpAboveMaxFullScreenInterfaceTutorial : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr int kShowSound = 33;
    static constexpr double kBlockSeconds = 2;

    LevelUpAboveMaxFullScreenInterfaceTutorial();

    engine::GameObject* colliderForbid = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;
    engine::GameObject* BckGrndColl = nullptr;
    engine::GameObject* loader = nullptr;
    engine::GameObject* nameYourPetScreen = nullptr;
    engine::GameObject* pressed = nullptr;

    void OnEnable() override;
    void Update() override;

    void XButtonClicked();
    void ButtonClicked(int buttonOrderNumber);
    void BackButtonClicked() {}

private:
    bool Blocked() const;
    engine::GameObject* Hit() const;
    engine::Task Unblock();
};
