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

// The needs the pet's face shows at rest, lowest to highest precedence: where two
// moods give the same part a sprite, the later one shows.
enum class PetMood { Bored, Tired, Dirty, Hungry, Sick };
constexpr int kPetMoods = 5;
constexpr unsigned MoodBit(PetMood m) { return 1u << unsigned(m); }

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
    // Offsets from the rest poses by mood ("hungry", "tired", ...), per path.
    std::array<std::vector<std::pair<std::string, engine::PartPose>>, kPetMoods> moods;
    std::vector<std::string> errors;

    static PetPartsLayout Parse(std::string_view xml);
    static PetPartsLayout Load(const std::string& resource);
    // "Rig" and "Rig/<part>" for every part: what clips may move.
    std::vector<std::string> Paths() const;
    // Rest pose of a path at a growth stage (clamped to 1..6) with the moods of
    // `moodBits` (MoodBit) laid over it in precedence order.
    engine::PartPose RestAt(const std::string& path, int stage, unsigned moodBits = 0) const;
    static const char* MoodName(PetMood m);
};

// Keeps the rig's rest poses at the pet's current growth stage and its face at
// the needs it has: a clip that does not draw a part itself shows the mood's.
class PetParts : public engine::Component {
public:
    PetPartsLayout layout;
    engine::Animator* animator = nullptr;
    int appliedStage = 0;
    unsigned appliedMoods = 0;

    void Update() override;
    // Lays the rig out for a stage at once, with the current moods.
    void ApplyStage(int stage);
    void Apply(int stage, unsigned moodBits);
    // The moods of the game-state record's need flags now.
    static unsigned MoodsNow();

    // Creates the rig below `root`: sprites for the parts and box colliders for the
    // touch areas. Returns the rig object.
    static engine::GameObject* Build(engine::Engine& e, engine::GameObject* root, const PetPartsLayout& layout);
};
