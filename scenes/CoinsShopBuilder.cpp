#include "scenes/CoinsShopBuilder.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "scenes/SceneParts.hpp"
#include "ui/AddedFood.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/FoodShopNewInterface.hpp"
#include "ui/PadajPotion.hpp"

namespace scenes {
namespace {

using namespace engine;
using namespace parts;

constexpr int kOrder = 45;
constexpr Color kCream{1, 0.97f, 0.9f, 1};

GameObject* Button(Engine& e, const std::string& name, Vec3 pos, GameObject* parent, const std::string& art,
                   Vec2 size, const std::string& label) {
    GameObject* b = Object(e, name, pos, parent);
    Sprite(b, art, size, Color::White(), kOrder + 1);
    Hit(b, size);
    if (!label.empty()) Text(Object(e, "Label", {0, 0, -0.01f}, b), label, 22, kCream, kOrder + 2);
    return b;
}

}  // namespace

void BuildCoinsShop(Engine& e, GameObject* panel, Camera* cam, CoinsController* coins, ControlFlow* flow) {
    if (!panel) {
        Log::Warning("coins shop: no panel to build on");
        return;
    }
    auto* shop = panel->AddComponent<CoinsShopFullScreenInterface>();
    shop->controlFlow = flow;
    shop->HudCamera = cam;
    shop->CoinsTabButton =
        Button(e, "CoinsTabButton", {-1.2f, 3.15f, -0.1f}, panel, "Ui/button_orange", {2.1f, 0.7f}, "Coins");
    shop->PotionsTabButton =
        Button(e, "PotionsTabButton", {1.2f, 3.15f, -0.1f}, panel, "Ui/button_green", {2.1f, 0.7f}, "Potions");

    // The coins tab: a video for coins, offered only while one is loaded.
    GameObject* coinsTab = Object(e, "CoinsTab", {0, 0, -0.1f}, panel);
    Sprite(Object(e, "Coin", {0, 1.2f, 0}, coinsTab), "Ui/icon_coin", {1.6f, 1.6f}, Color::White(), kOrder + 1);
    Text(Object(e, "Hint", {0, 0, 0}, coinsTab), "Watch a video for 100 coins", 22, kInk, kOrder + 2);
    GameObject* watch =
        Button(e, "WatchVideoActiveButton", {0, -1.2f, -0.02f}, coinsTab, "Ui/button_green", {2.8f, 0.9f}, "+100");
    Sprite(Object(e, "Play", {-0.95f, 0, -0.01f}, watch), "Ui/icon_play", {0.5f, 0.5f}, Color::White(), kOrder + 2);
    GameObject* noVideo = Button(e, "WatchVideoInactiveButton", {0, -1.2f, -0.02f}, coinsTab, "Ui/button_plain",
                                 {2.8f, 0.9f}, "");
    Text(Object(e, "Label", {0, 0, -0.01f}, noVideo), "No video yet", 20, kInk, kOrder + 2);
    noVideo->SetActive(false);
    shop->CoinsTab = coinsTab;
    shop->WatchVideoActiveButton = watch;
    shop->WatchVideoInactiveButton = noVideo;

    // The reward panel over every tab; the hub fills in its amount and shows it.
    GameObject* reward = Object(e, "ShopRewardDialog", {0, 0, -0.5f}, panel);
    Sprite(Object(e, "Dim", {0, 0, 0.1f}, reward), "Ui/dim", {5.4f, 9.6f}, {0, 0, 0, 0.45f}, kOrder + 10);
    Hit(reward, {5.4f, 9.6f});
    Sprite(Object(e, "Box", {0, 0.2f, 0.05f}, reward), "Ui/dialog_box", {4.2f, 3.2f}, Color::White(), kOrder + 11);
    Text(Object(e, "Title", {0, 1.3f, 0}, reward), "Your reward", 28, kInk, kOrder + 12);
    Sprite(Object(e, "Coin", {-0.6f, 0.35f, 0}, reward), "Ui/icon_coin", {0.8f, 0.8f}, Color::White(), kOrder + 12);
    Text(Object(e, "coinsAmountShopRewardDialog", {0.5f, 0.35f, 0}, reward), "", 32, kInk, kOrder + 12);
    GameObject* ok = Object(e, "ShopRewardOkButton", {0, -0.8f, -0.05f}, reward);
    Sprite(ok, "Ui/button_ok", {1.8f, 0.7f}, Color::White(), kOrder + 12);
    Hit(ok, {1.8f, 0.7f});
    Text(Object(e, "Label", {0, 0, -0.01f}, ok), "OK", 24, kCream, kOrder + 13);
    reward->SetActive(false);
    shop->ShopRewardDialog = reward;
    shop->ShopRewardOkButton = ok;

    GameObject* potions = Object(e, "PotionsTab", {0, 0, -0.1f}, panel);
    shop->PotionsTab = potions;
    auto* tab = potions->AddComponent<FoodShopNewInterface>();
    tab->HudCamera = cam;
    tab->ControlCoins = coins;
    tab->ShopTransform = shop;
    for (int i = 0; i < FoodShopNewInterface::kSlots; ++i) {
        const Vec3 at{i % 2 == 0 ? -1.3f : 1.3f, i < 2 ? 1.75f : -0.05f, 0};
        GameObject* shelf = Object(e, "Shelf" + std::to_string(i), at, potions);
        Sprite(shelf, "Ui/potion_shelf", {2.3f, 1.7f}, Color::White(), kOrder);
        GameObject* potion = Object(e, "Hrana" + std::to_string(i), {0, 0.2f, -0.02f}, shelf);
        Sprite(potion, "Food/potions_" + std::to_string(i), {0.95f, 0.95f}, Color::White(), kOrder + 1);
        Hit(potion, {1.1f, 1.1f});
        tab->hraneZaPozicije[std::size_t(i)] = &potion->transform();
        GameObject* price = Object(e, "Price", {-0.3f, -0.55f, -0.02f}, shelf);
        Sprite(Object(e, "Coin", {-0.42f, 0, 0}, price), "Ui/icon_coin", {0.32f, 0.32f}, Color::White(), kOrder + 2);
        tab->ceneProizvoda[std::size_t(i)] = Text(Object(e, "Amount", {0.2f, 0, 0}, price), "", 20, kInk, kOrder + 2);
        GameObject* badge = Object(e, "Count", {0.8f, 0.55f, -0.03f}, shelf);
        Sprite(badge, "Ui/slot_badge", {0.5f, 0.5f}, Color::White(), kOrder + 2);
        tab->potionsAmountText[std::size_t(i)] = Text(Object(e, "Amount", {0, 0, -0.01f}, badge), "0", 18, kCream, kOrder + 3);
    }
    Sprite(Object(e, "PileTray", {0, -3.75f, 0}, potions), "Ui/potion_pile", {3.4f, 0.9f}, Color::White(), kOrder);
    GameObject* pile = Object(e, "PotionsPile", {0, 0, -0.05f}, potions);
    pile->AddComponent<AddedFood>();
    tab->holderZaKupljenuHranu = pile;
    const float pileDepth = pile->transform().position().z - 0.02f;
    tab->hraneKojePadaju = [&e, pileDepth](int slot) {
        GameObject* copy = e.CreateObject("Hrana" + std::to_string(slot) + "(Clone)");
        Sprite(copy, "Food/potions_" + std::to_string(slot), {0.55f, 0.55f}, Color::White(), kOrder + 3);
        copy->AddComponent<PadajPotion>()->zPozicija = pileDepth;
        return copy;
    };
    Button(e, "ExitButton", {-2.1f, -4.3f, -0.02f}, potions, "Ui/button_back", {0.8f, 0.8f}, "");
}

}  // namespace scenes
