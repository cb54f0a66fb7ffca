/*
 * Leads the player from the dialog to the coin shop: the click is logged, the navigator called by
 * name, then the dialog closes.
 */
#include "ui/NotEnoughCoinsDialog.hpp"

#include "engine/Transform.hpp"
#include "services/CallByName.hpp"

NotEnoughCoinsDialog::NotEnoughCoinsDialog() { Expose("GoToShop", &NotEnoughCoinsDialog::GoToShop); }

void NotEnoughCoinsDialog::GoToShop() {
    LogEvent("shop_not_enough_coins_click");
    CallOn(ControlFlow, "FullScreenCoinsShop");
    Close();
}
