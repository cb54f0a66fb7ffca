/*
 * Turns the potions tab into a screen of its own. Taps, purchases and texts stay with the base
 * class, while the overrides route leaving, the coins shop and a refused purchase through
 * ctrlFlow, logging a warning when it is null.
 */
#include "ui/FoodShopFullScreenInterface.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"

bool FoodShopFullScreenInterface::shopIzFrizidera = false;

namespace {
void Sound(int i) {
    if (SoundController::sc) SoundController::sc->PlaySound(i);
}
}  // namespace

void FoodShopFullScreenInterface::OnEnable() {
    FoodShopNewInterface::OnEnable();
}

void FoodShopFullScreenInterface::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape) && !ConstSet::dialogActive) {
        Sound(0);
        Exit();
        // Without this return a tap in the same frame would still be handled after the screen was
        // left.
        return;
    }
    FoodShopNewInterface::Update();
}

void FoodShopFullScreenInterface::Exit() {
    if (!ctrlFlow) {
        engine::Log::Warning("food shop: no navigator to go back to the room");
        return;
    }
    ctrlFlow->ActivateAppropriateRoom();
}

void FoodShopFullScreenInterface::OpenCoinsTab() {
    // Raised before the navigator is called, so the screen it opens can already read the flag.
    shopIzFrizidera = true;
    if (Comunication::cs) Comunication::cs->LogujFirebase("shop_other_way_click");
    if (ctrlFlow) ctrlFlow->FullScreenCoinsShop();
    else engine::Log::Warning("food shop: no navigator to open the coins shop");
}

void FoodShopFullScreenInterface::NotEnoughCoins() {
    // The base version is not called, since it would go on to OpenCoinsTab instead of the dialog.
    Sound(kNotEnoughCoinsSound);
    shopIzFrizidera = true;
    if (ctrlFlow) ctrlFlow->DialogNotEnoughCoins();
    else engine::Log::Warning("food shop: no navigator for the not-enough-coins dialog");
}
