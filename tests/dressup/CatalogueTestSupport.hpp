/*
 * Builds catalogue categories from short item lists, so a test states only level, price and
 * choice. Free or a literal list gives the specs, Category turns each into an element with its
 * display objects, and Tint reads back the colour of one layer. The level and coins live in
 * ConstSet, which tests share, so a Fresh has to be held for the length of a test.
 */
#pragma once
// Small hand-made catalogues on the headless engine with an in-memory store.
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "dressup/Catalogue.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"

namespace dressuptest {

struct Fresh {
    Fresh() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
    }
    // Resets again on the way out, so values a test left in ConstSet do not reach the next one.
    ~Fresh() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
};

struct ItemSpec {
    int level = 0;
    int price = 0;
    bool active = false;
};

// An item display with `layers` child sprites.
inline engine::GameObject* Display(engine::Engine& e, const std::string& name, int layers) {
    engine::GameObject* g = e.CreateObject(name);
    for (int i = 0; i < layers; ++i)
        e.CreateObject("Layer" + std::to_string(i), g)->AddComponent<engine::SpriteRenderer>();
    // Displays start hidden, so one found active was switched on by the catalogue.
    g->SetActive(false);
    return g;
}

inline CatalogueCategory Category(engine::Engine& e, const std::string& name, int type,
                                  const std::vector<ItemSpec>& items, int layers = 1, bool three = false) {
    CatalogueCategory c;
    c.categoryName = name;
    c.categoryType = type;
    for (std::size_t i = 0; i < items.size(); ++i) {
        CatalogueElement el;
        el.unlockAtLvl = items[i].level;
        el.price = items[i].price;
        el.active = items[i].active;
        el.localizationIndex = int(i);
        el.elementName = name + std::to_string(i);
        el.Object1 = Display(e, name + std::to_string(i) + "a", layers);
        el.Object2 = Display(e, name + std::to_string(i) + "b", layers);
        if (three) el.Object3 = Display(e, name + std::to_string(i) + "c", layers);
        c.elements.push_back(std::move(el));
    }
    return c;
}

// n free items from level 0, the first one chosen.
inline std::vector<ItemSpec> Free(int n) {
    std::vector<ItemSpec> v(static_cast<std::size_t>(n));
    // Needs n of at least 1, since the first element is written unchecked.
    v[0].active = true;
    return v;
}

inline engine::Color Tint(engine::GameObject* g, int child) {
    return g->transform().GetChild(child)->gameObject().GetComponent<engine::SpriteRenderer>()->color;
}

}  // namespace dressuptest
