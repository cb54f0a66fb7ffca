/*
 * Clamps the state to 0..2 and mirrors it under Kontra, so state 0 picks Pozicije[2].
 */
#include "minigames/jump/PrekidacPlatforma.hpp"

#include <algorithm>
#include <cmath>

float PrekidacPlatforma::Target(int state) const {
    const int s = std::clamp(state, 0, 2);
    return Pozicije[Kontra ? 2 - s : s];
}

float PrekidacPlatforma::Step(float x, int state, float dt) const {
    const float target = Target(state);
    const float reach = kSpeed * std::max(0.0f, dt);
    // Returning the target itself prevents overshoot and jitter.
    if (std::fabs(target - x) <= reach) return target;
    return x + (target > x ? reach : -reach);
}
