/*
 * Turns pointer events into press, release and click callbacks. A press counts only over this
 * object while it is usable; `held_` then carries it to the release, wherever the pointer is by
 * then.
 */
#include "services/GateButton.hpp"

#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "services/TapPicker.hpp"

void GateButton::SetInteractable(bool on) {
    interactable = on;
    const float alpha = on ? 1.0f : 0.45f;
    if (auto* s = gameObject().GetComponent<engine::SpriteRenderer>()) s->color.a = alpha;
    for (auto* t : gameObject().GetComponentsInChildren<engine::TextMesh>(true)) t->color.a = alpha;
}

void GateButton::Update() {
    if (engine::Input::GetMouseButtonDown(0) && interactable && ui::ObjectUnderPointer() == &gameObject()) {
        held_ = true;
        if (onPress) onPress();
    }
    if (engine::Input::GetMouseButtonUp(0) && held_) {
        held_ = false;
        // Read before onRelease runs, since that callback may move or hide what lies under the
        // pointer.
        const bool over = ui::ObjectUnderPointer() == &gameObject();
        if (onRelease) onRelease();
        if (over && interactable && onClick) onClick();
    }
}

void GateButton::OnDisable() {
    // Hiding a held button still pairs its onPress with an onRelease, but no click follows.
    if (!held_) return;
    held_ = false;
    if (onRelease) onRelease();
}
