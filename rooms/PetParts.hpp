#pragma once
// The pet's drawing: a rig of parts (ears, body, cheeks, eyes, mouth) read from
// resources/Pet/pet_parts.xml, each a sprite whose rest pose depends on the pet's
// growth stage. The clips of the animation table move these parts relative to
// their rest poses, so new art or a new layout needs no code.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AnimationClip.hpp"
#include "engine/Component.hpp"

namespace engine {
class Animator;
class Engine;
class GameObject;
}  // namespace engine

struct PetPartsLayout {
    static constexpr int kStages = 6;
    static constexpr int kMaxParts = 32;

    struct Part {
        std::string name;
        std::string sprite;
        engine::Vec2 size{1, 1};
        engine::PartPose rest;
        int order = 10;
        bool flipX = false;
    };
    struct Area {
        std::string name;
        engine::Vec3 center{};
        engine::Vec2 size{1, 1};
    };

    engine::PartPose rig;  // rest pose of the rig itself
    std::vector<Part> parts;
    std::vector<Area> areas;  // touch areas, below the rig
    // Offsets from the rest poses by growth stage 1..6, per path ("Rig", "Rig/EyeL").
    std::array<std::vector<std::pair<std::string, engine::PartPose>>, kStages> stages;
    std::vector<std::string> errors;

    static PetPartsLayout Parse(std::string_view xml);
    static PetPartsLayout Load(const std::string& resource);
    // "Rig" and "Rig/<part>" for every part: what clips may move.
    std::vector<std::string> Paths() const;
    // Rest pose of a path at a growth stage (clamped to 1..6).
    engine::PartPose RestAt(const std::string& path, int stage) const;
};

// Keeps the rig's rest poses at the pet's current growth stage.
class PetParts : public engine::Component {
public:
    PetPartsLayout layout;
    engine::Animator* animator = nullptr;
    int appliedStage = 0;

    void Update() override;
    // Lays the rig out for a stage at once.
    void ApplyStage(int stage);

    // Creates the rig below `root`: sprites for the parts and box colliders for the
    // touch areas. Returns the rig object.
    static engine::GameObject* Build(engine::Engine& e, engine::GameObject* root, const PetPartsLayout& layout);
};
