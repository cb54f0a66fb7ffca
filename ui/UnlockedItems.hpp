#pragma once
// The items a level brings, as the level-up screens and the level map list them:
// the catalogue group (0 wardrobe, 1 living room, 2 kitchen, 3 bathroom, 4
// bedroom), the category within the catalogue and the name in the current
// language, in catalogue order. The screens only read them.
#include <functional>
#include <string>
#include <vector>

struct UnlockedItem {
    int group = 0;
    int category = 0;
    std::string name;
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
