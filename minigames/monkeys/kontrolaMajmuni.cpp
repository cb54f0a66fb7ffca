/*
 * Turns taps into throws and contacts into sounds, animations and screens, while MajmuniIgra keeps
 * the score and decides the outcomes. Update turns the launcher and calls Baci when a throw is
 * allowed; Baci takes the shot from the rules, freezes its angle and sets one reusable projectile
 * flying. Dodir receives the contact by name, asks the rules for the result, puts the projectile
 * away and shows what changed. A losing result is handed to upaliEkran. Awake must have created
 * igra before Baci, Velicina or PrikaziNapunjen runs, as they use it unchecked.
 */
#include "minigames/monkeys/kontrolaMajmuni.hpp"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/frame/ReviveEkranBase.hpp"
#include "minigames/monkeys/KretanjeBanana.hpp"
#include "minigames/monkeys/KretanjeMajmuna.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"
#include "services/Comunication.hpp"
#include "services/NativeInterstitialController.hpp"

bool kontrolaMajmuni::restart = false;

namespace {
using Zvuci = kontrolaZvukaMajmuni;
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

kontrolaMajmuni::kontrolaMajmuni() {
    Expose("PustiSe", &kontrolaMajmuni::PustiSe);
    // Draws from 0 to n - 1, and gives 0 for n of 1 or less. The generator sits behind a shared
    // pointer, so copies of the function continue one sequence instead of repeating it.
    slucajno = [rng = std::make_shared<std::mt19937>(std::random_device{}())](int n) {
        return std::uniform_int_distribution<int>(0, std::max(0, n - 1))(*rng);
    };
}

void kontrolaMajmuni::Awake() {
    // The wrapper looks slucajno up at each draw, so a function assigned later takes effect
    // without rebuilding igra.
    igra = std::make_unique<MajmuniIgra>([this](int n) { return slucajno(n); }, testmod);
    igra->gamePlay = false;
    Show(sfera, true);
    Show(grafikaKuglaObicna, true);
    Show(grafikaKuglaBomba, false);
    if (HudScoreTXT) HudScoreTXT->text = "0";
    if (HudCoinsTXT) HudCoinsTXT->text = "0";
    smer = -1;
}

void kontrolaMajmuni::OnEnable() {
    if (igra) igra->gamePlay = true;
    Show(Hud, true);
}

void kontrolaMajmuni::OnDisable() {
    if (igra) igra->gamePlay = false;
    Show(Hud, false);
}

void kontrolaMajmuni::Zvuk(int id) const {
    if (pustiZvuk) pustiZvuk->Play(id);
}

void kontrolaMajmuni::Stani(int id) const {
    if (pustiZvuk) pustiZvuk->stop(id);
}

// Index 0 is the top monkey and another value means the bottom one; a missing object or animator
// is passed over.
void kontrolaMajmuni::Animiraj(int i, const char* stanje) const {
    engine::GameObject* m = i == 0 ? MajmunGore : MajmunDole;
    if (auto* a = m ? m->GetComponent<engine::Animator>() : nullptr) a->Play(stanje);
}

// Baci may ask for walking throw after throw, so "hod" is started only when it is not already the
// current state.
void kontrolaMajmuni::Hodaju(bool on) const {
    auto* a = MajmuniAnimacija ? MajmuniAnimacija->GetComponent<engine::Animator>() : nullptr;
    if (!a) return;
    // A state without a clip puts the parts back at rest.
    if (!on) a->Play("miruje");
    else if (a->currentState() != "hod") a->Play("hod");
}

void kontrolaMajmuni::Efekat(engine::GameObject* g) const {
    if (!g) return;
    // Shown again from the start when it is already up.
    g->SetActive(false);
    g->SetActive(true);
}

void kontrolaMajmuni::OnApplicationPause(bool paused) {
    // Only a live run goes to the pause screen; the tutorial and an ended run stay as they are.
    if (paused && igra && igra->gamePlay && !igra->krajIgre && !igra->tutorijal && upaliEkran)
        upaliEkran->Prikazi(kontrolaEkrana::kPauza);
}

void kontrolaMajmuni::Update() {
    if (!igra) return;
    MajmuniIgra& g = *igra;
    const float dt = float(engine().time().deltaTime);
    if (!stani && !g.pauza && !g.tutorijal && g.gamePlay && sfera) {
        // With smer at -1 the angle falls: from 90 at speed 100, a 0.02 s frame gives 88. fmod
        // keeps the sign, so the angle stays between -360 and 360 and may be negative.
        ugaoSfere = std::fmod(ugaoSfere + g.brzinaOkretanja * dt * smer, 360.0f);
        sfera->transform().SetLocalEulerAngles({0, 0, ugaoSfere});
    }
    // After the end each frame takes off 5 * dt of the speed: 100 becomes 90 in a 0.02 s frame.
    // The floor at 0 matters for frames over 0.2 s, which would otherwise reverse the turn.
    if (g.krajIgre) g.brzinaOkretanja = std::max(0.0f, g.brzinaOkretanja - 5 * g.brzinaOkretanja * dt);

    // Looked up only when a tap or the back key asks.
    auto pauzaEkran = [this] { return engine().Find("PauzaEkran") != nullptr; };
    // A throw goes off on the press, while the pause button answers to a completed tap, so the
    // press on that button has to be kept from throwing.
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vec3 m = engine::Input::mousePosition();
        if (ScreenPicker::NameAt(HudCamera, m.x, m.y) != "PauzaDugme" &&
            g.MozeDaBaci(pauzaEkran(), NativeInterstitialController::aktivan))
            Baci();
    }
    const std::string ime = dodir_.Poll(HudCamera);
    if (ime == "PauzaDugme" && upaliEkran) {
        Zvuk(Zvuci::kDugme);
        upaliEkran->Prikazi(kontrolaEkrana::kPauza);
    }
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else if (g.gamePlay && !g.pauza && !g.krajIgre && !g.tutorijal && !pauzaEkran() && upaliEkran)
            upaliEkran->Prikazi(kontrolaEkrana::kPauza);
    }
}

