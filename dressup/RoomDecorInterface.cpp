/*
 * Runs a room's decoration screen on top of its RoomCatalogue. A press goes through Pressed to
 * ClickOnButton, which ends previews in other categories, steps the chosen one and refreshes the
 * texts; after that the colour wheel opens for the rugs or closes. The wheel's answer comes back
 * through ColorStuff.
 */
#include "dressup/RoomDecorInterface.hpp"

#include "dressup/RoomCatalogue.hpp"
#include "engine/GameObject.hpp"

Catalogue* RoomDecorInterface::logic() const { return logicScript; }

bool RoomDecorInterface::Recolours() const { return logicScript && logicScript->Recolours() && coloringScript; }

void RoomDecorInterface::OnEnable() {
    if (!logicScript || logicScript->catArray.empty()) return;
    CheckNewElements();
    logicScript->ViewElement(0, logicScript->getActiveElementIndex(0));
    ButtonSetActive(0);
    if (Recolours()) DeactivateColoringButtons();
    SetElementText(logicScript->GetCurrentElementName());
    SetAppropriateSelectButton();
}

void RoomDecorInterface::ClickOnButton(int b, NextOrPrev dir) {
    if (!logicScript || b < 0 || std::size_t(b) >= logicScript->catArray.size()) return;
    // Displaying an item makes its category the current one, so the others are reset before b is
    // stepped; the other way round, the last category reset would end up current.
    logicScript->ResetOtherElements(b);
    ButtonSetActive(b);
    if (dir == NextOrPrev::previous) logicScript->ViewPrevElement(b);
    else if (!logicScript->getUnseenElements(b).empty()) logicScript->ViewNextUnseenElement(b);
    else logicScript->ViewNextElement(b);
    SetElementText(logicScript->GetCurrentElementName());
    CheckNewElements();
    SetAppropriateSelectButton();
}

void RoomDecorInterface::ActivateColoringButtons(int c, NextOrPrev) {
    if (!Recolours()) return;
    const int item = logicScript->getCurrentElementIndex(c);
    const auto colours = logicScript->getColorsForElement(c, item);
    if (colours.size() < 2) {
        DeactivateColoringButtons();
        return;
    }
    OpenWheel(colours, logicScript->getCurrentColorIndex(c, item));
}

void RoomDecorInterface::ColorStuff(int colorIndex) {
    if (!logicScript) return;
    const int c = logicScript->getCurrentCategoryIndex();
    // The wheel passes only a colour, so the category and item are the current ones; ColorElement
    // checks the range.
    logicScript->ColorElement(c, logicScript->getCurrentElementIndex(c), colorIndex);
}

void RoomDecorInterface::Pressed(engine::GameObject* g) {
    const int rug = RoomCatalogue::kRugPosition;
    const int i = ButtonIndex(g);
    if (i >= 0) {
        if (Recolours() && i != rug) DeactivateColoringButtons();
        ClickOnButton(i, NextOrPrev::next);
        // Open the wheel after the step, since it takes its colours from the item now shown.
        if (Recolours() && i == rug) ActivateColoringButtons(rug, NextOrPrev::next);
        return;
    }
    const NextOrPrev dir = g == btnLeft ? NextOrPrev::previous : NextOrPrev::next;
    // Anything that is neither a category button nor an arrow is ignored.
    if (g != btnLeft && g != btnRight) return;
    ClickOnButton(activeButtonIndex, dir);
    if (Recolours()) {
        if (activeButtonIndex == rug) ActivateColoringButtons(rug, dir);
        else DeactivateColoringButtons();
    }
}
