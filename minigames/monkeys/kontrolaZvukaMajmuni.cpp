/*
 * Plays sounds by id from the Zvuci list and remembers which ones were paused, so that Play can
 * tell resuming from starting. At guards the lookups, so an id outside the list or an empty slot
 * is silently ignored. The paused marks grow to the list's size on first need, because Zvuci is
 * filled from outside.
 */
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"

#include "engine/AudioSource.hpp"

kontrolaZvukaMajmuni::kontrolaZvukaMajmuni() {
    Expose("Play", &kontrolaZvukaMajmuni::Play);
    Expose("stop", &kontrolaZvukaMajmuni::stop);
    Expose("pause", &kontrolaZvukaMajmuni::pause);
}

engine::AudioSource* kontrolaZvukaMajmuni::At(int id) const {
    if (id < 0 || std::size_t(id) >= Zvuci.size()) return nullptr;
    return Zvuci[std::size_t(id)];
}

void kontrolaZvukaMajmuni::Play(int id) {
    engine::AudioSource* s = At(id);
    if (!s || s->isPlaying()) return;
    if (pauziran_.size() < Zvuci.size()) pauziran_.resize(Zvuci.size(), false);
    // The mark is cleared before resuming, so a voice that fails to resume falls through to a
    // normal start.
    if (pauziran_[std::size_t(id)]) {
        pauziran_[std::size_t(id)] = false;
        s->UnPause();
        // A paused voice that had already ended (or was never started) does not come back.
        if (s->isPlaying()) return;
    }
    s->Play();
}

void kontrolaZvukaMajmuni::stop(int id) {
    engine::AudioSource* s = At(id);
    if (!s) return;
    // Without this, the next Play would try to resume a stopped sound.
    if (std::size_t(id) < pauziran_.size()) pauziran_[std::size_t(id)] = false;
    s->Stop();
}

void kontrolaZvukaMajmuni::pause(int id) {
    engine::AudioSource* s = At(id);
    // A silent sound gets no paused mark.
    if (!s || !s->isPlaying()) return;
    if (pauziran_.size() < Zvuci.size()) pauziran_.resize(Zvuci.size(), false);
    pauziran_[std::size_t(id)] = true;
    s->Pause();
}

bool kontrolaZvukaMajmuni::svira(int id) const {
    engine::AudioSource* s = At(id);
    return s && s->isPlaying();
}

void kontrolaZvukaMajmuni::MuzikaPitch(float pitch) {
    if (engine::AudioSource* s = At(kMuzika)) {
        s->pitch = pitch;
        s->Apply();
    }
}

void kontrolaZvukaMajmuni::MuzikaVolume(float volume) {
    if (engine::AudioSource* s = At(kMuzika)) {
        s->volume = volume;
        s->Apply();
    }
}
