/*
 * Fills two shop screens, each on a panel that already exists, and stores the pieces in the fields
 * of the shop components it adds there; what the buttons do is left to those components. The coins
 * shop's component comes first, because the share, follow and potions tabs are then tied to it.
 * Both shops get their potion shelves from one function, which works through the shelf interface
 * they have in common. Texts in the player's language go through one helper that is given the
 * whole shop panel, even for a label deep inside a tab.
 */
#include "scenes/CoinsShopBuilder.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/AddedFood.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/FitText.hpp"
#include "ui/FollowShopInterface.hpp"
#include "ui/FoodShopFullScreenInterface.hpp"
#include "ui/FoodShopNewInterface.hpp"
#include "ui/PadajPotion.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/ShareShopInterface.hpp"
#include "ui/TextIds.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {
namespace {

using namespace engine;
using namespace parts;

// Base of the draw orders: the tabs use 45 to 48, and the reward panel uses 55 to 58 so that it
// covers them.
constexpr int kOrder = 45;
constexpr Color kCream{1, 0.97f, 0.9f, 1};

// The panel's text reader puts the interface entry of the player's language on it.
TextMesh* Localized(GameObject* panel, GameObject* g, int entry, int size, Color c, int order, float maxWidth,
                    int wrap = 0, float maxHeight = 0) {
    // The text starts empty, and its content comes through AddPanelText. It is returned so that a
    // caller can still adjust it, as the follow rows do with the anchor.
    TextMesh* t = Text(g, "", size, c, order);
    AddPanelText(panel, g, entry, "coins shop " + g->name(), wrap);
    auto* fit = g->AddComponent<FitText>();
    fit->maxWidth = maxWidth;
    fit->maxHeight = maxHeight;
    return t;
}

GameObject* Button(Engine& e, GameObject* panel, const std::string& name, Vec3 pos, GameObject* parent,
                   const std::string& art, Vec2 size, int labelEntry, Color labelColor = kCream) {
    // The touch area is as large as the art. A label keeps 0.2 free on both sides, so a 2.1 wide
    // button allows 1.7 of text; a negative entry gives no label, for buttons that are art alone
    // or whose caller adds its own.
    GameObject* b = Object(e, name, pos, parent);
    Sprite(b, art, size, Color::White(), kOrder + 1);
    Hit(b, size);
    if (labelEntry >= 0)
        Localized(panel, Object(e, "Label", {0, 0, -0.01f}, b), labelEntry, 22, labelColor, kOrder + 2, size.x - 0.4f);
    return b;
}

// "+100" with a coin: what every offer pays.
void Pays(Engine& e, GameObject* parent, Vec3 at, float scale) {
    // The inner offsets, the coin and the font follow the scale, but `at` does not: at 0.9 the
    // coin sits at x -0.288 and the font size is 18. The amount is read from the shop's constant,
    // so the labels follow when the reward changes.
    GameObject* g = Object(e, "Pays", at, parent);
    Sprite(Object(e, "Coin", {-0.32f * scale, 0, 0}, g), "Ui/icon_coin", {0.34f * scale, 0.34f * scale}, Color::White(),
           kOrder + 3);
    Text(Object(e, "Amount", {0.2f * scale, 0, 0}, g), "+" + std::to_string(CoinsShopFullScreenInterface::kOfferReward),
         int(20 * scale), kInk, kOrder + 3);
}

// The share tab: one tile per share offer, the shown ones filling a 2 x 2 grid.
void BuildShareTab(Engine& e, GameObject* panel, CoinsShopFullScreenInterface* shop) {
    GameObject* tab = Object(e, "ShareHolder", {0, 0, -0.1f}, panel);
    Localized(panel, Object(e, "Hint", {0, 2.35f, 0}, tab), TextIds::kShareOffersHint, 22, kInk, kOrder + 2, 4.6f, 30);
    auto* list = tab->AddComponent<ShareShopInterface>();
    struct Tile {
        const char* name;
        const char* art;
        const char* app;  // empty: the chooser, labelled "Share"
        GameObject* ShareShopInterface::*field;
    };
    // The member pointer names the field of the list that receives the finished tile, so a new
    // offer needs a field there, a row here and, with all four places in use, a thought for the
    // grid.
    const Tile tiles[] = {
        {"ShareDefaultButton", "Ui/offer_default", "", &ShareShopInterface::ShareDefaultButton},
        {"ShareOnFacebookButton", "Ui/offer_facebook", "Facebook", &ShareShopInterface::ShareOnFacebookButton},
        {"ShareOnInstagramButton", "Ui/offer_instagram", "Instagram", &ShareShopInterface::ShareOnInstagramButton},
        {"ShareOnTwitterButton", "Ui/offer_twitter", "Twitter", &ShareShopInterface::ShareOnTwitterButton},
    };
    const Vec2 size{2.3f, 2.0f};
    for (const Tile& t : tiles) {
        // The tiles are all built at the same point; the spots they can take are given to the list
        // after the loop.
        GameObject* b = Object(e, t.name, {0, 0, -0.02f}, tab);
        Sprite(b, "Ui/dialog_box", size, Color::White(), kOrder + 1);
        Hit(b, size);
        Sprite(Object(e, "Icon", {0, 0.35f, -0.01f}, b), t.art, {0.85f, 0.85f}, Color::White(), kOrder + 2);
        GameObject* label = Object(e, "Label", {0, -0.32f, -0.01f}, b);
        // App names are shown as written in whatever language; the chooser has none and takes its
        // label from the interface texts instead. The name is read through its first character, so
        // it must not be null.
        if (*t.app) {
            Text(label, t.app, 20, kInk, kOrder + 2);
            label->AddComponent<FitText>()->maxWidth = size.x - 0.4f;
        } else {
            Localized(panel, label, TextIds::kShare, 20, kInk, kOrder + 2, size.x - 0.4f);
        }
        Pays(e, b, {0, -0.68f, -0.01f}, 1);
        list->*t.field = b;
    }
    // In reading order: top left, top right, bottom left, bottom right. Tiles of 2.3 by 2.0 at
    // these centres leave a gap of 0.2 both ways: the left column ends at x -0.1 and the right one
    // starts at 0.1.
    list->places = {{-1.25f, 0.85f, -0.02f}, {1.25f, 0.85f, -0.02f}, {-1.25f, -1.35f, -0.02f}, {1.25f, -1.35f, -0.02f}};
    GameObject* none = Object(e, "NoOffers", {0, 0.3f, 0}, tab);
    Localized(panel, none, TextIds::kNoOffers, 22, kInk, kOrder + 2, 4.6f);
    list->noOffersText = none;
    // A child of the tab rather than of the panel, so it goes away with the tab.
    Button(e, panel, "ExitButton", {-2.1f, -4.3f, -0.02f}, tab, "Ui/button_back", {0.8f, 0.8f}, -1);
    shop->ShareHolder = tab;
    shop->shareList = list;
}

// The follow tab: one row per follow offer on a card as high as the rows shown.
void BuildFollowTab(Engine& e, GameObject* panel, CoinsShopFullScreenInterface* shop) {
    GameObject* tab = Object(e, "FollowHolder", {0, 0, -0.1f}, panel);
    Localized(panel, Object(e, "Hint", {0, 2.4f, 0}, tab), TextIds::kFollowOffersHint, 22, kInk, kOrder + 2, 4.6f, 30);
    auto* list = tab->AddComponent<FollowShopInterface>();
    constexpr float kRowStep = 0.62f;
    // Ties the list's pixel measures to world units: one row height in pixels divided by this
    // scale is again 0.62. The content width is converted with the same factor, so a new row step
    // carries over to both.
    list->pixelsPerUnit = FollowShopInterface::kRowHeight / kRowStep;
    list->contentSize = {4.9f * list->pixelsPerUnit, FollowShopInterface::kFullHeight};
    list->listTop = 1.95f;
    GameObject* content = Object(e, "content", {0, 0, 0}, tab);
    // Nine rows of 0.62 make up the 5.58, so the card is built for the full list; a tenth row
    // needs this height changed too.
    Sprite(content, "Ui/list_window", {4.9f, 5.58f}, Color::White(), kOrder);
    list->content = content;
    struct Row {
        const char* name;
        const char* art;
        int verb;
        const char* app;
        GameObject* FollowShopInterface::*field;
    };
    // Works like the share tiles, with a verb added: the verb is an interface entry and follows
    // the language, while the app line is fixed text.
    const Row rows[] = {
        {"FollowOnLineButton", "Ui/offer_line", TextIds::kFollow, "LINE", &FollowShopInterface::FollowOnLineButton},
        {"FollowOnCompanyFBButton", "Ui/offer_company", TextIds::kLike, "Facebook: Vellop Games",
         &FollowShopInterface::FollowOnCompanyFBButton},
        {"FollowOnGameFBButton", "Ui/offer_game", TextIds::kLike, "Facebook: Vellop",
         &FollowShopInterface::FollowOnGameFBButton},
        {"FollowOnSubscribeYTButton", "Ui/offer_video", TextIds::kSubscribe, "YouTube",
         &FollowShopInterface::FollowOnSubscribeYTButton},
        {"FollowOnTwitterButton", "Ui/offer_twitter_follow", TextIds::kFollow, "Twitter",
         &FollowShopInterface::FollowOnTwitterButton},
        {"FollowOnViberButton", "Ui/offer_viber", TextIds::kFollow, "Viber", &FollowShopInterface::FollowOnViberButton},
        {"FollowOnVKButton", "Ui/offer_vk", TextIds::kFollow, "VK", &FollowShopInterface::FollowOnVKButton},
        {"FollowOnInstagramButton", "Ui/offer_instagram_follow", TextIds::kFollow, "Instagram",
         &FollowShopInterface::FollowOnInstagramButton},
        {"FollowOnTelegramButton", "Ui/offer_telegram", TextIds::kFollow, "Telegram",
         &FollowShopInterface::FollowOnTelegramButton},
    };
    // At 0.56 high in a step of 0.62, neighbouring rows keep 0.06 between them.
    const Vec2 size{4.6f, 0.56f};
    for (const Row& r : rows) {
        // Rows hang under the content object and not under the tab, so they move along with the
        // card.
        GameObject* b = Object(e, r.name, {0, 0, -0.02f}, content);
        Sprite(b, "Ui/row", size, Color::White(), kOrder + 1);
        Hit(b, size);
        Sprite(Object(e, "Icon", {-1.95f, 0, -0.01f}, b), r.art, {0.46f, 0.46f}, Color::White(), kOrder + 2);
        GameObject* verb = Object(e, "Label", {-1.58f, 0.1f, -0.01f}, b);
        // Both lines are anchored on the left at x -1.58, clear of the icon, which ends at -1.95 +
        // 0.23 = -1.72. At its full width of 2.6 the verb reaches x 1.02 and still stops before
        // the coin, which begins near 1.31.
        Localized(panel, verb, r.verb, 20, kInk, kOrder + 2, 2.6f)->anchor = TextAnchor::MiddleLeft;
        GameObject* app = Object(e, "App", {-1.58f, -0.14f, -0.01f}, b);
        Text(app, r.app, 15, kInk, kOrder + 2)->anchor = TextAnchor::MiddleLeft;
        Pays(e, b, {1.75f, 0, -0.01f}, 0.9f);
        list->*r.field = b;
    }
    GameObject* none = Object(e, "NoOffers", {0, 0.3f, 0}, tab);
    Localized(panel, none, TextIds::kNoOffers, 22, kInk, kOrder + 2, 4.6f);
    list->noOffersText = none;
    Button(e, panel, "ExitButton", {-2.1f, -4.3f, -0.02f}, tab, "Ui/button_back", {0.8f, 0.8f}, -1);
    shop->FollowHolder = tab;
    shop->followList = list;
}

}  // namespace

