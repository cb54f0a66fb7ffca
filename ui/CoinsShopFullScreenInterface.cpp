/*
 * Runs the coin shop screen: its tabs, the one-time share and follow rewards, the video button and
 * the way to the wheel. A tap goes from Update through Action to a Clicked method, and those of
 * the offers end in ShareOffer or FollowOffer. Both set a started flag; a share is then paid on
 * the share sheet's answer, a follow when the app resumes. Payment runs through PayOnce, whose
 * stored mark keeps an offer from paying twice. Enabling resets the screen and asks the hub for
 * network and video checks.
 */
#include "ui/CoinsShopFullScreenInterface.hpp"

#include <charconv>
#include <filesystem>
#include <system_error>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/PlayerData.hpp"
#include "core/SoundController.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/TextMesh.hpp"
#include "platform/Links.hpp"
#include "platform/Settings.hpp"
#include "platform/ShareSheet.hpp"
#include "services/Comunication.hpp"
#include "services/MiscellaneousHelper.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/FollowShopInterface.hpp"
#include "ui/ShareShopInterface.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

namespace {
// Silent when there is no sound controller, so handlers call it without a test.
void Click() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

constexpr std::string_view kFixedShareText = "Download Vellop Virtual Pet";
}  // namespace

// The rows must stay in the order of the Offer values, because o is the index. A row holds the key
// of the paid mark, the event to log, the flag of the app it belongs to (none for the default
// share), the target and whether it is a share. The target of a share goes to Share_Image as it
// is; that of a follow is a settings key whose value is the page address.
const CoinsShopFullScreenInterface::OfferInfo& CoinsShopFullScreenInterface::Info(Offer o) {
    static const OfferInfo offers[kOfferCount] = {
        {"shareovao", "share_Default_shop", nullptr, "default_share", true},
        {"shareovaoTW", "Share_Twitter_shop", &ConstSet::hasTWapp, "com.twitter.android", true},
        {"shareovaoIN", "Share_Instagram_shop", &ConstSet::hasINapp, "com.instagram.android", true},
        {"shareovaoFB", "Share_Facebook_shop", &ConstSet::hasFBapp, "com.facebook.katana", true},
        {"followLine", "Line_follow_shop", &ConstSet::hasLNapp, "line_account_url", false},
        {"lajkovao", "Fb_Company_Like_shop", &ConstSet::hasFBapp, "company_page_url", false},
        {"lajkovao_2", "Fb_Game_Like_shop", &ConstSet::hasFBapp, "game_page_url", false},
        {"subscribovaoYouTube", "Youtube_subscribe_shop", &ConstSet::hasYTapp, "video_channel_url", false},
        {"zapratio", "Twitter_follow_shop", &ConstSet::hasTWapp, "short_message_profile_url", false},
        {"followVB", "Viber_follow_shop", &ConstSet::hasVBapp, "viber_page_url", false},
        {PlayerData::kVkFollowKey, "VK_follow_shop", &ConstSet::hasVKapp, "vk_page_url", false},
        {"followIN", "Instagram_follow_shop", &ConstSet::hasINapp, "instagram_page_url", false},
        {"followTG", "Telegram_follow_shop", &ConstSet::hasTGapp, "telegram_page_url", false},
    };
    // A number outside the table falls back to row 0, the default share, instead of reading past
    // the end.
    return offers[o < 0 || o >= kOfferCount ? 0 : o];
}

// A key never written reads as 0, so an offer counts as unpaid until PayOnce stores the 1.
bool CoinsShopFullScreenInterface::Paid(Offer o) { return PlayerPrefs::GetInt(std::string(Info(o).key), 0) == 1; }

