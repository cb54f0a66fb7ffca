#pragma once
// One item slot of the level map's lower panel: the item's own picture (else one
// category picture of the 28) and the item's name wrapped onto two rows.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "ui/UnlockedItems.hpp"

class ItemPicture;

namespace engine {
class GameObject;
class TextMesh;
}  // namespace engine

class ElementsToUnlockInterface : public engine::Component {
public:
    // The category pictures by icon number (scene data).
    std::vector<engine::GameObject*> icons;
    engine::TextMesh* textt = nullptr;

    // Shows the one picture and the name; an icon number without a picture shows none.
    void SetElement(int iconIndex, std::string elementName);

    // The item's own picture, over the icons' place (scene data).
    ItemPicture* pictureOfItem = nullptr;
    // Shows the item's own picture in place of the category picture; an empty picture
    // leaves the category picture shown.
    void SetPicture(const std::vector<ItemPictureLayer>& picture);
};
