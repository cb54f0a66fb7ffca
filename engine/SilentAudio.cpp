/*
 * Tracks voices and microphone capture in memory, with no sound device behind either. On the
 * output side, Play fills a voice slot, Advance moves each running voice along its clip, and the
 * two measuring calls mix the voices' present state into samples or a spectrum on request. On the
 * input side, Feed queues samples, Start makes a clip, and Pump later moves the queue into that
 * clip at the pace of the engine's real-time clock. Voices change position only in Advance, and
 * the recording grows only in Pump, so both must be called regularly.
 */
#include "engine/SilentAudio.hpp"

#include <algorithm>
#include <cmath>

#include "engine/AudioSpectrum.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace engine {

// Replaces whatever the slot held. A negative offset starts at 0; one past the end is kept until
// Advance wraps or ends the voice.
void SilentAudioOutput::Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop, double offset) {
    Voice v;
    v.clip = std::move(clip);
    v.volume = volume;
    v.pitch = pitch;
    v.loop = loop;
    v.time = std::max(0.0, offset);
    // A missing or empty clip still takes the slot but never counts as playing.
    v.playing = v.clip && v.clip->Frames() > 0;
    voices_[voice] = v;
}

// This and the setters below ignore a voice number that was never played.
void SilentAudioOutput::SetPaused(int voice, bool paused) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}
void SilentAudioOutput::SetVolume(int voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}
void SilentAudioOutput::SetPitch(int voice, float pitch) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}
void SilentAudioOutput::SetLoop(int voice, bool loop) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}
bool SilentAudioOutput::IsPlaying(int voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.playing && !it->second.paused;
}
double SilentAudioOutput::Time(int voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? 0.0 : it->second.time;
}

// Nothing reaches a speaker, but what the voices would sound like is worked out from their
// clips and times, so the game can measure its own output (the pet's mouth follows it).
void SilentAudioOutput::GetOutputData(float* out, int count, int channel) const {
    if (!out || count <= 0) return;
    count = std::min(count, kMaxMeasured);
    std::fill(out, out + count, 0.0f);
    // Decibels to linear gain: -20 gives 0.1, 0 gives 1, and -80 or lower counts as full silence.
    const float master = masterDb_ <= -80.0f ? 0.0f : std::pow(10.0f, masterDb_ / 20.0f);
    if (master <= 0.0f) return;
    for (const auto& [id, v] : voices_) {
        if (!v.playing || v.paused || !v.clip || v.volume <= 0.0f) continue;
        MixClipBackward(*v.clip, v.time, v.pitch, v.loop, v.volume * master, kNominalOutputRate, out, count,
                        channel);
    }
}

void SilentAudioOutput::GetSpectrumData(float* out, int count, int channel) const {
    if (!out || count <= 0) return;
    std::fill(out, out + count, 0.0f);
    // The transform takes two samples per bin, so a larger count would run into the cap in
    // GetOutputData; the result then stays all zero.
    if (count > kMaxMeasured / 2) return;
    std::vector<float> signal(std::size_t(2 * count), 0.0f);
    GetOutputData(signal.data(), 2 * count, channel);
    MagnitudeSpectrum(signal.data(), count, out);
}

void SilentAudioOutput::Advance(double realSeconds) {
    for (auto& [id, v] : voices_) {
        if (!v.playing || v.paused || !v.clip) continue;
        double len = v.clip->Length();
        // The magnitude of the pitch sets the speed, so a negative pitch also moves the time
        // forward.
        v.time += realSeconds * std::fabs(double(v.pitch));
        if (v.time >= len) {
            // Keeps the overshoot: a 2 s loop at 1.9 s advanced by 0.3 s lands on 0.2 s. The
            // length test avoids a remainder by zero.
            if (v.loop && len > 0) v.time = std::fmod(v.time, len);
            else {
                v.time = len;
                v.playing = false;
            }
        }
    }
}

