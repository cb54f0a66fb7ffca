#pragma once
// One item slot of the level map's lower panel: one category picture of the 28
// shown, and the item's name wrapped onto two rows.
#include <string>
#include <vector>

#include "engine/Component.hpp"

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
};
