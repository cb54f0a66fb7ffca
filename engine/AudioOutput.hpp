#pragma once
// What a backend's sound output offers the engine's audio sources. The headless
// backend keeps time and stays silent; the desktop one mixes to the device.
#include "engine/AudioClip.hpp"

namespace engine {

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts (or restarts) the voice of one audio source.
    virtual void Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop,
                      double offsetSeconds) = 0;
    virtual void Stop(int voice) = 0;
    virtual void SetPaused(int voice, bool paused) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void SetPitch(int voice, float pitch) = 0;
    virtual void SetLoop(int voice, bool loop) = 0;
    // False once a non-looping voice has played to its end (or was never started).
    virtual bool IsPlaying(int voice) const = 0;
    // Seconds of the clip played so far.
    virtual double Time(int voice) const = 0;
    // Master volume of the mixer in decibels (0 = unchanged, -80 = silent).
    virtual void SetMasterVolumeDb(float db) = 0;
    virtual float MasterVolumeDb() const = 0;
    // The last `count` output samples of one channel, and their magnitude spectrum
    // (count a power of two between 64 and 8192); zeros when silent.
    virtual void GetOutputData(float* out, int count, int channel) const = 0;
    virtual void GetSpectrumData(float* out, int count, int channel) const = 0;
    // Advances the output by one frame of real time (the headless output keeps
    // time this way; the desktop output runs on its own device clock).
    virtual void Advance(double realSeconds) = 0;
};

// Microphone capture into a looping clip.
class MicrophoneInput {
public:
    virtual ~MicrophoneInput() = default;
    virtual std::vector<std::string> Devices() const = 0;
    // Starts capture into a clip of lengthSeconds at frequency; nullptr when there is
    // no device or capture was refused (the reason is logged).
    virtual std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds,
                                             int frequency) = 0;
    virtual void End(const std::string& device) = 0;
    virtual bool IsRecording(const std::string& device) const = 0;
    // Write position in frames inside the clip.
    virtual int GetPosition(const std::string& device) const = 0;
    // The sampling rates a device accepts; 0 and 0 when it takes any rate.
    virtual void GetDeviceCaps(const std::string& /*device*/, int& minFreq, int& maxFreq) const {
        minFreq = 0;
        maxFreq = 0;
    }
    // Moves captured samples into the clip; called once a frame on the main thread.
    virtual void Pump() = 0;
};

}  // namespace engine
