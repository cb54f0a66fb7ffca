#pragma once
// The pet in the house: its rig of parts, animator, clip table and driver, touch
// areas and reactions, the thought bubbles with the listening indicator, flies and
// dirt, and the potion effects; and the sound bank of the main scene.
namespace engine {
class Engine;
class GameObject;
class Animator;
}  // namespace engine
class AnimController;
class AvatarHitDetector;
class ControlBubbles;
class MicControlC;
class ControlAnimations;

namespace scenes {

struct PetRefs {
    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* flies = nullptr;
    engine::GameObject* dirt = nullptr;
    engine::GameObject* effects[4] = {};  // energy, hunger, full, size potions
    AnimController* driver = nullptr;
    AvatarHitDetector* touch = nullptr;
    ControlBubbles* bubbles = nullptr;
    engine::GameObject* listenBubble = nullptr;
    engine::GameObject* listening = nullptr;  // the listening object (switching it on listens)
    MicControlC* mic = nullptr;
    ControlAnimations* controlAnimations = nullptr;  // the second animation controller
};

PetRefs BuildPet(engine::Engine& e);
void BuildSoundBank(engine::Engine& e);

}  // namespace scenes
