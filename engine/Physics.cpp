#include "engine/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Engine.hpp"

namespace engine {

bool BoxCollider::Intersect(const Ray& ray, float& distance) const {
    // Slab test in the collider's own space, then back to world distance.
    Mat4 toLocal = transform().worldToLocalMatrix();
    Vec3 o = toLocal.MultiplyPoint(ray.origin);
    Vec3 d = toLocal.MultiplyVector(ray.direction);
    Vec3 lo = center - size * 0.5f, hi = center + size * 0.5f;
    float tmin = -1e30f, tmax = 1e30f;
    const float oa[3] = {o.x, o.y, o.z}, da[3] = {d.x, d.y, d.z};
    const float la[3] = {lo.x, lo.y, lo.z}, ha[3] = {hi.x, hi.y, hi.z};
    for (int i = 0; i < 3; ++i) {
        if (std::fabs(da[i]) < 1e-12f) {
            if (oa[i] < la[i] || oa[i] > ha[i]) return false;
            continue;
        }
        float t1 = (la[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    if (tmax < 0) return false;
    float t = tmin >= 0 ? tmin : 0;  // a ray starting inside hits at once
    Vec3 worldHit = transform().localToWorldMatrix().MultiplyPoint(o + d * t);
    distance = (worldHit - ray.origin).Length();
    return true;
}

bool SphereCollider::Intersect(const Ray& ray, float& distance) const {
    Vec3 c = transform().TransformPoint(center);
    Vec3 s = transform().lossyScale();
    float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vec3 oc = ray.origin - c;
    float b = Vec3::Dot(oc, ray.direction);
    float cc = Vec3::Dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float sq = std::sqrt(disc);
    float t = -b - sq;
    if (t < 0) t = -b + sq;
    if (t < 0) return false;
    distance = cc <= 0 ? 0 : t;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::vector<RaycastHit> hits;
    Engine* e = Engine::CurrentOrNull();
    if (!e) return hits;
    for (Collider* c : e->FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (!(layerMask & (1u << unsigned(c->gameObject().layer() & 31)))) continue;
        float d;
        if (c->Intersect(ray, d) && d <= maxDistance) hits.push_back({c, ray.GetPoint(d), d});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine
