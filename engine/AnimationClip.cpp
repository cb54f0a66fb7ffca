/*
 * Turns keyframed offsets into part poses and writes them onto the objects below a root.
 * ClipPose::Apply maps state time to clip time, walks the paths gathered from the whole clip set,
 * samples the matching track and combines that offset with the part's stored rest pose. Because
 * the result is computed from the rest pose and not from the part's current pose, repeated calls
 * do not add up.
 */
#include "engine/AnimationClip.hpp"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"

namespace engine {

namespace {
// Leaves the sprite empty, since a name cannot be interpolated; Sample() picks it separately.
PartPose Blend(const PartPose& a, const PartPose& b, float t) {
    PartPose p;
    p.position = a.position + (b.position - a.position) * t;
    p.scale = a.scale + (b.scale - a.scale) * t;
    p.rotation = a.rotation + (b.rotation - a.rotation) * t;
    return p;
}
}  // namespace

PartPose AnimationTrack::Sample(float t) const {
    if (keys.empty()) return {};
    PartPose out;
    if (t <= keys.front().time) {
        out = keys.front().pose;
    } else if (t >= keys.back().time) {
        out = keys.back().pose;
    } else {
        // The two branches above leave a key on each side of t, so next is neither begin() nor
        // end(). With keys at 1 and 3 and t = 1.5, the blend factor is 0.5 / 2 = 0.25.
        auto next = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Keyframe& k) { return v < k.time; });
        const Keyframe& b = *next;
        const Keyframe& a = *(next - 1);
        float span = b.time - a.time;
        out = Blend(a.pose, b.pose, span > 0 ? (t - a.time) / span : 1.0f);
    }
    // A sprite swap holds from its key on: the latest key at or before t that names one.
    out.sprite.clear();
    for (const Keyframe& k : keys) {
        // The first key is exempt from the time test, so before its time its sprite is held just
        // as its pose is.
        if (k.time > t && &k != &keys.front()) break;
        if (!k.pose.sprite.empty()) out.sprite = k.pose.sprite;
    }
    return out;
}

const AnimationTrack* AnimationClip::Track(const std::string& path) const {
    for (const auto& t : tracks)
        if (t.path == path) return &t;
    return nullptr;
}

float AnimationClip::ClipTime(float stateTime) const {
    if (length <= 0) return 0;
    // With length 2, a state time of 5 gives 1 when looping and 2 otherwise.
    if (loop) return std::fmod(std::max(stateTime, 0.0f), length);
    return std::clamp(stateTime, 0.0f, length);
}

const AnimationClip* AnimationClipSet::Find(const std::string& state) const {
    auto it = byState.find(state);
    return it == byState.end() ? nullptr : &it->second;
}

const std::vector<std::string>& AnimationClipSet::Paths() const {
    // Made again if clips were added after the first call (a set being built).
    if (pathsMade_ && pathsFromClips_ == byState.size()) return paths_;
    paths_.clear();
    for (const auto& [state, clip] : byState)
        for (const auto& t : clip.tracks) paths_.push_back(t.path);
    // unique() drops only adjacent repeats, so a path used by several clips needs the sort first.
    std::sort(paths_.begin(), paths_.end());
    paths_.erase(std::unique(paths_.begin(), paths_.end()), paths_.end());
    pathsFromClips_ = byState.size();
    pathsMade_ = true;
    return paths_;
}

PartPose Combine(const PartPose& rest, const PartPose& offset) {
    PartPose p;
    p.position = rest.position + offset.position;
    p.scale = Vec3::Scale(rest.scale, offset.scale);
    p.rotation = rest.rotation + offset.rotation;
    // Sample() passes the kRestSprite marker through like any sprite name; it is resolved to the
    // real one here.
    p.sprite = offset.sprite.empty() || offset.sprite == PartPose::kRestSprite ? rest.sprite : offset.sprite;
    return p;
}

void ClipPose::SetRest(const std::string& path, PartPose pose) { rest_[path] = std::move(pose); }

const PartPose* ClipPose::Rest(const std::string& path) const {
    auto it = rest_.find(path);
    return it == rest_.end() ? nullptr : &it->second;
}

void ClipPose::Apply(GameObject& root, const AnimationClipSet& set, const AnimationClip* clip, float stateTime) {
    float t = clip ? clip->ClipTime(stateTime) : 0;
    for (const std::string& path : set.Paths()) {
        // The empty path is the animated object itself.
        Transform* part = path.empty() ? &root.transform() : root.transform().Find(path);
        if (!part) continue;
        auto* sprite = part->gameObject().GetComponent<SpriteRenderer>();
        auto rest = rest_.find(path);
        // The pose must be recorded before the part is written below, or an already animated pose
        // would become its rest.
        if (rest == rest_.end()) {
            PartPose seen;
            seen.position = part->localPosition();
            seen.scale = part->localScale();
            seen.rotation = part->localEulerAngles().z;
            if (sprite) seen.sprite = sprite->sprite;
            rest = rest_.emplace(path, std::move(seen)).first;
        }
        const AnimationTrack* track = clip ? clip->Track(path) : nullptr;
        PartPose pose = track ? Combine(rest->second, track->Sample(t)) : rest->second;
        part->SetLocalPosition(pose.position);
        part->SetLocalScale(pose.scale);
        part->SetLocalEulerAngles({0, 0, pose.rotation});
        if (sprite && !pose.sprite.empty()) sprite->sprite = pose.sprite;
    }
}

}  // namespace engine