void kontrolaMajmuni::PrikaziNapunjen() const {
    const bool bomba = igra->aktivnaBomba;
    Show(grafikaKuglaObicna, !bomba);
    Show(grafikaKuglaBomba, bomba);
    Show(shakeCamera, bomba && !igra->krajIgre);
}

void kontrolaMajmuni::Baci() {
    MajmuniIgra& g = *igra;
    // Kept from before the throw, because g.Baci() works on the same state and the walking test
    // below needs the earlier count.
    const int pre = g.brojMetkova;
    hitac_ = g.Baci();
    if (HudScoreTXT) HudScoreTXT->text = std::to_string(g.scoreBroj);
    // Holds the launcher still until PustiSe lets it go 0.03 s later.
    stani = true;
    ugao_ = ugaoSfere;
    // One projectile flies at a time, so each kind has one object that is reused.
    engine::GameObject* sablon = sabloni[std::size_t(hitac_)];
    // Play ignores a sound that is already running, so the bomb sound begun at loading is not
    // restarted by the throw.
    if (hitac_ == MajmuniIgra::Hitac::Bomba) Zvuk(Zvuci::kBomba);
    else if (hitac_ == MajmuniIgra::Hitac::Banana) Zvuk(Zvuci::kBacanje);
    if (sablon) {
        projektil_ = sablon;
        const engine::Vec3 at = pozNisana ? pozNisana->transform().position() : engine::Vec3{};
        projektil_->transform().SetPosition({at.x, at.y, at.z});
        projektil_->transform().SetLocalEulerAngles({0, 0, ugao_});
        projektil_->SetActive(true);
        // The flight is released last, once position, rotation and angle are in place; ugao_ stays
        // fixed while the launcher turns on.
        if (auto* let = projektil_->GetComponent<KretanjeBanana>()) {
            let->ugao = ugao_;
            let->kreni = true;
        }
    }
    if (sfera)
        if (auto* a = sfera->GetComponent<engine::Animator>()) a->Play("pucanjeAnim");
    if (pustiZvuk && g.muzikaPitch != 1) pustiZvuk->MuzikaPitch(g.muzikaPitch);
    if (pre < 10 && g.KretanjeMajmuna) Hodaju(true);
    Invoke("PustiSe", 0.03);
}

// The launcher turns again, and the shake of a loaded bomb ends with its throw.
void kontrolaMajmuni::PustiSe() {
    stani = false;
    Show(shakeCamera, false);
}

