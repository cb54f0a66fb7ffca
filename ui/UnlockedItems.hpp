#pragma once
// The items a level brings, as the level-up screens and the level map list them:
// the catalogue group (0 wardrobe, 1 living room, 2 kitchen, 3 bathroom, 4
// bedroom), the category within the catalogue and the name in the current
// language, in catalogue order. The screens only read them.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Math.hpp"

// One layer of an item's own picture, as the item is drawn in its room or on the pet
// (positions and sizes in the item's own units; the screens fit the whole into a slot).
struct ItemPictureLayer {
    std::string art;
    engine::Vec2 position{};
    engine::Vec2 size{1, 1};
    engine::Color color = engine::Color::White();
    int order = 0;
};

struct UnlockedItem {
    UnlockedItem() = default;
    UnlockedItem(int g, int c, std::string n, std::vector<ItemPictureLayer> p = {})
        : group(g), category(c), name(std::move(n)), picture(std::move(p)) {}
    int group = 0;
    int category = 0;
    std::string name;
    // The item's own picture; empty for an item that has none (its category's icon stands in).
    std::vector<ItemPictureLayer> picture;
};

using UnlockedItemsQuery = std::function<std::vector<UnlockedItem>(int level)>;

// The category icons are numbered across the five catalogues: each group's
// categories start at its own offset. -1 for a group that is none of the five.
inline int UnlockedItemIcon(int group, int category) {
    constexpr int kOffsets[5] = {0, 6, 11, 17, 22};
    if (group < 0 || group > 4) return -1;
    return kOffsets[group] + category;
}

// The 28 icon numbers the screens draw (0 to 27).
inline constexpr int kUnlockedItemIcons = 28;
