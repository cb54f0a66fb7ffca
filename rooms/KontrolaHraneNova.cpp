/*
 * Runs the food carousel as a ring of available items seen through three nodes, left, middle and
 * right, laid on four plates of which one is hidden. Showing the object reloads the counts and
 * builds the ring; each arrow fills the hidden plate and then changes stanjeTanjira so that plate
 * comes into view. Eating enters through PojeoHranu, which lays food out again later and counts a
 * potion down, removing it when it runs out. The three nodes must stay neighbours in ring order,
 * since the arrows take the incoming item from beside them.
 */
#include "rooms/KontrolaHraneNova.hpp"

#include <charconv>

#include "core/PrefsArrays.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "ui/Localization.hpp"

const std::array<const char*, 7> KontrolaHraneNova::kKeys = {
    "kolicinaNamirnicaDrinks", "kolicinaNamirnicaFastFood", "kolicinaNamirnicaFruits", "kolicinaNamirnicaMeals",
    "kolicinaNamirnicaSweets", "kolicinaNamirnicaVeggies",  "kolicinaNamirnicaPotions"};
const std::array<const char*, 7> KontrolaHraneNova::kPrefixes = {
    "HranaDrinks", "HranaFast", "HranaFruits", "HranaMeals", "HranaSweet", "HranaVeggies", "HranaPotions"};

namespace {
const engine::Vec3 kParking{0, 100, 0};
}

KontrolaHraneNova::KontrolaHraneNova() {
    Expose("PojeoHranu", &KontrolaHraneNova::PojeoHranu);
    Expose("StrelicaLevo", &KontrolaHraneNova::StrelicaLevo);
    Expose("StrelicaDesno", &KontrolaHraneNova::StrelicaDesno);
    for (auto& q : kolicinaNamirnica) q.assign(kFoodItems, 1);
}

void KontrolaHraneNova::OnEnable() {
    stanjeTanjira = 0;
    listaDostupneHrane.clear();
    const std::vector<int> ones(kFoodItems, 1);
    // Stores 1 for each food before reading it back, so food is in stock again at each show;
    // potions alone keep their stored count.
    for (int c = 0; c < kFoodCategories; ++c) PrefsArrays::SetIntArray(kKeys[std::size_t(c)], ones);
    for (int c = 0; c < kFoodCategories; ++c) {
        std::vector<int> q = PrefsArrays::GetIntArray(kKeys[std::size_t(c)], 1, kFoodItems);
        q.resize(kFoodItems, 1);
        kolicinaNamirnica[std::size_t(c)] = q;
    }
    kolicinaNamirnicaPotions = PrefsArrays::GetIntArray(kKeys[kPotionCategory], 0, kPotionItems);
    kolicinaNamirnicaPotions.resize(kPotionItems, 0);
    if (strelice) strelice->SetActive(!EnergyControllerTutorial::isTutorial);
    BuildList();
}

void KontrolaHraneNova::BuildList() {
    order_ = {0, 1, 2, 3, 4, 5};
    std::uniform_int_distribution<int> partner(0, kFoodCategories - 1);
    for (int i = 0; i < kFoodCategories; ++i) std::swap(order_[std::size_t(i)], order_[std::size_t(partner(rng_))]);
    for (int c : order_)
        for (int i = 0; i < kFoodItems; ++i) {
            const int q = kolicinaNamirnica[std::size_t(c)][std::size_t(i)];
            if (q > 0) listaDostupneHrane.push_back({c, i, q, IdBase(c) + i});
        }
    bool first = true;
    // With potions 0 and 2 owned, 0 goes to the front and 2 to the end, which in a ring makes them
    // neighbours: the first StrelicaDesno brings potion 2.
    for (int i = 0; i < kPotionItems; ++i) {
        const int q = kolicinaNamirnicaPotions[std::size_t(i)];
        if (q <= 0) continue;
        JednaHrana potion{kPotionCategory, i, q, IdBase(kPotionCategory) + i};
        // The first potion leads the ring, so the left plate shows it.
        if (first) listaDostupneHrane.push_front(potion);
        else listaDostupneHrane.push_back(potion);
        first = false;
    }
    if (listaDostupneHrane.empty()) return;
    leviItem = listaDostupneHrane.begin();
    srednjiItem = Next(leviItem);
    desniItem = Next(srednjiItem);
    PlaceAt(leviItem, Left);
    PlaceAt(srednjiItem, Middle);
    PlaceAt(desniItem, Right);
}

