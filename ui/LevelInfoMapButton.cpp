/*
 * Shows one of a level button's looks by switching children on and off, and writes the level into
 * its two texts. No field stores the look: Shown works it out from the children that are active.
 */
#include "ui/LevelInfoMapButton.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "ui/Localization.hpp"

namespace {
constexpr int kPassed = 1, kCurrent = 4, kLocked = 6;

engine::GameObject* LookChild(const engine::Transform& button, int index) {
    // A missing child gives null, which Show skips and Shown takes as off.
    if (button.childCount() < 1) return nullptr;
    const engine::Transform* looks = button.GetChild(0);
    return index < looks->childCount() ? &looks->GetChild(index)->gameObject() : nullptr;
}
}  // namespace

void LevelInfoMapButton::Show(Look look) {
    // LockedTapped gives -1, which matches no child, so all three are hidden.
    const int shown = look == Look::Passed ? kPassed : look == Look::Current ? kCurrent : look == Look::Locked ? kLocked : -1;
    for (int i : {kPassed, kCurrent, kLocked})
        if (engine::GameObject* g = LookChild(transform(), i)) g->SetActive(i == shown);
}

LevelInfoMapButton::Look LevelInfoMapButton::Shown() const {
    auto on = [this](int i) {
        engine::GameObject* g = LookChild(transform(), i);
        return g && g->activeSelf();
    };
    if (on(kPassed)) return Look::Passed;
    if (on(kCurrent)) return Look::Current;
    if (on(kLocked)) return Look::Locked;
    // Also the answer for a button that has no look children.
    return Look::LockedTapped;
}

void LevelInfoMapButton::SetNumber(int level) {
    // The number is the third child, so fewer than three means there is nothing to write.
    if (transform().childCount() < 3) return;
    const engine::Transform* number = transform().GetChild(2);
    for (int i = 0; i < 2 && i < number->childCount(); ++i)
        if (auto* t = number->GetChild(i)->gameObject().GetComponent<engine::TextMesh>())
            Localization::ShowOn(*t, std::to_string(level));
}
