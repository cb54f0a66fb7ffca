/*
 * Plugs the app-open kind into the load, show and destroy steps that BaseAd calls.
 */
#pragma once
// An app-open advert.
#include "services/BaseAd.hpp"

class AppOpenAdObject : public BaseAd {
public:
    AppOpenAdObject(AdsManager& m, const GameAdInfo& info) : BaseAd(m, info) {}

protected:
    void LoadAdImplementation() override;
    void ShowAdImplementation() override;
    void DestroyAdImplementation() override;
};