// Samples wait here across recordings, since neither Start nor End empties the queue.
void ScriptedMicrophone::Feed(std::span<const float> samples) { fed_.insert(fed_.end(), samples.begin(), samples.end()); }

std::vector<std::string> ScriptedMicrophone::Devices() const {
    if (!available_) return {};
    return {kDeviceName};
}

void ScriptedMicrophone::GetDeviceCaps(const std::string&, int& minFreq, int& maxFreq) const {
    minFreq = available_ ? frequency_ : 0;
    maxFreq = available_ ? frequency_ : 0;
}

std::shared_ptr<AudioClip> ScriptedMicrophone::Start(const std::string& device, bool loop, int lengthSeconds,
                                                     int frequency) {
    if (!available_) {
        Log::Warning("microphone: no capture device");
        return nullptr;
    }
    if (refused_) {
        Log::Warning("microphone: capture was refused");
        return nullptr;
    }
    if (!device.empty() && device != kDeviceName) {
        Log::Warning("microphone: no device named ", device);
        return nullptr;
    }
    lengthSeconds = std::clamp(lengthSeconds, 1, 3600);
    frequency = std::clamp(frequency, 1000, 192000);
    clip_ = std::make_shared<AudioClip>();
    clip_->name = "Microphone";
    clip_->channels = 1;
    clip_->frequency = frequency;
    // Silent until capture reaches it: the fresh buffer is zero and is not written ahead.
    clip_->samples.resize(std::size_t(lengthSeconds) * std::size_t(frequency));
    recording_ = true;
    loop_ = loop;
    position_ = 0;
    pendingSeconds_ = 0;
    // Sets the baseline for Pump, which would otherwise count time from before the start as
    // captured.
    if (auto* e = Engine::CurrentOrNull()) lastRealtime_ = e->time().realtimeSinceStartup;
    // The caller shares this clip with Pump and sees samples appear in it as capture proceeds.
    return clip_;
}

void ScriptedMicrophone::End(const std::string&) { recording_ = false; }
bool ScriptedMicrophone::IsRecording(const std::string&) const { return recording_; }
int ScriptedMicrophone::GetPosition(const std::string&) const { return recording_ ? position_ : 0; }

void ScriptedMicrophone::Pump() {
    if (!recording_ || !clip_) return;
    // Capture runs on real time: as many frames enter the clip as real time has passed.
    if (auto* e = Engine::CurrentOrNull()) {
        double now = e->time().realtimeSinceStartup;
        pendingSeconds_ += std::max(0.0, now - lastRealtime_);
        lastRealtime_ = now;
    }
    int frames = int(pendingSeconds_ * clip_->frequency);
    // Carries the part frame over: 0.01003 s at 16000 Hz is 160.48 frames, so 160 are captured and
    // 0.48 of a frame waits for the next call.
    pendingSeconds_ -= double(frames) / clip_->frequency;
    int total = clip_->Frames();
    // A frame's worth of capture at a time: fed samples first, then silence, up to the clip's end.
    while (frames > 0) {
        // Stops at the clip's end; with 100 frames of room and 250 due, a looping clip takes 100,
        // wraps, then takes 150.
        const int run = std::min(frames, total - position_);
        if (run <= 0) break;
        const int fed = int(std::min<std::size_t>(fed_.size(), std::size_t(run)));
        float* at = clip_->samples.data() + position_;
        std::copy(fed_.begin(), fed_.begin() + fed, at);
        fed_.erase(fed_.begin(), fed_.begin() + fed);
        // Also wipes the previous lap's sound when a looping clip is overwritten.
        std::fill(at + fed, at + run, 0.0f);
        position_ += run;
        frames -= run;
        if (position_ >= total) {
            if (!loop_) {
                // Once a clip that doesn't loop is full, GetPosition reports 0 because recording
                // has ended.
                recording_ = false;
                position_ = total;
                return;
            }
            position_ = 0;
        }
    }
}

}  // namespace engine
