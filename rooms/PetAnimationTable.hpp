#pragma once
// The pet's animation table (resources/Animations/pet_clips.xml): one record per
// clip number with its timing, sound and flags, and the keyframe tracks that pose
// the pet's parts while the clip plays. Read and checked once when the pet is built.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Animator.hpp"

// One row of the table; the row's position is the number written to "idAnim".
struct Animacija {
    std::string animName;
    int animIndex = 0;
    float animLength = 1;
    bool multipleAnimBool = true;
    bool blockClick = true;
    bool returningToIdle = true;
    bool gotSound = false;
    int soundIndex = 0;
    float soundLatency = 0;
    bool basicStateAnim = false;
    bool loop = false;  // how the animator plays the clip's state
};

struct PetAnimationTable {
    // The driver requests every number below this.
    static constexpr int kRequiredRows = 38;
    static constexpr int kMaxRows = 64;
    static constexpr int kMaxKeysPerTrack = 64;

    std::vector<Animacija> rows;
    std::shared_ptr<engine::AnimationClipSet> clips;
    // Problems found while reading; each was also logged and replaced by a safe value.
    std::vector<std::string> errors;

    // The animator state that plays row i.
    static std::string StateName(int i);
    // Reads a table. `parts` are the part paths tracks may move; a track on any
    // other path is dropped. Missing rows are filled with a one-second idle row.
    static PetAnimationTable Parse(std::string_view xml, const std::vector<std::string>& parts);
    static PetAnimationTable Load(const std::string& resource, const std::vector<std::string>& parts);
    // States and transitions: from any state to row i's state when "idAnim" is i.
    std::shared_ptr<engine::AnimatorController> MakeController() const;
};
