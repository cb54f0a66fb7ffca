#pragma once
// An item's own picture in a slot of the level screens: the layers the item is drawn
// with in its room or on the pet, fitted together into the slot's box. A level that
// brings two items of one category shows two different pictures.
#include <vector>

#include "engine/Component.hpp"
#include "ui/UnlockedItems.hpp"

namespace engine {
class SpriteRenderer;
}

class ItemPicture : public engine::Component {
public:
    // The sprites the layers are drawn with (scene data); layers past their number
    // are left out.
    std::vector<engine::SpriteRenderer*> layers;
    engine::Vec2 box{0.9f, 0.9f};
    int sortingOrder = 0;  // of the lowest layer

    // Draws the picture; false, with nothing drawn, when it is empty.
    bool Show(const std::vector<ItemPictureLayer>& picture);
};
