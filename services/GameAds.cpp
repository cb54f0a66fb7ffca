/*
 * Each accessor keeps its descriptor in a function-local static, so every call returns the same
 * object and its address can serve as identity. The unit id is read at the first call; settings
 * changed later do not reach a descriptor already built.
 */
#include "services/GameAds.hpp"

#include "platform/Settings.hpp"

namespace {
std::string Unit(const char* name) { return platform::Settings::Current().Get(name); }
}  // namespace

const GameAdInfo& GameAds::InterstitialAdOnEntry() {
    static const GameAdInfo info(Unit("ad_unit_interstitial_entry"), GameAdInfo::AdType::Interstitial, 0);
    return info;
}
const GameAdInfo& GameAds::InterstitialChurn() {
    static const GameAdInfo info(Unit("ad_unit_interstitial_churn"), GameAdInfo::AdType::Interstitial, 0);
    return info;
}
const GameAdInfo& GameAds::RewardedVideo() {
    static const GameAdInfo info(Unit("ad_unit_rewarded"), GameAdInfo::AdType::RewardedVideo, 0);
    return info;
}
// An object of its own, so it stays distinct from InterstitialAdOnEntry's although both read the
// same key.
const GameAdInfo& GameAds::AppOpen() {
    // The app-open advert shares the entry interstitial's unit.
    static const GameAdInfo info(Unit("ad_unit_interstitial_entry"), GameAdInfo::AdType::AppOpenAd, 0);
    return info;
}
const GameAdInfo& GameAds::BottomBanner() {
    static const GameAdInfo info(Unit("ad_unit_banner_test"), GameAdInfo::AdType::RegularBanner, 0);
    return info;
}
