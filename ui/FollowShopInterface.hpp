#pragma once
// The follow tab's list: nine offers, each shown while unpaid and its app is
// installed, stacked in rows on a scroll content whose height follows the count.
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}

class FollowShopInterface : public engine::Component {
public:
    static constexpr int kOffers = 9;
    static constexpr float kFullHeight = 2500;
    static constexpr float kRowHeight = 278;
    // 2500 with all nine shown, 278 less for each hidden one; never below 0 (nine
    // rows of 278 are 2 more than 2500, so an empty list would come out at -2).
    static float ContentHeight(int shown) {
        const float h = kFullHeight - kRowHeight * float(kOffers - shown);
        return h > 0 ? h : 0;
    }

    engine::GameObject* FollowOnLineButton = nullptr;
    engine::GameObject* FollowOnCompanyFBButton = nullptr;
    engine::GameObject* FollowOnGameFBButton = nullptr;
    engine::GameObject* FollowOnSubscribeYTButton = nullptr;
    engine::GameObject* FollowOnTwitterButton = nullptr;
    engine::GameObject* FollowOnViberButton = nullptr;
    engine::GameObject* FollowOnVKButton = nullptr;
    engine::GameObject* FollowOnInstagramButton = nullptr;
    engine::GameObject* FollowOnTelegramButton = nullptr;
    // The scroll content; its size is in interface pixels.
    engine::GameObject* content = nullptr;
    engine::Vec2 contentSize{1080, kFullHeight};
    // Interface pixels per world unit, for the content's drawn card (its sprite, if
    // it has one) and for the rows' places.
    float pixelsPerUnit = 100;
    // Local height of the content's top edge, which stays put while it grows.
    float listTop = 0;
    // Shown when no offer is left.
    engine::GameObject* noOffersText = nullptr;
    int activeOffersCount = 0;

    int GetActiveButtonsCount();
    void CheckInstalledAppsAndSetUpButtons();
};
