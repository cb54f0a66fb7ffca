/*
 * Turns a component's sound settings into calls on the engine's audio output, addressed by integer
 * voice ids. The source keeps one id for its main clip and uses it to play, pause, stop and query,
 * while a one-shot takes a fresh id so that sounds can overlap. The public fields reach the main
 * voice only when Play or Apply runs. The listener and microphone functions hold no state and
 * forward to the current engine.
 */
#include "engine/AudioSource.hpp"

#include <algorithm>
#include <cmath>

#include "engine/AudioSpectrum.hpp"

#include "engine/Engine.hpp"

namespace engine {

void AudioSource::Awake() {
    voice_ = engine().NextVoiceId();
    if (playOnAwake && clip) Play();
}

void AudioSource::Play() {
    // 0 means no voice yet, which is the case when Play is called before Awake.
    if (!voice_) voice_ = engine().NextVoiceId();
    if (!clip) return;
    engine().audio().Play(voice_, clip, HeardVolume(), pitch, loop, 0);
}

void AudioSource::Stop() {
    if (voice_) engine().audio().Stop(voice_);
}
void AudioSource::Pause() {
    if (voice_) engine().audio().SetPaused(voice_, true);
}
void AudioSource::UnPause() {
    if (voice_) engine().audio().SetPaused(voice_, false);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    if (!oneShot) return;
    auto& out = engine().audio();
    // Finished one-shots are dropped here, before the new id joins the list: it has not started
    // yet, so IsPlaying would be false and it would be dropped too.
    std::erase_if(oneShots_, [&](int v) { return !out.IsPlaying(v); });
    int v = engine().NextVoiceId();
    oneShots_.push_back(v);
    out.Play(v, std::move(oneShot), HeardVolume(volumeScale), pitch, false, 0);
}

bool AudioSource::isPlaying() const { return voice_ && engine().audio().IsPlaying(voice_); }
float AudioSource::time() const { return voice_ ? float(engine().audio().Time(voice_)) : 0.0f; }

void AudioSource::Apply() {
    if (!voice_) return;
    auto& out = engine().audio();
    out.SetVolume(voice_, HeardVolume());
    out.SetPitch(voice_, pitch);
    out.SetLoop(voice_, loop);
}

float AudioSource::HeardVolume(float scale) const {
    // The formula alone would still give 0.0001 at -80 dB, so silence is a case of its own.
    // Otherwise -20 dB scales by 0.1, and the cap at +20 dB limits the gain to 10.
    if (mute || mixerGroupDb <= -80.0f) return 0.0f;
    return volume * scale * std::pow(10.0f, std::min(mixerGroupDb, 20.0f) / 20.0f);
}

void AudioSource::GetOutputData(float* out, int count, int channel) const {
    if (!out || count <= 0) return;
    std::fill(out, out + count, 0.0f);
    if (!clip || !isPlaying() || mute) return;
    // Passes volume instead of HeardVolume, so a source whose group is at -80 dB still yields
    // samples here.
    MixClipBackward(*clip, engine().audio().Time(voice_), pitch, loop, volume, kNominalOutputRate, out, count,
                    channel);
}

void AudioSource::OnDisable() {
    // Stop leaves voice_ set, so a later Play reuses the same id.
    Stop();
    for (int v : oneShots_) engine().audio().Stop(v);
    oneShots_.clear();
}
void AudioSource::OnDestroy() { OnDisable(); }

void AudioListener::GetOutputData(float* out, int count, int channel) {
    Engine::Current().audio().GetOutputData(out, count, channel);
}
void AudioListener::GetSpectrumData(float* out, int count, int channel) {
    Engine::Current().audio().GetSpectrumData(out, count, channel);
}
void AudioListener::SetMixerVolumeDb(float db) { Engine::Current().audio().SetMasterVolumeDb(std::clamp(db, -80.0f, 20.0f)); }
float AudioListener::MixerVolumeDb() { return Engine::Current().audio().MasterVolumeDb(); }

std::vector<std::string> Microphone::devices() { return Engine::Current().microphone().Devices(); }
std::shared_ptr<AudioClip> Microphone::Start(const std::string& d, bool loop, int len, int freq) {
    return Engine::Current().microphone().Start(d, loop, len, freq);
}
void Microphone::End(const std::string& d) { Engine::Current().microphone().End(d); }
bool Microphone::IsRecording(const std::string& d) { return Engine::Current().microphone().IsRecording(d); }
int Microphone::GetPosition(const std::string& d) { return Engine::Current().microphone().GetPosition(d); }

}  // namespace engine
