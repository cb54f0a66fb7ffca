#pragma once
// The pet in the house: its drawing, animator and driver, flies and dirt, and the
// potion effects; and the sound bank of the main scene.
namespace engine {
class Engine;
class GameObject;
class Animator;
}  // namespace engine

namespace scenes {

struct PetRefs {
    engine::GameObject* character = nullptr;
    engine::Animator* animator = nullptr;
    engine::GameObject* flies = nullptr;
    engine::GameObject* dirt = nullptr;
    engine::GameObject* effects[4] = {};  // energy, hunger, full, size potions
};

PetRefs BuildPet(engine::Engine& e);
void BuildSoundBank(engine::Engine& e);

}  // namespace scenes
