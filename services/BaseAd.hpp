#pragma once
// One advert object per unit id: its eight states, its expiry after an hour, and
// the service handle it owns. Every state it takes is reported through the advert
// manager's events.
#include <functional>
#include <memory>
#include <string>

#include "platform/AdService.hpp"
#include "services/GameAdInfo.hpp"

class AdsManager;

class BaseAd : public std::enable_shared_from_this<BaseAd> {
public:
    enum class AdState { NotLoaded = 1, InProcessOfLoading = 2, Loaded = 3, Expired = 4, PresentedToUser = 5, Closed = 6, Destroyed = 7, Hiden = 8 };
    using AdShownWithSuccess = std::function<void(bool)>;
    static constexpr double AdExpirationTime = 3600.0;

    BaseAd(AdsManager& manager, const GameAdInfo& info);
    virtual ~BaseAd() = default;
    BaseAd(const BaseAd&) = delete;
    BaseAd& operator=(const BaseAd&) = delete;

    const GameAdInfo& gameAdInfo() const { return *info_; }
    AdState state() const { return state_; }
    double adLoadedTime() const { return adLoadedTime_; }

    void LoadAd();
    void ShowAd(AdShownWithSuccess callback);
    void DestroyAd();
    bool IsAdLoaded() const { return state_ == AdState::Loaded; }
    void CheckAdExpiration();
    // The state setter: stores, reports, and stamps the loaded time on Loaded.
    void SetAdCurrentState(AdState s);
    void CallAdShownWithSuccessCallbackOnMainThread(bool success);
    static const char* StateName(AdState s);

    virtual void HideAdImplementation() {}
    virtual bool IsBanner() const { return false; }

protected:
    virtual void LoadAdImplementation() = 0;
    virtual void ShowAdImplementation() = 0;
    virtual void DestroyAdImplementation() = 0;

    // A listener whose reports reach this object only for its current load.
    platform::AdListener FullScreenListener(bool rewarded);
    void PaidReport(const platform::AdValue& v);
    static double Now();

    AdsManager& manager_;
    const GameAdInfo* info_;
    std::shared_ptr<platform::AdHandle> handle_;
    std::string mediationAdapterClassName;
    platform::AdValue tempAdValueEventArgs;
    // Cleared when the handle is destroyed: its late reports then reach nothing.
    std::shared_ptr<bool> handleLive_;

private:
    AdState state_ = AdState::NotLoaded;
    double adLoadedTime_ = 0;
    AdShownWithSuccess adShownWithSuccessCallback;
};