// Needs a non-empty ring, because stepping on from the end of an empty list is undefined.
KontrolaHraneNova::Node KontrolaHraneNova::Next(Node n) {
    ++n;
    return n == listaDostupneHrane.end() ? listaDostupneHrane.begin() : n;
}

KontrolaHraneNova::Node KontrolaHraneNova::Prev(Node n) {
    if (n == listaDostupneHrane.begin()) n = listaDostupneHrane.end();
    return --n;
}

KontrolaHraneNova::Node KontrolaHraneNova::FindId(int id) {
    for (auto it = listaDostupneHrane.begin(); it != listaDostupneHrane.end(); ++it)
        if (it->idHrane == id) return it;
    return listaDostupneHrane.end();
}

void KontrolaHraneNova::PlaceAt(Node node, int position) { PlaceItem(*node, PlateAt(stanjeTanjira, position)); }

void KontrolaHraneNova::PlaceItem(const JednaHrana& entry, int plate) {
    engine::Transform* holder = TanjiriHolderiHrane[std::size_t(plate)];
    if (!holder) return;
    engine::TextMesh* label = brojHraneNaTanjiru[std::size_t(plate)];
    engine::GameObject* panel = nullptr;
    if (label && label->transform().parent() && label->transform().parent()->parent())
        panel = &label->transform().parent()->parent()->gameObject();
    // The old item leaves before the new one is attached, so the new one becomes child 0, as
    // KitchenMain::Press expects. If both are the same item, it is merely parked and laid down
    // again.
    if (holder->childCount() > 0) {
        if (panel) panel->SetActive(false);
        if (label) label->text = "0";
        engine::Transform* held = holder->GetChild(0);
        held->SetPosition(kParking);
        held->SetParent(holderZaOstaluHranu);
    }
    if (panel) panel->SetActive(entry.tipHrane == kPotionCategory);
    if (label) Localization::ShowOn(*label, std::to_string(entry.kolicinaHrane));
    const auto& items = hrana[std::size_t(entry.tipHrane)];
    if (entry.redniBrojHrane < 0 || std::size_t(entry.redniBrojHrane) >= items.size()) return;
    engine::Transform* item = items[std::size_t(entry.redniBrojHrane)];
    if (!item) return;
    item->SetParent(holder);
    item->SetPosition(holder->position());
    item->gameObject().SetActive(true);
}

// With ring A B C D E and A B C on the plates, D goes on the hidden plate and the plates then read
// B C D. The hidden plate has to be found before stanjeTanjira changes, because after the step it
// is the right one.
void KontrolaHraneNova::StrelicaLevo() {
    if (listaDostupneHrane.empty()) return;
    Node incoming = Next(desniItem);
    PlaceItem(*incoming, PlateAt(stanjeTanjira, Hidden));
    leviItem = srednjiItem;
    srednjiItem = desniItem;
    desniItem = incoming;
    stanjeTanjira = stanjeTanjira == 0 ? 3 : stanjeTanjira - 1;
}

// The mirror step: from A B C, E comes in on the left and the plates read E A B.
void KontrolaHraneNova::StrelicaDesno() {
    if (listaDostupneHrane.empty()) return;
    Node incoming = Prev(leviItem);
    PlaceItem(*incoming, PlateAt(stanjeTanjira, Hidden));
    desniItem = srednjiItem;
    srednjiItem = leviItem;
    leviItem = incoming;
    stanjeTanjira = stanjeTanjira == 3 ? 0 : stanjeTanjira + 1;
}

