/*
 * Spends one energy potion to wake the pet, or sends the player to the potions shop when none is
 * left. The stored array is the real count; the member array is a working copy, refreshed on
 * showing and again on each click. A successful click saves the new count, then messages the
 * energy controller, then closes.
 */
#include "ui/TooTiredDialog.hpp"

#include <string>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "services/CallByName.hpp"
#include "ui/Localization.hpp"

namespace {
constexpr int kEnergy = int(ConstSet::Potions::SkipSleep);
}

TooTiredDialog::TooTiredDialog() { Expose("PotionClicked", &TooTiredDialog::PotionClicked); }

void TooTiredDialog::ReadPotions() {
    const std::vector<int> stored = PrefsArrays::GetIntArray(kPotionsKey, 0, 4);
    // Slots missing from a shorter stored array must read 0, not their previous value.
    kolicinaNamirnicaPotions.fill(0);
    for (std::size_t i = 0; i < kolicinaNamirnicaPotions.size() && i < stored.size(); ++i)
        kolicinaNamirnicaPotions[i] = stored[i];
}

void TooTiredDialog::ShowCount() {
    if (energyPotionsAmount) Localization::ShowOn(*energyPotionsAmount, std::to_string(kolicinaNamirnicaPotions[kEnergy]));
}

void TooTiredDialog::OnEnable() {
    ReadPotions();
    ShowCount();
}

void TooTiredDialog::PotionClicked() {
    // The count may have changed in the shop since the dialog was shown.
    ReadPotions();
    if (kolicinaNamirnicaPotions[kEnergy] <= 0) {
        CallOn(ControlFlow, "FullScreenFoodShop");
        Close();
        return;
    }
    kolicinaNamirnicaPotions[kEnergy] -= 1;
    ShowCount();
    // Keep the other slots as stored, however many there are.
    std::vector<int> stored = PrefsArrays::GetIntArray(kPotionsKey, 0, 4);
    // The energy slot must exist before it is written; a longer array keeps its extra entries.
    if (stored.size() < 4) stored.resize(4, 0);
    stored[kEnergy] = kolicinaNamirnicaPotions[kEnergy];
    // Saved before the messages go out, so whatever they trigger reads the reduced count.
    PrefsArrays::SetIntArray(kPotionsKey, stored);
    CallOn(EnergyControllerTrans, "PopioPotionEnergijaSpavanje");
    if (ConstSet::tooTiredDialogFromMiniGames) CallOn(MinigamesFullScreen, "DrinkedEnergyPotion");
    Close();
}
