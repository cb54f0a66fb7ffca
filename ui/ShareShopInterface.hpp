#pragma once
// The share tab's list: one button per share offer, shown while the offer is
// unpaid and its app is installed (the chooser always), laid out in order.
#include <array>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

class ShareShopInterface : public engine::Component {
public:
    engine::GameObject* ShareDefaultButton = nullptr;
    engine::GameObject* ShareOnFacebookButton = nullptr;
    engine::GameObject* ShareOnInstagramButton = nullptr;
    engine::GameObject* ShareOnTwitterButton = nullptr;
    // Shown when no offer is left.
    engine::GameObject* noOffersText = nullptr;
    // Where the shown buttons go, first shown first; empty keeps them where they are.
    std::vector<engine::Vec3> places;
    int activeOffersCount = 0;

    int GetActiveButtonsCount();
    void CheckInstalledAppsAndSetUpButtons();
};