// The field from is the length of the prefix, so HranaPotions2 is read from position 12 and gives
// category 6, index 2. The digits must reach the end of the name and the number must lie below the
// item count. On false, index may already be overwritten, so use the results only on true.
bool KontrolaHraneNova::ParseName(const std::string& ime, int& category, int& index) {
    static constexpr struct {
        const char* text;
        int category;
        std::size_t from;
    } kTests[] = {{"Drinks", 0, 11}, {"Fast", 1, 9},     {"Meals", 3, 10},  {"Fruits", 2, 11},
                  {"Sweet", 4, 10},  {"Veggies", 5, 12}, {"Potions", 6, 12}};
    for (const auto& t : kTests) {
        if (ime.find(t.text) == std::string::npos) continue;
        if (ime.size() <= t.from) return false;
        const char* b = ime.data() + t.from;
        const char* e = ime.data() + ime.size();
        auto r = std::from_chars(b, e, index);
        if (r.ec != std::errc() || r.ptr != e) return false;
        const int count = t.category == kPotionCategory ? kPotionItems : kFoodItems;
        if (index < 0 || index >= count) return false;
        category = t.category;
        return true;
    }
    return false;
}

void KontrolaHraneNova::PojeoHranu(std::string ime) {
    int c = 0, i = 0;
    if (!ParseName(ime, c, i)) {
        engine::Log::Warning("food carousel: no item named \"", ime.substr(0, 40), "\"");
        return;
    }
    const int id = IdBase(c) + i;
    // Food is not counted down; KitchenMain has hidden it, and the delayed task shows it again.
    if (c != kPotionCategory) {
        StartTask("PutBackLater", PutBackLater(id));
        return;
    }
    kolicinaNamirnicaPotions[std::size_t(i)] -= 1;
    StorePotionDrunk(i);
    Node n = FindId(id);
    if (n == listaDostupneHrane.end()) return;
    const int was = n->kolicinaHrane;
    n->kolicinaHrane -= 1;
    // From 2 the potion stays, with its label now at 1; from 1 it leaves the ring.
    if (was > 1) PutBack(*n);
    else Remove(n);
}

// A potion drunk is taken off the stored count at once, so a quit does not give it
// back and a purchase stored meanwhile is not written over.
void KontrolaHraneNova::StorePotionDrunk(int slot) {
    std::vector<int> stored = PrefsArrays::GetIntArray(kKeys[kPotionCategory], 0, kPotionItems);
    stored.resize(kPotionItems, 0);
    stored[std::size_t(slot)] = std::max(0, stored[std::size_t(slot)] - 1);
    PrefsArrays::SetIntArray(kKeys[kPotionCategory], stored);
}

// Takes the id, not a node, because a rebuild of the ring during the wait would leave a node
// dangling.
engine::Task KontrolaHraneNova::PutBackLater(int id) {
    co_await engine::WaitSeconds(kPutBackDelay);
    Node n = FindId(id);
    if (n != listaDostupneHrane.end()) PutBack(*n);
}

// An item turned away from the three plates is skipped here; PlaceItem shows it when its turn
// comes.
void KontrolaHraneNova::PutBack(const JednaHrana& entry) {
    auto same = [&](Node n) { return n->tipHrane == entry.tipHrane && n->redniBrojHrane == entry.redniBrojHrane; };
    if (listaDostupneHrane.empty()) return;
    if (same(leviItem)) PlaceAt(leviItem, Left);
    else if (same(srednjiItem)) PlaceAt(srednjiItem, Middle);
    else if (same(desniItem)) PlaceAt(desniItem, Right);
}

void KontrolaHraneNova::Remove(Node node) {
    if (node == leviItem) {
        // The neighbour is taken before erase destroys the node: removing A in ring A B C D E,
        // with A B C on the plates, shows E B C.
        Node left = Prev(node);
        listaDostupneHrane.erase(node);
        leviItem = left;
        if (!listaDostupneHrane.empty()) PlaceAt(leviItem, Left);
    } else if (node == srednjiItem) {
        listaDostupneHrane.erase(node);
        if (listaDostupneHrane.empty()) return;
        // Removing B from the same ring leaves A C D E. D is spliced in front of C, giving A D C
        // E, so the ring order still matches the plates A D C, and the left and right nodes stay
        // valid.
        Node middle = Next(desniItem);
        listaDostupneHrane.splice(desniItem, listaDostupneHrane, middle);
        srednjiItem = middle;
        PlaceAt(srednjiItem, Middle);
    } else if (node == desniItem) {
        Node right = Next(node);
        listaDostupneHrane.erase(node);
        desniItem = right;
        if (!listaDostupneHrane.empty()) PlaceAt(desniItem, Right);
    } else {
        // None of the three nodes points to this entry, so no plate needs laying out again.
        listaDostupneHrane.erase(node);
    }
}
