#pragma once
// The reference holder on the main scene's main camera: the pieces other parts
// reach through it. Set by the scene's builder; any may be missing.
#include "engine/Component.hpp"

namespace engine {
class Animator;
class GameObject;
}
class ControlFlow;
class CoinsController;

class MediatorAnimatorController : public engine::Component {
public:
    // The main camera's holder, if the scene has one.
    static MediatorAnimatorController* Find();

    engine::Animator* anim = nullptr;
    ControlFlow* controlFlow = nullptr;
    CoinsController* coinsController = nullptr;
    engine::GameObject* EfekatEnergy = nullptr;
    engine::GameObject* EfekatHungry = nullptr;
    engine::GameObject* EfekatMax = nullptr;
    engine::GameObject* EfekatSize = nullptr;
};
