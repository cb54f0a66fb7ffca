/*
 * Reads the pet's layout, builds its objects and poses them again when its growth stage or needs
 * change. Parse turns the XML into rest poses plus lists of offsets by stage and mood, and Build
 * creates the rig, sprites and touch boxes from them. Update watches ConstSet and calls Apply,
 * which asks RestAt for the combined pose of each path and gives it to the animator and the
 * transforms. Paths link these steps, so the object names Build creates must match what Paths
 * returns.
 */
#include "rooms/PetParts.hpp"

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>

#include "core/ConstSet.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"

namespace {
constexpr const char* kRig = "Rig";

// The fallback covers an absent attribute and also one that reads as NaN or infinity, which would
// pass through std::clamp or spoil a transform.
float F(const pugi::xml_node& n, const char* name, float fallback) {
    float v = n.attribute(name).as_float(fallback);
    return std::isfinite(v) ? v : fallback;
}

// The name becomes one segment of a path such as "Rig/EyeL", so a slash in it would point
// somewhere else. The cast matters because isalnum is undefined for negative char values.
bool SafeName(std::string_view s) {
    return !s.empty() && s.size() <= 32 && std::all_of(s.begin(), s.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
    });
}

// The defaults, position 0 and scale 1, are neutral, so the same reader serves for full rest poses
// and for offsets that name only what they change.
engine::PartPose Pose(const pugi::xml_node& n) {
    engine::PartPose p;
    p.position = {F(n, "x", 0), F(n, "y", 0), F(n, "z", 0)};
    p.scale = {F(n, "sx", 1), F(n, "sy", 1), 1};
    p.rotation = F(n, "r", 0);
    p.sprite = n.attribute("sprite").as_string();
    if (p.sprite.size() > 128 || !engine::Resources::IsSafeRelative(p.sprite)) p.sprite.clear();
    return p;
}
}  // namespace

PetPartsLayout PetPartsLayout::Parse(std::string_view xml) {
    PetPartsLayout l;
    auto fail = [&](const std::string& what) {
        engine::Log::Warning("pet parts: ", what);
        l.errors.push_back(what);
    };
    pugi::xml_document doc;
    auto res = doc.load_buffer(xml.data(), xml.size());
    // Reading goes on after a failure; at worst the caller gets an empty layout with the reasons
    // in errors.
    if (!res) fail(std::string("cannot be read: ") + res.description());
    pugi::xml_node root = doc.child("petParts");
    if (pugi::xml_node rig = root.child("rig")) l.rig = Pose(rig);
    for (pugi::xml_node n : root.children("part")) {
        Part p;
        p.name = n.attribute("name").as_string();
        if (!SafeName(p.name) || int(l.parts.size()) >= kMaxParts) {
            fail("part '" + p.name + "' skipped (bad name or too many parts)");
            continue;
        }
        p.rest = Pose(n);
        // Build draws this sprite first; the copy in the rest pose is what RestAt starts from
        // later.
        p.sprite = p.rest.sprite;
        // An absent size is 1, and a zero or negative one becomes 0.01, so no part gets an empty
        // or inverted size.
        p.size = {std::clamp(F(n, "w", 1), 0.01f, 20.0f), std::clamp(F(n, "h", 1), 0.01f, 20.0f)};
        p.order = std::clamp(n.attribute("order").as_int(10), -1000, 1000);
        p.flipX = n.attribute("flipX").as_bool(false);
        l.parts.push_back(std::move(p));
    }
    for (pugi::xml_node n : root.children("area")) {
        Area a;
        a.name = n.attribute("name").as_string();
        if (!SafeName(a.name)) {
            fail("touch area '" + a.name + "' skipped (bad name)");
            continue;
        }
        a.center = {F(n, "x", 0), F(n, "y", 0), F(n, "z", 0)};
        a.size = {std::clamp(F(n, "w", 1), 0.01f, 20.0f), std::clamp(F(n, "h", 1), 0.01f, 20.0f)};
        l.areas.push_back(std::move(a));
    }
    // Taken only once the parts are complete, because poses are checked against this list. Stage
    // and mood elements may therefore stand before the parts in the XML.
    auto paths = l.Paths();
    for (pugi::xml_node s : root.children("stage")) {
        int size = s.attribute("size").as_int(0);
        // An absent size reads as 0 and is refused here, which also keeps the index size - 1
        // within the array.
        if (size < 1 || size > kStages) {
            fail("stage " + std::string(s.attribute("size").as_string()) + " is outside 1..6");
            continue;
        }
        for (pugi::xml_node p : s.children("pose")) {
            std::string path = p.attribute("part").as_string();
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
                fail("stage " + std::to_string(size) + " poses unknown part '" + path + "'");
                continue;
            }
            // Appended, not replaced: two poses for one part in the same stage are both applied by
            // RestAt, in file order.
            l.stages[std::size_t(size - 1)].emplace_back(path, Pose(p));
        }
    }
    for (pugi::xml_node m : root.children("mood")) {
        const std::string name = m.attribute("name").as_string();
        // The spelling must match MoodName exactly, so "Hungry" is refused where "hungry" is
        // found.
        int which = -1;
        for (int i = 0; i < kPetMoods; ++i)
            if (name == MoodName(PetMood(i))) which = i;
        if (which < 0) {
            fail("mood '" + name.substr(0, 32) + "' is not one the pet has");
            continue;
        }
        for (pugi::xml_node p : m.children("pose")) {
            std::string path = p.attribute("part").as_string();
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
                fail("mood " + name + " poses unknown part '" + path + "'");
                continue;
            }
            l.moods[std::size_t(which)].emplace_back(path, Pose(p));
        }
    }
    if (l.parts.empty()) fail("no parts: the pet has nothing to draw");
    return l;
}

