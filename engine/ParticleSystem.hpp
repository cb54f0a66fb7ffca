#pragma once
// A simple particle emitter: particles start at the emitter with a random velocity
// in a cone, fall with gravity and fade over their lifetime. The backend draws them.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {

class Collider;

struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.1f;
    Color color;
};

class ParticleSystem : public Component {
public:
    ParticleSystem();

    std::string sprite;          // art of one particle; empty draws a dot
    Color startColor = Color::White();
    float startLifetime = 1;
    float startSpeed = 2;
    float startSize = 0.15f;
    float spreadDegrees = 30;    // cone around the emitter's up axis
    float gravity = 0;           // world units per second squared, downwards
    float emissionRate = 10;     // particles per second while playing
    int maxParticles = 200;
    bool loop = true;
    float duration = 1;          // seconds of emission when not looping
    bool playOnAwake = true;
    int sortingOrder = 0;
    int sortingLayer = 0;        // drawn before sortingOrder is compared
    bool rendererEnabled = true; // false: simulated but not drawn
    // Collisions: a particle that moves into a collider on a shown object in one of
    // these layers reports OnParticleCollision to that object's components and dies.
    // With collideInPlane the test ignores depth, as for a flat 2D scene.
    bool collision = false;
    unsigned collidesWith = 0xffffffffu;
    bool collideInPlane = true;

    void Play();
    void Stop();   // stops emitting; living particles fade out
    void Clear();  // removes living particles
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && (loop || elapsed_ < duration); }
    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return int(particles_.size()); }

    void Awake() override;

protected:
    void InternalUpdate(double dt) override;

private:
    float Random01();
    bool Collide(Particle& p, Vec3 from, const std::vector<Collider*>& colliders);
    std::vector<Particle> particles_;
    bool playing_ = false;
    float elapsed_ = 0;
    float emitDebt_ = 0;
    std::uint32_t rng_ = 0x9e3779b9u;
};

}  // namespace engine