// Returns true only when this call added the coins, which is how Reward knows whether to announce
// them. It uses no member of the screen, so a share answered after the screen is gone can still be
// paid here.
bool CoinsShopFullScreenInterface::PayOnce(Offer o, CoinsController* wallet) {
    const std::string key(Info(o).key);
    if (Paid(o)) {
        engine::Log::Info("shop: the ", key, " reward was paid before; not paid again");
        return false;
    }
    // The mark goes in first: the wallet's save then commits it with the coins.
    PlayerPrefs::SetInt(key, 1);
    if (wallet) {
        wallet->IncreaseCoins(kOfferReward);
    } else {
        // With no wallet the stored balance is raised directly, starting from ConstSet::coinsCount
        // if none is stored. The sum is made in long long so that it cannot overflow an int, and
        // is capped at kMaxCoins before it is narrowed again. The one Save covers both the mark
        // and the balance.
        const long long total = (long long)PlayerPrefs::GetInt("coinsCount", ConstSet::coinsCount) + kOfferReward;
        ConstSet::coinsCount = int(total > CoinsController::kMaxCoins ? CoinsController::kMaxCoins : total);
        PlayerPrefs::SetInt("coinsCount", ConstSet::coinsCount);
        PlayerPrefs::Save();
    }
    engine::Log::Info("shop: ", kOfferReward, " coins paid for ", key);
    return true;
}

// Copies the packed picture to a real file, since sharing needs a path, and returns that path.
// Each failure is logged and returns an empty string, which ShareOffer takes as "do not share".
std::string CoinsShopFullScreenInterface::WriteFeaturedImage() {
    const std::string dir = engine::Application::persistentDataPath();
    if (dir.empty()) {
        engine::Log::Warning("shop: no data folder; the share picture cannot be written");
        return {};
    }
    const std::filesystem::path file = std::filesystem::path(dir) / kFeaturedImage;
    std::error_code ec;
    engine::CreatePrivateSubfolder(file.parent_path(), ec);
    auto bytes = engine::Resources::LoadBytes("Share/featured.jpg");
    // The folder's error is tested together with the picture's bytes, so nothing is written when
    // either of them failed.
    if (ec || !bytes || bytes->empty()) {
        engine::Log::Warning("shop: the share picture could not be prepared");
        return {};
    }
    if (!platform::WriteFileAtomically(file, std::string(bytes->begin(), bytes->end()))) {
        engine::Log::Warning("shop: the share picture could not be written");
        return {};
    }
    return file.string();
}

// Each method is registered under a string, and callers outside know only that string: a method
// may be renamed in C++, but its string has to stay as the senders spell it. The Uspesan names pay
// their offer directly.
CoinsShopFullScreenInterface::CoinsShopFullScreenInterface() {
    Expose("ActivateTab", &CoinsShopFullScreenInterface::ActivateTab);
    Expose("ClickedCoinsTab", &CoinsShopFullScreenInterface::ClickedCoinsTab);
    Expose("ClickedPotionsTab", &CoinsShopFullScreenInterface::ClickedPotionsTab);
    Expose("ClickedShareButton", &CoinsShopFullScreenInterface::ClickedShareButton);
    Expose("ClickedFollowButton", &CoinsShopFullScreenInterface::ClickedFollowButton);
    Expose("BackButtonClicked", &CoinsShopFullScreenInterface::BackButtonClicked);
    Expose("AdjustList", &CoinsShopFullScreenInterface::AdjustList);
    Expose("VideoChecked", &CoinsShopFullScreenInterface::VideoChecked);
    Expose("ClickedWatchVideoButton", &CoinsShopFullScreenInterface::ClickedWatchVideoButton);
    Expose("ClickedWheelOfFortune", &CoinsShopFullScreenInterface::ClickedWheelOfFortune);
    Expose("ExitShopRewardDialog", &CoinsShopFullScreenInterface::ExitShopRewardDialog);
    Expose("ClickedDefaultShare", &CoinsShopFullScreenInterface::ClickedDefaultShare);
    Expose("ClickedShareOnFacebook", &CoinsShopFullScreenInterface::ClickedShareOnFacebook);
    Expose("ClickedShareOnInstagram", &CoinsShopFullScreenInterface::ClickedShareOnInstagram);
    Expose("ClickedShareOnTwitter", &CoinsShopFullScreenInterface::ClickedShareOnTwitter);
    Expose("ClickedFollowOnLine", &CoinsShopFullScreenInterface::ClickedFollowOnLine);
    Expose("ClickedFollowCompanyOnFB", &CoinsShopFullScreenInterface::ClickedFollowCompanyOnFB);
    Expose("ClickedFollowGameOnFB", &CoinsShopFullScreenInterface::ClickedFollowGameOnFB);
    Expose("ClickedFollowOnYT", &CoinsShopFullScreenInterface::ClickedFollowOnYT);
    Expose("ClickedFollowOnTW", &CoinsShopFullScreenInterface::ClickedFollowOnTW);
    Expose("ClickedFollowOnVB", &CoinsShopFullScreenInterface::ClickedFollowOnVB);
    Expose("ClickedFollowOnVK", &CoinsShopFullScreenInterface::ClickedFollowOnVK);
    Expose("ClickedFollowOnIN", &CoinsShopFullScreenInterface::ClickedFollowOnIN);
    Expose("ClickedFollowOnTG", &CoinsShopFullScreenInterface::ClickedFollowOnTG);
    Expose("UspesanFacebookShare", &CoinsShopFullScreenInterface::UspesanFacebookShare);
    Expose("UspesanInstagramShare", &CoinsShopFullScreenInterface::UspesanInstagramShare);
    Expose("UspesanTwitterShare", &CoinsShopFullScreenInterface::UspesanTwitterShare);
    Expose("UspesanDefaultShare", &CoinsShopFullScreenInterface::UspesanDefaultShare);
    Expose("UspesanLineFollow", &CoinsShopFullScreenInterface::UspesanLineFollow);
    Expose("UspesanFBCompanyFollow", &CoinsShopFullScreenInterface::UspesanFBCompanyFollow);
    Expose("UspesanFBGameFollow", &CoinsShopFullScreenInterface::UspesanFBGameFollow);
    Expose("UspesanYTFollow", &CoinsShopFullScreenInterface::UspesanYTFollow);
    Expose("UspesanTWFollow", &CoinsShopFullScreenInterface::UspesanTWFollow);
    Expose("UspesanVBFollow", &CoinsShopFullScreenInterface::UspesanVBFollow);
    Expose("UspesanVKFollow", &CoinsShopFullScreenInterface::UspesanVKFollow);
    Expose("UspesanINFollow", &CoinsShopFullScreenInterface::UspesanINFollow);
    Expose("UspesanTGFollow", &CoinsShopFullScreenInterface::UspesanTGFollow);
}

