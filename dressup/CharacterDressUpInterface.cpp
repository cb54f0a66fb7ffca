/*
 * Turns button presses on the wardrobe screen into calls on the DressCharacter model, then
 * refreshes the name, select button and badges from it. A page handler puts the chosen items back
 * on the pet, swaps the costume and piece groups, shows one item and marks its button. The order
 * matters, because showing an item also moves the model's current category, which the colour
 * handling then goes by.
 */
#include "dressup/CharacterDressUpInterface.hpp"

#include "dressup/DressCharacter.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "ui/ControlFlow.hpp"

CharacterDressUpInterface::CharacterDressUpInterface() {
    Expose("ColorStuff", &CharacterDressUpInterface::ColorStuff);
}

Catalogue* CharacterDressUpInterface::logic() const { return logicScript; }

void CharacterDressUpInterface::OnEnable() {
    // Three categories are the least that leave a single piece at index 1, since index 0 holds the
    // costumes and the last one the eye colour.
    if (!logicScript || logicScript->catArray.size() < 3) return;
    CheckNewElements();
    const int costume = engine::PlayerPrefs::GetInt("costumeSelected", 0);
    ActivateArrows();
    if (costume == 1) {
        MarkCostumesButton();
    } else {
        logicScript->ViewElement(1, logicScript->getCurrentElementIndex(1));
        MarkNonCostumesButton(1);
    }
}

// Reads the model's current item, so a page handler calls it last, after its final view.
void CharacterDressUpInterface::Finish() {
    SetElementText(logicScript->GetCurrentElementName());
    SetAppropriateSelectButton();
    CheckNewElements();
}

void CharacterDressUpInterface::ClickOnCostumesButton(NextOrPrev dir) {
    DressCharacter* w = logicScript;
    if (!w) return;
    // Taken before ResetCategory and the view calls, which move the current category.
    const int from = w->getCurrentCategoryIndex();
    ActivateArrows();
    w->ResetElements();
    const bool coming = from != DressCharacter::kCostumes;
    // Drops a preview on the page being left by showing its stored choice again.
    if (coming) w->ResetCategory(from);
    w->ActivateCostumes();
    w->DeactivateAllButCostumes();
    DeactivateColoringButtons();
    if (coming) {
        if (!w->getUnseenElements(0).empty()) w->ViewNextUnseenElement(0);
        else w->ViewElement(0, w->getActiveElementIndex(0));
    } else if (dir == NextOrPrev::previous) {
        w->ViewPrevElement(0);
        // Stepping back from item 1 lands on item 0, which means no costume, so a second step
        // moves past it.
        if (w->getCurrentElementIndex(0) == 0) w->ViewPrevElement(0);
    } else {
        if (!w->getUnseenElements(0).empty()) w->ViewNextUnseenElement(0);
        else w->ViewNextElement(0);
    }
    // Arriving can also land on item 0: choosing a single piece stores 0 as the costume, and that
    // is then the active item.
    if ((coming || dir == NextOrPrev::next) && w->getCurrentElementIndex(0) == 0) w->ViewNextElement(0);
    ButtonSetActive(0);
    Finish();
}

void CharacterDressUpInterface::ClickOnNonCostumesButton(int c, NextOrPrev dir) {
    DressCharacter* w = logicScript;
    if (!w || c < 1 || c >= int(w->catArray.size())) return;
    const int from = w->getCurrentCategoryIndex();
    ActivateArrows();
    w->ResetElements();
    if (c == from) {
        w->ActivateAllButCostumes();
        w->DeactivateCostumes();
        if (dir == NextOrPrev::previous) w->ViewPrevElement(c);
        else if (!w->getUnseenElements(c).empty()) w->ViewNextUnseenElement(c);
        else w->ViewNextElement(c);
    } else {
        w->ResetCategory(from);
        w->ActivateAllButCostumes();
        w->DeactivateCostumes();
        // An unseen item goes first, so a page with new items opens on one of them rather than on
        // its current item.
        if (!w->getUnseenElements(c).empty()) w->ViewNextUnseenElement(c);
        else {
            // While a costume is worn the pieces were never shown: their chosen item stands in.
            int current = w->getCurrentElementIndex(c);
            if (current == Catalogue::kNone) current = w->getActiveElementIndex(c);
            w->ViewElement(c, current);
        }
    }
    ActivateColoringButtonsForCurrentElement(c);
    ButtonSetActive(c);
    Finish();
}

