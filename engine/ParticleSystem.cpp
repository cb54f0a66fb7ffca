/*
 * Simulates one emitter's particles: each InternalUpdate ages and moves the living ones, tests
 * them against colliders, erases the expired and then emits new ones. Because emission comes last,
 * a new particle is first moved on the following update. Play restarts the emission clock but
 * keeps living particles, and Stop ends only the automatic emission, so Emit can be called
 * directly at any time. Collide runs other components' callbacks in the middle of the particle
 * loop.
 */
#include "engine/ParticleSystem.hpp"

#include <cmath>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"

namespace engine {

ParticleSystem::ParticleSystem() { WantInternalUpdate(); }

void ParticleSystem::Awake() {
    rng_ ^= std::uint32_t(id() * 2654435761u);
    if (playOnAwake) Play();
}

float ParticleSystem::Random01() {
    // xorshift: the same scene gives the same particles on every run.
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    // The low 24 bits fit a float exactly, so the result stays below 1: the largest value is
    // 16777215 / 16777216.
    return float(rng_ & 0xffffff) / float(0x1000000);
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
    emitDebt_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }
void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    Vec3 origin = transform().position();
    Quat rot = transform().rotation();
    // The cap is tested for each particle, so whatever exceeds maxParticles is dropped rather than
    // emitted later.
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float angle = (Random01() * 2 - 1) * spreadDegrees * kDeg2Rad;
        Vec3 dir{std::sin(angle), std::cos(angle), 0};
        Particle p;
        p.position = origin;
        // The factor runs from 0.75 to 1.25, so a startSpeed of 2 gives speeds between 1.5 and
        // 2.5.
        p.velocity = rot * dir * startSpeed * (0.75f + 0.5f * Random01());
        p.lifetime = startLifetime * (0.8f + 0.4f * Random01());
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

bool ParticleSystem::Collide(Particle& p, Vec3 from, const std::vector<Collider*>& colliders) {
    Collider* nearest = nullptr;
    float best = 0;
    for (Collider* c : colliders) {
        // An earlier particle's receiver may have switched this one off.
        if (!c->isActiveAndEnabled()) continue;
        Vec3 a = from, b = p.position;
        // a and b are fresh copies for each collider, so moving them to this collider's depth does
        // not affect the next test.
        if (collideInPlane) a.z = b.z = c->transform().position().z;
        const Vec3 step = b - a;
        const float length = step.Length();
        float d = 0;
        if (length < 1e-6f) {
            // A particle at rest still touches what it sits in.
            if (!c->Intersect(Ray{a, {0, 0, 1}}, d) || d > 1e-4f) continue;
        } else if (!c->Intersect(Ray{a, step * (1 / length)}, d) || d > length) {
            continue;
        }
        if (!nearest || d < best) {
            nearest = c;
            best = d;
        }
    }
    if (!nearest) return false;
    // The receiver may destroy itself (or this emitter's object) in its callback.
    GameObject& hit = nearest->gameObject();
    std::vector<Component*> receivers;
    for (const auto& comp : hit.components())
        if (!comp->destroyed()) receivers.push_back(comp.get());
    for (Component* comp : receivers)
        if (!comp->destroyed() && comp->isActiveAndEnabled()) comp->OnParticleCollision(gameObject());
    return true;
}

void ParticleSystem::InternalUpdate(double dtd) {
    float dt = float(dtd);
    // The colliders this emitter can hit, gathered once a frame.
    std::vector<Collider*> colliders;
    if (collision && !particles_.empty())
        if (Engine* e = Engine::CurrentOrNull())
            for (Collider* c : e->FindObjectsOfType<Collider>())
                if (c->isActiveAndEnabled() && &c->gameObject() != &gameObject() &&
                    (collidesWith & (1u << unsigned(c->gameObject().layer() & 31))))
                    colliders.push_back(c);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        const Vec3 from = p.position;
        p.position += p.velocity * dt;
        // Setting the age to the lifetime makes the alpha below zero and lets erase_if remove the
        // particle in this same update.
        if (!colliders.empty() && Collide(p, from, colliders)) p.age = p.lifetime;
        p.color.a = startColor.a * std::max(0.0f, 1 - p.age / std::max(1e-4f, p.lifetime));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    if (!loop && elapsed_ >= duration) return;
    emitDebt_ += emissionRate * dt;
    // Only whole particles are emitted and the fraction is carried over: at rate 10 and dt 0.016
    // the debt grows by 0.16, reaches 1.12 after seven updates, emits one and keeps 0.12.
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n);
}

}  // namespace engine