// Hands out the flag itself, so callers both read and set it through the result. The list has to
// follow the same order as Info's rows, and a new offer needs an entry in both: a list that is too
// short ends in null pointers, which the return would dereference.
bool& CoinsShopFullScreenInterface::Started(Offer o) {
    bool* flags[kOfferCount] = {&poceoDefaultShare, &poceoTwitterShare,    &poceoInstagramShare, &poceoFacebookShare,
                                &poceoLineFollow,   &poceoFBCompanyFollow, &poceoFBGameFollow,   &poceoYTFollow,
                                &poceoTWFollow,     &poceoVBFollow,        &poceoVKFollow,       &poceoINFollow,
                                &poceoTGFollow};
    return *flags[o < 0 || o >= kOfferCount ? 0 : o];
}

void CoinsShopFullScreenInterface::OnEnable() {
    if (Comunication::cs) Comunication::cs->LogujFirebase("shop_imp");
    SetUp();
}

// Opens on the tab used last and closes a reward panel left from the previous showing. The video
// buttons are set at once from the flag as it stands; VideoChecked can be called again by name
// when the flag changes.
void CoinsShopFullScreenInterface::SetUp() {
    ActivateTab(ActiveTab);
    if (ShopRewardDialog) ShopRewardDialog->SetActive(false);
    coinsReward = 0;
    CheckShareOffers();
    CheckFollowOffers();
    VideoChecked();
    // comm is looked up anew at each set-up and is null when the hub is not found, so code that
    // uses it has to test it first.
    if (engine::GameObject* hub = engine().FindNeeded("Comunication", "ProveriVideoReklame")) {
        comm = hub->GetComponent<Comunication>();
        engine().SendMessageTo("Comunication", "ProveraInterneta");
        engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string("Shop"));
    } else {
        comm = nullptr;
    }
}

void CoinsShopFullScreenInterface::AdjustList() {
    CheckShareOffers();
    CheckFollowOffers();
    VideoChecked();
}

// The tabs' own buttons stay hidden: the lists are set up and their rewards paid,
// but the tabs are not offered from the top row.
void CoinsShopFullScreenInterface::CheckShareOffers() {
    // Called for the set-up it does on the list; no count is used here.
    if (shareList) shareList->GetActiveButtonsCount();
    if (MainShareButton) MainShareButton->SetActive(false);
}

void CoinsShopFullScreenInterface::CheckFollowOffers() {
    if (followList) followList->GetActiveButtonsCount();
    if (MainFollowButton) MainFollowButton->SetActive(false);
}

