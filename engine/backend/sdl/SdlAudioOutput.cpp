/*
 * Connects the mixer to an SDL audio device. The constructor opens the device, gives the mixer the
 * format obtained and starts playback; from then on SDL's thread calls Fill, which renders into
 * the device's buffer. Calls about voices, volume and output data go straight to the mixer, whose
 * lock settles their order against Fill. If no device opens, or it stops later, device_ is 0 and
 * Advance moves the voices on instead.
 */
#include "engine/backend/sdl/SdlAudioOutput.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/Log.hpp"

namespace engine::sdl {

namespace {

constexpr int kWantedRate = 48000;
constexpr int kWantedChannels = 2;
// At 48000 Hz, 1024 frames last about 21 ms, so a change to a voice is heard in steps of about
// that size.
constexpr int kBufferFrames = 1024;

}  // namespace

SdlAudioOutput::SdlAudioOutput() : mixer_(kWantedRate, kWantedChannels) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound device (", SDL_GetError(), "); the game runs silently");
        return;
    }
    subsystem_ = true;

    SDL_AudioSpec want{};
    want.freq = kWantedRate;
    // Floats in the machine's own byte order, which lets Fill treat the byte stream as a float
    // array.
    want.format = AUDIO_F32SYS;
    want.channels = kWantedChannels;
    want.samples = kBufferFrames;
    want.callback = &SdlAudioOutput::Fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    // The mixer resamples anyway, so the device may keep its own rate; format and channel
    // layout stay ours and SDL converts them if it must.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    // These are the mixer's own limits. Outside them SetFormat would fall back to 48000 while the
    // device ran at another rate, and sounds would play at the wrong speed. The second try allows
    // no changes, so SDL converts from 48000 Hz itself.
    if (device_ != 0 && (have.freq < 8000 || have.freq > 384000)) {
        SDL_CloseAudioDevice(device_);
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (device_ == 0) {
        Log::Warning("Audio: no sound device (", SDL_GetError(), "); the game runs silently");
        return;
    }
    // SDL opens a device paused, so the format is settled before the first callback; unpausing has
    // to stay after this.
    mixer_.SetFormat(have.freq, have.channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::Info("Audio: ", driver ? driver : "unknown", " device at ", have.freq, " Hz, ", int(have.channels),
              " channels");
    SDL_PauseAudioDevice(device_, 0);
}

SdlAudioOutput::~SdlAudioOutput() {
    // Closed before the members go, because Fill uses mixer_ from the device thread.
    CloseDevice();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioOutput::CloseDevice() {
    // Closing waits for the device thread to leave the callback, so the mixer is safe after.
    if (device_ != 0) SDL_CloseAudioDevice(device_);
    // Zero marks the missing device for HasDevice and Advance, and makes a second call harmless.
    device_ = 0;
}

void SdlAudioOutput::Fill(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    // Channels and Render lock separately, so the count must not change between them; it is set in
    // the constructor, before playback starts.
    const int channels = output->mixer_.Channels();
    // For stereo, 8192 bytes / (4 * 2) = 1024 frames.
    const int frames = length / int(sizeof(float) * std::size_t(channels));
    float* samples = reinterpret_cast<float*>(stream);
    output->mixer_.Render(samples, frames);
    const int used = frames * channels * int(sizeof(float));
    // SDL expects the callback to fill the whole buffer, so bytes short of a full frame are
    // silenced.
    if (used < length) std::memset(stream + used, 0, std::size_t(length - used));
}

void SdlAudioOutput::Play(int voice, AudioClipPtr clip, float volume, float pitch, bool loop,
                          double offsetSeconds) {
    mixer_.Play(voice, std::move(clip), volume, pitch, loop, offsetSeconds);
}

void SdlAudioOutput::Stop(int voice) { mixer_.Stop(voice); }
void SdlAudioOutput::SetPaused(int voice, bool paused) { mixer_.SetPaused(voice, paused); }
void SdlAudioOutput::SetVolume(int voice, float volume) { mixer_.SetVolume(voice, volume); }
void SdlAudioOutput::SetPitch(int voice, float pitch) { mixer_.SetPitch(voice, pitch); }
void SdlAudioOutput::SetLoop(int voice, bool loop) { mixer_.SetLoop(voice, loop); }
bool SdlAudioOutput::IsPlaying(int voice) const { return mixer_.IsPlaying(voice); }
double SdlAudioOutput::Time(int voice) const { return mixer_.Time(voice); }
void SdlAudioOutput::SetMasterVolumeDb(float db) { mixer_.SetMasterVolumeDb(db); }
float SdlAudioOutput::MasterVolumeDb() const { return mixer_.MasterVolumeDb(); }

void SdlAudioOutput::GetOutputData(float* out, int count, int channel) const {
    mixer_.GetOutputData(out, count, channel);
}

void SdlAudioOutput::GetSpectrumData(float* out, int count, int channel) const {
    mixer_.GetSpectrumData(out, count, channel);
}

void SdlAudioOutput::Advance(double realSeconds) {
    if (device_ != 0 && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_STOPPED) {
        // A device that went away (unplugged headset) stops calling back; from here on
        // the voices keep time as if there had never been one.
        Log::Warning("Audio: sound device stopped (", SDL_GetError(), "); continuing silently");
        // With device_ now 0 the warning is not repeated, and the test below already counts this
        // call's time.
        CloseDevice();
    }
    // With a device running, Render moves the voices; skipping as well would move them twice.
    if (device_ == 0) mixer_.Skip(realSeconds);
}

}  // namespace engine::sdl
