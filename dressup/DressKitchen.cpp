#include "dressup/DressKitchen.hpp"

DressKitchen::DressKitchen() {
    label = "kitchen";
    activeKeyPrefix = "kitchenActive";
    seenKeyPrefix = "KitchenSeen";
    boughtKeyPrefix = "boughtKitchen";
    colourKeyPrefix = "";
    palettes = Palettes::None;
    types = {{"Fridge", "", false}, {"Window", "", false}, {"Floor", pathToResourcesFloor, false}, {"Wall", pathToResourcesWall, false}, {"Table", pathToResourcesTable, false}, {"KElements", "", false}};
}

// The orders the item lists have always been shown in; stored indices refer to them.
std::vector<std::pair<int, std::vector<int>>> DressKitchen::CreationOrder() const {
    return {
        {0, {6, 1, 2, 3, 9, 5, 4, 0, 8, 7}},
        {1, {7, 1, 2, 3, 4, 5, 6, 0, 8, 9}},
        {5, {9, 2, 3, 6, 7, 8, 4, 5, 1, 0}},
    };
}