PetPartsLayout PetPartsLayout::Load(const std::string& resource) {
    auto text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Warning("pet parts: ", resource, " not found");
        return Parse("");
    }
    return Parse(*text);
}

// The rig comes first and the parts follow in file order. Parse checks poses against this list and
// Apply walks it.
std::vector<std::string> PetPartsLayout::Paths() const {
    std::vector<std::string> out{kRig};
    for (const auto& p : parts) out.push_back(std::string(kRig) + "/" + p.name);
    return out;
}

// These words are also the spellings the XML must use; changing one here makes Parse refuse that
// mood's poses.
const char* PetPartsLayout::MoodName(PetMood m) {
    switch (m) {
        case PetMood::Bored: return "bored";
        case PetMood::Tired: return "tired";
        case PetMood::Dirty: return "dirty";
        case PetMood::Hungry: return "hungry";
        case PetMood::Sick: return "sick";
    }
    return "";
}

// Layers the pose in a fixed order: own rest pose, stage offsets, then mood offsets. A path that
// is neither the rig nor a part starts from a default pose.
engine::PartPose PetPartsLayout::RestAt(const std::string& path, int stage, unsigned moodBits) const {
    engine::PartPose base;
    if (path == kRig) {
        base = rig;
    } else {
        for (const auto& p : parts)
            if (std::string(kRig) + "/" + p.name == path) base = p.rest;
    }
    // Stage 0 uses the first list and stage 9 the sixth, so an odd stage number cannot index
    // outside the array.
    const auto& offsets = stages[std::size_t(std::clamp(stage, 1, kStages) - 1)];
    for (const auto& [p, offset] : offsets)
        if (p == path) base = engine::Combine(base, offset);
    // Enum order decides which mood shows. Tired and Hungry together are bits 2 and 8, so moodBits
    // is 10: Tired is combined at m = 1 and Hungry over it at m = 3.
    for (int m = 0; m < kPetMoods; ++m) {
        if (!(moodBits & MoodBit(PetMood(m)))) continue;
        for (const auto& [p, offset] : moods[std::size_t(m)])
            if (p == path) base = engine::Combine(base, offset);
    }
    return base;
}

unsigned PetParts::MoodsNow() {
    unsigned bits = 0;
    if (ConstSet::isBored) bits |= MoodBit(PetMood::Bored);
    if (ConstSet::isTired) bits |= MoodBit(PetMood::Tired);
    if (ConstSet::isDirty) bits |= MoodBit(PetMood::Dirty);
    if (ConstSet::isHungry) bits |= MoodBit(PetMood::Hungry);
    if (ConstSet::isSick) bits |= MoodBit(PetMood::Sick);
    return bits;
}

// Compares with the stage as given, not as clamped by RestAt, so an out-of-range size is applied
// once and not again every frame.
void PetParts::Update() {
    const unsigned moods = MoodsNow();
    if (ConstSet::size != appliedStage || moods != appliedMoods) Apply(ConstSet::size, moods);
}

void PetParts::ApplyStage(int stage) { Apply(stage, MoodsNow()); }

void PetParts::Apply(int stage, unsigned moodBits) {
    appliedStage = stage;
    appliedMoods = moodBits;
    for (const std::string& path : layout.Paths()) {
        engine::PartPose rest = layout.RestAt(path, stage, moodBits);
        // The animator needs the new rest pose as the base for its clips; posing the transforms
        // alone would leave it with the old one.
        if (animator) animator->clipPose().SetRest(path, rest);
        // Posed at once too, so the new stage and face show even before the animator runs.
        if (engine::Transform* t = transform().Find(path)) {
            t->SetLocalPosition(rest.position);
            t->SetLocalScale(rest.scale);
            t->SetLocalEulerAngles({0, 0, rest.rotation});
            // An empty sprite leaves the drawn one in place. When a mood ends, RestAt starts again
            // from the part's own sprite, so that one returns if it has one.
            if (auto* sprite = t->gameObject().GetComponent<engine::SpriteRenderer>(); sprite && !rest.sprite.empty())
                sprite->sprite = rest.sprite;
        }
    }
}

engine::GameObject* PetParts::Build(engine::Engine& e, engine::GameObject* root, const PetPartsLayout& layout) {
    engine::GameObject* rig = e.CreateObject(kRig, root);
    // Only the rig's position is set here; Apply sets its scale and rotation together with the
    // stage and mood offsets.
    rig->transform().SetLocalPosition(layout.rig.position);
    for (const auto& p : layout.parts) {
        engine::GameObject* g = e.CreateObject(p.name, rig);
        g->transform().SetLocalPosition(p.rest.position);
        g->transform().SetLocalScale(p.rest.scale);
        g->transform().SetLocalEulerAngles({0, 0, p.rest.rotation});
        auto* s = g->AddComponent<engine::SpriteRenderer>();
        s->sprite = p.sprite;
        s->size = p.size;
        s->sortingOrder = p.order;
        s->flipX = p.flipX;
    }
    for (const auto& a : layout.areas) {
        // Areas hang directly below the rig, beside the parts: they follow the rig's movement but
        // not that of a single ear or eye.
        engine::GameObject* g = e.CreateObject(a.name, rig);
        auto* box = g->AddComponent<engine::BoxCollider>();
        box->center = a.center;
        box->size = {a.size.x, a.size.y, 0.2f};
    }
    return rig;
}
