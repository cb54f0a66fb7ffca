/*
 * Makes each eye's colour overlay copy the eye's local position, rotation and scale in LateUpdate,
 * and shows it only while the eye displays its open sprite.
 */
#include "dressup/EyeColourFollower.hpp"

#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"

namespace {
void Follow(engine::Transform* eye, engine::Transform* side, const std::string& open) {
    if (!eye || !side) return;
    side->SetLocalPosition(eye->localPosition() + engine::Vec3{0, 0, -0.01f});
    side->SetLocalRotation(eye->localRotation());
    side->SetLocalScale(eye->localScale());
    auto* s = eye->gameObject().GetComponent<engine::SpriteRenderer>();
    // A missing renderer, another sprite or an inactive eye each hide the colour, so it never
    // floats over a closed eye.
    const bool shown = s && s->sprite == open && eye->gameObject().activeInHierarchy();
    for (int i = 0; i < side->childCount(); ++i)
        if (auto* r = side->GetChild(i)->gameObject().GetComponent<engine::SpriteRenderer>()) r->SetEnabled(shown);
}
}  // namespace

void EyeColourFollower::LateUpdate() {
    if (transform().childCount() < 2) return;
    Follow(eyeL, transform().GetChild(0), openSprite);
    Follow(eyeR, transform().GetChild(1), openSprite);
}
