#pragma once
// Tells the player a purchase needs more coins and offers the way to the shop.
#include "ui/DialogBase.hpp"

class NotEnoughCoinsDialog : public DialogBase {
public:
    NotEnoughCoinsDialog();
    engine::Transform* GoToShopButton = nullptr;
    engine::Transform* ControlFlow = nullptr;

    void GoToShop();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {GoToShopButton}; }
    void ButtonClicked(engine::Transform*) override { GoToShop(); }
};
