/*
 * Finds which spots a tool's tip overlaps and reports only the changes. LateUpdate gathers the ids
 * of the spots overlapped now, calls CollisionD for those not yet in touching_ and ExitCollisionD
 * for those that dropped out, then keeps the new set for the next frame. When the contact collider
 * is unusable or the component is disabled, EndAll ends the open contacts.
 */
#include "rooms/DDevCol.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "rooms/DCaries.hpp"

bool DDevCol::ExtentOf(const engine::Collider& c, Extent& out) {
    const engine::Transform& t = c.transform();
    if (auto* box = dynamic_cast<const engine::BoxCollider*>(&c)) {
        out = {1e30f, 1e30f, -1e30f, -1e30f};
        // The bits of i pick the side on each axis, so i = 5 is the corner at +x, -y, +z. A turned
        // box gets the upright rectangle around its corners, which is larger than its outline.
        for (int i = 0; i < 8; ++i) {
            const engine::Vec3 corner{box->center.x + box->size.x * ((i & 1) ? 0.5f : -0.5f),
                                      box->center.y + box->size.y * ((i & 2) ? 0.5f : -0.5f),
                                      box->center.z + box->size.z * ((i & 4) ? 0.5f : -0.5f)};
            const engine::Vec3 w = t.TransformPoint(corner);
            out.minX = std::min(out.minX, w.x);
            out.minY = std::min(out.minY, w.y);
            out.maxX = std::max(out.maxX, w.x);
            out.maxY = std::max(out.maxY, w.y);
        }
        return true;
    }
    if (auto* sphere = dynamic_cast<const engine::SphereCollider*>(&c)) {
        const engine::Vec3 centre = t.TransformPoint(sphere->center);
        const engine::Vec3 s = t.lossyScale();
        // The largest axis scale wins: radius 0.5 under a scale of (2, 1, 1) counts as 1.
        const float r = sphere->radius * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
        out = {centre.x - r, centre.y - r, centre.x + r, centre.y + r, true};
        return true;
    }
    return false;
}

void DDevCol::LateUpdate() {
    Extent mine{};
    if (!contact || !contact->isActiveAndEnabled() || !ExtentOf(*contact, mine)) {
        EndAll();
        return;
    }
    std::set<std::uint64_t> now;
    for (engine::GameObject* g : engine().FindGameObjectsWithTag(DCaries::kTag)) {
        auto* spot = g->GetComponent<DCaries>();
        if (!spot) continue;
        auto* col = g->GetComponent<engine::Collider>();
        Extent theirs{};
        if (!col || !col->isActiveAndEnabled() || !ExtentOf(*col, theirs) || !mine.Overlaps(theirs)) continue;
        now.insert(g->id());
        if (!touching_.count(g->id())) spot->CollisionD(int(Dtype));
    }
    // Ids are kept instead of pointers because a spot object may be gone by now; a null from
    // Lookup skips it.
    for (std::uint64_t id : touching_)
        if (!now.count(id))
            if (engine::GameObject* g = engine().Lookup(id))
                if (auto* spot = g->GetComponent<DCaries>()) spot->ExitCollisionD(int(Dtype));
    touching_ = std::move(now);
}

void DDevCol::OnDisable() { EndAll(); }

void DDevCol::EndAll() {
    for (std::uint64_t id : touching_)
        if (engine::GameObject* g = engine().Lookup(id))
            if (auto* spot = g->GetComponent<DCaries>()) spot->ExitCollisionD(int(Dtype));
    touching_.clear();
}
