/*
 * Answers ray queries against box and sphere colliders, and separately keeps a Box2D world in step
 * with the scene's objects. In the 2D part, Awake registers components as members, and each Step
 * first lets Sync bring bodies in line with objects and transforms, then advances the world,
 * copies moved bodies back to their transforms and finally dispatches the contacts the listener
 * queued. The last known pose in each BodyRecord tells a move made by code from one made by the
 * simulation.
 */
#include "engine/Physics.hpp"

#include <algorithm>
#include <cmath>

#include "engine/ClipRect.hpp"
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
        // A ray parallel to this pair of faces cannot be divided by its direction. It misses if
        // its origin lies outside the slab; otherwise the slab puts no limit on t.
        if (std::fabs(da[i]) < 1e-12f) {
            if (oa[i] < la[i] || oa[i] > ha[i]) return false;
            continue;
        }
        float t1 = (la[i] - oa[i]) / da[i], t2 = (ha[i] - oa[i]) / da[i];
        if (t1 > t2) std::swap(t1, t2);
        // The ray is inside the box between the latest entry and the earliest exit. For a unit box
        // at the origin and a ray from z = -2 along +z, the z slab gives 1.5 and 2.5, so the entry
        // is at 1.5.
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    // The exit lies behind the origin, so the whole box does too.
    if (tmax < 0) return false;
    float t = tmin >= 0 ? tmin : 0;  // a ray starting inside hits at once
    // t is measured along the local direction, which scaling may have stretched, so the distance
    // is taken between world points instead.
    Vec3 worldHit = transform().localToWorldMatrix().MultiplyPoint(o + d * t);
    distance = (worldHit - ray.origin).Length();
    return true;
}

bool SphereCollider::Intersect(const Ray& ray, float& distance) const {
    Vec3 c = transform().TransformPoint(center);
    Vec3 s = transform().lossyScale();
    // Under uneven scale the shape stays a sphere, sized by the largest axis.
    float r = radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
    Vec3 oc = ray.origin - c;
    float b = Vec3::Dot(oc, ray.direction);
    float cc = Vec3::Dot(oc, oc) - r * r;
    float disc = b * b - cc;
    if (disc < 0) return false;
    float sq = std::sqrt(disc);
    float t = -b - sq;
    // A negative near root means the origin is inside or past the sphere. If the far root is
    // negative as well, the sphere is behind the ray.
    if (t < 0) t = -b + sq;
    if (t < 0) return false;
    // cc is zero or less when the origin is on or in the sphere, which counts as a hit at distance
    // 0, as for the box.
    distance = cc <= 0 ? 0 : t;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, unsigned layerMask) {
    std::vector<RaycastHit> hits;
    Engine* e = Engine::CurrentOrNull();
    if (!e) return hits;
    for (Collider* c : e->FindObjectsOfType<Collider>()) {
        if (!c->isActiveAndEnabled()) continue;
        // The layer is reduced to 0..31 to keep the shift defined: layer 5 tests bit 5, and layer
        // 33 would test bit 1.
        if (!(layerMask & (1u << unsigned(c->gameObject().layer() & 31)))) continue;
        float d;
        if (!c->Intersect(ray, d) || d > maxDistance) continue;
        const Vec3 point = ray.GetPoint(d);
        // What a clip cuts away is not there to touch.
        Rect clip;
        if (ClipRect::Over(c->gameObject(), clip) && !clip.Contains(point.xy())) continue;
        hits.push_back({c, point, d});
    }
    // A stable sort keeps colliders at equal distance in the order the engine listed them, so
    // Raycast's pick among them does not depend on the sort.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// On a miss, hit keeps whatever the caller had in it.
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    auto hits = RaycastAll(ray, maxDistance, layerMask);
    if (hits.empty()) return false;
    hit = hits.front();
    return true;
}

}  // namespace engine

// ---------------------------------------------------------------- 2D bodies

#include <box2d/box2d.h>

