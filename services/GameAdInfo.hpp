#pragma once
// An advert descriptor: the service's unit id, the kind of advert and the least
// time between two shows. Listeners tell descriptors apart by identity.
#include <string>

class GameAdInfo {
public:
    enum class AdType { None = 0, Interstitial = 1, RegularBanner = 2, RewardedVideo = 3, AppOpenAd = 4, AdaptiveBanner = 5 };

    GameAdInfo(std::string adUnitID, AdType adType, float timeBetweenAds)
        : adUnitID_(std::move(adUnitID)), adType_(adType), timeBetweenAds_(timeBetweenAds) {}
    GameAdInfo(const GameAdInfo&) = delete;
    GameAdInfo& operator=(const GameAdInfo&) = delete;

    const std::string& adUnitID() const { return adUnitID_; }
    AdType adType() const { return adType_; }
    float timeBetweenAds() const { return timeBetweenAds_; }
    static const char* TypeName(AdType t);

private:
    std::string adUnitID_;
    AdType adType_;
    float timeBetweenAds_;
};