// Both buttons follow the one flag, so exactly one of the pair is switched on. Only the active one
// is in Action's table; the inactive one takes no tap.
void CoinsShopFullScreenInterface::VideoChecked() {
    if (WatchVideoActiveButton) WatchVideoActiveButton->SetActive(ConstSet::hasVideo);
    if (WatchVideoInactiveButton) WatchVideoInactiveButton->SetActive(!ConstSet::hasVideo);
}

void CoinsShopFullScreenInterface::ClickedWatchVideoButton() {
    Click();
    // Without a hub the method leaves before touching videoType, so the last purpose stays. With
    // one, the purpose is set before the message, so that whoever handles it already finds the
    // shop there.
    if (!engine().FindNeeded("Comunication", "PustiVideoReklame")) return;
    ConstSet::videoType = ConstSet::VideoAdType::ShopButton;
    engine().SendMessageTo("Comunication", "PustiVideoReklame");
}

// The wheel leaves back to this shop when the last video purpose is the shop's.
void CoinsShopFullScreenInterface::ClickedWheelOfFortune() {
    Click();
    ConstSet::videoType = ConstSet::VideoAdType::ShopButton;
    // Without a wired pointer the same action is reached by object and method name.
    if (controlFlow) controlFlow->FullScreenWheelOfFortune();
    else engine().SendMessageTo("ControlFlow", "FullScreenWheelOfFortune");
}

// The wired controller wins; otherwise the scene is searched. The result can still be null:
// PayOnce then writes the balance itself, and ExitShopRewardDialog skips the refresh.
CoinsController* CoinsShopFullScreenInterface::Wallet() {
    return coinsController ? coinsController : engine().FindObjectOfType<CoinsController>();
}

// Both kinds of offer ask this before they set their started flag, so a tap made offline leaves
// nothing behind for ResumeOffers to pay. The toast is shown only if the hub was found; the log
// line is written in either case.
bool CoinsShopFullScreenInterface::Online() {
    if (Comunication::ImaNet) return true;
    if (comm) MiscellaneousHelper::ShowToastMessage(std::string(kNoNetworkToast));
    engine::Log::Info("shop: no network; the offer waits");
    return false;
}

void CoinsShopFullScreenInterface::ShareOffer(Offer o) {
    Click();
    if (!Online()) return;
    // A share already paid opens no sheet; the lists are only brought up to date.
    if (Paid(o)) {
        AdjustList();
        return;
    }
    Started(o) = true;
    if (!comm) return;
    const OfferInfo& info = Info(o);
    const std::string picture = WriteFeaturedImage();
    // Twitter's wording comes from the hub; the other shares get the fixed text, two spaces and
    // the short link from settings.
    const std::string text = o == TwitterShare
                                 ? comm->VratiTekstZaTvitSlike()
                                 : std::string(kFixedShareText) + "  " + platform::Settings::Current().Get("share_short_link");
    // The answer may come after this screen is destroyed. The callback holds only a weak pointer,
    // and once that has expired it must not touch this or any member.
    std::weak_ptr<bool> alive = alive_;
    // Paid when the share sheet says the picture was handed over, not on the tap.
    auto answered = [this, alive, o](bool shared) {
        const bool here = !alive.expired();
        if (here) Started(o) = false;
        if (!shared) {
            engine::Log::Info("shop: the share was not made; nothing paid");
            return;
        }
        // With the screen gone there is no panel to open and no flag to clear, so only the coins
        // are paid. The engine itself may be gone too; the wallet is then null and PayOnce writes
        // the balance to the preferences.
        if (here) Reward(o);
        else PayOnce(o, engine::Engine::CurrentOrNull() ? engine::Engine::CurrentOrNull()->FindObjectOfType<CoinsController>()
                                                        : nullptr);
    };
    // An empty path stops here before Share_Image is called. Either failure clears the flag and
    // returns, so the event below is logged for shares the call accepted, whether or not the
    // player then completes them.
    if (picture.empty() || !MiscellaneousHelper::Share_Image(picture, std::string(info.target), text, answered)) {
        Started(o) = false;
        return;
    }
    comm->LogujFirebase(std::string(info.event));
}

