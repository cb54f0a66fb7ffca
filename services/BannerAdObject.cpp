/*
 * Drives a banner view for BaseAd, with a listener that only logs, so the result of a load changes
 * no state.
 */
#include "services/BannerAdObject.hpp"

#include "engine/Log.hpp"

void BannerAdObject::LoadAdImplementation() {
    SetAdCurrentState(AdState::InProcessOfLoading);
    platform::AdListener l;
    l.loadCompleted = [](bool ok, const std::string&) { engine::Log::Info("adverts: banner load ", ok ? "completed" : "failed"); };
    l.paid = [](const platform::AdValue& v) { engine::Log::Info("Banner view paid ", v.micros, " ", v.currency, "."); };
    handle_ = platform::AdService::Current().Load(platform::AdKind::Banner, info_->adUnitID(), std::move(l));
    // Load may give no handle, hence the test; hiding at once keeps the banner off the screen
    // until it is shown.
    if (handle_) handle_->Hide();
}

void BannerAdObject::ShowAdImplementation() {
    if (handle_) handle_->Show();
}

void BannerAdObject::HideAdImplementation() {
    if (handle_) handle_->Hide();
}

void BannerAdObject::DestroyAdImplementation() {
    SetAdCurrentState(AdState::Destroyed);
    if (handle_) handle_->Destroy();
    handle_.reset();
}
