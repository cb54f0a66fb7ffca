/*
 * Switches the game between its screens and times what follows a lost run. Prikazi also sets
 * gamePlay in the shared MajmuniIgra state, so the screen on show decides whether the launcher may
 * act. A loss goes either through PonudiOzivljavanje, and then OdgledaoVideoMajmuni or
 * KrajIgreMajmuni, or straight to KrajSekvenca, which schedules the run-off and the game-over
 * screen. Those delayed steps are invoked by name and depend on the constructor's Expose calls.
 */
#include "minigames/monkeys/kontrolaEkrana.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"

namespace {
using Zvuci = kontrolaZvukaMajmuni;
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

kontrolaEkrana::kontrolaEkrana() {
    Expose("OdgledaoVideoMajmuni", &kontrolaEkrana::OdgledaoVideoMajmuni);
    Expose("PrikaziOzivljavanje", &kontrolaEkrana::PrikaziOzivljavanje);
    Expose("BeguMajmuni", &kontrolaEkrana::BeguMajmuni);
    Expose("PrikaziKraj", &kontrolaEkrana::PrikaziKraj);
    Expose("KrajIgreMajmuni", &kontrolaEkrana::KrajIgreMajmuni);
}

void kontrolaEkrana::Start() {
    engine().time().timeScale = 1;
    if (revive) revive->CheckVideo();
    else MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Majmuni"));
    if (pustiZvuk) {
        pustiZvuk->stop(Zvuci::kKraj);
        pustiZvuk->MuzikaPitch(1);
        pustiZvuk->MuzikaVolume(1);
        pustiZvuk->Play(Zvuci::kMuzika);
    }
    // The static flag survives the reload and is cleared here, so one restart skips the start
    // screen once.
    if (kontrolaMajmuni::restart) {
        kontrolaMajmuni::restart = false;
        Show(ekraniSvi[kStart], false);
        Prikazi(kIgra);
    } else {
        Prikazi(kStart);
    }
}

// Opening kStart leaves the other screens as they are; another slot hides all but its own. k
// indexes the array unchecked, so it must be 0 to 4.
void kontrolaEkrana::Prikazi(int k) {
    if (k != kStart)
        for (int i = 0; i < int(ekraniSvi.size()); ++i)
            if (i != k) Show(ekraniSvi[std::size_t(i)], false);
    Show(ekraniSvi[std::size_t(k)], true);
    prikazan_ = k;
    const bool igra = k == kIgra;
    if (glavnaKontrola && glavnaKontrola->igra) glavnaKontrola->igra->gamePlay = igra;
    Show(Hud, igra);
}

void kontrolaEkrana::PonudiOzivljavanje(bool bomba) { Invoke("PrikaziOzivljavanje", bomba ? 1.5 : 0.1); }

void kontrolaEkrana::PrikaziOzivljavanje() {
    Show(dimGoreEfekat, false);
    Show(dimDoleEfekat, false);
    Prikazi(kOzivljavanje);
    if (revive) revive->Show();
    // Play waits under the offer: no shake, no music, no fuse.
    Show(shakeEfekat, false);
    // The music is paused, not stopped, so that Play in OdgledaoVideoMajmuni picks it up where it
    // was; the bomb sound begins afresh.
    if (pustiZvuk) {
        pustiZvuk->pause(Zvuci::kMuzika);
        pustiZvuk->stop(Zvuci::kBomba);
    }
    if (glavnaKontrola && glavnaKontrola->igra) glavnaKontrola->igra->pauza = true;
}

void kontrolaEkrana::KrajIgreMajmuni() {
    if (!glavnaKontrola || !glavnaKontrola->igra || !glavnaKontrola->igra->Kraj()) return;
    glavnaKontrola->igra->pauza = false;
    Prikazi(kIgra);
    KrajSekvenca();
}

void kontrolaEkrana::KrajSekvenca() {
    if (glavnaKontrola) {
        glavnaKontrola->Animiraj(0, "MajmunPromasen");
        glavnaKontrola->Animiraj(1, "MajmunPromasen");
        glavnaKontrola->Hodaju(false);
    }
    Show(shakeEfekat, false);
    // Normal and small boxes both go off, since either may be the one in use.
    if (glavnaKontrola)
        for (auto* boxes : {&glavnaKontrola->kolMajmun, &glavnaKontrola->kolMajmunMali})
            for (engine::BoxCollider2D* box : *boxes)
                if (box) box->SetEnabled(false);
    Invoke("BeguMajmuni", 1);
    Invoke("PrikaziKraj", 2);
    if (pustiZvuk) {
        // The music is silenced rather than stopped; Start brings the volume back to 1.
        pustiZvuk->MuzikaVolume(0);
        pustiZvuk->MuzikaPitch(1);
        pustiZvuk->stop(Zvuci::kBomba);
        pustiZvuk->Play(Zvuci::kKraj);
    }
}

void kontrolaEkrana::BeguMajmuni() {
    if (glavnaKontrola) glavnaKontrola->PobegniMajmuni();
}

void kontrolaEkrana::PrikaziKraj() {
    Show(dimGoreEfekat, false);
    Show(dimDoleEfekat, false);
    Prikazi(kKraj);
}

void kontrolaEkrana::OdgledaoVideoMajmuni() {
    if (!glavnaKontrola || !glavnaKontrola->igra) return;
    MajmuniIgra& g = *glavnaKontrola->igra;
    g.Ozivljen();
    if (revive) revive->Revived();
    if (pustiZvuk) pustiZvuk->Play(Zvuci::kMuzika);
    // Read after Ozivljen(), so the sound and the shake match the shot loaded in the revived run.
    if (g.aktivnaBomba && pustiZvuk) pustiZvuk->Play(Zvuci::kBomba);
    Prikazi(kIgra);
    if (g.aktivnaBomba) Show(shakeEfekat, true);
}
