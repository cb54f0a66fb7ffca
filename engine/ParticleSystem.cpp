#include "engine/ParticleSystem.hpp"

#include <cmath>

#include "engine/GameObject.hpp"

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
    for (int i = 0; i < count && int(particles_.size()) < maxParticles; ++i) {
        float angle = (Random01() * 2 - 1) * spreadDegrees * kDeg2Rad;
        Vec3 dir{std::sin(angle), std::cos(angle), 0};
        Particle p;
        p.position = origin;
        p.velocity = rot * dir * startSpeed * (0.75f + 0.5f * Random01());
        p.lifetime = startLifetime * (0.8f + 0.4f * Random01());
        p.size = startSize;
        p.color = startColor;
        particles_.push_back(p);
    }
}

void ParticleSystem::InternalUpdate(double dtd) {
    float dt = float(dtd);
    for (auto& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
        p.color.a = startColor.a * std::max(0.0f, 1 - p.age / std::max(1e-4f, p.lifetime));
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;
    elapsed_ += dt;
    if (!loop && elapsed_ >= duration) return;
    emitDebt_ += emissionRate * dt;
    int n = int(emitDebt_);
    emitDebt_ -= float(n);
    Emit(n);
}

}  // namespace engine
