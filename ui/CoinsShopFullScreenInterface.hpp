#pragma once
// The coins shop (full screen 6): its tab panels, one shown at a time. The tab it
// opens on outlives the screen, so the navigator can choose it before showing it.
#include "engine/Component.hpp"
#include "ui/TapPicker.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class ControlFlow;

class CoinsShopFullScreenInterface : public engine::Component {
public:
    enum tabType { Coins = 0, Potions = 1, Share = 2, Follow = 3 };
    static inline tabType ActiveTab = Coins;

    CoinsShopFullScreenInterface();

    engine::GameObject* CoinsTab = nullptr;
    engine::GameObject* PotionsTab = nullptr;
    engine::GameObject* ShareHolder = nullptr;
    engine::GameObject* FollowHolder = nullptr;
    engine::GameObject* ShopRewardDialog = nullptr;
    engine::GameObject* WatchVideoActiveButton = nullptr;
    engine::GameObject* WatchVideoInactiveButton = nullptr;
    // The reward panel's button that closes it.
    engine::GameObject* ShopRewardOkButton = nullptr;
    // The two tab buttons along the top of the panel.
    engine::GameObject* CoinsTabButton = nullptr;
    engine::GameObject* PotionsTabButton = nullptr;
    ControlFlow* controlFlow = nullptr;
    engine::Camera* HudCamera = nullptr;

    void OnEnable() override;
    void Update() override;

    // Any value but 1, 2 or 3 shows the coins panel.
    void ActivateTab(int t);
    void ClickedCoinsTab();
    void ClickedPotionsTab();
    void BackButtonClicked();
    // Asks the hub for a video; its answer comes back as VideoChecked.
    void SetUp();
    void AdjustList();
    void VideoChecked();
    void ClickedWatchVideoButton();
    // The hub has already paid the coins it announces: closing only shows them.
    void ExitShopRewardDialog();

private:
    ui::TapPicker picker_;
};
