#pragma once
// Pieces the dentist's office and the brushing room share: the welcome card with
// its texts in the player's language, the pet's close-up face with its open mouth,
// and the small keyframe animations they use.
#include <memory>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "scenes/SceneParts.hpp"

namespace scenes::care {

constexpr engine::Vec2 kScreen{5.4f, 9.6f};
// The welcome card: tall enough that its picture, body and OK button all sit in its
// inner panel, and low enough to leave the brushing room's clock in view.
constexpr engine::Vec2 kCard{4.8f, 4.4f};
constexpr float kCardY = -0.2f;

// A rectangle in world units.
struct PanelArea {
    float left = 0, bottom = 0, right = 0, top = 0;
};
// Where the welcome card's cream inner panel lies, below its title band.
PanelArea CardInnerPanel();

struct Card {
    engine::GameObject* root = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* okButton = nullptr;
};
// A welcome card over a dimmed, touch-blocking screen: a title and a body from the
// interface texts, a picture (shrunk to its place when larger), an OK and an X
// button. Built shown.
Card WelcomeCard(engine::Engine& e, const std::string& name, int titleEntry, int bodyEntry, const std::string& picture,
                 engine::Vec2 pictureSize);

// A state machine whose states follow the integer "idAnim": one state per value.
std::shared_ptr<engine::AnimatorController> ByIdAnim(const std::vector<std::pair<int, std::string>>& states);
// A pose that only moves, scales, turns or re-skins.
engine::PartPose Moved(float x, float y);
engine::PartPose Scaled(float s);
engine::PartPose Turned(float degrees);
engine::PartPose Skinned(const std::string& sprite);

struct Face {
    engine::GameObject* root = nullptr;  // carries the animator
    engine::Animator* animator = nullptr;
    engine::GameObject* rig = nullptr;    // everything that moves with the head
    engine::GameObject* mouth = nullptr;  // the open mouth; spots and teeth go under the rig
};
// The pet's head, close up, with its mouth wide open; `clips` gives its animations.
Face PetFace(engine::Engine& e, engine::Vec3 at, engine::Vec2 headSize, engine::Vec3 mouthAt, engine::Vec2 mouthSize,
             std::shared_ptr<engine::AnimatorController> controller, std::shared_ptr<engine::AnimationClipSet> clips);

// Ten teeth (an upper and a lower row of five) under `parent`, tinted `tint`.
void Teeth(engine::Engine& e, engine::GameObject* parent, float upperY, float lowerY, float spacing,
           engine::Vec2 size, engine::Color tint, int order);

}  // namespace scenes::care
