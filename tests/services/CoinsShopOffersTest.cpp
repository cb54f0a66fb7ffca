// The coins shop's share and follow offers on the real house and hub: each pays
// 100 coins once, stored at once; shares pay only when the share sheet took the
// picture; follows pay on the return to the game, one per return, in offer order.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "tests/services/HubFixture.hpp"
#include "services/CallByName.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/FollowShopInterface.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/Localization.hpp"
#include "ui/ShareShopInterface.hpp"
#include "ui/TextIds.hpp"

namespace {

using Shop = CoinsShopFullScreenInterface;
// Name of the shop's panel in the scene, and the root of the paths that Shown and Tap look up.
const std::string kShop = "Full Screen (6) - Coins Shop";

// These flags are static and keep their values from one test to the next, so each ShopHouse sets
// them again.
void AllAppsInstalled(bool on) {
    for (bool* f : {&ConstSet::hasFBapp, &ConstSet::hasINapp, &ConstSet::hasTWapp, &ConstSet::hasLNapp,
                    &ConstSet::hasYTapp, &ConstSet::hasVBapp, &ConstSet::hasVKapp, &ConstSet::hasTGapp})
        *f = on;
}

// Loads the real house scene and brings the shop's static state to a known start: a set number of
// coins, every app flagged as installed and the Coins tab active. Passing the same directory to a
// second ShopHouse plays a restart on the stored preferences.
struct ShopHouse : hubtest::Game {
    explicit ShopHouse(const std::string& dir = "", int coins = 1000) : Game(dir) {
        e.LoadSceneNow(1);
        Frames(2);
        // A negative amount leaves the stored coins alone, which the restart case needs: writing
        // 1000 there would wipe out the 1100 it wants to find. Otherwise the amount goes into both
        // the static counter and the preferences, after the scene has loaded, so that the two
        // agree.
        if (coins >= 0) {
            ConstSet::coinsCount = coins;
            prefs().SetInt("coinsCount", coins);
            prefs().Save();
        }
        AllAppsInstalled(true);
        // Static as well, so a tab chosen by the previous test would otherwise still be active.
        Shop::ActiveTab = Shop::Coins;
    }
    // Passing true also finds the shop while its panel is inactive. The result is dereferenced
    // unchecked, so the house scene must be loaded.
    Shop& shop() { return *e.FindObjectOfType<Shop>(true); }
    // Under the shop, shown or not.
    engine::GameObject* Below(const std::string& path) {
        // Searches from the shop's own transform, which also reaches hidden children; Shown goes
        // through the engine's Find and serves as the test of visibility.
        engine::Transform* t = shop().transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    void Open(Shop::tabType tab = Shop::Coins) {
        // The tab is chosen before the panel opens, so the shop comes up on it; the two frames
        // then let the panel settle.
        Shop::ActiveTab = tab;
        e.Find("ControlFlow")->GetComponent<ControlFlow>()->FullScreenCoinsShop();
        Frames(2);
    }
    bool Shown(const std::string& path) { return e.Find(kShop + "/" + path) != nullptr; }
    std::string Announced() {
        return shop().coinsAmountShopRewardDialog->GetComponent<engine::TextMesh>()->text;
    }
    // Reads the preferences, not the static counter; -1 tells a key that was never written from a
    // balance of zero.
    int Coins() { return prefs().GetInt("coinsCount", -1); }
    // Leaves and re-enters the game without running a frame, so a payment seen right after this
    // call was made by the resume itself and not by work queued for a later frame.
    void Resume() {
        e.ApplicationPause(true);
        e.ApplicationPause(false);
    }
    // Taps where the object appears on screen, with press and release in separate frames. The
    // assertion ends only this helper, so the calling test goes on after a failed tap.
    void Tap(const std::string& path) {
        engine::GameObject* g = e.Find(kShop + "/" + path);
        ASSERT_NE(g, nullptr) << path << " is not shown";
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
        e.input().QueuePress(at);
        Frames(1);
        e.input().QueueRelease(at);
        Frames(1);
    }
};

// Ties an offer to the operation that reports its success and to the button that must vanish once
// it is paid.
struct OfferCase {
    Shop::Offer offer;
    const char* reward;  // the reward operation, by name
    const char* button;  // the offer's button under the shop
};

// Four shares and nine follows. The paths differ because the follow buttons sit inside the list's
// content object.
const OfferCase kOffers[] = {
    {Shop::DefaultShare, "UspesanDefaultShare", "ShareHolder/ShareDefaultButton"},
    {Shop::TwitterShare, "UspesanTwitterShare", "ShareHolder/ShareOnTwitterButton"},
    {Shop::InstagramShare, "UspesanInstagramShare", "ShareHolder/ShareOnInstagramButton"},
    {Shop::FacebookShare, "UspesanFacebookShare", "ShareHolder/ShareOnFacebookButton"},
    {Shop::LineFollow, "UspesanLineFollow", "FollowHolder/content/FollowOnLineButton"},
    {Shop::FBCompanyFollow, "UspesanFBCompanyFollow", "FollowHolder/content/FollowOnCompanyFBButton"},
    {Shop::FBGameFollow, "UspesanFBGameFollow", "FollowHolder/content/FollowOnGameFBButton"},
    {Shop::YTFollow, "UspesanYTFollow", "FollowHolder/content/FollowOnSubscribeYTButton"},
    {Shop::TWFollow, "UspesanTWFollow", "FollowHolder/content/FollowOnTwitterButton"},
    {Shop::VBFollow, "UspesanVBFollow", "FollowHolder/content/FollowOnViberButton"},
    {Shop::VKFollow, "UspesanVKFollow", "FollowHolder/content/FollowOnVKButton"},
    {Shop::INFollow, "UspesanINFollow", "FollowHolder/content/FollowOnInstagramButton"},
    {Shop::TGFollow, "UspesanTGFollow", "FollowHolder/content/FollowOnTelegramButton"},
};

// Reads the stored preferences the way a restarted game would, while this one runs.
int StoredInt(const std::string& dir, const std::string& key) {
    // A second connection to the same database sees only what has been written to disk. A value
    // that the running game holds but has not saved would come back old, or as -1.
    engine::Prefs other(dir + "/prefs.sqlite");
    return other.GetInt(key, -1);
}

// Each offer runs in two games on one directory: the first is paid, the second starts from what
// the first one stored. The reward is reported three times in all, and only the first report may
// move the balance, from 1000 to 1100.
TEST(CoinsShopOffers, EachOfferPaysOnceAtOnceAndNeverAgainAfterARestart) {
    for (const OfferCase& c : kOffers) {
        const std::string key(Shop::Info(c.offer).key);
        SCOPED_TRACE(key);
        hubtest::TempDir dir("shop-offer");
        {
            ShopHouse h(dir.str());
            h.Open(Shop::Info(c.offer).share ? Shop::Share : Shop::Follow);
            ASSERT_TRUE(h.Shown(c.button));
            // The return value shows that the name was found; without this check a misspelt
            // operation would look like an offer that does not pay.
            ASSERT_TRUE(ui::CallByName(&h.shop(), c.reward));
            EXPECT_EQ(h.Coins(), 1100);
            EXPECT_EQ(h.prefs().GetInt(key), 1);
            EXPECT_TRUE(h.Shown("ShopRewardDialog"));
            EXPECT_EQ(h.Announced(), "+100");
            // Nothing waits for the panel: a kill now keeps both.
            EXPECT_EQ(StoredInt(dir.str(), key), 1);
            // Read before the panel is closed, which proves that the payment does not depend on
            // the player dismissing it.
            EXPECT_EQ(StoredInt(dir.str(), "coinsCount"), 1100);
            h.shop().ExitShopRewardDialog();
            EXPECT_EQ(h.Coins(), 1100) << "closing the panel pays nothing more";
            EXPECT_FALSE(h.Shown(c.button)) << "a paid offer is no longer offered";
            // The flag stored under the offer's key has to stop this one: no coins are added and
            // the panel stays closed.
            ui::CallByName(&h.shop(), c.reward);
            EXPECT_EQ(h.Coins(), 1100) << "a second report pays nothing";
            EXPECT_FALSE(h.Shown("ShopRewardDialog"));
        }
        {
            // The first house was destroyed at the end of its block, so this one reads everything
            // afresh from the directory; -1 keeps its coins.
            ShopHouse h(dir.str(), -1);
            EXPECT_EQ(h.Coins(), 1100);
            h.Open(Shop::Info(c.offer).share ? Shop::Share : Shop::Follow);
            EXPECT_FALSE(h.Shown(c.button));
            ui::CallByName(&h.shop(), c.reward);
            EXPECT_EQ(h.Coins(), 1100) << "paid before the restart: never again";
        }
    }
}

// Coins are paid as each report comes in, while the open panel adds up what it announces: 1000 +
// 100 + 100 gives 1200 coins and a text of +200.
TEST(CoinsShopOffers, TwoRewardsBeforeThePanelClosesAreBothPaidAndAnnouncedTogether) {
    ShopHouse h;
    h.Open(Shop::Follow);
    h.shop().UspesanVKFollow();
    h.shop().UspesanLineFollow();
    EXPECT_EQ(h.Coins(), 1200);
    EXPECT_EQ(h.Announced(), "+200");
    h.shop().BackButtonClicked();  // the back key closes the panel first
    EXPECT_FALSE(h.Shown("ShopRewardDialog"));
    EXPECT_TRUE(h.Shown("FollowHolder")) << "and keeps the shop open";
    EXPECT_EQ(h.Coins(), 1200);
}

TEST(CoinsShopOffers, TheHubsShareReportsPayThroughTheOpenShopWithItsTabButtonsHidden) {
    ShopHouse h;
    h.Open();
    EXPECT_FALSE(h.Shown("MainShareButton"));
    EXPECT_FALSE(h.Shown("MainFollowButton"));
    // The same report arrives twice, as a repeated callback would. The key shareovaoIN is set by
    // the first, so the second adds neither coins nor a larger announcement.
    h.hub().UspesanInstaShareShop("");
    h.hub().UspesanInstaShareShop("");
    EXPECT_EQ(h.Coins(), 1100);
    EXPECT_EQ(h.prefs().GetInt("shareovaoIN"), 1);
    EXPECT_EQ(h.Announced(), "+100");
}

TEST(CoinsShopOffers, FollowsPayOnTheReturnToTheGameOneAtATimeInOfferOrder) {
    hubtest::TempDir dir("shop-resume");
    ShopHouse h(dir.str());
    h.Open(Shop::Follow);
    // Started in another order than they are paid.
    h.shop().ClickedFollowOnTG();
    // No frame runs from these taps until the Frames call near the end, so the share's answer
    // stays queued through all the resumes.
    h.shop().ClickedFollowOnVK();
    h.shop().ClickedFollowOnLine();
    h.shop().ClickedDefaultShare();  // its share sheet has not answered yet
    EXPECT_EQ(h.Coins(), 1000) << "a follow pays only on the return";
    // The preference keys in the order of payment: Line, VK, Telegram, the reverse of the order in
    // which they were tapped.
    const char* order[] = {"followLine", "zapratioVK", "followTG"};
    for (int i = 0; i < 3; ++i) {
        h.Resume();
        SCOPED_TRACE(order[i]);
        // One follow for each return: 1100 after the first, 1200 after the second and 1300 after
        // the third.
        EXPECT_EQ(h.Coins(), 1100 + 100 * i);
        // Keys up to the current one must be set and later ones still clear. On the second return,
        // i is 1, so followLine and zapratioVK read 1 and followTG reads 0.
        for (int j = 0; j < 3; ++j) EXPECT_EQ(h.prefs().GetInt(order[j]), j <= i ? 1 : 0) << order[j];
        EXPECT_EQ(h.prefs().GetInt("shareovao"), 0) << "the share waits for its answer";
        h.shop().ExitShopRewardDialog();
    }
    h.Resume();
    EXPECT_EQ(h.Coins(), 1300) << "nothing is left to pay";
    // Only now can the waiting share be paid, which takes the balance from 1300 to 1400.
    h.Frames(2);  // the share sheet answers
    EXPECT_EQ(h.prefs().GetInt("shareovao"), 1);
    EXPECT_EQ(h.Coins(), 1400);
    // Links open at the moment of the tap, so they are listed in tapping order and not in the
    // order of payment.
    EXPECT_EQ(h.doubles.links->opened,
              (std::vector<std::string>{"https://chat-telegram.example.org/vellopgames", "https://social-vk.example.org/vellopgames",
                                        "https://chat-line.example.org/vellopgames"}));
    const auto events = h.doubles.Events();
    // Only the presence of each event is checked, not its place among the others.
    for (const char* ev : {"Telegram_follow_shop", "VK_follow_shop", "Line_follow_shop", "share_Default_shop"})
        EXPECT_NE(std::find(events.begin(), events.end(), ev), events.end()) << ev;
}

TEST(CoinsShopOffers, TelegramOpensItsAppOnlyWhenTheAppIsInstalled) {
    for (bool installed : {true, false}) {
        SCOPED_TRACE(installed ? "installed" : "not installed");
        ShopHouse h;
        // The fixture flags every app as installed in both rounds, so the row is offered either
        // way. The device's own list of packages is what decides between the app's address and the
        // web page.
        if (installed) h.doubles.device->installed.insert("org.telegram.messenger");
        h.Open(Shop::Follow);
        h.shop().ClickedFollowOnTG();
        ASSERT_EQ(h.doubles.links->opened.size(), 1u);
        EXPECT_EQ(h.doubles.links->opened[0], installed ? "tg://resolve?domain=vellopgames"
                                                        : "https://chat-telegram.example.org/vellopgames");
    }
}

// Records whether the picture was on disk, and a JPEG, when it was handed over.
struct CheckingShareSheet : platform::ShareSheet {
    // What the sheet will report back: true for a picture that was shared, false for one that was
    // not.
    bool answer = true;
    std::vector<platform::ShareRequest> requests;
    bool pictureWasThere = false;
    // Looks at the picture during the call, since a check made afterwards could not tell whether
    // it was written before or after the handover.
    void Share(const platform::ShareRequest& r, Done done) override {
        requests.push_back(r);
        std::ifstream in(r.file, std::ios::binary);
        unsigned char magic[3] = {};
        in.read(reinterpret_cast<char*>(magic), 3);
        // A file that is absent or shorter than three bytes puts the stream into a failed state,
        // so in is false and the bytes are not trusted. FF D8 FF is how a JPEG begins.
        pictureWasThere = in && magic[0] == 0xFF && magic[1] == 0xD8 && magic[2] == 0xFF;
        // The answer is posted instead of given at once, so it arrives in a later frame and the
        // test can look at the balance in between. The lambda copies done and the answer, and
        // needs nothing from this call's stack. An engine must be running.
        engine::Engine::CurrentOrNull()->mainThread().Post([done, ok = answer] { done(ok); });
    }
};

TEST(CoinsShopOffers, AShareWritesThePictureHandsItOverAndPaysOnlyWhenItWasShared) {
    struct Case {
        Shop::Offer offer;
        const char* tap;
        const char* package;
        bool shared;
    };
    // Two shares that go through and one that the sheet reports as not shared, which must leave
    // coins, key and panel untouched.
    const Case cases[] = {
        {Shop::DefaultShare, "ClickedDefaultShare", "default_share", true},
        {Shop::FacebookShare, "ClickedShareOnFacebook", "com.facebook.katana", true},
        {Shop::TwitterShare, "ClickedShareOnTwitter", "com.twitter.android", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tap);
        hubtest::TempDir dir("shop-share");
        ShopHouse h(dir.str());
        auto sheet = std::make_shared<CheckingShareSheet>();
        sheet->answer = c.shared;
        // Installed after the house is built, so that this sheet is the current one when the tap
        // comes.
        platform::ShareSheet::SetCurrent(sheet);
        h.Open(Shop::Share);
        const std::filesystem::path picture = dir.path / "temp_image_folder" / "featured.jpg";
        // The directory is fresh; finding no picture here means that the one seen by the sheet was
        // made by this tap.
        ASSERT_FALSE(std::filesystem::exists(picture));
        ui::CallByName(&h.shop(), c.tap);
        ASSERT_EQ(sheet->requests.size(), 1u);
        EXPECT_EQ(sheet->requests[0].file, picture);
        EXPECT_TRUE(sheet->pictureWasThere) << "written before it was handed over";
        EXPECT_EQ(sheet->requests[0].package, c.package);
        // The Twitter text comes from the hub, so it is compared with the hub's own result instead
        // of a fixed string.
        if (c.offer == Shop::TwitterShare)
            EXPECT_EQ(sheet->requests[0].text, h.hub().VratiTekstZaTvitSlike());
        else
            EXPECT_EQ(sheet->requests[0].text, "Download Vellop Virtual Pet  https://vellop.example.org/get");
        EXPECT_EQ(h.Coins(), 1000) << "the tap alone pays nothing";
        // Runs the posted answer on the main thread; this is the step that pays, or does not.
        h.Frames(2);
        EXPECT_EQ(h.Coins(), c.shared ? 1100 : 1000);
        EXPECT_EQ(h.prefs().GetInt(std::string(Shop::Info(c.offer).key)), c.shared ? 1 : 0);
        EXPECT_EQ(h.Shown("ShopRewardDialog"), c.shared);
        // A return to the game pays follows that were started. A share, paid or refused, must not
        // be picked up on that route.
        h.Resume();
        EXPECT_EQ(h.Coins(), c.shared ? 1100 : 1000) << "the return pays no share";
    }
}

TEST(CoinsShopOffers, WithoutANetworkATapShowsTheToastAndPaysNothing) {
    const char* taps[] = {"ClickedDefaultShare", "ClickedShareOnInstagram", "ClickedFollowOnVK", "ClickedFollowOnIN"};
    for (const char* tap : taps) {
        SCOPED_TRACE(tap);
        ShopHouse h;
        h.doubles.device->network = false;
        h.Open(Shop::Share);
        // Makes sure the hub's flag has followed the device before the tap; with a stale flag the
        // test would run the online path.
        ASSERT_FALSE(Comunication::ImaNet);
        ui::CallByName(&h.shop(), tap);
        // Both ways of being paid get their chance: frames for a share's answer, the resume for a
        // follow. One toast in total also shows that neither repeats the message.
        h.Frames(2);
        h.Resume();
        h.Frames(2);
        EXPECT_EQ(h.doubles.device->toasts, std::vector<std::string>{"No Internet Connection! Please try again later!"});
        EXPECT_TRUE(h.doubles.share->requests.empty());
        EXPECT_TRUE(h.doubles.links->opened.empty());
        EXPECT_EQ(h.Coins(), 1000);
        EXPECT_FALSE(h.Shown("ShopRewardDialog"));
    }
}

TEST(CoinsShopOffers, TheFollowListIsAsHighAsItsShownRows) {
    struct Case {
        const char* name;
        // Flags to switch on after all others are cleared. An empty list means that every app
        // stays installed, as the fixture left it.
        std::vector<bool*> apps;
        std::vector<const char*> paid;
        int count;
        float height;
    };
    // Facebook counts for two rows, so with lajkovao already paid one remains. In the last case
    // Line is the only app and is paid too, which leaves an empty list with no card and the
    // NoOffers object shown instead.
    const Case cases[] = {
        {"all nine", {}, {}, 9, 2500},
        {"three", {&ConstSet::hasINapp, &ConstSet::hasVKapp, &ConstSet::hasYTapp}, {}, 3, 832},
        {"Facebook's two, one paid", {&ConstSet::hasFBapp}, {"lajkovao"}, 1, 276},
        {"none", {&ConstSet::hasLNapp}, {"followLine"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopHouse h;
        if (!c.apps.empty()) {
            AllAppsInstalled(false);
            for (bool* f : c.apps) *f = true;
        }
        // Paid keys are written before the shop opens, so the list already leaves those rows out
        // when it is shown.
        for (const char* key : c.paid) h.prefs().SetInt(key, 1);
        h.Open(Shop::Follow);
        FollowShopInterface& list = *h.shop().followList;
        EXPECT_EQ(list.GetActiveButtonsCount(), c.count);
        EXPECT_FLOAT_EQ(list.contentSize.y, c.height);
        auto* card = list.content->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(card->enabled(), c.count > 0);
        // The card's size is in world units and the content height in pixels; pixelsPerUnit
        // converts between them.
        EXPECT_NEAR(card->size.y * list.pixelsPerUnit, c.height, 0.01);
        EXPECT_EQ(h.Shown("FollowHolder/NoOffers"), c.count == 0);
        // The shown rows stack from the card's top edge, one row height apart.
        std::vector<float> ys;
        // Hidden rows remain children of the content object, so only the active ones are gathered,
        // in child order.
        for (int i = 0; i < list.content->transform().childCount(); ++i) {
            engine::GameObject& row = list.content->transform().GetChild(i)->gameObject();
            if (row.activeSelf()) ys.push_back(row.transform().position().y);
        }
        ASSERT_EQ(int(ys.size()), c.count);
        // Row centres lie half a step below the card's top edge, then one step apart: 0.5 steps
        // down for the first, 1.5 for the second and 2.5 for the third. A gap left by a hidden row
        // would break this.
        const float step = FollowShopInterface::kRowHeight / list.pixelsPerUnit;
        for (std::size_t i = 0; i < ys.size(); ++i)
            EXPECT_NEAR(ys[i], list.content->transform().position().y + card->size.y / 2 - (float(i) + 0.5f) * step, 1e-4);
    }
}

TEST(CoinsShopOffers, ContentHeightByCount) {
    // The heights follow 278 for each row, less 2: nine rows give 2502 - 2 = 2500, three give 834
    // - 2 = 832 and one gives 276. No rows give 0 and not -2, so the empty list is a case of its
    // own.
    const std::pair<int, float> cases[] = {{9, 2500}, {8, 2222}, {3, 832}, {1, 276}, {0, 0}};
    for (const auto& [count, height] : cases) EXPECT_FLOAT_EQ(FollowShopInterface::ContentHeight(count), height) << count;
}

TEST(CoinsShopOffers, TappingAnOfferRowStartsItAndTheWheelButtonOpensTheWheel) {
    ShopHouse h;
    h.Open(Shop::Follow);
    h.Tap("FollowHolder/content/FollowOnSubscribeYTButton");
    EXPECT_EQ(h.doubles.links->opened, std::vector<std::string>{"https://video.example.org/c/vellopgames"});
    // The tap only marks the follow as started; the payment would wait for the next return to the
    // game.
    EXPECT_TRUE(h.shop().poceoYTFollow);
    // Leaving the follow list brings the Coins tab back, and the wheel button tapped next sits
    // under that tab.
    h.Tap("FollowHolder/ExitButton");
    EXPECT_EQ(Shop::ActiveTab, Shop::Coins);
    h.Tap("CoinsTab/WheelOfFortuneButton");
    h.Frames(2);
    // Passing true finds the controller whether or not it is active. Panel 6 is the shop, as its
    // object name says, and panel 19 has to be the one that took its place.
    auto* panels = h.e.FindObjectOfType<FullScreenController>(true);
    ASSERT_NE(panels, nullptr);
    EXPECT_TRUE(panels->Panel(19)->activeSelf());
    EXPECT_FALSE(panels->Panel(6)->activeSelf());
    EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::ShopButton) << "so the wheel's close comes back here";
}

TEST(CoinsShopOffers, TheShopsLabelsAreInThePlayersLanguage) {
    for (const char* language : {"Japanski", "Arapski", "Nemacki"}) {
        SCOPED_TRACE(language);
        ShopHouse h;
        // The language is stored before the shop opens, so its labels are filled in for that
        // language.
        h.prefs().SetString("language", language);
        h.Open(Shop::Follow);
        const std::string folder(Localization::pathToLocalizationFile);
        // Uses Below, so labels on hidden tabs can be read too. A wrong path yields a text that
        // matches no entry, and the check fails instead of dereferencing null.
        auto shown = [&](const std::string& path) {
            engine::GameObject* g = h.Below(path);
            return g ? g->GetComponent<engine::TextMesh>()->text : "(missing)";
        };
        // The expected text takes the same shaping step as a label, without which a script such as
        // Arabic would not compare equal. What is tested is the choice of entry and language, not
        // the shaping.
        auto entry = [&](int i) { return Localization::ShapedFor(Localization::Entry(folder, language, i), language); };
        EXPECT_EQ(shown("CoinsTabButton/Label"), entry(TextIds::kCoins));
        EXPECT_EQ(shown("PotionsTabButton/Label"), entry(TextIds::kPotions));
        EXPECT_EQ(shown("FollowHolder/content/FollowOnVKButton/Label"), entry(TextIds::kFollow));
        EXPECT_EQ(shown("FollowHolder/content/FollowOnGameFBButton/Label"), entry(TextIds::kLike));
        // Guards the checks above: if the lookup fell back to English, labels and expectations
        // could agree with each other and still be in the wrong language.
        EXPECT_NE(entry(TextIds::kFollow), Localization::Entry(folder, "Engleski", TextIds::kFollow));
    }
}

}  // namespace
