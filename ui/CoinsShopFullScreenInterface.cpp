#include "ui/CoinsShopFullScreenInterface.hpp"

#include "core/SoundController.hpp"
#include "engine/GameObject.hpp"
#include "ui/ControlFlow.hpp"

namespace {
void Click() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}
}  // namespace

CoinsShopFullScreenInterface::CoinsShopFullScreenInterface() {
    Expose("ActivateTab", &CoinsShopFullScreenInterface::ActivateTab);
    Expose("ClickedCoinsTab", &CoinsShopFullScreenInterface::ClickedCoinsTab);
    Expose("ClickedPotionsTab", &CoinsShopFullScreenInterface::ClickedPotionsTab);
    Expose("BackButtonClicked", &CoinsShopFullScreenInterface::BackButtonClicked);
}

void CoinsShopFullScreenInterface::OnEnable() { ActivateTab(ActiveTab); }

void CoinsShopFullScreenInterface::Update() {
    engine::GameObject* tapped = picker_.Poll(
        [this](engine::GameObject* g) { return g == CoinsTabButton || g == PotionsTabButton; }, HudCamera);
    if (!tapped) return;
    if (tapped == CoinsTabButton) ClickedCoinsTab();
    else ClickedPotionsTab();
}

void CoinsShopFullScreenInterface::ActivateTab(int t) {
    ActiveTab = (t == Potions || t == Share || t == Follow) ? tabType(t) : Coins;
    engine::GameObject* panels[] = {CoinsTab, PotionsTab, ShareHolder, FollowHolder};
    for (int i = 0; i < 4; ++i)
        if (panels[i]) panels[i]->SetActive(i == int(ActiveTab));
}

void CoinsShopFullScreenInterface::ClickedCoinsTab() {
    Click();
    ActivateTab(Coins);
}

void CoinsShopFullScreenInterface::ClickedPotionsTab() {
    Click();
    ActivateTab(Potions);
}

void CoinsShopFullScreenInterface::BackButtonClicked() {
    if (ShopRewardDialog && ShopRewardDialog->activeSelf()) {
        ShopRewardDialog->SetActive(false);
        return;
    }
    Click();
    if (ActiveTab == Share || ActiveTab == Follow) {
        ActivateTab(Coins);
        return;
    }
    if (controlFlow) controlFlow->ActivateAppropriateRoom();
}
