#pragma once
// The house's modal dialogs with their own behaviour, buttons, texts and art,
// the wheel of fortune panel, the start gate with the microphone pre-prompts,
// and the entry scene's rating questions.
#include <cstddef>

#include "scenes/HouseBuilder.hpp"

class CoinsController;
class PermissionsCheckThenStart;

namespace engine {
class Camera;
}

namespace scenes {

struct DialogLinks {
    engine::Transform* controlFlow = nullptr;  // carries the navigator and the DialogController
    engine::Transform* energy = nullptr;       // the need model
    CoinsController* coins = nullptr;
    engine::Camera* camera = nullptr;
};

// Gives every dialog the house shows (all but the save and load ones) its component and
// contents, over the frame the house built for it.
void BuildDialogs(engine::Engine& e, const HouseRefs& house, const DialogLinks& links);

// Fills the wheel of fortune panel (slot 19).
void BuildWheelOfFortune(engine::Engine& e, const HouseRefs& house, const DialogLinks& links);

// The start gate: built early so that it decides before the rest of the scene
// starts; `HoldBackUntilGate` hands it every root built after it but the camera.
PermissionsCheckThenStart* BuildStartGate(engine::Engine& e);
void HoldBackUntilGate(engine::Engine& e, PermissionsCheckThenStart* gate, std::size_t firstContentRoot,
                       const engine::GameObject* camera);
// The two microphone pre-prompts, children of the hub's object.
void BuildMicrophonePrompts(engine::Engine& e, engine::GameObject* hubObject);

// The rating questions of the entry scene, hidden.
void BuildEntryRateDialogs(engine::Engine& e);

}  // namespace scenes