// A follow gets no answer as a share does: the started flag stays set while the page is open, and
// ResumeOffers pays when the app comes back. Paid is not tested first, so an offer paid earlier
// still opens its page; PayOnce then refuses the second payment and no panel appears.
void CoinsShopFullScreenInterface::FollowOffer(Offer o) {
    const OfferInfo& info = Info(o);
    engine::Log::Debug("shop: follow offer ", info.key);
    Click();
    if (!Online()) return;
    Started(o) = true;
    if (!comm && o != INFollow) return;
    const platform::Settings& s = platform::Settings::Current();
    // An installed Telegram app is given its own link from settings; without the app this offer
    // opens a web page like the others.
    if (o == TGFollow && MiscellaneousHelper::IsPackageInstalled(std::string(kTelegramPackage))) {
        MiscellaneousHelper::OpenAppLink(s.Get("telegram_app_link"));
    } else {
        const std::string url = s.Get(info.target);
        // The address is read from settings, so its scheme is tested before it is handed on. The
        // warning names the offer's key and not the address.
        if (platform::IsAllowedLink(url)) MiscellaneousHelper::OpenLink(url);
        else engine::Log::Warning("shop: the page of ", info.key, " is not an http or https address; not opened");
    }
    // Null here only for the Instagram offer, the one that gets past the test above without a hub.
    if (comm) comm->LogujFirebase(std::string(info.event));
}

// Clearing the flag first keeps ResumeOffers from picking the same offer up again. The panel opens
// only if PayOnce paid now, while the lists are refreshed either way.
void CoinsShopFullScreenInterface::Reward(Offer o) {
    Started(o) = false;
    if (PayOnce(o, Wallet())) Announce(kOfferReward);
    AdjustList();
}

// Only shows an amount: an offer's coins were already credited by PayOnce, and coinsReward here
// serves just to build the text.
void CoinsShopFullScreenInterface::Announce(int amount) {
    engine::TextMesh* text = coinsAmountShopRewardDialog ? coinsAmountShopRewardDialog->GetComponent<engine::TextMesh>()
                                                         : nullptr;
    // A panel already open (another reward, or the hub's video) adds up what it shows.
    int shown = 0;
    // With the panel open on "+50", announcing 100 reads back 50 and shows "+150". A closed panel
    // is not read, so its old text does not count and the new sum starts from 0.
    if (ShopRewardDialog && ShopRewardDialog->activeSelf() && text && text->text.size() > 1 && text->text[0] == '+') {
        // The plus sign is skipped because from_chars does not accept one.
        const char* first = text->text.data() + 1;
        // Text that is no number, or one too big for an int, counts as 0.
        if (std::from_chars(first, text->text.data() + text->text.size(), shown).ec != std::errc()) shown = 0;
    }
    coinsReward = shown + amount;
    if (text) Localization::ShowOn(*text, "+" + std::to_string(coinsReward));
    if (ShopRewardDialog) ShopRewardDialog->SetActive(true);
}

// Pays at most one follow per return to the app, the first started one in Offer order; another one
// still flagged waits for the next return. Shares are passed over, because their own answer
// decides whether they are paid.
void CoinsShopFullScreenInterface::ResumeOffers() {
    for (int i = 0; i < kOfferCount; ++i) {
        const Offer o = Offer(i);
        if (!Started(o) || Info(o).share) continue;
        Reward(o);
        return;
    }
}

// Only the return to the app matters; the call made on leaving does nothing.
void CoinsShopFullScreenInterface::OnApplicationPause(bool paused) {
    if (!paused) ResumeOffers();
}

// One method per offer, because Expose and Action's tables hold member functions without arguments
// and could not pass an Offer along.
void CoinsShopFullScreenInterface::ClickedDefaultShare() { ShareOffer(DefaultShare); }
void CoinsShopFullScreenInterface::ClickedShareOnFacebook() { ShareOffer(FacebookShare); }
void CoinsShopFullScreenInterface::ClickedShareOnInstagram() { ShareOffer(InstagramShare); }
void CoinsShopFullScreenInterface::ClickedShareOnTwitter() { ShareOffer(TwitterShare); }
void CoinsShopFullScreenInterface::ClickedFollowOnLine() { FollowOffer(LineFollow); }
void CoinsShopFullScreenInterface::ClickedFollowCompanyOnFB() { FollowOffer(FBCompanyFollow); }
void CoinsShopFullScreenInterface::ClickedFollowGameOnFB() { FollowOffer(FBGameFollow); }
void CoinsShopFullScreenInterface::ClickedFollowOnYT() { FollowOffer(YTFollow); }
void CoinsShopFullScreenInterface::ClickedFollowOnTW() { FollowOffer(TWFollow); }
void CoinsShopFullScreenInterface::ClickedFollowOnVB() { FollowOffer(VBFollow); }
void CoinsShopFullScreenInterface::ClickedFollowOnVK() { FollowOffer(VKFollow); }
void CoinsShopFullScreenInterface::ClickedFollowOnIN() { FollowOffer(INFollow); }
void CoinsShopFullScreenInterface::ClickedFollowOnTG() { FollowOffer(TGFollow); }

