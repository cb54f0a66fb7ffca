#include "minigames/monkeys/kontrolaEkrana.hpp"

#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"

namespace {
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
    MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Majmuni"));
    if (kontrolaMajmuni::restart) {
        kontrolaMajmuni::restart = false;
        Show(ekraniSvi[kStart], false);
        Prikazi(kIgra);
    } else {
        Prikazi(kStart);
    }
}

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
}

void kontrolaEkrana::KrajIgreMajmuni() {
    if (!glavnaKontrola || !glavnaKontrola->igra || !glavnaKontrola->igra->Kraj()) return;
    glavnaKontrola->igra->pauza = false;
    Prikazi(kIgra);
    KrajSekvenca();
}

void kontrolaEkrana::KrajSekvenca() {
    Show(shakeEfekat, false);
    if (glavnaKontrola)
        for (engine::GameObject* m : {glavnaKontrola->MajmunGore, glavnaKontrola->MajmunDole})
            if (auto* box = m ? m->GetComponent<engine::BoxCollider>() : nullptr) box->SetEnabled(false);
    Invoke("BeguMajmuni", 1);
    Invoke("PrikaziKraj", 2);
    if (SoundController::sc) SoundController::sc->PlaySound(kontrolaMajmuni::kKraj);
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
    Prikazi(kIgra);
    if (g.aktivnaBomba) {
        Show(shakeEfekat, true);
        if (SoundController::sc) SoundController::sc->PlaySound(kontrolaMajmuni::kBomba);
    }
}
