#pragma once
// The wardrobe catalogue. This first form holds its items' unlock levels and seen
// marks so the new-items badge can be counted; browsing and buying come later.
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class TextMesh;
}

class DressCharacter : public engine::Component {
public:
    struct Element {
        int unlockAtLvl = 1;
        bool seen = false;
        std::string elementName;
        int localizationIndex = 0;
        float localizationSize = 1;
    };
    struct Category {
        std::vector<Element> elements;
    };

    DressCharacter();
    std::vector<Category> catArray;
    engine::GameObject* badge = nullptr;      // shown while there are new items
    engine::TextMesh* badgeText = nullptr;    // their count

    // Counts the items not yet seen that unlocked above level 1 and up to the
    // current level; the badge shows exactly when there are any.
    void SetNewElementsBadgeMainInterface();
    // Item names and display scales of the current language, by each item's entry
    // number; an item whose entry the texts lack keeps its name (logged).
    void ChangeLanguage(const std::vector<std::string>& items, const std::vector<float>& size);
    int badgeCount = 0;
    int badgeRecounts = 0;
};
