#include "scenes/PetBuilder.hpp"

#include <string>

#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/SpriteRenderer.hpp"
#include "rooms/AnimController.hpp"

namespace scenes {

using namespace engine;

namespace {
GameObject* Object(Engine& e, const std::string& name, Vec3 pos, GameObject* parent = nullptr) {
    GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}
SpriteRenderer* Sprite(GameObject* g, const std::string& art, Vec2 size, Color c, int order) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = art;
    s->size = size;
    s->color = c;
    s->sortingOrder = order;
    return s;
}
}  // namespace

PetRefs BuildPet(Engine& e) {
    PetRefs refs;
    GameObject* pet = Object(e, "Character", {0, -1.6f, 0});
    Sprite(pet, "Pet/pet", {2.2f, 2.2f}, {0.98f, 0.66f, 0.3f}, 10);
    refs.character = pet;
    refs.animator = pet->AddComponent<Animator>();
    pet->AddComponent<AnimController>();
    GameObject* flies = Object(e, "Flies", {0.2f, 0.2f, 0}, pet);
    Sprite(flies, "", {0.5f, 0.3f}, {0.2f, 0.2f, 0.2f}, 12);
    flies->SetActive(false);
    refs.flies = flies;
    GameObject* dirt = Object(e, "Dirt", {0, 0, 0}, pet);
    for (int i = 0; i < 3; ++i)
        Sprite(Object(e, "Spot" + std::to_string(i), {-0.5f + 0.5f * float(i), -0.2f + 0.25f * float(i % 2), 0}, dirt),
               "", {0.35f, 0.3f}, {1, 1, 1, 0.3f}, 11);
    dirt->SetActive(false);
    refs.dirt = dirt;
    const char* effects[] = {"EfekatEnergy", "EfekatHungry", "EfekatMax", "EfekatSize"};
    for (int i = 0; i < 4; ++i) {
        refs.effects[i] = Object(e, effects[i], {0, 0.6f, 0}, pet);
        refs.effects[i]->SetActive(false);
    }
    return refs;
}

void BuildSoundBank(Engine& e) { Object(e, "SoundController", {})->AddComponent<SoundController>(); }

}  // namespace scenes
