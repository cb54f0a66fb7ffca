#pragma once
// The coins shop (full screen 6): its tab panels, one shown at a time. The tab it
// opens on outlives the screen, so the navigator can choose it before showing it.
//
// The share and follow offers pay 100 coins once each. A reward is stored the
// moment it is earned (the offer's paid mark and the coins in one save), so neither
// a kill nor a second reward before the panel closes can lose it; the reward panel
// only announces what was paid.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine
class CoinsController;
class Comunication;
class ControlFlow;
class FollowShopInterface;
class ShareShopInterface;

class CoinsShopFullScreenInterface : public engine::Component {
public:
    enum tabType { Coins = 0, Potions = 1, Share = 2, Follow = 3 };
    static inline tabType ActiveTab = Coins;

    static constexpr int kOfferReward = 100;
    // The offers, in the order a return to the game looks at them.
    enum Offer {
        DefaultShare, TwitterShare, InstagramShare, FacebookShare,
        LineFollow, FBCompanyFollow, FBGameFollow, YTFollow, TWFollow, VBFollow, VKFollow, INFollow, TGFollow,
        kOfferCount
    };
    struct OfferInfo {
        std::string_view key;     // int preference, 1 once the reward was paid
        std::string_view event;   // analytics event of the tap
        bool* shownWhen;          // installed-app flag; null: always offered
        std::string_view target;  // share: the package; follow: the setting with the page's address
        bool share;
    };
    static const OfferInfo& Info(Offer o);
    // Whether the offer's reward has been paid on this install.
    static bool Paid(Offer o);
    // Stores the offer's paid mark and its coins in one save; false (and nothing
    // paid) when it was paid before.
    static bool PayOnce(Offer o, CoinsController* wallet);
    // Writes the share picture into the data folder; its path, or empty when it
    // could not be written.
    static std::string WriteFeaturedImage();
    static constexpr std::string_view kFeaturedImage = "temp_image_folder/featured.jpg";
    static constexpr std::string_view kNoNetworkToast = "No Internet Connection! Please try again later!";
    static constexpr std::string_view kTelegramPackage = "org.telegram.messenger";

    CoinsShopFullScreenInterface();

    engine::GameObject* CoinsTab = nullptr;
    engine::GameObject* PotionsTab = nullptr;
    engine::GameObject* ShareHolder = nullptr;
    engine::GameObject* FollowHolder = nullptr;
    engine::GameObject* MainShareButton = nullptr;
    engine::GameObject* MainFollowButton = nullptr;
    engine::GameObject* ShopRewardDialog = nullptr;
    engine::GameObject* coinsAmountShopRewardDialog = nullptr;
    engine::GameObject* WatchVideoActiveButton = nullptr;
    engine::GameObject* WatchVideoInactiveButton = nullptr;
    engine::GameObject* WheelOfFortuneButton = nullptr;
    // The reward panel's button that closes it.
    engine::GameObject* ShopRewardOkButton = nullptr;
    // The two tab buttons along the top of the panel.
    engine::GameObject* CoinsTabButton = nullptr;
    engine::GameObject* PotionsTabButton = nullptr;
    ShareShopInterface* shareList = nullptr;
    FollowShopInterface* followList = nullptr;
    CoinsController* coinsController = nullptr;
    ControlFlow* controlFlow = nullptr;
    engine::Camera* HudCamera = nullptr;
    // The close button: it and the back key run the shop's back action.
    engine::GameObject* xButton = nullptr;

    // ---- state ----
    Comunication* comm = nullptr;
    // What the reward panel announces (already paid); 0 when it is closed.
    int coinsReward = 0;
    bool poceoFacebookShare = false, poceoInstagramShare = false, poceoTwitterShare = false, poceoDefaultShare = false;
    bool poceoLineFollow = false, poceoFBCompanyFollow = false, poceoFBGameFollow = false, poceoYTFollow = false,
         poceoTWFollow = false, poceoVBFollow = false, poceoVKFollow = false, poceoINFollow = false,
         poceoTGFollow = false;
    bool& Started(Offer o);

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    // The shop keeps the back key also while a dialog is open over it.
    int KeyLayer() const override { return engine::KeyLayers::Dialog + 1; }

    // Any value but 1, 2 or 3 shows the coins panel.
    void ActivateTab(int t);
    void ClickedCoinsTab();
    void ClickedPotionsTab();
    void ClickedShareButton();
    void ClickedFollowButton();
    void BackButtonClicked();
    // Asks the hub for a video; its answer comes back as VideoChecked.
    void SetUp();
    void AdjustList();
    void CheckShareOffers();
    void CheckFollowOffers();
    void VideoChecked();
    void ClickedWatchVideoButton();
    void ClickedWheelOfFortune();

    void ClickedDefaultShare();
    void ClickedShareOnFacebook();
    void ClickedShareOnInstagram();
    void ClickedShareOnTwitter();
    void ClickedFollowOnLine();
    void ClickedFollowCompanyOnFB();
    void ClickedFollowGameOnFB();
    void ClickedFollowOnYT();
    void ClickedFollowOnTW();
    void ClickedFollowOnVB();
    void ClickedFollowOnVK();
    void ClickedFollowOnIN();
    void ClickedFollowOnTG();

    void UspesanFacebookShare();
    void UspesanInstagramShare();
    void UspesanTwitterShare();
    void UspesanDefaultShare();
    void UspesanLineFollow();
    void UspesanFBCompanyFollow();
    void UspesanFBGameFollow();
    void UspesanYTFollow();
    void UspesanTWFollow();
    void UspesanVBFollow();
    void UspesanVKFollow();
    void UspesanINFollow();
    void UspesanTGFollow();

    // The coins were paid when the reward was earned: closing only shows them.
    void ExitShopRewardDialog();

    // The return to the game after an offer: the first started follow offer in
    // offer order is rewarded; a share waits for the share sheet's answer.
    void ResumeOffers();

private:
    void ShareOffer(Offer o);
    void FollowOffer(Offer o);
    void Reward(Offer o);
    void Announce(int amount);
    bool Online();
    CoinsController* Wallet();
    using Handler = void (CoinsShopFullScreenInterface::*)();
    Handler Action(engine::GameObject* g);

    ui::TapPicker picker_;
    // The close button is the main camera's, as the house's other panels' are.
    ui::TapPicker closePicker_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
