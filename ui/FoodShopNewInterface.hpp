#pragma once
// The potions tab of the coins shop: four potions for coins, each bought one drops
// from its shelf onto the pile below.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Camera;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class CoinsController;
class CoinsShopFullScreenInterface;

class FoodShopNewInterface : public engine::Component {
public:
    static constexpr const char* kPotionsKey = "kolicinaNamirnicaPotions";
    static constexpr int kSlots = 4;
    static constexpr std::array<int, kSlots> ceneHranePotions = {100, 200, 400, 3000};
    static constexpr std::array<const char*, kSlots> kPurchaseLogLines = {
        "Kupio Energy Potion", "Kupio Hungry Potion", "Kupio Max Potion", "Kupio Size Potion"};
    static constexpr int kNotEnoughCoinsSound = 28;
    static constexpr int kPurchaseSound = 57;
    static constexpr int kShownSound = 7;

    FoodShopNewInterface();

    engine::Camera* HudCamera = nullptr;
    std::array<engine::Transform*, kSlots> hraneZaPozicije{};
    // Makes the falling copy of a slot's potion; the engine has no copying of objects.
    std::function<engine::GameObject*(int slot)> hraneKojePadaju;
    engine::GameObject* holderZaKupljenuHranu = nullptr;
    CoinsController* ControlCoins = nullptr;
    CoinsShopFullScreenInterface* ShopTransform = nullptr;
    std::array<engine::TextMesh*, kSlots> potionsAmountText{};
    std::array<engine::TextMesh*, kSlots> ceneProizvoda{};

    std::array<int, kSlots> kolicinaNamirnicaPotions{};
    engine::GameObject* prosli = nullptr;

    void Start() override;
    void OnEnable() override;
    void Update() override;

    void SetPotionsAmountText();
    void SetPricesText();
    void KlikNa2DObjekat(const std::string& name);
    void KupiHranu(int slot);
    void InstancirajHranu(int slot);
    virtual void OpenCoinsTab();
    virtual void Exit();

protected:
    // A potion the wallet cannot pay for.
    virtual void NotEnoughCoins();

private:
    // The stored stock, four entries whatever was stored.
    static std::vector<int> StoredStock();
    ui::TapPicker picker_;
};
