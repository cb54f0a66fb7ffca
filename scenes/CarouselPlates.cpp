/*
 * Moves four plates towards the places the carousel's state gives them, by a limited step per
 * frame, and puts them there at once when the component is enabled.
 */
#include "scenes/CarouselPlates.hpp"

#include "engine/Engine.hpp"
#include "rooms/KontrolaHraneNova.hpp"

void CarouselPlates::OnEnable() { Move(1e9f); }

void CarouselPlates::Update() { Move(kSpeed * engine::Time::deltaTime()); }

void CarouselPlates::Move(float maxStep) {
    if (!carousel) return;
    for (int position = 0; position < 4; ++position) {
        engine::Transform* plate = plates[std::size_t(KontrolaHraneNova::PlateAt(carousel->stanjeTanjira, position))];
        if (!plate) continue;
        const engine::Vec3 target = places[std::size_t(position)];
        engine::Vec3 p = plate->localPosition();
        const engine::Vec3 d = target - p;
        // A plate already in place has length 0 and passes the first test even with a zero step,
        // so the division below never divides by zero.
        const float len = d.Length();
        // The plate that goes out of view or comes into it jumps behind the others.
        if (len <= maxStep || position == KontrolaHraneNova::Hidden || len > 3.5f) p = target;
        else p = p + d * (maxStep / len);
        plate->SetLocalPosition(p);
    }
}
