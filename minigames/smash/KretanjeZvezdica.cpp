/*
 * Moves a star toward its target at constant speed until its lifetime runs out.
 */
#include "minigames/smash/KretanjeZvezdica.hpp"

#include <cmath>

#include "engine/Engine.hpp"

void KretanjeZvezdica::Start() { engine().Destroy(&gameObject(), kLifetime); }

void KretanjeZvezdica::Update() {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 d = target - p;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = speed * float(engine().time().deltaTime);
    // A step that would overshoot lands on the target; this also avoids dividing by a zero
    // distance.
    if (dist <= step || dist <= 0) transform().SetPosition(target);
    else transform().SetPosition(p + d * (step / dist));
}
