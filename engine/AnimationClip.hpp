#pragma once
// Keyframe tracks over the parts of an animated object. A clip moves, scales,
// turns and re-skins named parts below the animator's object; each part has a
// rest pose the clip's keys are relative to, so a rig can be re-laid (a pet that
// grows) without touching its clips.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

class GameObject;

// A part's pose: the rest pose itself, or a key's offset from it (position added,
// scale multiplied, rotation about z added, sprite replaced when not empty).
struct PartPose {
    Vec3 position{};
    Vec3 scale{1, 1, 1};
    float rotation = 0;  // degrees about z
    std::string sprite;
    // A key's sprite that swaps the part back to its rest pose's sprite, whatever
    // the rest pose shows at the time.
    static constexpr std::string_view kRestSprite = "@rest";
};

struct Keyframe {
    float time = 0;
    PartPose pose;
};

struct AnimationTrack {
    std::string path;  // below the animator's object, "a/b"
    std::vector<Keyframe> keys;  // by time, ascending
    // The offset at a time: linear between keys, held before the first and after
    // the last; the sprite is the one of the latest key at or before the time.
    PartPose Sample(float t) const;
};

struct AnimationClip {
    std::string name;
    float length = 1;  // seconds
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    const AnimationTrack* Track(const std::string& path) const;
    // Where in the clip a state time falls (wrapped when looping, held at the end otherwise).
    float ClipTime(float stateTime) const;
};

// The clips of one animator by the state that plays them.
struct AnimationClipSet {
    std::map<std::string, AnimationClip, std::less<>> byState;
    const AnimationClip* Find(const std::string& state) const;
    // Every part path any clip moves, sorted. Worked out once: the set does not
    // change after it is loaded, and the animator asks every frame.
    const std::vector<std::string>& Paths() const;

private:
    mutable std::vector<std::string> paths_;
    mutable std::size_t pathsFromClips_ = 0;  // clips counted when paths_ was made
    mutable bool pathsMade_ = false;
};

// Rest poses of the parts a clip set moves, and writing a clip's pose onto them.
class ClipPose {
public:
    // Rest pose of a part; until one is given, the part's pose when first seen.
    void SetRest(const std::string& path, PartPose pose);
    const PartPose* Rest(const std::string& path) const;
    // Poses every part of the set: from the clip where it has a track, else at rest.
    void Apply(GameObject& root, const AnimationClipSet& set, const AnimationClip* clip, float stateTime);

private:
    std::map<std::string, PartPose, std::less<>> rest_;
};

// The rest pose combined with a key's offset.
PartPose Combine(const PartPose& rest, const PartPose& offset);

}  // namespace engine
