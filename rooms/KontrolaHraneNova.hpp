#pragma once
// The kitchen's food carousel: four plate holders of which three show (left,
// middle, right) and the fourth waits out of view for the next item. The
// available items form a ring; the arrows turn it, eaten food comes back on its
// plate half a second later, potions are counted and leave the ring when the last
// one is drunk. Food is unlimited: every food item is offered once per visit.
#include <array>
#include <cstdint>
#include <list>
#include <random>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine

struct JednaHrana {
    std::int32_t tipHrane = 0;        // category code 0..6
    std::int32_t redniBrojHrane = 0;  // item index within the category
    std::int32_t kolicinaHrane = 0;   // remaining quantity
    std::int32_t idHrane = 0;         // category id base + index
    bool operator==(const JednaHrana&) const = default;
};

class KontrolaHraneNova : public engine::Component {
public:
    static constexpr int kPlates = 4;
    static constexpr int kFoodCategories = 6;
    static constexpr int kPotionCategory = 6;
    static constexpr int kFoodItems = 8;
    static constexpr int kPotionItems = 4;
    static constexpr double kPutBackDelay = 0.5;
    enum Position { Left = 0, Middle = 1, Right = 2, Hidden = 3 };
    // Per category code: quantity key, object name prefix, id base.
    static const std::array<const char*, 7> kKeys;
    static const std::array<const char*, 7> kPrefixes;
    static int IdBase(int category) { return category * 100; }
    // The plate holder at a position for a rotation state.
    static int PlateAt(int state, int position) { return ((position - state) % 4 + 4) % 4; }

    KontrolaHraneNova();

    std::array<engine::Transform*, kPlates> TanjiriHolderiHrane{};
    std::array<engine::TextMesh*, kPlates> brojHraneNaTanjiru{};
    engine::Transform* holderZaOstaluHranu = nullptr;
    engine::GameObject* strelice = nullptr;
    // The item objects by category code (drinks, fast food, fruits, meals, sweets,
    // vegetables, potions), named prefix + index.
    std::array<std::vector<engine::Transform*>, 7> hrana;
    std::array<std::vector<int>, kFoodCategories> kolicinaNamirnica;  // food, always 1
    std::vector<int> kolicinaNamirnicaPotions = std::vector<int>(kPotionItems, 0);
    std::list<JednaHrana> listaDostupneHrane;
    using Node = std::list<JednaHrana>::iterator;
    Node leviItem, srednjiItem, desniItem;
    int stanjeTanjira = 0;

    void OnEnable() override;

    void PojeoHranu(std::string ime);
    void StrelicaLevo();
    void StrelicaDesno();

    // The category order of the last build (tests read it).
    const std::array<int, kFoodCategories>& categoryOrder() const { return order_; }
    void SeedRandom(unsigned seed) { rng_.seed(seed); }
    // Category and index of an item's object name; false for other names.
    static bool ParseName(const std::string& ime, int& category, int& index);

private:
    void BuildList();
    void PlaceItem(const JednaHrana& entry, int plate);
    void PlaceAt(Node node, int position);
    Node Next(Node n);
    Node Prev(Node n);
    Node FindId(int id);
    void PutBack(const JednaHrana& entry);
    void Remove(Node node);
    engine::Task PutBackLater(int id);
    void StorePotionDrunk(int slot);

    std::array<int, kFoodCategories> order_{0, 1, 2, 3, 4, 5};
    std::mt19937 rng_{std::random_device{}()};
};