void kontrolaMajmuni::Velicina(int i, bool mali) {
    const std::size_t k = std::size_t(i);
    KretanjeMajmuna* m = kretanje[k];
    if (m && m->DrugaVarijanta) return;
    // The world rebuilds a body when its set of boxes changes, not when a box is
    // resized: the small monkey has a box of its own.
    if (kolMajmun[k] && kolMajmunMali[k] && !igra->krajIgre) {
        // One box of the pair is on at a time. After krajIgre neither is touched, so a box is not
        // switched on for an ended run.
        kolMajmun[k]->SetEnabled(!mali);
        kolMajmunMali[k]->SetEnabled(mali);
    }
    // The small size is relative to the normal one: 0.9 / 1.6 = 0.5625.
    const float s = mali ? kMali / kNormalan : 1;
    if (velicinaMajmuna[k]) velicinaMajmuna[k]->SetLocalScale({s, s, 1});
    if (m) {
        m->smanjen = mali;
        m->korigovanjeBrzine = mali ? kKorekcijaMali : 1;
        m->kolMajmun = mali ? kolMajmunMali[k] : kolMajmun[k];
    }
}

void kontrolaMajmuni::Dodir(const std::string& ime) {
    if (!igra) return;
    MajmuniIgra& g = *igra;
    const MajmuniIgra::Hitac h = hitac_;
    const bool gore = ime.find("MajmunGore") != std::string::npos;
    const int ko = gore ? 0 : 1;
    // Read before g.Dodir, which may change the size; the animation and sound depend on what the
    // monkey was when hit.
    const bool bioMali = g.smanjen[std::size_t(ko)];
    const bool naMajmunu = gore || ime.find("MajmunDole") != std::string::npos;
    // At a miss: the fresh answer of the hub's video check, and the revive
    // screen's own once-per-run claim.
    auto ponuda = [this] {
        if (upaliEkran && upaliEkran->revive) return upaliEkran->revive->ClaimOffer();
        MiniGameHandBack::ToHub("ProveriVideoReklame", std::string("Majmuni"));
        return false;
    };
    // The offer is passed as a function, so the video check and the claim happen only if the rules
    // call it.
    const MajmuniIgra::Ishod ishod = g.Dodir(h, ime, ponuda);
    // The projectile is put away even when the result is Nista, which leaves projektil_ null for
    // the next throw.
    if (projektil_) {
        if (auto* let = projektil_->GetComponent<KretanjeBanana>()) let->kreni = false;
        projektil_->SetActive(false);
        projektil_ = nullptr;
    }
    if (ishod == MajmuniIgra::Ishod::Nista) return;
    if (naMajmunu) {
        if (h == MajmuniIgra::Hitac::Bomba) {
            Animiraj(ko, bioMali ? "MajmunEfekatMali" : "MajmunEfekat");
            Efekat(dim[std::size_t(ko)]);
        } else {
            Efekat(efekat[std::size_t(ko)]);
            // A banana restores a small monkey and hits a normal one; the shrink shot hits a small
            // monkey and shrinks a normal one.
            if (h == MajmuniIgra::Hitac::Banana) {
                Animiraj(ko, bioMali ? "MajmunPovecanje" : "MajmunEfekat");
                Zvuk(bioMali ? Zvuci::kVracen : Zvuci::kPogodak);
            } else {
                Animiraj(ko, bioMali ? "MajmunEfekatMali" : "MajmunSmanjivanje");
                Zvuk(bioMali ? Zvuci::kPogodak : Zvuci::kSmanjen);
            }
            // Uses the size after the rules have run, unlike bioMali above.
            Velicina(ko, g.smanjen[std::size_t(ko)]);
        }
    }
    if (HudCoinsTXT) HudCoinsTXT->text = std::to_string(g.coinsBroj);
    // Stopped first so that, if the next shot is a bomb too, its sound starts from the beginning
    // instead of being ignored as already playing.
    Stani(Zvuci::kBomba);
    PrikaziNapunjen();
    if (g.aktivnaBomba && !g.krajIgre) Zvuk(Zvuci::kBomba);
    if (ishod == MajmuniIgra::Ishod::Novcici) return;
    if (!upaliEkran) return;
    // A bomb delays the offer to 1.5 s instead of 0.1 s.
    if (ishod == MajmuniIgra::Ishod::PonudaOzivlj) upaliEkran->PonudiOzivljavanje(h == MajmuniIgra::Hitac::Bomba);
    else if (ishod == MajmuniIgra::Ishod::Kraj) upaliEkran->KrajSekvenca();
}
