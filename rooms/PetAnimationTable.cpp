/*
 * Turns the animation XML into rows of playback settings, keyframe clips and an animator
 * controller. Parse replaces or drops bad input and goes on, in many cases with a report through
 * Reader, so the caller gets a table even from unreadable text. StateName ties the results
 * together: clips are filed under it and MakeController names its states by it, so row i, clip i
 * and the idAnim value i must stay in step.
 */
#include "rooms/PetAnimationTable.hpp"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "engine/Log.hpp"
#include "engine/Resources.hpp"

namespace {
constexpr float kMaxLength = 60;
// Also the default for an absent attribute, so a clip that names no sound is valid and silent.
constexpr int kNoSound = -1;
constexpr int kMaxSoundId = 99;

struct Reader {
    PetAnimationTable& table;
    void Fail(const std::string& what) {
        engine::Log::Warning("pet animation table: ", what);
        table.errors.push_back(what);
    }
};

// NaN answers false to both "too small" and "too large", so it would slip through the range checks
// in Parse if it were not replaced first.
float Finite(float v, float fallback) { return std::isfinite(v) ? v : fallback; }

engine::PartPose ReadPose(const pugi::xml_node& k) {
    engine::PartPose p;
    p.position = {Finite(k.attribute("x").as_float(0), 0), Finite(k.attribute("y").as_float(0), 0), 0};
    p.scale = {Finite(k.attribute("sx").as_float(1), 1), Finite(k.attribute("sy").as_float(1), 1), 1};
    p.rotation = Finite(k.attribute("r").as_float(0), 0);
    p.sprite = k.attribute("sprite").as_string();
    // An unusable sprite path is cleared without an error; the rest of the key still counts.
    if (p.sprite.size() > 128 || !engine::Resources::IsSafeRelative(p.sprite)) p.sprite.clear();
    return p;
}

// Makes the row only: no clip is filed for it, so its state has no tracks from this table.
Animacija Placeholder(int i) {
    Animacija a;
    a.animName = "missing" + std::to_string(i);
    a.animIndex = i;
    a.animLength = 1;
    a.basicStateAnim = true;
    return a;
}
}  // namespace

std::string PetAnimationTable::StateName(int i) { return "anim" + std::to_string(i); }

