/*
 * Moves the object straight toward its target every frame while a timer destroys it, arrived or
 * not.
 */
#include "rooms/KretanjeZvezdica1.hpp"

#include <cmath>

#include "engine/Engine.hpp"

void KretanjeZvezdica1::OnEnable() { StartTask("DestroyLater", DestroyLater()); }

engine::Task KretanjeZvezdica1::DestroyLater() {
    co_await engine::WaitSeconds(kLifetime);
    engine().Destroy(&gameObject());
}

void KretanjeZvezdica1::Update() {
    const engine::Vec3 p = transform().position();
    const engine::Vec3 d = target - p;
    const float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    const float step = speed * engine::Time::deltaTime();
    // Landing exactly avoids overshoot: at speed 6 a 0.02 s frame covers 0.12, so 0.1 left snaps.
    if (dist <= step || dist == 0) transform().SetPosition(target);
    else transform().SetPosition(p + d * (step / dist));
}
