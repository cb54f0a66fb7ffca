#include "ui/CoinsShopFullScreenInterface.hpp"

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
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
    Expose("AdjustList", &CoinsShopFullScreenInterface::AdjustList);
    Expose("VideoChecked", &CoinsShopFullScreenInterface::VideoChecked);
    Expose("ClickedWatchVideoButton", &CoinsShopFullScreenInterface::ClickedWatchVideoButton);
    Expose("ExitShopRewardDialog", &CoinsShopFullScreenInterface::ExitShopRewardDialog);
}

void CoinsShopFullScreenInterface::OnEnable() { SetUp(); }

void CoinsShopFullScreenInterface::SetUp() {
    ActivateTab(ActiveTab);
    if (ShopRewardDialog) ShopRewardDialog->SetActive(false);
    VideoChecked();
    if (engine().Find("Comunication")) {
        engine().SendMessageTo("Comunication", "ProveraInterneta");
        engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string("Shop"));
    }
}

void CoinsShopFullScreenInterface::AdjustList() { VideoChecked(); }

void CoinsShopFullScreenInterface::VideoChecked() {
    if (WatchVideoActiveButton) WatchVideoActiveButton->SetActive(ConstSet::hasVideo);
    if (WatchVideoInactiveButton) WatchVideoInactiveButton->SetActive(!ConstSet::hasVideo);
}

void CoinsShopFullScreenInterface::ClickedWatchVideoButton() {
    Click();
    if (!engine().Find("Comunication")) return;
    ConstSet::videoType = ConstSet::VideoAdType::ShopButton;
    engine().SendMessageTo("Comunication", "PustiVideoReklame");
}

void CoinsShopFullScreenInterface::ExitShopRewardDialog() {
    Click();
    if (ShopRewardDialog) ShopRewardDialog->SetActive(false);
    if (auto* coins = engine().FindObjectOfType<CoinsController>()) coins->RefreshCoinsCount();
}

void CoinsShopFullScreenInterface::Update() {
    engine::GameObject* tapped = picker_.Poll(
        [this](engine::GameObject* g) {
            return g == CoinsTabButton || g == PotionsTabButton || g == WatchVideoActiveButton || g == ShopRewardOkButton;
        },
        HudCamera);
    if (!tapped) return;
    if (tapped == ShopRewardOkButton) ExitShopRewardDialog();
    else if (ShopRewardDialog && ShopRewardDialog->activeSelf()) return;
    else if (tapped == CoinsTabButton) ClickedCoinsTab();
    else if (tapped == PotionsTabButton) ClickedPotionsTab();
    else ClickedWatchVideoButton();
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
        ExitShopRewardDialog();
        return;
    }
    Click();
    if (ActiveTab == Share || ActiveTab == Follow) {
        ActivateTab(Coins);
        return;
    }
    if (controlFlow) controlFlow->ActivateAppropriateRoom();
}
