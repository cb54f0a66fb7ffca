#include "minigames/frame/ReviveEkranBase.hpp"

#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "services/Comunication.hpp"

ReviveEkranBase::ReviveEkranBase() { Expose("KlikNa2DObjekat", &ReviveEkranBase::KlikNa2DObjekat); }

void ReviveEkranBase::CheckVideo() { MiniGameHandBack::ToHub("ProveriVideoReklame", checkWord); }

bool ReviveEkranBase::OfferAtDeath() {
    if (!ClaimOffer()) return false;
    Show();
    return true;
}

bool ReviveEkranBase::ClaimOffer() {
    // A flag left from an earlier check may name a video that has since gone:
    // only the answer to this check counts.
    ConstSet::hasVideo = false;
    CheckVideo();
    if (!ConstSet::hasVideo || offerUsed_) return false;
    offerUsed_ = true;
    return true;
}

void ReviveEkranBase::Show() {
    waitingForVideo_ = false;
    if (videoFailedNote) videoFailedNote->SetActive(false);
    gameObject().SetActive(true);
}

void ReviveEkranBase::Revived() {
    waitingForVideo_ = false;
    gameObject().SetActive(false);
}

void ReviveEkranBase::No() {
    waitingForVideo_ = false;
    gameObject().SetActive(false);
    if (confirmedDeath) confirmedDeath();
}

void ReviveEkranBase::KlikNa2DObjekat(std::string name) {
    if ((name == "YesDugme" || name == "NoDugme") && buttonSound) buttonSound();
    if (name == "YesDugme") {
        if (!engine().FindNeeded("Comunication", "PustiVideoReklame")) return;
        ConstSet::videoType = videoType;
        if (videoFailedNote) videoFailedNote->SetActive(false);
        waitingForVideo_ = true;
        MiniGameHandBack::ToHub("PustiVideoReklame");
    } else if (name == "NoDugme") {
        No();
    }
}

void ReviveEkranBase::Update() {
    // The hub lowers its video flag when a video ends; a reward would have
    // revived the game and hidden this screen before that.
    if (waitingForVideo_ && !Comunication::blockListeningVideo) {
        waitingForVideo_ = false;
        engine::Log::Info("mini-game: the revive video did not play to its end");
        if (videoFailedNote) videoFailedNote->SetActive(true);
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else No();
        return;
    }
    const std::string name = picker_.Poll(HudCamera);
    if (!picker_.pressed().empty()) rez2dKamera = picker_.pressed();
    if (!name.empty()) KlikNa2DObjekat(name);
}
