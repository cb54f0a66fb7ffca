#pragma once
// The game's advert descriptors, made once from the settings' unit ids when first used.
#include "services/GameAdInfo.hpp"

class GameAds {
public:
    static const GameAdInfo& InterstitialAdOnEntry();
    static const GameAdInfo& InterstitialChurn();
    static const GameAdInfo& RewardedVideo();
    static const GameAdInfo& AppOpen();
    static const GameAdInfo& BottomBanner();
};
