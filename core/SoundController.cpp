#include "core/SoundController.hpp"

#include "engine/AudioSource.hpp"

SoundController* SoundController::sc = nullptr;

void SoundController::Awake() {
    if (!sc) sc = this;
}
void SoundController::OnDestroy() {
    if (sc == this) sc = nullptr;
}

engine::AudioSource* SoundController::Source(int id) const {
    if (id < 0 || id >= int(Sounds.size())) return nullptr;
    return Sounds[std::size_t(id)];
}

void SoundController::PlaySound(int id) {
    played.push_back(id);
    if (auto* s = Source(id)) s->Play();
}

void SoundController::PlayLoopSound(int id) {
    played.push_back(id);
    if (auto* s = Source(id); s && !s->isPlaying()) s->Play();
}

void SoundController::StopLoopSound(int id) {
    stopped.push_back(id);
    if (auto* s = Source(id)) s->Stop();
}
