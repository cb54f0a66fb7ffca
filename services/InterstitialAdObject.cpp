/*
 * Loads, shows and destroys one interstitial through the handle the advert service returns. The
 * handle is kept from loading until destruction, and a show without one does nothing.
 */
#include "services/InterstitialAdObject.hpp"

#include "engine/Log.hpp"

InterstitialAdObject::InterstitialAdObject(AdsManager& m, const GameAdInfo& info)
    : BaseAd(m, info), timeBetweenAds(info.timeBetweenAds()) {}

void InterstitialAdObject::LoadAdImplementation() {
    SetAdCurrentState(AdState::InProcessOfLoading);
    handle_ = platform::AdService::Current().Load(platform::AdKind::Interstitial, info_->adUnitID(), FullScreenListener(false));
}

void InterstitialAdObject::ShowAdImplementation() {
    // The comparison is strict: with a gap of 0, a show at exactly the time held in
    // `timeLastInterstitialShown` is still refused.
    if (Now() - timeLastInterstitialShown > timeBetweenAds) {
        if (handle_) handle_->Show();
        return;
    }
    engine::Log::Error("Ad wont show, timeBetweenAds is less than: ", timeBetweenAds);
}

void InterstitialAdObject::DestroyAdImplementation() {
    SetAdCurrentState(AdState::Destroyed);
    if (handle_) handle_->Destroy();
    handle_.reset();
}
