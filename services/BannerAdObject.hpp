#pragma once
// A banner at the bottom of the screen; its view is made hidden and never reaches Loaded.
#include "services/BaseAd.hpp"

class BannerAdObject : public BaseAd {
public:
    BannerAdObject(AdsManager& m, const GameAdInfo& info) : BaseAd(m, info), bannerType(info.adType()) {}
    GameAdInfo::AdType bannerType;
    void HideAdImplementation() override;
    bool IsBanner() const override { return true; }

protected:
    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;
};
