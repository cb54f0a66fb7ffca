/*
 * Switches between the looks of the select button and fills in their level and price texts;
 * setting a text does not show its look.
 */
#include "dressup/SelectButtonInterface.hpp"

#include <algorithm>
#include <string>

#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"
#include "ui/TextIds.hpp"

namespace {
void Write(engine::Transform& look, int child, const std::string& text) {
    // A look may lack a label: a missing child or text mesh is skipped.
    if (child >= look.childCount()) return;
    if (auto* t = look.GetChild(child)->gameObject().GetComponent<engine::TextMesh>()) Localization::ShowOn(*t, text);
}
}  // namespace

// Children past the fifth are left as they are; a state number without a child leaves no look
// shown.
void SelectButtonInterface::Activate(SelectButtonType type) {
    const int n = std::min(transform().childCount(), 5);
    for (int i = 0; i < n; ++i) transform().GetChild(i)->gameObject().SetActive(i == int(type));
}

int SelectButtonInterface::shown() const {
    for (int i = 0; i < std::min(transform().childCount(), 5); ++i)
        if (transform().GetChild(i)->gameObject().activeSelf()) return i;
    return -1;
}

void SelectButtonInterface::SetUnlockAtLevelText(int lvl) {
    if (transform().childCount() < 2) return;
    const std::string text = Localization::GetText2(TextIds::kUnlocksAtLevel) + " " + std::to_string(lvl);
    engine::Transform& look = *transform().GetChild(1);
    Write(look, 2, text);
    Write(look, 3, text);
}

void SelectButtonInterface::SetBuyPriceText(int price) {
    // The buy look is child 4, so it can be reached only with five children present.
    if (transform().childCount() < 5) return;
    engine::Transform& look = *transform().GetChild(4);
    Write(look, 4, std::to_string(price));
    Write(look, 5, std::to_string(price));
}
