/*
 * Offers a revive after a death and passes the player's answer on by message. OnEnable and
 * OnDisable raise and drop the shared DijalogPrikazan flag, while Update turns the back key or a
 * button into a name that KlikNa2DObjekat handles. Accepting only requests the video and does not
 * close this screen.
 */
#include "minigames/snake/ReviveEkranZmija.hpp"

#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "minigames/snake/KontrolaProtokaKrozEkraneZmija.hpp"

void ReviveEkranZmija::OnEnable() {
    if (ceoHUD) ceoHUD->SetActive(false);
    KontrolaProtokaKrozEkraneZmija::DijalogPrikazan = true;
    buttons_.Reset();
    justShown_ = true;
}

void ReviveEkranZmija::OnDisable() { KontrolaProtokaKrozEkraneZmija::DijalogPrikazan = false; }

void ReviveEkranZmija::KlikNa2DObjekat(const std::string& name) {
    if (name == "YesDugme") {
        engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
        if (!engine().FindNeeded("Comunication", "PustiVideoReklame")) return;
        // Set before the message goes out, so the kind of video is already known when the request
        // is handled.
        ConstSet::videoType = ConstSet::VideoAdType::MiniSnake;
        engine().SendMessageTo("Comunication", "PustiVideoReklame");
    } else if (name == "NoDugme") {
        engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
        engine().SendMessageTo("KontrolaProtokaKrozEkraneZmija", "UpaliKrajEkran");
    }
}

void ReviveEkranZmija::Update() {
    const bool fresh = justShown_;
    justShown_ = false;
    // This screen's back key always declines, whatever the phone shows.
    if (!fresh && (engine::Input::GetKeyUp(engine::KeyCode::Escape) || engine::Input::GetKeyUp(engine::KeyCode::Backspace))) {
        KlikNa2DObjekat("NoDugme");
        return;
    }
    const std::string name = buttons_.Poll(engine(), HudCamera);
    if (!name.empty()) KlikNa2DObjekat(name);
}
