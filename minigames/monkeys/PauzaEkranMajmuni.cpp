#include "minigames/monkeys/PauzaEkranMajmuni.hpp"

#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "services/Comunication.hpp"

namespace {
void Zvuk(int id) {
    if (SoundController::sc) SoundController::sc->PlaySound(id);
}
}  // namespace

void PauzaEkranMajmuni::OnEnable() {
    if (shakeEfekat) shakeEfekat->SetActive(false);
    if (igra && igra->igra) igra->igra->pauza = true;
}

void PauzaEkranMajmuni::Nastavi() {
    if (!igra || !igra->igra) return;
    igra->igra->pauza = false;
    if (upaliEkran) upaliEkran->Prikazi(kontrolaEkrana::kIgra);
    if (igra->igra->aktivnaBomba) {
        Zvuk(kontrolaMajmuni::kBomba);
        if (shakeEfekat) shakeEfekat->SetActive(true);
    }
}

void PauzaEkranMajmuni::Pritisnuto(const std::string& ime) {
    if (ime == "ExitDugme") {
        Zvuk(kontrolaMajmuni::kDugme);
        if (Loader) Loader->SetActive(true);
    } else if (ime == "ResumeDugme1") {
        Zvuk(kontrolaMajmuni::kDugme);
        Nastavi();
    } else if (ime == "RestartDugme") {
        Zvuk(kontrolaMajmuni::kDugme);
        kontrolaMajmuni::restart = true;
        engine().LoadScene(engine().activeScene());
    }
}

void PauzaEkranMajmuni::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Nastavi();
        return;
    }
    const std::string ime = dodir_.Poll(HudCamera);
    if (!ime.empty()) Pritisnuto(ime);
}
