#pragma once
// The wardrobe screen: the costumes page (item 0, no costume, is never shown
// there), the single-piece pages, and the eye colour, each with its colour wheel;
// switching to another page shows that page's current item without stepping on.
#include "dressup/CatalogueScreen.hpp"

class DressCharacter;

class CharacterDressUpInterface : public CatalogueScreen {
public:
    static constexpr int kEyeButton = 6;

    CharacterDressUpInterface();
    DressCharacter* logicScript = nullptr;
    Catalogue* logic() const override;

    void ClickOnCostumesButton(NextOrPrev dir);
    void ClickOnNonCostumesButton(int categoryIndex, NextOrPrev dir);
    void ClickOnEyeColorButton();
    void ActivateColoringButtonsForCurrentElement(int categoryIndex);
    void ColorStuff(int colorIndex);
    void MarkCostumesButton();
    void MarkNonCostumesButton(int categoryIndex);
    void ActivateArrows();
    void DeActivateArrows();
    void OnEnable() override;

protected:
    void Leave() override;
    void Pressed(engine::GameObject* button) override;

private:
    void Finish();
};
