#pragma once
// The records every catalogue is made of: categories of items, each item with its
// unlock level, price, the seen/bought/chosen/shown flags, its display objects,
// colours and, for room surfaces, the material it re-textures.
#include <memory>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

// A surface of a room (floor, wall, table top, sheets): the texture drawn on it and
// how often it repeats. Shared by every item of a texture category and by every
// renderer that draws the surface, so the care room and its editor change together.
struct SurfaceMaterial {
    std::string mainTexture;  // resource name without extension; empty: no texture
    int xTiling = 1;
    int yTiling = 1;
    int version = 0;  // raised on every change, so renderers redo their tiles
    void Set(std::string texture, int x, int y) {
        mainTexture = std::move(texture);
        xTiling = x;
        yTiling = y;
        ++version;
    }
};

struct MaterialProps {
    int xTiling = 1;
    int yTiling = 1;
    std::string pathToResource;  // content label only
};

struct ColoringPalette {
    std::string name;
    std::vector<engine::Color> list;
};

struct ColorCombination {
    std::vector<engine::Color> list;  // one colour per child sprite of the item
};

struct CatalogueElement {
    std::string elementName;
    bool unlocked = false;
    bool bought = false;
    bool seen = false;
    bool boolNew = false;
    bool active = false;
    bool current = false;
    int unlockAtLvl = 0;
    int price = 0;
    bool materialChange = false;
    std::shared_ptr<SurfaceMaterial> mat;
    MaterialProps materialElements;
    bool simpleObjects = false;
    engine::GameObject* Object1 = nullptr;
    engine::GameObject* Object2 = nullptr;
    engine::GameObject* Object3 = nullptr;  // wardrobe only
    bool colorable = false;
    int currentColorIndex = 0;
    int indexOfColorToShow = 0;            // wardrobe only
    std::vector<ColorCombination> combination;  // wardrobe only
    int localizationIndex = 0;
    float localizationSize = 1;
};

struct CatalogueCategory {
    std::string categoryName;
    int categoryType = 0;
    std::vector<CatalogueElement> elements;
    bool colorableSimple = false;
    int paletteIndex = 0;
};

// The look of the select button, by the numbers the screens share.
enum class SelectButtonType { Selected = 0, LockedUntil = 1, Select = 2, Buy = 4 };
