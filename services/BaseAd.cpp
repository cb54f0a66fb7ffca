/*
 * Runs the life of one advert through its states and turns the service's reports into state
 * changes, manager events and the answer to a show. LoadAd decides from the state whether to skip,
 * to drop the old handle or to load, and then calls the subclass, which sets InProcessOfLoading
 * and stores the handle. Full-screen kinds hand FullScreenListener to the service, and its reports
 * come back through SetAdCurrentState. The object must be owned by a shared_ptr, since its
 * listeners hold a weak pointer to it.
 */
#include "services/BaseAd.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "services/AdsManager.hpp"
#include "services/InterstitialAdObject.hpp"

// Keeps the address of info, not a copy, so the info must outlive the advert; listeners also
// compare this address to tell adverts apart.
BaseAd::BaseAd(AdsManager& manager, const GameAdInfo& info) : manager_(manager), info_(&info), adLoadedTime_(Now()) {}

double BaseAd::Now() {
    engine::Engine* e = engine::Engine::CurrentOrNull();
    return e ? e->time().realtimeSinceStartup : 0.0;
}

const char* BaseAd::StateName(AdState s) {
    switch (s) {
        case AdState::NotLoaded: return "NotLoaded";
        case AdState::InProcessOfLoading: return "InProcessOfLoading";
        case AdState::Loaded: return "Loaded";
        case AdState::Expired: return "Expired";
        case AdState::PresentedToUser: return "PresentedToUser";
        case AdState::Closed: return "Closed";
        case AdState::Destroyed: return "Destroyed";
        case AdState::Hiden: return "Hiden";
    }
    return "?";
}

void BaseAd::SetAdCurrentState(AdState s) {
    state_ = s;
    manager_.FireStateChanged(*info_, s);
    if (s == AdState::Loaded) adLoadedTime_ = Now();
}

void BaseAd::LoadAd() {
    // An advert loaded at 100 s is exactly 3600 s old at 3700 s and is kept; at 3701 s it is
    // destroyed and loaded anew.
    if (state_ == AdState::Loaded && Now() - adLoadedTime_ > AdExpirationTime) {
        state_ = AdState::Expired;
        DestroyAd();
    } else if (state_ == AdState::InProcessOfLoading || state_ == AdState::Loaded) {
        return;
    } else if (state_ == AdState::Closed || state_ == AdState::Expired) {
        DestroyAd();
    }
    LoadAdImplementation();
}

void BaseAd::CheckAdExpiration() {
    if (state_ == AdState::Loaded && Now() - adLoadedTime_ > AdExpirationTime) state_ = AdState::Expired;
}

void BaseAd::ShowAd(AdShownWithSuccess callback) {
    adShownWithSuccessCallback = std::move(callback);
    ShowAdImplementation();
}

void BaseAd::DestroyAd() {
    // The token goes down before the handle is destroyed, so a report made during the destruction
    // cannot change the state.
    if (handleLive_) *handleLive_ = false;
    DestroyAdImplementation();
}

void BaseAd::CallAdShownWithSuccessCallbackOnMainThread(bool success) {
    if (!adShownWithSuccessCallback) return;
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->mainThread().Post([cb = adShownWithSuccessCallback, success] { cb(success); });
}

void BaseAd::PaidReport(const platform::AdValue& v) {
    tempAdValueEventArgs = v;
    // The event is fired later from the main thread's queue; the weak pointer lets an advert
    // released in the meantime drop it.
    std::weak_ptr<BaseAd> weak = weak_from_this();
    if (engine::Engine* e = engine::Engine::CurrentOrNull())
        e->mainThread().Post([weak] {
            auto self = weak.lock();
            if (!self) return;
            if (self->handle_) self->mediationAdapterClassName = self->handle_->MediationAdapter();
            self->manager_.FirePaid(*self->info_, self->tempAdValueEventArgs, self->mediationAdapterClassName);
        });
}

platform::AdListener BaseAd::FullScreenListener(bool rewarded) {
    // A handle reports to its object until it is destroyed, also after a newer load
    // (a video that is on screen still rewards and closes).
    auto token = std::make_shared<bool>(true);
    handleLive_ = token;
    std::weak_ptr<BaseAd> weak = weak_from_this();
    auto live = [weak, token]() -> std::shared_ptr<BaseAd> {
        auto self = weak.lock();
        return self && *token ? self : nullptr;
    };
    platform::AdListener l;
    l.loadCompleted = [live](bool ok, const std::string& error) {
        if (auto s = live()) {
            if (!ok) engine::Log::Info("adverts: ", s->info_->adUnitID(), " did not load: ", error);
            s->SetAdCurrentState(ok ? AdState::Loaded : AdState::NotLoaded);
        }
    };
    l.opened = [live] {
        if (auto s = live()) {
            if (auto* i = dynamic_cast<InterstitialAdObject*>(s.get())) i->timeLastInterstitialShown = Now();
            s->SetAdCurrentState(AdState::PresentedToUser);
            s->CallAdShownWithSuccessCallbackOnMainThread(true);
        }
    };
    l.closed = [live] {
        if (auto s = live()) {
            if (auto* i = dynamic_cast<InterstitialAdObject*>(s.get())) i->timeLastInterstitialShown = Now();
            s->SetAdCurrentState(AdState::Closed);
        }
    };
    l.failedToShow = [live](const std::string& error) {
        if (auto s = live()) {
            engine::Log::Warning("adverts: ", s->info_->adUnitID(), " failed to show: ", error);
            // A failed show ends as Closed, so the next LoadAd destroys this handle and asks for a
            // new advert.
            s->SetAdCurrentState(AdState::Closed);
            s->CallAdShownWithSuccessCallbackOnMainThread(false);
        }
    };
    l.paid = [live](const platform::AdValue& v) {
        if (auto s = live()) s->PaidReport(v);
    };
    if (rewarded)
        l.rewardEarned = [live] {
            if (auto s = live()) s->manager_.FireReward(*s->info_);
        };
    return l;
}
