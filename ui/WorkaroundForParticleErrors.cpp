/*
 * Hides a particle system's renderer until LateUpdate counts at least one live particle; objects
 * without a particle system are left alone.
 */
#include "ui/WorkaroundForParticleErrors.hpp"

#include "engine/GameObject.hpp"
#include "engine/ParticleSystem.hpp"

void WorkaroundForParticleErrors::Awake() {
    if (auto* ps = gameObject().GetComponent<engine::ParticleSystem>()) ps->rendererEnabled = false;
}

void WorkaroundForParticleErrors::LateUpdate() {
    if (auto* ps = gameObject().GetComponent<engine::ParticleSystem>()) ps->rendererEnabled = ps->particleCount() >= 1;
}
