/*
 * Records sound from capture devices into audio clips, one capture per device name. Start opens a
 * device whose callback, Fill, appends samples to that capture's queue under its mutex. Pump,
 * called regularly by the game, has Drain move the queue into the clip and ends a one-shot
 * recording once its clip is full. The map of captures has no lock, so everything except Fill
 * belongs on one thread.
 */
#include "engine/backend/sdl/SdlMicrophone.hpp"

#include <SDL.h>

#include <algorithm>
#include <atomic>

#include "engine/Log.hpp"

namespace engine::sdl {

namespace {

constexpr int kBufferFrames = 1024;

}  // namespace

SdlMicrophone::~SdlMicrophone() {
    // Fill holds a raw pointer to its Capture, so each device is closed before the map frees the
    // captures.
    for (auto& entry : captures_) Close(*entry.second);
    captures_.clear();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// SDL counts subsystem starts, so the flag pairs one successful start with the one quit in the
// destructor. A failed start leaves it false and the next call tries again.
bool SdlMicrophone::EnsureSubsystem() const {
    if (subsystem_) return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    subsystem_ = true;
    return true;
}

std::vector<std::string> SdlMicrophone::Devices() const {
    std::vector<std::string> names;
    if (!EnsureSubsystem()) return names;
    // SDL may return -1 when it cannot list devices; the loop then adds no names.
    const int count = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < count; ++i) {
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    }
    return names;
}

void SdlMicrophone::Fill(void* self, std::uint8_t* stream, int length) {
    auto& capture = *static_cast<Capture*>(self);
    const auto* samples = reinterpret_cast<const float*>(stream);
    const std::size_t count = std::size_t(length) / sizeof(float);
    std::lock_guard lock(capture.mutex);
    capture.queue.insert(capture.queue.end(), samples, samples + count);
    // With a limit of 8000, 7500 queued samples plus 1024 new ones make 8524, so 524 are dropped.
    if (capture.queue.size() > capture.limit) {
        // Only one clip's worth can matter before the game drains: a looping clip keeps
        // the newest samples (older ones would be overwritten), a one-shot the oldest.
        const std::size_t extra = capture.queue.size() - capture.limit;
        if (capture.loop)
            capture.queue.erase(capture.queue.begin(), capture.queue.begin() + std::ptrdiff_t(extra));
        else
            capture.queue.resize(capture.limit);
    }
}

std::shared_ptr<AudioClip> SdlMicrophone::Start(const std::string& device, bool loop, int lengthSeconds,
                                                int frequency) {
    if (lengthSeconds < 1 || lengthSeconds > kMaxLengthSeconds) {
        Log::Warning("Microphone: length ", lengthSeconds, " s outside [1, ", kMaxLengthSeconds, "], clamped");
        lengthSeconds = std::clamp(lengthSeconds, 1, kMaxLengthSeconds);
    }
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        Log::Warning("Microphone: frequency ", frequency, " Hz outside [", kMinFrequency, ", ", kMaxFrequency,
                     "], using 44100");
        frequency = 44100;
    }
    // Ending first frees the map key and flushes the old recording into its own clip. This happens
    // even if the new recording then fails to open.
    End(device);
    if (!EnsureSubsystem()) {
        Log::Warning("Microphone: capture unavailable (", SDL_GetError(), ")");
        return nullptr;
    }

    auto capture = std::make_unique<Capture>();
    capture->loop = loop;
    capture->clip = std::make_shared<AudioClip>();
    capture->clip->name = device.empty() ? "Microphone" : device;
    capture->clip->channels = 1;
    capture->clip->frequency = frequency;
    capture->clip->samples.assign(std::size_t(lengthSeconds) * std::size_t(frequency), 0.0f);
    capture->limit = capture->clip->samples.size();
    // Room for a full clip plus one device buffer, so the device thread never allocates.
    capture->queue.reserve(capture->limit + 4 * kBufferFrames);

    SDL_AudioSpec want{};
    want.freq = frequency;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = kBufferFrames;
    want.callback = &SdlMicrophone::Fill;
    want.userdata = capture.get();
    SDL_AudioSpec have{};
    // Allowing no changes (the last 0) makes SDL convert to the requested format, so Fill can rely
    // on mono floats at the clip's frequency.
    capture->device = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, &have, 0);
    if (capture->device == 0) {
        Log::Warning("Microphone: cannot open capture device '", device, "' (", SDL_GetError(), ")");
        return nullptr;
    }
    // SDL opens devices paused, so Fill first runs here, with the capture fully set up. Moving the
    // unique_ptr afterwards leaves the Capture's address unchanged.
    SDL_PauseAudioDevice(capture->device, 0);
    auto clip = capture->clip;
    captures_[device] = std::move(capture);
    return clip;
}

// Must not be called with the capture's mutex held: Fill could be waiting for it while the close
// waits for Fill.
void SdlMicrophone::Close(Capture& capture) {
    // Closing waits for the device thread to leave the callback.
    if (capture.device != 0) SDL_CloseAudioDevice(capture.device);
    capture.device = 0;
}

bool SdlMicrophone::Drain(Capture& capture) {
    {
        std::lock_guard lock(capture.mutex);
        // Copying out keeps the lock short, and clearing keeps the queue's reserved capacity.
        capture.taken.assign(capture.queue.begin(), capture.queue.end());
        capture.queue.clear();
    }
    auto& samples = capture.clip->samples;
    const int frames = int(samples.size());
    for (float s : capture.taken) {
        // The mixer may be playing this clip right now; it reads samples the same way.
        std::atomic_ref<float>(samples[std::size_t(capture.position)]).store(s, std::memory_order_relaxed);
        // With 8000 frames, position 7990 and 20 samples taken, ten fill the clip. A one-shot
        // drops the other ten; a loop writes them from index 0.
        if (++capture.position < frames) continue;
        if (!capture.loop) return false;
        capture.position = 0;
    }
    return true;
}

void SdlMicrophone::End(const std::string& device) {
    auto it = captures_.find(device);
    if (it == captures_.end()) return;
    Close(*it->second);
    // What the device delivered before it closed still belongs in the clip.
    Drain(*it->second);
    captures_.erase(it);
}

bool SdlMicrophone::IsRecording(const std::string& device) const { return captures_.count(device) != 0; }

int SdlMicrophone::GetPosition(const std::string& device) const {
    auto it = captures_.find(device);
    return it == captures_.end() ? 0 : it->second->position;
}

void SdlMicrophone::Pump() {
    for (auto it = captures_.begin(); it != captures_.end();) {
        if (Drain(*it->second)) {
            ++it;
            continue;
        }
        Close(*it->second);
        // From here IsRecording is false and GetPosition gives 0, while the clip lives on with
        // whoever holds it.
        it = captures_.erase(it);
    }
}

}  // namespace engine::sdl