// These reports pay without looking at the started flag. A repeated report adds no coins, since
// PayOnce finds the mark.
void CoinsShopFullScreenInterface::UspesanFacebookShare() { Reward(FacebookShare); }
void CoinsShopFullScreenInterface::UspesanInstagramShare() { Reward(InstagramShare); }
void CoinsShopFullScreenInterface::UspesanTwitterShare() { Reward(TwitterShare); }
void CoinsShopFullScreenInterface::UspesanDefaultShare() { Reward(DefaultShare); }
void CoinsShopFullScreenInterface::UspesanLineFollow() { Reward(LineFollow); }
void CoinsShopFullScreenInterface::UspesanFBCompanyFollow() { Reward(FBCompanyFollow); }
void CoinsShopFullScreenInterface::UspesanFBGameFollow() { Reward(FBGameFollow); }
void CoinsShopFullScreenInterface::UspesanYTFollow() { Reward(YTFollow); }
void CoinsShopFullScreenInterface::UspesanTWFollow() { Reward(TWFollow); }
void CoinsShopFullScreenInterface::UspesanVBFollow() { Reward(VBFollow); }
void CoinsShopFullScreenInterface::UspesanVKFollow() { Reward(VKFollow); }
void CoinsShopFullScreenInterface::UspesanINFollow() { Reward(INFollow); }
void CoinsShopFullScreenInterface::UspesanTGFollow() { Reward(TGFollow); }

// Reached from the panel's own button and, through BackButtonClicked, from the back key and the
// close button. Closing does not grant an offer's coins, which were credited earlier. Once the
// panel is hidden, the next Announce starts its sum from 0 again.
void CoinsShopFullScreenInterface::ExitShopRewardDialog() {
    Click();
    if (auto* coins = Wallet()) coins->RefreshCoinsCount();
    coinsReward = 0;
    AdjustList();
    if (ShopRewardDialog) ShopRewardDialog->SetActive(false);
}

