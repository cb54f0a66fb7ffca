/*
 * Only direct children with a sprite renderer take part. Fix() starts the fade, Update() carries
 * it and Fixed3() finishes it in one step.
 */
#include "rooms/BrushRoomBodyColor.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Transform.hpp"

BrushRoomBodyColor::BrushRoomBodyColor() {
    Expose("Fix", &BrushRoomBodyColor::Fix);
    Expose("Fixed3", &BrushRoomBodyColor::Fixed3);
}

void BrushRoomBodyColor::Update() {
    if (!boolF) return;
    engine::Transform& t = transform();
    const float k = std::clamp(lerpColorFloat3, 0.0f, 1.0f);
    for (int i = 0; i < t.childCount(); ++i) {
        auto* s = t.GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>();
        if (!s) continue;
        // With k at 0.00045, a green of 0.5 becomes 0.500225 in one frame.
        s->color = engine::Color::Lerp(s->color, engine::Color::White(), k);
        // Only green is tested, and boolfixed keeps the jump to white to a single call.
        if (s->color.g > 0.99f && !boolfixed) {
            boolfixed = true;
            Fixed3();
            return;
        }
    }
}

void BrushRoomBodyColor::Fixed3() {
    engine::Transform& t = transform();
    for (int i = 0; i < t.childCount(); ++i)
        if (auto* s = t.GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>()) s->color = engine::Color::White();
}
