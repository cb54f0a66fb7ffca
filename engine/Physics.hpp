#pragma once
// 3D colliders for picking: boxes and spheres, and ray casts against them.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
    // Distance along the ray where it enters this collider, if it does.
    virtual bool Intersect(const Ray& ray, float& distance) const = 0;
};

class BoxCollider : public Collider {
public:
    Vec3 center{};
    Vec3 size{1, 1, 1};
    bool Intersect(const Ray& ray, float& distance) const override;
};

class SphereCollider : public Collider {
public:
    Vec3 center{};
    float radius = 0.5f;
    bool Intersect(const Ray& ray, float& distance) const override;
};

struct RaycastHit {
    Collider* collider = nullptr;
    Vec3 point;
    float distance = 0;
    GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
};

struct Physics {
    static constexpr float kInfinity = 1e30f;
    // The nearest enabled collider on a shown object within maxDistance.
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        unsigned layerMask = 0xffffffffu);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              unsigned layerMask = 0xffffffffu);
};

}  // namespace engine