namespace engine {

namespace {

// Tolerance in world units for positions and in radians for angles. It keeps rounding on the way
// through a Transform from looking like a move.
constexpr float kMoveEpsilon = 1e-5f;
float AngleOf(const Transform& t) { return t.eulerAngles().z * kPi / 180.0f; }
// Angles that name the same turn (-40 and 320 degrees) count as equal.
bool Turned(float a, float b) {
    // A difference of 340 degrees is really a turn of 20, hence the smaller of d and its
    // complement. That also covers a full turn which rounding leaves just under 2 pi.
    float d = std::fmod(std::fabs(a - b), 2 * kPi);
    return std::min(d, 2 * kPi - d) > kMoveEpsilon;
}
}  // namespace

struct PhysicsWorld2D::Impl : b2ContactListener {
    b2World world{b2Vec2(0, -9.81f)};
    struct Event {
        Collider2D* a;
        Collider2D* b;
        bool begin;
        bool trigger;
    };
    // Contacts are only noted here, because Box2D locks the world while it calls the listener and
    // component callbacks may want to change things. Dispatch delivers them after the step.
    std::vector<Event> events;
    // Turned off while bodies are destroyed, since DestroyBody calls EndContact for contacts that
    // still touch.
    bool listening = true;
    // Colliders and bodies that asked to take part; checked for life at every step.
    struct Member {
        std::uint64_t objectId;
        Component* component;
    };
    std::vector<Member> members;
    // Which objects want a body, with which parts: worked out again only when a part
    // joined or the engine's structure changed (an object or part shown, hidden,
    // enabled, disabled or destroyed), as nothing else changes the answer.
    struct Wanted {
        GameObject* object = nullptr;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<Collider2D*> colliders;
    };
    std::unordered_map<const GameObject*, Wanted> wanted;
    std::uint64_t wantedVersion = 0;
    bool membersJoined = true;

