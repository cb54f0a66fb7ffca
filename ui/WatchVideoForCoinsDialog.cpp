/*
 * Starts the treasure chest video, either on a click or straight from OnEnable when the stored
 * choice is 1. The tick lives in a member until WatchClicked saves it, so toggling it alone stores
 * nothing. StartVideo is the shared path and does nothing without a hub.
 */
#include "ui/WatchVideoForCoinsDialog.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

WatchVideoForCoinsDialog::WatchVideoForCoinsDialog() {
    Expose("WatchClicked", &WatchVideoForCoinsDialog::WatchClicked);
    Expose("CheckmarkClicked", &WatchVideoForCoinsDialog::CheckmarkClicked);
}

void WatchVideoForCoinsDialog::OnEnable() {
    if (checkmark) checkmark->SetActive(cekirano);
    if (PlayerPrefs::GetInt(kDontShowKey, 0) == 1) StartVideo();
    if (coinsAmount) Localization::ShowOn(*coinsAmount, "100-200");
}

void WatchVideoForCoinsDialog::CheckmarkClicked() {
    cekirano = !cekirano;
    if (checkmark) checkmark->SetActive(cekirano);
}

void WatchVideoForCoinsDialog::WatchClicked() {
    // Only 1 is ever written here; an unticked box leaves the stored value as it was.
    if (cekirano) PlayerPrefs::SetInt(kDontShowKey, 1);
    StartVideo();
}

void WatchVideoForCoinsDialog::StartVideo() {
    // The dialog stays open: the hub pays the chest once the video has been watched.
    if (!HubExists()) return;
    // Set before the message, so the hub sees which reward the video is for.
    ConstSet::videoType = ConstSet::VideoAdType::TreasureChest;
    ToHub("PustiVideoReklame");
    if (engine().Find("0LivingRoom")) engine().SendMessageTo("0LivingRoom", "DeaktivirajKovceg");
}

void WatchVideoForCoinsDialog::ButtonClicked(engine::Transform* b) {
    if (b == watchButton) WatchClicked();
    else if (b == checkmarkBtn) CheckmarkClicked();
}
