/*
 * Halts play by setting pauza when the screen is enabled and undoes that in Nastavi, reached by
 * the resume button or Escape. Both ends handle the same shared things: the pause flag, the music,
 * the bomb sound and the shake object. The exit and restart buttons don't go through Nastavi.
 */
#include "minigames/monkeys/PauzaEkranMajmuni.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"
#include "services/Comunication.hpp"

using Zvuci = kontrolaZvukaMajmuni;

void PauzaEkranMajmuni::OnEnable() {
    if (shakeEfekat) shakeEfekat->SetActive(false);
    if (zvuci) {
        zvuci->pause(Zvuci::kMuzika);
        zvuci->stop(Zvuci::kBomba);
    }
    if (igra && igra->igra) igra->igra->pauza = true;
}

void PauzaEkranMajmuni::Nastavi() {
    if (!igra || !igra->igra) return;
    // Until this is cleared, MozeDaBaci refuses throws and the monkeys stand still.
    igra->igra->pauza = false;
    if (zvuci) zvuci->Play(Zvuci::kMuzika);
    // OnEnable silences the bomb and hides the shake whatever shot is loaded, so only a loaded
    // bomb brings them back.
    if (igra->igra->aktivnaBomba && zvuci) zvuci->Play(Zvuci::kBomba);
    if (upaliEkran) upaliEkran->Prikazi(kontrolaEkrana::kIgra);
    if (igra->igra->aktivnaBomba && shakeEfekat) shakeEfekat->SetActive(true);
}

void PauzaEkranMajmuni::Zvuk(int id) const {
    if (zvuci) zvuci->Play(id);
}

void PauzaEkranMajmuni::Pritisnuto(const std::string& ime) {
    if (ime == "ExitDugme") {
        Zvuk(Zvuci::kDugme);
        if (Loader) Loader->SetActive(true);
    } else if (ime == "ResumeDugme1") {
        Zvuk(Zvuci::kDugme);
        Nastavi();
    } else if (ime == "RestartDugme") {
        Zvuk(Zvuci::kDugme);
        kontrolaMajmuni::restart = true;
        engine().LoadScene(engine().activeScene());
    }
}

void PauzaEkranMajmuni::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // An open Chartboost takes Escape first and the game stays paused; a further press can
        // then resume it.
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Nastavi();
        return;
    }
    const std::string ime = dodir_.Poll(HudCamera);
    if (!ime.empty()) Pritisnuto(ime);
}
