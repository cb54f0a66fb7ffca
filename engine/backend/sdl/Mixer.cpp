/*
 * Keeps a map of playing voices and mixes them into interleaved float frames on request. Render
 * adds up the voices, applies the master gain, clamps the result and also stores it in a ring,
 * from which GetOutputData and GetSpectrumData read. Skip moves the voices on without sound,
 * through the same Advance that Render uses. One mutex guards the voices, format, gain and ring;
 * the private helpers Advance and CopyHistory do not take it and rely on the caller holding it.
 */
#include "engine/backend/sdl/Mixer.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "engine/AudioSpectrum.hpp"
#include "engine/Log.hpp"

namespace engine::sdl {

namespace {

constexpr int kMinRate = 8000;
constexpr int kMaxRate = 384000;
constexpr int kMaxChannels = 8;
constexpr int kMinSpectrum = 64;
// 16384 / 2 = 8192 bins, whose 16384 input samples are the whole ring.
constexpr int kMaxSpectrum = Mixer::kHistoryFrames / 2;

// 64 & 63 is 0, while 96 & 95 is 64. Zero would pass the bit test, hence the n > 0.
bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

float SanitiseVolume(float volume) {
    // Tested first because NaN fails both range comparisons below and would slip through to the
    // mix.
    if (!std::isfinite(volume)) {
        Log::Warning("Mixer: volume ", volume, " is not a number, using 1");
        return 1.0f;
    }
    if (volume < 0.0f || volume > 1.0f) {
        Log::Warning("Mixer: volume ", volume, " outside [0, 1], clamped");
        return std::clamp(volume, 0.0f, 1.0f);
    }
    return volume;
}

// Reverse playback is not mixed; a negative pitch plays forward at its magnitude, which is
// also how the headless output keeps its time.
float SanitisePitch(float pitch) {
    if (!std::isfinite(pitch)) {
        Log::Warning("Mixer: pitch ", pitch, " is not a number, using 1");
        return 1.0f;
    }
    pitch = std::fabs(pitch);
    if (pitch > Mixer::kMaxPitch) {
        Log::Warning("Mixer: pitch ", pitch, " above ", Mixer::kMaxPitch, ", clamped");
        return Mixer::kMaxPitch;
    }
    // Zero is let through: the voice then stays where it is and Render adds nothing for it.
    return pitch;
}

// A microphone clip is written on the game thread while this thread may be playing it, so
// clip samples are read as relaxed atomics: no tearing, no data race, and on the targets we
// build for the same plain load as before.
float Load(const float* p) {
    // atomic_ref needs a non-const object, which is the reason for the cast; the sample is only
    // read.
    return std::atomic_ref<float>(const_cast<float&>(*p)).load(std::memory_order_relaxed);
}

// One output channel's sample of a clip frame: matching layouts map channel to channel,
// a mono clip feeds every channel, a mono device hears the average, and extra device
// channels of a narrower clip stay silent.
float ClipSample(const float* frame, int clipChannels, int outChannel, int outChannels) {
    if (clipChannels == outChannels) return Load(frame + outChannel);
    if (clipChannels == 1) return Load(frame);
    if (outChannels == 1) {
        float sum = 0.0f;
        for (int c = 0; c < clipChannels; ++c) sum += Load(frame + c);
        return sum / float(clipChannels);
    }
    // A clip wider than a device of two or more channels loses the rest: of six channels, a stereo
    // device plays the first two.
    return outChannel < clipChannels ? Load(frame + outChannel) : 0.0f;
}

}  // namespace

Mixer::Mixer(int rate, int channels) : rate_(48000), channels_(2) { SetFormat(rate, channels); }

void Mixer::SetFormat(int rate, int channels) {
    std::lock_guard lock(mutex_);
    if (rate < kMinRate || rate > kMaxRate) {
        Log::Warning("Mixer: output rate ", rate, " out of range, using 48000");
        rate = 48000;
    }
    if (channels < 1 || channels > kMaxChannels) {
        Log::Warning("Mixer: output channel count ", channels, " out of range, using 2");
        channels = 2;
    }
    rate_ = rate;
    channels_ = channels;
    // The ring's size depends on the channel count, so both change under one lock: stereo needs
    // 16384 * 2 = 32768 floats. Voices carry on undisturbed, as their positions count clip frames,
    // not device frames.
    history_.assign(std::size_t(kHistoryFrames) * std::size_t(channels_), 0.0f);
    historyNext_ = 0;
}

int Mixer::Rate() const {
    std::lock_guard lock(mutex_);
    return rate_;
}

int Mixer::Channels() const {
    std::lock_guard lock(mutex_);
    return channels_;
}

void Mixer::Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop, double offsetSeconds) {
    // A clip that cannot be played still ends what the voice was playing before. The checks also
    // protect later code, which divides by the frequency and takes remainders by the length.
    if (!clip || clip->channels < 1 || clip->frequency <= 0 || clip->Frames() == 0) {
        Log::Warning("Mixer: voice ", voice, " asked to play ", clip ? "an empty clip '" + clip->name + "'" : "no clip");
        std::lock_guard lock(mutex_);
        voices_.erase(voice);
        return;
    }
    Voice v;
    v.volume = SanitiseVolume(volume);
    v.pitch = SanitisePitch(pitch);
    v.loop = loop;
    const double frames = double(clip->Frames());
    double start = std::isfinite(offsetSeconds) && offsetSeconds > 0.0 ? offsetSeconds * clip->frequency : 0.0;
    if (start >= frames) {
        if (loop) {
            // Starting 10 s into a looping 4 s clip at 44100 Hz gives 441000 mod 176400 = 88200
            // frames, or 2 s in.
            start = std::fmod(start, frames);
        } else {
            start = frames;
            // The voice is kept although it is over, so that Time reports the clip's length.
            v.ended = true;
        }
    }
    v.position = start;
    v.clip = std::move(clip);
    std::lock_guard lock(mutex_);
    // Replaces the whole voice, so a pause set on the earlier one does not carry over.
    voices_[voice] = std::move(v);
}

