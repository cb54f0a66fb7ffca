#pragma once
// The four room screens: one category at a time, a category button always steps
// on (on the category shown it is the right arrow; on another it shows that
// category's first new item, or the item after its current one), the colour wheel
// for the rugs of the living room and the bathroom.
#include "dressup/CatalogueScreen.hpp"

class RoomCatalogue;

class RoomDecorInterface : public CatalogueScreen {
public:
    RoomCatalogue* logicScript = nullptr;
    Catalogue* logic() const override;

    void ClickOnButton(int buttonIndex, NextOrPrev dir);
    // The wheel for the rug category's shown item (living room, bathroom).
    void ActivateColoringButtons(int categoryIndex, NextOrPrev dir);
    void ColorStuff(int colorIndex);
    void OnEnable() override;

protected:
    void Pressed(engine::GameObject* button) override;
    bool Recolours() const;
};
