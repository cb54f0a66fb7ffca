/*
 * Loads, shows and destroys one app-open advert for BaseAd: the load reports through the
 * full-screen listener without a reward, and a show goes ahead when the handle says it can.
 */
#include "services/AppOpenAdObject.hpp"

#include "engine/Log.hpp"

void AppOpenAdObject::LoadAdImplementation() {
    SetAdCurrentState(AdState::InProcessOfLoading);
    handle_ = platform::AdService::Current().Load(platform::AdKind::AppOpen, info_->adUnitID(), FullScreenListener(false));
}

void AppOpenAdObject::ShowAdImplementation() {
    if (handle_ && handle_->CanShow()) {
        handle_->Show();
        return;
    }
    engine::Log::Error("App open ad is not ready yet.");
}

void AppOpenAdObject::DestroyAdImplementation() {
    SetAdCurrentState(AdState::Destroyed);
    if (handle_) handle_->Destroy();
    handle_.reset();
}