    void Record(b2Contact* c, bool begin) {
        if (!listening) return;
        // The user data is the Collider2D pointer that Sync stored when it made the fixture.
        auto* a = reinterpret_cast<Collider2D*>(c->GetFixtureA()->GetUserData().pointer);
        auto* b = reinterpret_cast<Collider2D*>(c->GetFixtureB()->GetUserData().pointer);
        if (!a || !b) return;
        // One sensor is enough to make the contact a trigger for both sides.
        events.push_back({a, b, begin, c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()});
    }
    void BeginContact(b2Contact* c) override { Record(c, true); }
    void EndContact(b2Contact* c) override { Record(c, false); }
};

struct PhysicsWorld2D::BodyRecord {
    b2Body* body = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    std::vector<Collider2D*> colliders;  // the enabled ones the fixtures were made from
    // The pose on which the body and its transform last agreed. A transform that differs from it
    // at the next Sync was moved by code.
    b2Vec2 lastPosition;
    float lastAngle = 0;
};

PhysicsWorld2D::PhysicsWorld2D(Engine& engine) : engine_(engine), impl_(std::make_unique<Impl>()) {
    impl_->world.SetContactListener(impl_.get());
    // Without sleeping, a resting body still responds when gravity or its gravity scale changes,
    // with no need to wake it.
    impl_->world.SetAllowSleeping(false);
}

PhysicsWorld2D::~PhysicsWorld2D() {
    impl_->listening = false;
    // The records only point at Box2D bodies; the world owns those and frees them together with
    // impl_.
    bodies_.clear();
}

void PhysicsWorld2D::SetGravity(Vec2 g) {
    gravity_ = g;
    impl_->world.SetGravity(b2Vec2(g.x, g.y));
}

PhysicsWorld2D::BodyRecord* PhysicsWorld2D::RecordOf(const GameObject* g) const {
    auto it = bodies_.find(g);
    return it == bodies_.end() ? nullptr : it->second.get();
}

// The object is remembered by id, so Sync can look it up and drop the member without touching a
// component that has since been destroyed. The flag makes the next Sync rebuild wanted even if the
// structure version is unchanged.
void Rigidbody2D::Awake() {
    engine().physics2D().impl_->members.push_back({gameObject().id(), this});
    engine().physics2D().impl_->membersJoined = true;
}
void Collider2D::Awake() {
    engine().physics2D().impl_->members.push_back({gameObject().id(), this});
    engine().physics2D().impl_->membersJoined = true;
}

Vec2 Rigidbody2D::velocity() const {
    auto* r = engine().physics2D().RecordOf(&gameObject());
    if (r && r->body) {
        b2Vec2 v = r->body->GetLinearVelocity();
        return {v.x, v.y};
    }
    return velocity_;
}

// The value is stored even when a body exists, because Sync applies velocity_ when it creates a
// body or changes its type.
void Rigidbody2D::SetVelocity(Vec2 v) {
    velocity_ = v;
    if (auto* r = engine().physics2D().RecordOf(&gameObject()); r && r->body) r->body->SetLinearVelocity(b2Vec2(v.x, v.y));
}

void Rigidbody2D::AddImpulse(Vec2 impulse) {
    // Only dynamic bodies respond to impulses. An impulse of 6 on mass 2 adds 3 to the velocity,
    // and a mass of zero or less counts as 1, the same rule Sync uses.
    if (bodyType != BodyType::Dynamic) return;
    const float m = mass > 0 ? mass : 1;
    SetVelocity(velocity() + impulse * (1.0f / m));
}

// Works in three passes: refresh wanted if it is stale, destroy bodies that no longer match it,
// then create or update the rest. Destroying first means an object whose parts changed gets its
// new body within the same call.
void PhysicsWorld2D::Sync() {
    // Which objects want a body now, with which parts.
    auto& wanted = impl_->wanted;
    auto& members = impl_->members;
    const std::uint64_t version = engine_.structureVersion();
    // A version of 0 is never taken as up to date, so the list is then rebuilt at each call.
    if (impl_->membersJoined || version == 0 || version != impl_->wantedVersion) {
        wanted = std::unordered_map<const GameObject*, Impl::Wanted>{};  // fresh, so it is walked in the same order
        std::size_t kept = 0;
        for (auto& m : members) {
            GameObject* g = engine_.Lookup(m.objectId);
            if (!g) continue;  // the object is gone, and its parts with it
            bool present = false;
            // The stored pointer is only compared with the object's present components. It may be
            // dereferenced below only because it was found among them.
            for (auto& c : g->components())
                if (c.get() == m.component && !c->destroyed()) present = true;
            if (!present) continue;
            // Compacts the list in place: with A, B, C and B gone, C moves to index 1 and the
            // resize leaves two. Hidden or disabled members are kept too, as they may come back;
            // they just get no wanted entry.
            members[kept++] = m;
            if (!g->activeInHierarchy() || !m.component->enabled()) continue;
            auto& w = wanted[g];
            w.object = g;
            // Only Rigidbody2D and Collider2D register themselves as members, which is what makes
            // the static cast in the other branch valid.
            if (auto* rb = dynamic_cast<Rigidbody2D*>(m.component)) w.rigidbody = rb;
            else w.colliders.push_back(static_cast<Collider2D*>(m.component));
        }
        members.resize(kept);
        impl_->wantedVersion = version;
        impl_->membersJoined = false;
    }

    // Bodies whose object left, or whose parts changed, go (silently: a body that
    // leaves the world reports no contact end).
    impl_->listening = false;
    for (auto it = bodies_.begin(); it != bodies_.end();) {
        auto w = wanted.find(it->first);
        // Parts are compared by pointer and order, so adding, removing or disabling a collider
        // rebuilds the whole body. Collider sizes, offsets and isTrigger are read only when the
        // body is built.
        const bool same = w != wanted.end() && w->second.rigidbody == it->second->rigidbody &&
                          w->second.colliders == it->second->colliders;
        if (!same) {
            // A body whose object was destroyed keeps no velocity: its component is gone.
            bool live = false;
            // The rigidbody pointer may be stale, so it is looked up by address among the living
            // members before it is used. A rigidbody that is merely hidden or disabled is still a
            // member and keeps its velocity for its next body.
            for (const auto& m : members)
                if (m.component == it->second->rigidbody) live = true;
            if (it->second->rigidbody && live) it->second->rigidbody->velocity_ = {it->second->body->GetLinearVelocity().x,
                                                                          it->second->body->GetLinearVelocity().y};
            impl_->world.DestroyBody(it->second->body);
            it = bodies_.erase(it);
        } else {
            ++it;
        }
    }
    impl_->listening = true;

    for (auto& [g, w] : wanted) {
        BodyRecord* r = RecordOf(g);
        const Transform& t = w.object->transform();
        const Vec3 p = t.position();
        const b2Vec2 at(p.x, p.y);
        const float angle = AngleOf(t);
        if (!r) {
            auto rec = std::make_unique<BodyRecord>();
            b2BodyDef def;
            def.type = b2_staticBody;
            if (w.rigidbody) {
                def.type = w.rigidbody->bodyType == Rigidbody2D::BodyType::Dynamic     ? b2_dynamicBody
                           : w.rigidbody->bodyType == Rigidbody2D::BodyType::Kinematic ? b2_kinematicBody
                                                                                       : b2_staticBody;
                def.gravityScale = w.rigidbody->gravityScale;
                def.fixedRotation = w.rigidbody->fixedRotation;
                def.linearVelocity = b2Vec2(w.rigidbody->velocity_.x, w.rigidbody->velocity_.y);
            }
            def.position = at;
            def.angle = angle;
            rec->body = impl_->world.CreateBody(&def);
            const Vec3 s = t.lossyScale();
            for (Collider2D* c : w.colliders) {
                b2FixtureDef fd;
                b2PolygonShape box;
                b2CircleShape circle;
                // The offset is scaled but not rotated, because fixture coordinates are relative
                // to the body, which carries the angle.
                const b2Vec2 centre(c->offset.x * s.x, c->offset.y * s.y);
                if (auto* bc = dynamic_cast<BoxCollider2D*>(c)) {
                    // SetAsBox takes half extents: size 1 at scale 2 gives 1. The lower bound
                    // keeps a zero size or scale from making a degenerate polygon.
                    box.SetAsBox(std::max(0.005f, std::fabs(bc->size.x * s.x) / 2),
                                 std::max(0.005f, std::fabs(bc->size.y * s.y) / 2), centre, 0);
                    fd.shape = &box;
                } else if (auto* cc = dynamic_cast<CircleCollider2D*>(c)) {
                    circle.m_radius = std::max(0.005f, cc->radius * std::max(std::fabs(s.x), std::fabs(s.y)));
                    circle.m_p = centre;
                    fd.shape = &circle;
                } else {
                    continue;
                }
                fd.isSensor = c->isTrigger;
                fd.density = 1;
                fd.userData.pointer = reinterpret_cast<std::uintptr_t>(c);
                // CreateFixture copies the shape, so the local box and circle may go out of scope.
                rec->body->CreateFixture(&fd);
            }
            // This must follow the fixtures, since adding one recomputes the mass from its
            // density. The inertia is scaled by the same ratio: if the shapes give mass 2 and the
            // component asks for 6, it triples. Without mass from shapes, a tenth of the mass
            // stands in for it.
            if (w.rigidbody && def.type == b2_dynamicBody) {
                b2MassData md;
                rec->body->GetMassData(&md);
                const float m = w.rigidbody->mass > 0 ? w.rigidbody->mass : 1;
                md.I = md.mass > 0 ? md.I * m / md.mass : m * 0.1f;
                md.mass = m;
                rec->body->SetMassData(&md);
            }
            rec->rigidbody = w.rigidbody;
            rec->colliders = w.colliders;
            rec->lastPosition = at;
            rec->lastAngle = angle;
            bodies_[g] = std::move(rec);
            continue;
        }
        // Moved by code since the last step: the body follows.
        if (std::fabs(at.x - r->lastPosition.x) > kMoveEpsilon || std::fabs(at.y - r->lastPosition.y) > kMoveEpsilon ||
            Turned(angle, r->lastAngle)) {
            r->body->SetTransform(at, angle);
            // Step does not update the record of a static body, so without this the same move
            // would be applied again at each step.
            r->lastPosition = at;
            r->lastAngle = angle;
        }
        if (r->rigidbody) r->body->SetGravityScale(r->rigidbody->gravityScale);
        // A body switched between moved-by-code and moved-by-forces takes its new kind.
        if (r->rigidbody) {
            const b2BodyType type = r->rigidbody->bodyType == Rigidbody2D::BodyType::Dynamic     ? b2_dynamicBody
                                    : r->rigidbody->bodyType == Rigidbody2D::BodyType::Kinematic ? b2_kinematicBody
                                                                                                 : b2_staticBody;
            if (r->body->GetType() != type) {
                // SetType recomputes the mass from the fixtures, so the component's own mass has
                // to be put back for a dynamic body.
                r->body->SetType(type);
                if (type == b2_dynamicBody) {
                    b2MassData md;
                    r->body->GetMassData(&md);
                    const float m = r->rigidbody->mass > 0 ? r->rigidbody->mass : 1;
                    md.I = md.mass > 0 ? md.I * m / md.mass : m * 0.1f;
                    md.mass = m;
                    r->body->SetMassData(&md);
                }
                // The new kind starts with velocity_, the value last set by code or saved from an
                // earlier body, not with the speed gained under the old kind.
                r->body->SetLinearVelocity(b2Vec2(r->rigidbody->velocity_.x, r->rigidbody->velocity_.y));
            }
        }
    }
}

void PhysicsWorld2D::Dispatch() {
    // The queue is emptied before callbacks run, so anything recorded meanwhile waits for the next
    // Dispatch and cannot disturb this loop.
    auto events = std::move(impl_->events);
    impl_->events.clear();
    for (const auto& ev : events) {
        // Each contact is delivered twice with the roles swapped, so both objects see the other
        // one as the partner.
        for (int side = 0; side < 2; ++side) {
            Collider2D* self = side == 0 ? ev.a : ev.b;
            Collider2D* other = side == 0 ? ev.b : ev.a;
            GameObject& g = self->gameObject();
            // The list is copied because a callback may add components to the object and
            // invalidate a direct iteration.
            std::vector<Component*> parts;
            for (auto& c : g.components()) parts.push_back(c.get());
            for (Component* c : parts) {
                if (c->destroyed() || !c->enabled()) continue;
                if (ev.trigger) {
                    if (ev.begin) c->OnTriggerEnter2D(*other);
                    else c->OnTriggerExit2D(*other);
                } else {
                    Collision2D col{&other->gameObject(), other, self};
                    if (ev.begin) c->OnCollisionEnter2D(col);
                    else c->OnCollisionExit2D(col);
                }
            }
        }
    }
}

void PhysicsWorld2D::Step(double dt) {
    Sync();
    impl_->world.Step(float(dt), 8, 3);
    for (auto& [g, r] : bodies_) {
        const b2Vec2 p = r->body->GetPosition();
        const float angle = r->body->GetAngle();
        // The simulation does not move static bodies, so their transforms are left alone.
        if (r->body->GetType() == b2_staticBody) continue;
        if (std::fabs(p.x - r->lastPosition.x) > kMoveEpsilon || std::fabs(p.y - r->lastPosition.y) > kMoveEpsilon ||
            Turned(angle, r->lastAngle)) {
            Transform& t = const_cast<GameObject*>(g)->transform();
            const Vec3 old = t.position();
            // Box2D knows only x and y, so the object's depth is kept.
            t.SetPosition({p.x, p.y, old.z});
            if (!(r->rigidbody && r->rigidbody->fixedRotation)) {
                Vec3 e = t.eulerAngles();
                t.SetEulerAngles({e.x, e.y, angle * 180.0f / kPi});
            }
        }
        // Recording the written pose stops the next Sync from mistaking the simulation's own
        // movement for a move by code.
        r->lastPosition = p;
        r->lastAngle = angle;
    }
    // Contacts go out last, so callbacks see the new transforms of all bodies and the world is no
    // longer locked.
    Dispatch();
}

}  // namespace engine
