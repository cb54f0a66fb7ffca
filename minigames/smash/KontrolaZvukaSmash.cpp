/*
 * Plays the smash scene's sounds from the Zvuci list and starts the background music with the
 * scene. Lookups go through At, which gives null for an index outside the list, so such calls do
 * nothing.
 */
#include "minigames/smash/KontrolaZvukaSmash.hpp"
#include "engine/Engine.hpp"

KontrolaZvukaSmash::KontrolaZvukaSmash() {
    Expose("PustiZvuk", &KontrolaZvukaSmash::PustiZvuk);
    Expose("ZaustaviLoop", &KontrolaZvukaSmash::ZaustaviLoop);
    Expose("ZaustaviZvuk", &KontrolaZvukaSmash::ZaustaviZvuk);
}

void KontrolaZvukaSmash::Start() { PustiPozadinskuMuziku(); }

engine::AudioSource* KontrolaZvukaSmash::At(int i) const {
    if (i < 0 || std::size_t(i) >= Zvuci.size()) return nullptr;
    return Zvuci[std::size_t(i)];
}

void KontrolaZvukaSmash::PustiZvuk(int i) {
    engine::AudioSource* s = At(i);
    if (!s) return;
    // Stopping first lets quick repeated taps each be heard from the start; a negative index has
    // already been turned away by At.
    if (i <= 1) {
        s->Stop();
        s->Play();
    } else if (!s->isPlaying()) {
        s->Play();
    }
}

void KontrolaZvukaSmash::ZaustaviLoop(int i) {
    if (engine::AudioSource* s = At(i)) s->Stop();
}

void KontrolaZvukaSmash::ZaustaviZvuk() {
    for (engine::AudioSource* s : Zvuci)
        if (s) s->Stop();
}

void KontrolaZvukaSmash::PauzirajPozadinskuMuziku() {
    if (engine::AudioSource* s = At(5)) s->Pause();
}

void KontrolaZvukaSmash::PustiPozadinskuMuziku() {
    if (engine::AudioSource* s = At(5)) {
        // Keeps a repeated call from restarting music that is already running.
        if (s->isPlaying()) return;
        s->Play();
    }
}
