#pragma once
// Sound through SDL's audio device. The device thread pulls mixed frames from the mixer;
// without a device the game runs silently and the voices keep time from Advance.
#include <cstdint>

#include "engine/AudioOutput.hpp"
#include "engine/backend/sdl/Mixer.hpp"

namespace engine::sdl {

class SdlAudioOutput : public engine::AudioOutput {
public:
    // Opens the default output device (float stereo at 48000 Hz, or the rate obtained).
    SdlAudioOutput();
    ~SdlAudioOutput() override;
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    bool HasDevice() const { return device_ != 0; }
    int Rate() const { return mixer_.Rate(); }
    int Channels() const { return mixer_.Channels(); }

    void Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop,
              double offsetSeconds) override;
    void Stop(int voice) override;
    void SetPaused(int voice, bool paused) override;
    void SetVolume(int voice, float volume) override;
    void SetPitch(int voice, float pitch) override;
    void SetLoop(int voice, bool loop) override;
    bool IsPlaying(int voice) const override;
    double Time(int voice) const override;
    void SetMasterVolumeDb(float db) override;
    float MasterVolumeDb() const override;
    void GetOutputData(float* out, int count, int channel) const override;
    void GetSpectrumData(float* out, int count, int channel) const override;
    // Keeps time only while there is no device; a running device is its own clock.
    void Advance(double realSeconds) override;

private:
    static void Fill(void* self, std::uint8_t* stream, int length);
    void CloseDevice();

    Mixer mixer_;
    bool subsystem_ = false;
    std::uint32_t device_ = 0;
};

}  // namespace engine::sdl
