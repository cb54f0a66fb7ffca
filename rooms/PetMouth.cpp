/*
 * Stretches the mouth and swaps in the open sprite on top of the current pose, only while the
 * talking animation is selected.
 */
#include "rooms/PetMouth.hpp"

#include <algorithm>

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Transform.hpp"

void PetMouth::LateUpdate() {
    shownOpening = 0;
    if (!animator || !mouth || animator->GetInteger("idAnim") != kTalkingAnim) return;
    const float open = std::clamp(animator->GetFloat("OtvaranjeUsta"), 0.0f, 1.0f);
    if (open <= 0.02f) return;
    shownOpening = open;
    if (auto* sprite = mouth->GetComponent<engine::SpriteRenderer>()) sprite->sprite = kOpenSprite;
    engine::Transform& t = mouth->transform();
    engine::Vec3 s = t.localScale();
    // Multiplies the scale already there, so it relies on a fresh pose each frame; otherwise the
    // factors would pile up. An opening of 0.5 gives 1.1 in width and 1.15 in height.
    s.x *= 1.0f + 0.2f * open;
    s.y *= 0.6f + 1.1f * open;
    t.SetLocalScale(s);
}
