#pragma once
// An interstitial: shown only when its gap since the last open or close has passed.
#include "services/BaseAd.hpp"

class InterstitialAdObject : public BaseAd {
public:
    InterstitialAdObject(AdsManager& m, const GameAdInfo& info);
    float timeBetweenAds;
    double timeLastInterstitialShown = -1000.0;

protected:
    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;
};
