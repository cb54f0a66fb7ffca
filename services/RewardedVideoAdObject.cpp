/*
 * Drives one rewarded advert through the handle that Load returns. Showing without a handle only
 * logs an error, and destroying releases it, so another load must come before the next show.
 */
#include "services/RewardedVideoAdObject.hpp"

#include "engine/Log.hpp"

void RewardedVideoAdObject::LoadAdImplementation() {
    SetAdCurrentState(AdState::InProcessOfLoading);
    handle_ = platform::AdService::Current().Load(platform::AdKind::Rewarded, info_->adUnitID(), FullScreenListener(true));
}

void RewardedVideoAdObject::ShowAdImplementation() {
    if (handle_) {
        handle_->Show();
        return;
    }
    engine::Log::Error("HandleRewarded ad is not ready yet.");
}

void RewardedVideoAdObject::DestroyAdImplementation() {
    SetAdCurrentState(AdState::Destroyed);
    if (handle_) handle_->Destroy();
    handle_.reset();
}
