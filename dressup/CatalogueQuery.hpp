#pragma once
// What the level map and the level-up screens read of the catalogues: the items a
// level brings, in the group order wardrobe, living room, kitchen, bathroom,
// bedroom, each with its category position and its name in the current language.
// Reads only; nothing is changed.
#include <string>
#include <vector>

#include "ui/UnlockedItems.hpp"

class Catalogue;

namespace engine {
class Engine;
}

class CatalogueQuery {
public:
    enum Group { Wardrobe = 0, Living = 1, Kitchen = 2, Bathroom = 3, Bedroom = 4 };
    struct Item {
        int group = 0;
        int category = 0;
        int element = 0;
        std::string name;
        std::vector<ItemPictureLayer> picture;
    };
    static std::vector<Item> ItemsUnlockedAt(const engine::Engine& e, int level);
    // Every item of the five catalogues, in the same order, whatever its level.
    static std::vector<Item> AllItems(const engine::Engine& e);
    // What an item looks like where it is used: a surface's texture, or the sprites of
    // the object the catalogue shows for it (with the colours they have now).
    static std::vector<ItemPictureLayer> PictureOf(const Catalogue& c, int category, int element);
};