// The four potions on their shelves with their prices (and counts, where shown) and the
// pile the bought ones fall onto.
void FillPotionShelves(Engine& e, GameObject* holder, FoodShopNewInterface* tab, Camera* cam, CoinsController* coins,
                       bool counts) {
    // Camera and coins are only stored here, not used.
    tab->HudCamera = cam;
    tab->ControlCoins = coins;
    // One slot number picks the shelf, the potion art, the price, the count and the falling copy,
    // so their order has to stay the same throughout.
    for (int i = 0; i < FoodShopNewInterface::kSlots; ++i) {
        // Slots 0 and 1 form the upper row and 2 and 3 the lower, even ones on the left: slot 2
        // goes to (-1.3, -0.05). Rows are 1.8 apart, which leaves 0.1 between shelves 1.7 high.
        const Vec3 at{i % 2 == 0 ? -1.3f : 1.3f, i < 2 ? 1.75f : -0.05f, 0};
        GameObject* shelf = Object(e, "Shelf" + std::to_string(i), at, holder);
        Sprite(shelf, "Ui/potion_shelf", {2.3f, 1.7f}, Color::White(), kOrder);
        GameObject* potion = Object(e, "Hrana" + std::to_string(i), {0, 0.2f, -0.02f}, shelf);
        Sprite(potion, "Food/potions_" + std::to_string(i), {0.95f, 0.95f}, Color::White(), kOrder + 1);
        // The touch area is a little larger than the 0.95 art, which makes the potion easier to
        // hit.
        Hit(potion, {1.1f, 1.1f});
        // The tab holds plain pointers to these transforms and texts, so the shelves have to live
        // as long as the tab uses them.
        tab->hraneZaPozicije[std::size_t(i)] = &potion->transform();
        GameObject* price = Object(e, "Price", {-0.3f, -0.55f, -0.02f}, shelf);
        Sprite(Object(e, "Coin", {-0.42f, 0, 0}, price), "Ui/icon_coin", {0.32f, 0.32f}, Color::White(), kOrder + 2);
        tab->ceneProizvoda[std::size_t(i)] = Text(Object(e, "Amount", {0.2f, 0, 0}, price), "", 20, kInk, kOrder + 2);
        // From here on the loop body is for counts alone; anything both shops need must go above
        // this line. Without counts, the tab's count texts are left untouched.
        if (!counts) continue;
        GameObject* badge = Object(e, "Count", {0.8f, 0.55f, -0.03f}, shelf);
        Sprite(badge, "Ui/slot_badge", {0.5f, 0.5f}, Color::White(), kOrder + 2);
        tab->potionsAmountText[std::size_t(i)] = Text(Object(e, "Amount", {0, 0, -0.01f}, badge), "0", 18, kCream, kOrder + 3);
    }
    Sprite(Object(e, "PileTray", {0, -3.75f, 0}, holder), "Ui/potion_pile", {3.4f, 0.9f}, Color::White(), kOrder);
    GameObject* pile = Object(e, "PotionsPile", {0, 0, -0.05f}, holder);
    pile->AddComponent<AddedFood>();
    tab->holderZaKupljenuHranu = pile;
    // Taken in world space because the falling copies are created without a parent. It is read
    // once, while building, so moving the panel in depth later would not carry over to potions
    // that fall afterwards.
    const float pileDepth = pile->transform().position().z - 0.02f;
    // Makes one falling potion for a slot and hands it to the caller without setting its position.
    // The engine is captured by reference and must outlive the tab that keeps this function, while
    // the depth is copied because the local variable is gone by the time of the call.
    tab->hraneKojePadaju = [&e, pileDepth](int slot) {
        GameObject* copy = e.CreateObject("Hrana" + std::to_string(slot) + "(Clone)");
        Sprite(copy, "Food/potions_" + std::to_string(slot), {0.55f, 0.55f}, Color::White(), kOrder + 3);
        copy->AddComponent<PadajPotion>()->zPozicija = pileDepth;
        return copy;
    };
}