PetAnimationTable PetAnimationTable::Parse(std::string_view xml, const std::vector<std::string>& parts) {
    PetAnimationTable t;
    t.clips = std::make_shared<engine::AnimationClipSet>();
    Reader r{t};
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    // There is no early return: whatever nodes were read are still used, and the loop at the end
    // supplies the required rows.
    if (!res) r.Fail(std::string("cannot be read: ") + res.description());
    std::vector<bool> seen;
    for (pugi::xml_node c : doc.child("petAnimations").children("clip")) {
        int i = c.attribute("index").as_int(-1);
        if (i < 0 || i >= kMaxRows) {
            r.Fail("clip index " + std::string(c.attribute("index").as_string()) + " is outside 0.." +
                   std::to_string(kMaxRows - 1));
            continue;
        }
        if (i >= int(t.rows.size())) {
            // Clips may come in any order. If the first one is 5, rows 0 to 5 start as
            // placeholders and only 5 is marked seen and overwritten; a later clip 2 replaces its
            // own placeholder.
            for (int j = int(t.rows.size()); j <= i; ++j) t.rows.push_back(Placeholder(j));
            seen.resize(std::size_t(i) + 1, false);
        }
        if (seen[std::size_t(i)]) {
            r.Fail("clip " + std::to_string(i) + " appears twice; the first is kept");
            continue;
        }
        seen[std::size_t(i)] = true;
        Animacija a;
        a.animIndex = i;
        a.animName = std::string(c.attribute("name").as_string()).substr(0, 64);
        a.animLength = Finite(c.attribute("length").as_float(0), 0);
        // Must be settled before the lines below: the latency clamp needs an upper bound that is
        // not under 0, and key times are checked against this length.
        if (a.animLength <= 0 || a.animLength > kMaxLength) {
            r.Fail("clip " + std::to_string(i) + " has length " + c.attribute("length").as_string() +
                   "; one second is used");
            a.animLength = 1;
        }
        a.loop = c.attribute("loop").as_bool(false);
        a.basicStateAnim = c.attribute("basic").as_bool(false);
        a.returningToIdle = c.attribute("returnsToIdle").as_bool(true);
        a.blockClick = c.attribute("blockClick").as_bool(true);
        a.multipleAnimBool = c.attribute("multiple").as_bool(true);
        int sound = c.attribute("sound").as_int(kNoSound);
        if (sound < kNoSound || sound > kMaxSoundId) {
            r.Fail("clip " + std::to_string(i) + " names sound " + std::to_string(sound) + "; it plays none");
            sound = kNoSound;
        }
        a.gotSound = sound != kNoSound;
        a.soundIndex = a.gotSound ? sound : 0;
        a.soundLatency = std::clamp(Finite(c.attribute("soundLatency").as_float(0), 0), 0.0f, a.animLength);
        t.rows[std::size_t(i)] = a;

        engine::AnimationClip clip;
        clip.name = a.animName;
        clip.length = a.animLength;
        clip.loop = a.loop;
        for (pugi::xml_node tr : c.children("track")) {
            engine::AnimationTrack track;
            track.path = tr.attribute("part").as_string();
            if (std::find(parts.begin(), parts.end(), track.path) == parts.end()) {
                r.Fail("clip " + std::to_string(i) + " moves unknown part '" + track.path + "'; track dropped");
                continue;
            }
            // Starts below zero so that a key at 0 passes. In a one-second clip, keys at 0, 0.5,
            // 0.3 and 0.8 leave 0, 0.5 and 0.8: a dropped key does not move this mark, and equal
            // times are allowed.
            float last = -1;
            for (pugi::xml_node k : tr.children("key")) {
                if (int(track.keys.size()) >= kMaxKeysPerTrack) {
                    r.Fail("clip " + std::to_string(i) + " part " + track.path + " has too many keys");
                    break;
                }
                // A key without a time reads as -1 and fails the range check.
                float at = Finite(k.attribute("t").as_float(-1), -1);
                if (at < 0 || at > a.animLength || at < last) {
                    r.Fail("clip " + std::to_string(i) + " part " + track.path + " has a key at " +
                           k.attribute("t").as_string() + " out of order or outside the clip; key dropped");
                    continue;
                }
                last = at;
                track.keys.push_back({at, ReadPose(k)});
            }
            // A track that lost all its keys is left out, so every track in a clip has at least
            // one.
            if (!track.keys.empty()) clip.tracks.push_back(std::move(track));
        }
        t.clips->byState[StateName(i)] = std::move(clip);
    }
    for (int i = 0; i < kRequiredRows; ++i) {
        if (i < int(seen.size()) && seen[std::size_t(i)]) continue;
        r.Fail("clip " + std::to_string(i) + " is missing; a one-second idle row stands in");
        // Because i only rises, the append lands exactly at position i. With clip 30 the highest,
        // rows 31 to 37 are added here; gaps below it already hold placeholders and are only
        // reported.
        if (i >= int(t.rows.size())) t.rows.push_back(Placeholder(i));
    }
    return t;
}

PetAnimationTable PetAnimationTable::Load(const std::string& resource, const std::vector<std::string>& parts) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Warning("pet animation table: ", resource, " not found");
        return Parse("", parts);
    }
    return Parse(*text, parts);
}

// Placeholder rows get a state and a transition as well, so each row number in the table can be
// requested.
std::shared_ptr<engine::AnimatorController> PetAnimationTable::MakeController() const {
    auto c = std::make_shared<engine::AnimatorController>();
    c->defaultState = StateName(0);
    for (int i = 0; i < int(rows.size()); ++i) {
        engine::AnimatorState s;
        s.name = StateName(i);
        s.length = rows[std::size_t(i)].animLength;
        s.loop = rows[std::size_t(i)].loop;
        c->states.push_back(s);
        engine::AnimatorTransition tr;
        tr.to = s.name;
        // Row numbers this small are exact as floats, so testing for equality works.
        tr.conditions.push_back({"idAnim", engine::AnimatorCondition::Op::Equals, float(i)});
        c->transitions.push_back(std::move(tr));
    }
    return c;
}
