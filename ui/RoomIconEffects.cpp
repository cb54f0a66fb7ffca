/*
 * Mirrors the state of two animators onto plain objects once per frame: the labels first, then the
 * ring. The ring's size and opacity are computed from the wave state's time alone, so no timer is
 * kept here.
 */
#include "ui/RoomIconEffects.hpp"

#include <cmath>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"

namespace {
// Wraps the time into one pulse and scales it to 0..1. Both 0.35 s and 1.05 s give 0.5, hence a
// scale of 1.125 and an opacity factor of 0.5; negative times count as 0.
float Phase(float seconds) {
    const float t = std::fmod(std::max(0.0f, seconds), RoomIconEffects::kPulseSeconds);
    return t / RoomIconEffects::kPulseSeconds;
}
}  // namespace

float RoomIconEffects::PulseScale(float seconds) { return kSmallest + (kLargest - kSmallest) * Phase(seconds); }
float RoomIconEffects::PulseAlpha(float seconds) { return 1.0f - Phase(seconds); }

void RoomIconEffects::Start() {
    // Must be read before the first LateUpdate, which overwrites the ring's alpha. Later frames
    // multiply this value, not their own last result.
    if (ring) ringAlpha_ = ring->color.a;
    LateUpdate();
}

void RoomIconEffects::LateUpdate() {
    if (icon && labels) {
        const bool show = icon->GetInteger("param") == 1;
        if (labels->activeSelf() != show) labels->SetActive(show);
    }
    if (!wave || !ring) return;
    const bool rising = wave->currentState() == kWaveState && wave->GetBool("Growth");
    if (ring->gameObject().activeSelf() != rising) ring->gameObject().SetActive(rising);
    if (!rising) return;
    const float s = PulseScale(wave->stateTime());
    ring->transform().SetLocalScale({s, s, 1});
    ring->color.a = ringAlpha_ * PulseAlpha(wave->stateTime());
}
