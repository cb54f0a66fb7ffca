#pragma once
// A rewarded video: its reward is reported through the manager's reward event.
#include "services/BaseAd.hpp"

class RewardedVideoAdObject : public BaseAd {
public:
    RewardedVideoAdObject(AdsManager& m, const GameAdInfo& info) : BaseAd(m, info) {}

protected:
    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;
};
