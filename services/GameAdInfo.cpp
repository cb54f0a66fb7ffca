/*
 * Turns an advert kind into a fixed text name; a value outside the enum, such as a cast can
 * produce, gives "Unknown".
 */
#include "services/GameAdInfo.hpp"

const char* GameAdInfo::TypeName(AdType t) {
    switch (t) {
        case AdType::None: return "None";
        case AdType::Interstitial: return "Interstitial";
        case AdType::RegularBanner: return "RegularBanner";
        case AdType::RewardedVideo: return "RewardedVideo";
        case AdType::AppOpenAd: return "AppOpenAd";
        case AdType::AdaptiveBanner: return "AdaptiveBanner";
    }
    return "Unknown";
}
