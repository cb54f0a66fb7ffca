#pragma once
// One item slot of the level-up screens: the item's own picture (its category's when
// it has none) and its name.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "ui/UnlockedItems.hpp"

namespace engine {
class SpriteRenderer;
class TextMesh;
}  // namespace engine

class ItemPicture;

class LevelUpItemsInterface : public engine::Component {
public:
    LevelUpItemsInterface();

    // Category pictures by icon number (scene data).
    std::vector<std::string> icons;
    engine::SpriteRenderer* ico = nullptr;
    engine::TextMesh* text = nullptr;

    // Shows the icon and the name (wrapped when the text's parent wraps names).
    // An icon number the slot has no picture for keeps the picture it had.
    void SetElement(int iconIndex, std::string elementName);

    // The item's own picture, over the icon's place (scene data).
    ItemPicture* pictureOfItem = nullptr;
    // Shows the item's own picture in place of the category icon; an empty picture
    // shows the category icon again.
    void SetPicture(const std::vector<ItemPictureLayer>& picture);
};
