#pragma once
// The desktop mixer: sums the playing voices into the device's interleaved float buffer.
// It knows nothing of the device, so it can be driven by SDL's audio thread or by a test;
// every call takes one lock, because the device thread renders while the game thread
// starts and changes voices.
#include <map>
#include <mutex>
#include <vector>

#include "engine/AudioClip.hpp"

namespace engine::sdl {

class Mixer {
public:
    // Per channel, the output kept for GetOutputData and GetSpectrumData (twice the
    // largest spectrum size, because a spectrum of `count` bins needs 2 * count samples).
    static constexpr int kHistoryFrames = 16384;
    static constexpr float kMaxPitch = 3.0f;
    static constexpr float kSilentDb = -80.0f;
    static constexpr float kMaxDb = 20.0f;

    explicit Mixer(int rate = 48000, int channels = 2);

    // The device's format; clears the output history.
    void SetFormat(int rate, int channels);
    int Rate() const;
    int Channels() const;

    void Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop, double offsetSeconds);
    void Stop(int voice);
    void SetPaused(int voice, bool paused);
    void SetVolume(int voice, float volume);
    void SetPitch(int voice, float pitch);
    void SetLoop(int voice, bool loop);
    // True from Play until Stop or the end of a non-looping clip, except while paused.
    bool IsPlaying(int voice) const;
    bool IsPaused(int voice) const;
    // Position in the clip in seconds; it stays at the clip's length once a voice has ended.
    double Time(int voice) const;

    void SetMasterVolumeDb(float db);
    float MasterVolumeDb() const;
    // 10^(dB/20); kSilentDb or below gives exactly 0.
    static float GainFromDb(float db);

    // Mixes `frames` frames into out (frames * Channels() values, overwritten), advancing
    // every playing voice.
    void Render(float* out, int frames);
    // Advances the voices by real time without producing output (no device to drive us).
    void Skip(double seconds);

    // The last `count` samples of one output channel, oldest first.
    void GetOutputData(float* out, int count, int channel) const;
    // `count` magnitude bins spanning 0 Hz to half the rate (bin k is k * Rate() / (2 * count) Hz),
    // from a windowed FFT of the last 2 * count samples; a full-scale sine on a bin gives 1.
    void GetSpectrumData(float* out, int count, int channel) const;

private:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1.0f;
        float pitch = 1.0f;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        double position = 0.0;  // in clip frames
    };

    static void Advance(Voice& v, double frames);
    bool CopyHistory(float* out, int count, int channel) const;

    mutable std::mutex mutex_;
    int rate_;
    int channels_;
    float masterDb_ = 0.0f;
    float masterGain_ = 1.0f;
    std::map<int, Voice> voices_;
    std::vector<float> history_;  // ring of kHistoryFrames frames, interleaved
    int historyNext_ = 0;         // frame the next rendered frame goes to
};

}  // namespace engine::sdl
