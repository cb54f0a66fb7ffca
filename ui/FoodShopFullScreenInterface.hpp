#pragma once
// The older potion shop of full screen 9: the potions tab's shelves, prices, stock and
// falling potions on a screen of its own, which leaves to the room and sends the player
// to the coins shop or the not-enough-coins dialog instead of switching tabs.
#include "ui/FoodShopNewInterface.hpp"

class ControlFlow;

class FoodShopFullScreenInterface : public FoodShopNewInterface {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    // Set when the player went from here to the coins shop or the not-enough-coins dialog.
    static bool shopIzFrizidera;

    ControlFlow* ctrlFlow = nullptr;

    void OnEnable() override;
    void Update() override;

    void OpenCoinsTab() override;
    void Exit() override;

protected:
    void NotEnoughCoins() override;
};
