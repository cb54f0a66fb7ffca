#pragma once
// 3D colliders for picking: boxes and spheres, and ray casts against them.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Collider : public Component {
public:
    bool isTrigger = false;
    // A guard that keeps taps from everything but the parts of one object (its id; 0:
    // none), which look past it: what a scripted finger may still reach through it.
    std::uint64_t letsThrough = 0;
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
    // The nearest enabled collider on a shown object within maxDistance (where a clip
    // rectangle holds the object, only inside it).
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                        unsigned layerMask = 0xffffffffu);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                              unsigned layerMask = 0xffffffffu);
};

// ---- 2D rigid bodies (Box2D) ----
// An object takes part in the 2D world when it holds a Rigidbody2D or a 2D
// collider; one without a Rigidbody2D is a static body. Positions are the
// objects' world x and y, rotations their angle about the view axis. A body
// moved by code (its transform set between steps) is placed there before the
// next step; dynamic bodies then write their position back.

class Rigidbody2D : public Component {
public:
    enum class BodyType { Dynamic, Kinematic, Static };
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool fixedRotation = false;

    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    // An impulse changes the velocity by the impulse divided by the mass.
    void AddImpulse(Vec2 impulse);
    void Awake() override;

private:
    friend class PhysicsWorld2D;
    Vec2 velocity_{};  // kept while the body is not in the world
};

class Collider2D : public Component {
public:
    bool isTrigger = false;
    Vec2 offset{};
    void Awake() override;
};

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;
};

// What a solid contact reports: the other object.
struct Collision2D {
    GameObject* gameObject = nullptr;
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;  // this side's collider
};

class PhysicsWorld2D {
public:
    explicit PhysicsWorld2D(Engine& engine);
    ~PhysicsWorld2D();
    PhysicsWorld2D(const PhysicsWorld2D&) = delete;
    PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

    // One global setting; each physics scene sets its own when it starts.
    void SetGravity(Vec2 g);
    Vec2 gravity() const { return gravity_; }
    // One fixed step: bodies follow their objects, the world steps, then contacts
    // are reported to both objects' components.
    void Step(double dt);
    // Bodies in the world now (for tests and benchmarks).
    std::size_t BodyCount() const { return bodies_.size(); }

    struct Impl;

private:
    friend class Rigidbody2D;
    friend class Collider2D;
    Engine& engine_;
    Vec2 gravity_{0, -9.81f};
    std::unique_ptr<Impl> impl_;
    struct BodyRecord;
    std::unordered_map<const GameObject*, std::unique_ptr<BodyRecord>> bodies_;
    BodyRecord* RecordOf(const GameObject* g) const;
    void Sync();
    void Dispatch();
};

}  // namespace engine