// A null panel is logged and nothing is built, so a caller gets no shop component in that case.
// The camera, the coins and the flow are passed on without being looked at here.
void BuildCoinsShop(Engine& e, GameObject* panel, Camera* cam, CoinsController* coins, ControlFlow* flow) {
    if (!panel) {
        Log::Warning("coins shop: no panel to build on");
        return;
    }
    auto* shop = panel->AddComponent<CoinsShopFullScreenInterface>();
    shop->controlFlow = flow;
    shop->HudCamera = cam;
    shop->coinsController = coins;
    // A panel without a frame is accepted; the shop's X button then stays as the component set it.
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        // The shop answers its own X and back key: its back action closes the reward
        // panel or a share or follow tab before it leaves.
        shop->xButton = frame->closeButton;
        frame->SetEnabled(false);
    }
    shop->CoinsTabButton = Button(e, panel, "CoinsTabButton", {-1.2f, 3.15f, -0.1f}, panel, "Ui/button_orange",
                                  {2.1f, 0.7f}, TextIds::kCoins);
    shop->PotionsTabButton = Button(e, panel, "PotionsTabButton", {1.2f, 3.15f, -0.1f}, panel, "Ui/button_green",
                                    {2.1f, 0.7f}, TextIds::kPotions);
    // The share and follow tabs' own buttons, which every set-up hides.
    shop->MainShareButton = Button(e, panel, "MainShareButton", {-1.2f, 2.35f, -0.1f}, panel, "Ui/button_plain",
                                   {2.1f, 0.6f}, TextIds::kShare, kInk);
    shop->MainFollowButton = Button(e, panel, "MainFollowButton", {1.2f, 2.35f, -0.1f}, panel, "Ui/button_plain",
                                    {2.1f, 0.6f}, TextIds::kFollow, kInk);
    shop->MainShareButton->SetActive(false);
    shop->MainFollowButton->SetActive(false);

    // The coins tab: a video for coins, offered only while one is loaded, and the wheel.
    GameObject* coinsTab = Object(e, "CoinsTab", {0, 0, -0.1f}, panel);
    // The coin ends at y 0.75, the hint may fill 0 to 0.7 and the watch button begins at -0.25, so
    // the hint's height limit of 0.7 is what keeps it off the coin.
    Sprite(Object(e, "Coin", {0, 1.5f, 0}, coinsTab), "Ui/icon_coin", {1.5f, 1.5f}, Color::White(), kOrder + 1);
    // Between the coin and the watch button, in however many lines the language takes.
    Localized(panel, Object(e, "Hint", {0, 0.35f, 0}, coinsTab), TextIds::kWatchVideoForCoins, 22, kInk, kOrder + 2,
              4.6f, 30, 0.7f);
    GameObject* watch =
        Button(e, panel, "WatchVideoActiveButton", {0, -0.7f, -0.02f}, coinsTab, "Ui/button_green", {2.8f, 0.9f}, -1);
    // Written by hand, and moved 0.2 to the right, because it shares the button with the play icon
    // on the left. The 100 stands here on its own and does not follow kOfferReward.
    Text(Object(e, "Label", {0.2f, 0, -0.01f}, watch), "+" + std::to_string(100), 22, kCream, kOrder + 2);
    Sprite(Object(e, "Play", {-0.95f, 0, -0.01f}, watch), "Ui/icon_play", {0.5f, 0.5f}, Color::White(), kOrder + 2);
    // Has the same place and size as the active button, so one of the two must be hidden at a
    // time; the screen starts out with the active one.
    GameObject* noVideo = Button(e, panel, "WatchVideoInactiveButton", {0, -0.7f, -0.02f}, coinsTab, "Ui/button_plain",
                                 {2.8f, 0.9f}, -1);
    Localized(panel, Object(e, "Label", {0, 0, -0.01f}, noVideo), TextIds::kNoVideoYet, 20, kInk, kOrder + 2, 2.4f);
    noVideo->SetActive(false);
    GameObject* wheel = Button(e, panel, "WheelOfFortuneButton", {0, -2.3f, -0.02f}, coinsTab, "Ui/button_orange",
                               {3.4f, 0.9f}, -1);
    Sprite(Object(e, "Wheel", {-1.25f, 0, -0.01f}, wheel), "Ui/icon_wheel", {0.62f, 0.62f}, Color::White(), kOrder + 2);
    // Moved right and limited to 2.3 to stay off the wheel: centred at 0.3 the text begins at x
    // -0.85 at the earliest, while the icon ends at -0.94.
    Localized(panel, Object(e, "Label", {0.3f, 0, -0.01f}, wheel), TextIds::kWheelOfFortune, 22, kCream, kOrder + 2,
              2.3f);
    shop->CoinsTab = coinsTab;
    shop->WatchVideoActiveButton = watch;
    shop->WatchVideoInactiveButton = noVideo;
    shop->WheelOfFortuneButton = wheel;

    // The reward panel over every tab; the hub fills in its amount and shows it.
    GameObject* reward = Object(e, "ShopRewardDialog", {0, 0, -0.5f}, panel);
    Sprite(Object(e, "Dim", {0, 0, 0.1f}, reward), "Ui/dim", {5.4f, 9.6f}, {0, 0, 0, 0.45f}, kOrder + 10);
    // The touch area lies on the dialog's root and covers the full 5.4 by 9.6, so a touch beside
    // the OK button meets the dialog and not the tabs beneath. The OK button has its own area,
    // 0.05 in front.
    Hit(reward, {5.4f, 9.6f});
    Sprite(Object(e, "Box", {0, 0.2f, 0.05f}, reward), "Ui/dialog_box", {4.2f, 3.2f}, Color::White(), kOrder + 11);
    Localized(panel, Object(e, "Title", {0, 1.3f, 0}, reward), TextIds::kYourReward, 28, kInk, kOrder + 12, 3.6f);
    Sprite(Object(e, "Coin", {-0.6f, 0.35f, 0}, reward), "Ui/icon_coin", {0.8f, 0.8f}, Color::White(), kOrder + 12);
    GameObject* amount = Object(e, "coinsAmountShopRewardDialog", {0.5f, 0.35f, 0}, reward);
    Text(amount, "", 32, kInk, kOrder + 12);
    GameObject* ok = Object(e, "ShopRewardOkButton", {0, -0.8f, -0.05f}, reward);
    Sprite(ok, "Ui/button_ok", {1.8f, 0.7f}, Color::White(), kOrder + 12);
    Hit(ok, {1.8f, 0.7f});
    Localized(panel, Object(e, "Label", {0, 0, -0.01f}, ok), TextIds::kOk, 24, kCream, kOrder + 13, 1.4f);
    // Starts hidden with all its children, but the shop gets the pointers below and can fill in
    // the amount before showing it.
    reward->SetActive(false);
    shop->ShopRewardDialog = reward;
    shop->coinsAmountShopRewardDialog = amount;
    shop->ShopRewardOkButton = ok;

    // These two store their holders and lists in the shop, so it has to exist by now. No tab is
    // hidden while building; which one is seen is the shop's choice.
    BuildShareTab(e, panel, shop);
    BuildFollowTab(e, panel, shop);

    GameObject* potions = Object(e, "PotionsTab", {0, 0, -0.1f}, panel);
    shop->PotionsTab = potions;
    auto* tab = potions->AddComponent<FoodShopNewInterface>();
    // The potions tab is a component of its own inside the coins shop, so it needs this link back
    // to the shop around it.
    tab->ShopTransform = shop;
    FillPotionShelves(e, potions, tab, cam, coins, true);
    Button(e, panel, "ExitButton", {-2.1f, -4.3f, -0.02f}, potions, "Ui/button_back", {0.8f, 0.8f}, -1);
}

