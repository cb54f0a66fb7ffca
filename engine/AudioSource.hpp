#pragma once
// An audio source: a clip with volume, pitch and loop, played through the
// backend's sound output. One-shots play on voices of their own.
#include "engine/AudioClip.hpp"
#include "engine/Component.hpp"

namespace engine {

class AudioSource : public Component {
public:
    AudioClipPtr clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    // The mixer group it plays through, in decibels (-80 silent): it changes what is
    // heard, not what the source itself outputs.
    float mixerGroupDb = 0;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    bool isPlaying() const;
    float time() const;
    // Pushes volume, pitch, loop and mute to the playing voice.
    void Apply();
    int voice() const { return voice_; }
    // The source's own latest `count` output samples of one channel, oldest first (at
    // the outputs' nominal rate, before its mixer group); zeros when it does not play.
    void GetOutputData(float* out, int count, int channel) const;

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    float HeardVolume(float scale = 1) const;
    int voice_ = 0;
    std::vector<int> oneShots_;
};

// The listener: what the whole game sounds like.
struct AudioListener {
    static void GetOutputData(float* out, int count, int channel);
    static void GetSpectrumData(float* out, int count, int channel);
    static void SetMixerVolumeDb(float db);
    static float MixerVolumeDb();
};

// Microphone capture, as game code calls it.
struct Microphone {
    static std::vector<std::string> devices();
    static std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds, int frequency);
    static void End(const std::string& device);
    static bool IsRecording(const std::string& device);
    static int GetPosition(const std::string& device);
};

}  // namespace engine