void Mixer::Stop(int voice) {
    std::lock_guard lock(mutex_);
    voices_.erase(voice);
}

void Mixer::SetPaused(int voice, bool paused) {
    std::lock_guard lock(mutex_);
    // Looked up with find, because operator[] would add a voice without a clip, and Render
    // dereferences the clip.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.paused = paused;
}

void Mixer::SetVolume(int voice, float volume) {
    // Done before locking, so a warning is not logged while Render waits for the mutex.
    volume = SanitiseVolume(volume);
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void Mixer::SetPitch(int voice, float pitch) {
    pitch = SanitisePitch(pitch);
    std::lock_guard lock(mutex_);
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.pitch = pitch;
}

void Mixer::SetLoop(int voice, bool loop) {
    std::lock_guard lock(mutex_);
    // Decides what happens at the next end; a voice that has already ended stays ended.
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.loop = loop;
}

bool Mixer::IsPlaying(int voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    return it != voices_.end() && !it->second.ended && !it->second.paused;
}

bool Mixer::IsPaused(int voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    return it != voices_.end() && it->second.paused;
}

double Mixer::Time(int voice) const {
    std::lock_guard lock(mutex_);
    auto it = voices_.find(voice);
    if (it == voices_.end()) return 0.0;
    return it->second.position / double(it->second.clip->frequency);
}

void Mixer::SetMasterVolumeDb(float db) {
    if (!std::isfinite(db)) {
        Log::Warning("Mixer: master volume ", db, " dB is not a number, using 0 dB");
        db = 0.0f;
    } else if (db > kMaxDb) {
        Log::Warning("Mixer: master volume ", db, " dB above ", kMaxDb, " dB, clamped");
        db = kMaxDb;
    }
    db = std::max(db, kSilentDb);
    std::lock_guard lock(mutex_);
    masterDb_ = db;
    // Kept beside the decibel value so that Render need not compute a power for each buffer.
    masterGain_ = GainFromDb(db);
}

float Mixer::MasterVolumeDb() const {
    std::lock_guard lock(mutex_);
    return masterDb_;
}

float Mixer::GainFromDb(float db) {
    // Written as a negation so that NaN gives silence too. Above the limit, -20 dB gives 0.1 and
    // 20 dB gives 10.
    if (!(db > kSilentDb)) return 0.0f;
    return float(std::pow(10.0, double(db) / 20.0));
}

void Mixer::Advance(Voice& v, double frames) {
    const double length = double(v.clip->Frames());
    v.position += frames;
    if (v.position < length) return;
    if (v.loop) {
        // A remainder rather than one subtraction, because Skip can pass several loops at once.
        // With a length of 1000, 998 + 5 wraps to 3.
        v.position = std::fmod(v.position, length);
    } else {
        v.position = length;
        v.ended = true;
    }
}

void Mixer::Render(float* out, int frames) {
    if (out == nullptr || frames <= 0) return;
    std::lock_guard lock(mutex_);
    const int n = channels_;
    std::fill_n(out, std::size_t(frames) * std::size_t(n), 0.0f);

    for (auto& entry : voices_) {
        Voice& v = entry.second;
        if (v.paused || v.ended) continue;
        const AudioClip& clip = *v.clip;
        const int clipFrames = clip.Frames();
        const int cc = clip.channels;
        // Clip frames per output frame: a 44100 Hz clip at pitch 1 on a 48000 Hz device moves
        // 0.91875 each time.
        const double step = double(v.pitch) * double(clip.frequency) / double(rate_);
        // Without this a voice at pitch 0 would add the same sample to the whole buffer.
        if (step <= 0.0) continue;
        const float* samples = clip.samples.data();
        for (int f = 0; f < frames && !v.ended; ++f) {
            // Linear interpolation between the two clip frames around the read position;
            // past the end of a non-looping clip the next frame is silence.
            const int i0 = std::min(int(v.position), clipFrames - 1);
            const float t = float(v.position - double(i0));
            int i1 = i0 + 1;
            const bool hasNext = i1 < clipFrames || v.loop;
            // For a loop this blends the last frame into the first across the seam. Otherwise it
            // merely keeps the pointer inside the clip, as hasNext is false and the value is not
            // read.
            if (i1 >= clipFrames) i1 = 0;
            const float* a = samples + std::size_t(i0) * std::size_t(cc);
            const float* b = samples + std::size_t(i1) * std::size_t(cc);
            float* o = out + std::size_t(f) * std::size_t(n);
            for (int k = 0; k < n; ++k) {
                const float sa = ClipSample(a, cc, k, n);
                const float sb = hasNext ? ClipSample(b, cc, k, n) : 0.0f;
                // From 0.2 to 0.6 at t = 0.25 the sample is 0.3; at volume 0.5 it adds 0.15.
                o[k] += v.volume * (sa + (sb - sa) * t);
            }
            // Moved after sampling, so the start position itself is heard. Reaching the end sets
            // ended, which stops the loop and leaves the rest of the buffer to the other voices.
            Advance(v, step);
        }
    }

    const float gain = masterGain_;
    for (int f = 0; f < frames; ++f) {
        float* o = out + std::size_t(f) * std::size_t(n);
        float* h = history_.data() + std::size_t(historyNext_) * std::size_t(n);
        for (int k = 0; k < n; ++k) {
            // Clamped after the gain, so loud sums can still be turned down cleanly: two voices at
            // 0.8 make 1.6, and a gain of 0.5 brings that to 0.8.
            o[k] = std::clamp(o[k] * gain, -1.0f, 1.0f);
            h[k] = o[k];
        }
        historyNext_ = (historyNext_ + 1) % kHistoryFrames;
    }
}

void Mixer::Skip(double seconds) {
    if (!std::isfinite(seconds) || seconds <= 0.0) return;
    std::lock_guard lock(mutex_);
    for (auto& entry : voices_) {
        Voice& v = entry.second;
        if (v.paused || v.ended) continue;
        // Half a second of a 44100 Hz clip at pitch 2 is 44100 frames. The ring is not written
        // here.
        Advance(v, seconds * double(v.clip->frequency) * double(v.pitch));
    }
}

bool Mixer::CopyHistory(float* out, int count, int channel) const {
    if (channel < 0 || channel >= channels_) return false;
    const int n = channels_;
    for (int i = 0; i < count; ++i) {
        // The remainder of a negative number is negative in C++, hence the second step. With
        // historyNext_ = 2 and count = 4 the frames are 16382, 16383, 0, 1. A count above
        // kHistoryFrames would repeat frames, so callers keep within it.
        const int frame = ((historyNext_ - count + i) % kHistoryFrames + kHistoryFrames) % kHistoryFrames;
        out[i] = history_[std::size_t(frame) * std::size_t(n) + std::size_t(channel)];
    }
    return true;
}

void Mixer::GetOutputData(float* out, int count, int channel) const {
    if (out == nullptr || count <= 0) return;
    const int kept = std::min(count, kHistoryFrames);
    // Asking for more than is kept gives leading zeros: that output is simply older than we remember.
    std::fill_n(out, count - kept, 0.0f);
    std::lock_guard lock(mutex_);
    if (!CopyHistory(out + (count - kept), kept, channel)) {
        Log::Warning("Mixer: output channel ", channel, " out of range (", channels_, " channels)");
        std::fill_n(out, count, 0.0f);
    }
}

void Mixer::GetSpectrumData(float* out, int count, int channel) const {
    if (out == nullptr || count <= 0) return;
    // Zeroed first so that the early returns below leave a defined result.
    std::fill_n(out, count, 0.0f);
    if (!IsPowerOfTwo(count) || count < kMinSpectrum || count > kMaxSpectrum) {
        Log::Warning("Mixer: spectrum size ", count, " must be a power of two from ", kMinSpectrum, " to ",
                     kMaxSpectrum);
        return;
    }
    const int size = 2 * count;
    std::vector<float> signal(static_cast<std::size_t>(size), 0.0f);
    {
        // The lock covers just the copy; the transform works on the private buffer, so Render does
        // not wait for it.
        std::lock_guard lock(mutex_);
        if (!CopyHistory(signal.data(), size, channel)) {
            Log::Warning("Mixer: spectrum channel ", channel, " out of range (", channels_, " channels)");
            return;
        }
    }
    MagnitudeSpectrum(signal.data(), count, out);
}

}  // namespace engine::sdl
