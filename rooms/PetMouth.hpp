#pragma once
// Opens the pet's mouth by the animator's "OtvaranjeUsta" (0 closed, 1 wide) while the pet
// is in its listening and talking pose; the clip poses the mouth first, this widens it.
#include "engine/Component.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class PetMouth : public engine::Component {
public:
    static constexpr int kTalkingAnim = 23;
    static constexpr const char* kOpenSprite = "Pet/mouth_open";

    engine::Animator* animator = nullptr;
    engine::GameObject* mouth = nullptr;
    // The opening shown this frame (0 when the mouth is left to the clip).
    float shownOpening = 0;

    void LateUpdate() override;
};
