/*
 * Sells potions for coins and keeps the shelf's counts and prices on display. Update picks a
 * tapped object, KlikNa2DObjekat matches it by name, and the tap leads to leaving, the coins tab
 * or KupiHranu. A purchase stores the potion, charges the wallet, then drops a copy and rewrites
 * the texts. The stored array is the real stock; kolicinaNamirnicaPotions is a display copy,
 * refilled on each show and after each purchase. Leaving, the coins tab and a refused payment are
 * virtual, so a derived screen can send them elsewhere.
 */
#include "ui/FoodShopNewInterface.hpp"

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "ui/AddedFood.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/Localization.hpp"

namespace {
void Sound(int i) {
    if (SoundController::sc) SoundController::sc->PlaySound(i);
}
}  // namespace

FoodShopNewInterface::FoodShopNewInterface() {
    Expose("KupiHranu", &FoodShopNewInterface::KupiHranu);
    Expose("OpenCoinsTab", &FoodShopNewInterface::OpenCoinsTab);
    Expose("Exit", &FoodShopNewInterface::Exit);
}

void FoodShopNewInterface::Start() { SetPricesText(); }

void FoodShopNewInterface::SetPricesText() {
    for (int i = 0; i < kSlots; ++i)
        if (ceneProizvoda[std::size_t(i)])
            Localization::ShowOn(*ceneProizvoda[std::size_t(i)], std::to_string(ceneHranePotions[std::size_t(i)]));
}

std::vector<int> FoodShopNewInterface::StoredStock() {
    std::vector<int> stored = PrefsArrays::GetIntArray(kPotionsKey, 0, kSlots);
    // Callers index slots 0 to 3 directly, so a short array is padded with zeros: {5, 1} becomes
    // {5, 1, 0, 0}.
    if (stored.size() < std::size_t(kSlots)) stored.resize(std::size_t(kSlots), 0);
    return stored;
}

void FoodShopNewInterface::OnEnable() {
    Sound(kShownSound);
    const std::vector<int> stored = StoredStock();
    for (int i = 0; i < kSlots; ++i) kolicinaNamirnicaPotions[std::size_t(i)] = stored[std::size_t(i)];
    SetPotionsAmountText();
    SetPricesText();  // in the digits of the language it shows in
}

void FoodShopNewInterface::SetPotionsAmountText() {
    for (int i = 0; i < kSlots; ++i)
        if (potionsAmountText[std::size_t(i)])
            Localization::ShowOn(*potionsAmountText[std::size_t(i)], std::to_string(kolicinaNamirnicaPotions[std::size_t(i)]));
}

void FoodShopNewInterface::Update() {
    // The filter accepts any object; names that KlikNa2DObjekat does not know are ignored without
    // a click sound.
    engine::GameObject* tapped = picker_.Poll([](engine::GameObject*) { return true; }, HudCamera);
    if (tapped) KlikNa2DObjekat(tapped->name());
}

void FoodShopNewInterface::KlikNa2DObjekat(const std::string& name) {
    if (name == "ExitButton") {
        Sound(0);
        Exit();
    } else if (name.find("Hrana") != std::string::npos) {
        Sound(0);
        // Steps over the five letters of "Hrana" to the slot digit: in "Hrana2" it is at index 5
        // and gives slot 2. Only that one character is read, and it must be 0 to 3.
        const std::size_t at = name.find("Hrana") + 5;
        if (at < name.size() && name[at] >= '0' && name[at] < char('0' + kSlots)) KupiHranu(name[at] - '0');
        else engine::Log::Warning("potions tab: no potion slot in '", name, "'");
    } else if (name == "CoinsHolderButton") {
        Sound(0);
        OpenCoinsTab();
    }
}

void FoodShopNewInterface::KupiHranu(int slot) {
    if (slot < 0 || slot >= kSlots) {
        engine::Log::Warning("potions tab: no potion in slot ", slot);
        return;
    }
    const int price = ceneHranePotions[std::size_t(slot)];
    // An early check that leaves the store untouched when the price is plainly out of reach. A
    // missing wallet counts as too few coins.
    if (!ControlCoins || ConstSet::coinsCount < price) {
        NotEnoughCoins();
        return;
    }
    // The wallet flushes the store when it spends: the potion goes in first, so the
    // coins and the potion they bought are stored together or not at all.
    std::vector<int> stored = StoredStock();
    // Kept so that the stock can be put back if the wallet refuses.
    const std::vector<int> before = stored;
    stored[std::size_t(slot)] += 1;
    PrefsArrays::SetIntArray(kPotionsKey, stored);
    if (!ControlCoins->CheckIsEnoughCoins(price)) {
        // Undone before NotEnoughCoins runs, so the screen that opens next does not find an unpaid
        // potion in the stock.
        PrefsArrays::SetIntArray(kPotionsKey, before);
        NotEnoughCoins();
        return;
    }
    if (engine().FindNeeded("Comunication", "LogujFlurryDogadjaj"))
        engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string(kPurchaseLogLines[std::size_t(slot)]));
    // Stopping comes first; the other way round it would cut off the purchase sound.
    if (SoundController::sc) SoundController::sc->StopSounds();
    Sound(kPurchaseSound);
    InstancirajHranu(slot);
    // Potions drunk or given elsewhere since the tab opened are counted too.
    for (int i = 0; i < kSlots; ++i) kolicinaNamirnicaPotions[std::size_t(i)] = stored[std::size_t(i)];
    SetPotionsAmountText();
    SetPricesText();  // in the digits of the language it shows in
}

void FoodShopNewInterface::InstancirajHranu(int slot) {
    // The slot is not range-checked here, so callers must pass 0 to 3, as KupiHranu does after its
    // own check. By now the potion is paid for and stored; a missing piece of the scene only skips
    // the falling copy.
    if (!hraneKojePadaju || !holderZaKupljenuHranu || !hraneZaPozicije[std::size_t(slot)]) return;
    engine::GameObject* copy = hraneKojePadaju(slot);
    if (!copy) return;
    copy->transform().SetPosition(hraneZaPozicije[std::size_t(slot)]->position());
    copy->transform().SetParent(&holderZaKupljenuHranu->transform());
    copy->transform().SetAsFirstSibling();
    prosli = copy;
    if (auto* pile = holderZaKupljenuHranu->GetComponent<AddedFood>()) pile->DodataHrana();
}

void FoodShopNewInterface::NotEnoughCoins() {
    Sound(kNotEnoughCoinsSound);
    // A virtual call, so a derived class that overrides only OpenCoinsTab changes this path as
    // well.
    OpenCoinsTab();
}

void FoodShopNewInterface::OpenCoinsTab() {
    // The tab is static and is recorded even when ShopTransform is null.
    CoinsShopFullScreenInterface::ActiveTab = CoinsShopFullScreenInterface::Coins;
    if (ShopTransform) ShopTransform->ActivateTab(CoinsShopFullScreenInterface::Coins);
}

void FoodShopNewInterface::Exit() {
    CoinsShopFullScreenInterface::ActiveTab = CoinsShopFullScreenInterface::Coins;
    if (ShopTransform) ShopTransform->BackButtonClicked();
}