void BuildFoodShop(Engine& e, GameObject* panel, Camera* cam, CoinsController* coins, ControlFlow* flow) {
    if (!panel) {
        Log::Warning("food shop: no panel to build on");
        return;
    }
    // Here the shop component is itself the shelf interface, so it goes straight to
    // FillPotionShelves and no separate tab component is needed, unlike in the coins shop.
    auto* shop = panel->AddComponent<FoodShopFullScreenInterface>();
    shop->ctrlFlow = flow;
    GameObject* shelves = Object(e, "Potions", {0, 0, -0.1f}, panel);
    // The shelves show prices but no count badges.
    FillPotionShelves(e, shelves, shop, cam, coins, false);
    // The way to the coins shop: a coin with a plus.
    GameObject* more = Object(e, "CoinsHolderButton", {1.6f, 3.15f, -0.12f}, panel);
    Sprite(more, "Ui/button_orange", {1.6f, 0.7f}, Color::White(), kOrder + 1);
    Hit(more, {1.6f, 0.7f});
    Sprite(Object(e, "Coin", {-0.35f, 0, -0.01f}, more), "Ui/icon_coin", {0.45f, 0.45f}, Color::White(), kOrder + 2);
    Text(Object(e, "Plus", {0.3f, 0, -0.01f}, more), "+", 30, kCream, kOrder + 2);
    // Sits at the same depth as the exit of the coins shop's potions tab, where the tab's -0.1 and
    // the button's -0.02 add up to -0.12.
    Button(e, panel, "ExitButton", {-2.1f, -4.3f, -0.12f}, panel, "Ui/button_back", {0.8f, 0.8f}, -1);
}

}  // namespace scenes
