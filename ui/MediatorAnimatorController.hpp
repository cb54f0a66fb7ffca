#pragma once
// The reference holder on the main scene's main camera: the pieces other parts
// reach through it. Set by the scene's builder; any may be missing. No behaviour.
#include "engine/Component.hpp"

namespace engine {
class Animator;
class GameObject;
class Transform;
}
class ControlFlow;
class CoinsController;
class LivingRoomMain;

class MediatorAnimatorController : public engine::Component {
public:
    // The main camera's holder, if the scene has one.
    static MediatorAnimatorController* Find();

    engine::Animator* anim = nullptr;            // the pet's animator
    engine::GameObject* listenBubble = nullptr;  // the listening indicator
    ControlFlow* controlFlow = nullptr;
    engine::Transform* ControlFlowTransform = nullptr;
    CoinsController* coinsController = nullptr;
    engine::GameObject* CoinsShop = nullptr;  // "Full Screen (6) - Coins Shop"
    engine::GameObject* KontrolaMikrofona = nullptr;
    LivingRoomMain* LivingRoom = nullptr;
    engine::GameObject* EfekatEnergy = nullptr;
    engine::GameObject* EfekatHungry = nullptr;
    engine::GameObject* EfekatMax = nullptr;
    engine::GameObject* EfekatSize = nullptr;
    engine::GameObject* LoaderGoogleGlavna = nullptr;  // the main scene's loading screen
    engine::GameObject* SkipSleepDialog = nullptr;
};