// Tells which method a tapped object stands for, or null if it is no button of this screen. Update
// uses it twice, first as the picker's filter and then to run the tap, so a button missing here
// cannot be tapped at all. The tables are built on each call and so read the button pointers as
// they are at that moment.
CoinsShopFullScreenInterface::Handler CoinsShopFullScreenInterface::Action(engine::GameObject* g) {
    if (!g) return nullptr;
    const std::pair<engine::GameObject*, Handler> own[] = {
        {CoinsTabButton, &CoinsShopFullScreenInterface::ClickedCoinsTab},
        {PotionsTabButton, &CoinsShopFullScreenInterface::ClickedPotionsTab},
        {MainShareButton, &CoinsShopFullScreenInterface::ClickedShareButton},
        {MainFollowButton, &CoinsShopFullScreenInterface::ClickedFollowButton},
        {WatchVideoActiveButton, &CoinsShopFullScreenInterface::ClickedWatchVideoButton},
        {WheelOfFortuneButton, &CoinsShopFullScreenInterface::ClickedWheelOfFortune},
        {ShopRewardOkButton, &CoinsShopFullScreenInterface::ExitShopRewardDialog},
    };
    for (const auto& [object, handler] : own)
        if (object && object == g) return handler;
    // The share and follow tabs' own back buttons.
    if (g->name() == "ExitButton" && g->transform().parent()) {
        // The name alone is not enough: the parent has to be one of the two tab holders, otherwise
        // the search goes on through the lists.
        engine::GameObject* tab = &g->transform().parent()->gameObject();
        if (tab == ShareHolder || tab == FollowHolder) return &CoinsShopFullScreenInterface::BackButtonClicked;
    }
    if (shareList) {
        const std::pair<engine::GameObject*, Handler> rows[] = {
            {shareList->ShareDefaultButton, &CoinsShopFullScreenInterface::ClickedDefaultShare},
            {shareList->ShareOnFacebookButton, &CoinsShopFullScreenInterface::ClickedShareOnFacebook},
            {shareList->ShareOnInstagramButton, &CoinsShopFullScreenInterface::ClickedShareOnInstagram},
            {shareList->ShareOnTwitterButton, &CoinsShopFullScreenInterface::ClickedShareOnTwitter},
        };
        for (const auto& [object, handler] : rows)
            if (object && object == g) return handler;
    }
    if (followList) {
        const std::pair<engine::GameObject*, Handler> rows[] = {
            {followList->FollowOnLineButton, &CoinsShopFullScreenInterface::ClickedFollowOnLine},
            {followList->FollowOnCompanyFBButton, &CoinsShopFullScreenInterface::ClickedFollowCompanyOnFB},
            {followList->FollowOnGameFBButton, &CoinsShopFullScreenInterface::ClickedFollowGameOnFB},
            {followList->FollowOnSubscribeYTButton, &CoinsShopFullScreenInterface::ClickedFollowOnYT},
            {followList->FollowOnTwitterButton, &CoinsShopFullScreenInterface::ClickedFollowOnTW},
            {followList->FollowOnViberButton, &CoinsShopFullScreenInterface::ClickedFollowOnVB},
            {followList->FollowOnVKButton, &CoinsShopFullScreenInterface::ClickedFollowOnVK},
            {followList->FollowOnInstagramButton, &CoinsShopFullScreenInterface::ClickedFollowOnIN},
            {followList->FollowOnTelegramButton, &CoinsShopFullScreenInterface::ClickedFollowOnTG},
        };
        for (const auto& [object, handler] : rows)
            if (object && object == g) return handler;
    }
    return nullptr;
}

// The back key comes first, then the close button, then the other buttons. Each of the first two
// ends the frame's work when it acts, so one frame never runs two actions.
void CoinsShopFullScreenInterface::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        picker_.Clear();
        closePicker_.Clear();
        // While the Chartboost flag is set the back key is passed to the hub, and the shop keeps
        // its tab and panel.
        if (Comunication::Chartboost) engine().SendMessageTo("Comunication", "SkloniChartboost");
        else BackButtonClicked();
        return;
    }
    // The close button has its own picker, polled without HudCamera, and is handled ahead of the
    // panel test below, so it also works while the reward panel is open.
    if (xButton && closePicker_.Poll([this](engine::GameObject* g) { return g == xButton; })) {
        picker_.Clear();
        BackButtonClicked();
        return;
    }
    engine::GameObject* tapped = picker_.Poll([this](engine::GameObject* g) { return Action(g) != nullptr; }, HudCamera);
    if (!tapped) return;
    // Under the reward panel only its own button acts (and the close button, whose
    // back action closes the panel first).
    if (tapped != ShopRewardOkButton && ShopRewardDialog && ShopRewardDialog->activeSelf()) return;
    if (Handler h = Action(tapped)) (this->*h)();
}

// A plain number is taken so that the method can be called by name; whatever is not Potions, Share
// or Follow becomes Coins, so some tab is always selected.
void CoinsShopFullScreenInterface::ActivateTab(int t) {
    ActiveTab = (t == Potions || t == Share || t == Follow) ? tabType(t) : Coins;
    // The order must match the values of tabType, since a panel is shown when its index equals the
    // active tab's number. Panels that are not wired are skipped.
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

// CheckShareOffers keeps this tab's button hidden, but the method can still be reached by its
// exposed name.
void CoinsShopFullScreenInterface::ClickedShareButton() {
    Click();
    ActivateTab(Share);
}

void CoinsShopFullScreenInterface::ClickedFollowButton() {
    Click();
    ActivateTab(Follow);
}

// Goes back one level per call: an open reward panel closes first, then the share or follow tab
// returns to Coins, and from Coins or Potions the shop is left for the room. The panel's branch
// returns before Click because ExitShopRewardDialog plays the sound itself.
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
    // Without a controlFlow pointer the shop simply stays open; there is no message by name here
    // as there is for the wheel.
    if (controlFlow) controlFlow->ActivateAppropriateRoom();
}
