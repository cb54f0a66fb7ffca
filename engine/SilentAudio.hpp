#pragma once
// Sound output without a device: voices keep their time and end when their clip
// would have ended, so game logic that waits for a sound behaves as with sound.
// And a microphone fed from samples given to it (tests, the headless runner).
// What the voices would sound like can still be measured (output samples, spectrum).
#include <deque>
#include <map>
#include <mutex>
#include <span>

#include "engine/AudioOutput.hpp"

namespace engine {

class SilentAudioOutput : public AudioOutput {
public:
    void Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop, double offsetSeconds) override;
    void Stop(int voice) override { voices_.erase(voice); }
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    double Time(int voice) const override;
    void SetMasterVolumeDb(float db) override { masterDb_ = db; }
    float MasterVolumeDb() const override { return masterDb_; }
    void GetOutputData(float* out, int count, int channel) const override;
    void GetSpectrumData(float* out, int count, int channel) const override;
    void Advance(double realSeconds) override;

    static constexpr int kMaxMeasured = 16384;

private:
    struct Voice {
        AudioClipPtr clip;
        float volume = 1, pitch = 1;
        bool loop = false, paused = false, playing = true;
        double time = 0;
    };
    std::map<int, Voice> voices_;
    float masterDb_ = 0;
};

class ScriptedMicrophone : public MicrophoneInput {
public:
    static constexpr const char* kDeviceName = "Scripted microphone";

    // Samples the microphone "hears"; they enter the clip at the clip's rate as time passes.
    void Feed(std::span<const float> samples);
    // No device at all (as on a machine without a microphone).
    void SetAvailable(bool available) { available_ = available; }
    // Capture refused (permission denied).
    void SetRefused(bool refused) { refused_ = refused; }
    // The one rate the device reports (a recording fed at its own rate); 0 takes any rate.
    void SetFrequency(int frequency) { frequency_ = frequency; }
    void GetDeviceCaps(const std::string& device, int& minFreq, int& maxFreq) const override;

    std::vector<std::string> Devices() const override;
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency) override;
    void End(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    int GetPosition(const std::string& device) const override;
    void Pump() override;

private:
    bool available_ = true;
    bool refused_ = false;
    int frequency_ = 0;
    bool recording_ = false;
    bool loop_ = true;
    std::shared_ptr<AudioClip> clip_;
    int position_ = 0;
    double pendingSeconds_ = 0;
    double lastRealtime_ = 0;
    std::deque<float> fed_;
};

}  // namespace engine