void CharacterDressUpInterface::ClickOnEyeColorButton() {
    DressCharacter* w = logicScript;
    if (!w) return;
    const int eye = w->EyeCategory();
    // The eye colour has a single item, so there is nothing to step through; the other pages bring
    // the arrows back.
    DeActivateArrows();
    w->ResetElements();
    w->ResetCategory(w->getCurrentCategoryIndex());
    w->ViewNextNewElement(eye);
    ActivateColoringButtonsForCurrentElement(eye);
    ButtonSetActive(kEyeButton);
    Finish();
}

void CharacterDressUpInterface::ActivateColoringButtonsForCurrentElement(int c) {
    DressCharacter* w = logicScript;
    if (!w) return;
    int item = w->getCurrentElementIndex(c);
    // The eye colour's one item is shown even before it was ever current.
    if (item == Catalogue::kNone && c == w->EyeCategory()) item = 0;
    // Must come before the length check, which counts the colours of whichever category was viewed
    // last.
    w->ViewElement(c, item);
    if (w->getColorPaletteLengthForCurrentElement(item) < 2) {
        DeactivateColoringButtons();
        return;
    }
    OpenWheel(w->getColorsForElement(c, item), w->getCurrentColorIndex(c, item));
}

// The index picks a whole colour combination of the item on show, and ColorElement ignores one
// that is out of range.
void CharacterDressUpInterface::ColorStuff(int colorIndex) {
    DressCharacter* w = logicScript;
    if (!w) return;
    const int c = w->getCurrentCategoryIndex();
    w->ColorElement(c, w->getCurrentElementIndex(c), colorIndex);
}

void CharacterDressUpInterface::MarkCostumesButton() {
    DressCharacter* w = logicScript;
    w->ActivateCostumes();
    w->DeactivateAllButCostumes();
    DeactivateColoringButtons();
    ButtonSetActive(0);
    SetElementText(w->GetCurrentElementName());
    SetAppropriateSelectButton();
}

void CharacterDressUpInterface::MarkNonCostumesButton(int c) {
    DressCharacter* w = logicScript;
    w->ActivateAllButCostumes();
    w->DeactivateCostumes();
    ActivateColoringButtonsForCurrentElement(c);
    ButtonSetActive(c);
    SetElementText(w->GetCurrentElementName());
    SetAppropriateSelectButton();
}

void CharacterDressUpInterface::ActivateArrows() {
    if (btnLeft) btnLeft->SetActive(true);
    if (btnRight) btnRight->SetActive(true);
}

void CharacterDressUpInterface::DeActivateArrows() {
    if (btnLeft) btnLeft->SetActive(false);
    if (btnRight) btnRight->SetActive(false);
}

void CharacterDressUpInterface::Leave() {
    if (controlFlow) controlFlow->UpaliPrethodnuSobu();
}

void CharacterDressUpInterface::Pressed(engine::GameObject* g) {
    const int i = ButtonIndex(g);
    if (i == 0) ClickOnCostumesButton(NextOrPrev::next);
    else if (i >= 1 && i <= 5) ClickOnNonCostumesButton(i, NextOrPrev::next);
    else if (i == kEyeButton) ClickOnEyeColorButton();
    // Category buttons end here; only a button outside the list can be an arrow.
    if (i >= 0) return;
    if (g != btnLeft && g != btnRight) return;
    const NextOrPrev dir = g == btnLeft ? NextOrPrev::previous : NextOrPrev::next;
    // An arrow acts as another click on the open page, with a direction: btnLeft on page 3 calls
    // ClickOnNonCostumesButton(3, previous). Page 6, the eye colour, matches neither branch.
    if (activeButtonIndex == 0) ClickOnCostumesButton(dir);
    else if (activeButtonIndex >= 1 && activeButtonIndex <= 5) ClickOnNonCostumesButton(activeButtonIndex, dir);
}
