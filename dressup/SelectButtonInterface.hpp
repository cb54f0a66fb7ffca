#pragma once
// The select button of the catalogue screens: one child per look, at the position of
// its state's number (0 selected, 1 locked, 2 select, 4 buy). The locked look holds
// its level text and shadow at its children 2 and 3, the buy look its price and
// shadow at its children 4 and 5.
#include "dressup/CatalogueTypes.hpp"
#include "engine/Component.hpp"

class SelectButtonInterface : public engine::Component {
public:
    void Activate(SelectButtonType type);
    void SetUnlockAtLevelText(int lvl);
    void SetBuyPriceText(int price);
    // The look shown, or -1.
    int shown() const;
};
