/*
 * Switches the snake scene between its screens and keeps the flag that holds play back. Awake
 * clears the shared counters and shows one control layout; after that, other objects drive the
 * flow by message, through the names exposed in the constructor. prethodnoUpaljeniEkran is the
 * index of the screen that is up, or -1, and paid_ closes the run: once it is set, neither the
 * revive offer nor a revive is accepted.
 */
#include "minigames/snake/KontrolaProtokaKrozEkraneZmija.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/snake/KomunikacijaZmija.hpp"
#include "minigames/snake/KontrolaMatriceExpert.hpp"

using engine::PlayerPrefs;

bool KontrolaProtokaKrozEkraneZmija::DijalogPrikazan = false;

KontrolaProtokaKrozEkraneZmija::KontrolaProtokaKrozEkraneZmija() {
    Expose("UpaliReviveEkran", &KontrolaProtokaKrozEkraneZmija::UpaliReviveEkran);
    Expose("UpaliKrajEkran", &KontrolaProtokaKrozEkraneZmija::UpaliKrajEkran);
    Expose("Ozivi", &KontrolaProtokaKrozEkraneZmija::Ozivi);
    Expose("UpaliPauzaDijalog", &KontrolaProtokaKrozEkraneZmija::UpaliPauzaDijalog);
    Expose("UgasioSeDijalog", &KontrolaProtokaKrozEkraneZmija::UgasioSeDijalog);
}

void KontrolaProtokaKrozEkraneZmija::Awake() {
    // Statics outlive the scene: a new run starts with none of the last one's.
    DijalogPrikazan = false;
    KomunikacijaZmija::brojKoina = 0;
    KomunikacijaZmija::trenutanSkor = 0;
    if (Muzika) {
        Muzika->SetActive(true);
        Muzika->SetActive(false);
    }
    for (auto* s : ekrani)
        if (s) s->SetActive(false);
    for (auto* d : dijalozi)
        if (d) d->SetActive(false);
    if (kontroleSve) kontroleSve->SetActive(true);
    if (!teme.empty() && teme[0]) teme[0]->SetActive(true);
    int k = PlayerPrefs::GetInt("tipKontrola", 0);
    // A stored value outside the list falls back to layout 0: with two layouts, a saved 5 is
    // logged and layout 0 is shown. An empty list with k at 0 logs nothing, and the loop below has
    // nothing to do.
    if (k < 0 || k >= int(tipoviKontrola.size())) {
        if (k != 0) engine::Log::Warning("snake: control layout ", k, " does not exist; layout 0 is shown");
        k = 0;
    }
    for (std::size_t i = 0; i < tipoviKontrola.size(); ++i)
        if (tipoviKontrola[i]) tipoviKontrola[i]->SetActive(int(i) == k);
}

void KontrolaProtokaKrozEkraneZmija::ShowScreen(int k) {
    // Asking for the screen that is already up changes nothing, so it is not hidden and shown
    // again.
    if (k == prethodnoUpaljeniEkran) return;
    HideScreens();
    if (k >= 0 && k < int(ekrani.size()) && ekrani[std::size_t(k)]) ekrani[std::size_t(k)]->SetActive(true);
    prethodnoUpaljeniEkran = k;
}

void KontrolaProtokaKrozEkraneZmija::HideScreens() {
    if (prethodnoUpaljeniEkran >= 0 && prethodnoUpaljeniEkran < int(ekrani.size()) &&
        ekrani[std::size_t(prethodnoUpaljeniEkran)])
        ekrani[std::size_t(prethodnoUpaljeniEkran)]->SetActive(false);
    prethodnoUpaljeniEkran = -1;
}

void KontrolaProtokaKrozEkraneZmija::UpaliReviveEkran() {
    if (paid_) return;
    if (kontroleSve) kontroleSve->SetActive(false);
    ShowScreen(0);
}

void KontrolaProtokaKrozEkraneZmija::UpaliKrajEkran() {
    // Only a run that has ended is paid, and only once.
    if (paid_ || (kontrolaExpert && !kontrolaExpert->krajIgre())) return;
    // Set before anything is paid, so a second request for the end screen returns above.
    paid_ = true;
    const int c = KomunikacijaZmija::brojKoina;
    const int s = KomunikacijaZmija::trenutanSkor;
    if (brojOsvojenihCoina) brojOsvojenihCoina->text = std::to_string(c);
    if (brojOsvojenihPoena) brojOsvojenihPoena->text = std::to_string(s);
    const int h = MiniGameHandBack::KeepHighScore(kHighScoreKey, s);
    MiniGameHandBack::AddToPool(c);  // also commits the high score
    if (highscorePoena) highscorePoena->text = std::to_string(h);
    MiniGameHandBack::ToHub("ScoreZaSnakes", h);
    if (ceoHUD) ceoHUD->SetActive(false);
    if (kontroleSve) kontroleSve->SetActive(false);
    DijalogPrikazan = false;
    ShowScreen(1);
}

void KontrolaProtokaKrozEkraneZmija::Ozivi() {
    // Only a revive offer that is up can be taken.
    if (paid_ || prethodnoUpaljeniEkran != 0) return;
    // This puts the index back to -1, so a second call for the same offer fails the check above
    // and cannot start the rewind twice.
    HideScreens();
    DijalogPrikazan = false;
    if (kontroleSve) kontroleSve->SetActive(true);
    if (ceoHUD) ceoHUD->SetActive(true);
    if (kontrolaExpert) kontrolaExpert->VratiZmiju();
    engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 3);
}

void KontrolaProtokaKrozEkraneZmija::UpaliPauzaDijalog() {
    for (auto* d : dijalozi)
        if (d) d->SetActive(false);
    if (!dijalozi.empty() && dijalozi[0]) dijalozi[0]->SetActive(true);
    DijalogPrikazan = true;
}

void KontrolaProtokaKrozEkraneZmija::UgasioSeDijalog() {
    // The revive screen sits in ekrani rather than dijalozi, so the loop cannot see it and it is
    // tested apart.
    bool any = false;
    for (auto* d : dijalozi) any = any || (d && d->activeSelf());
    if (prethodnoUpaljeniEkran == 0) any = true;  // the revive offer still holds play
    DijalogPrikazan = any;
}
