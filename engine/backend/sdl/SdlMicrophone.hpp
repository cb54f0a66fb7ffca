#pragma once
// Microphone capture through SDL. The device thread only queues samples; the game thread
// moves them into the looping clip in Pump, so the clip is never written from two threads.
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/AudioOutput.hpp"

namespace engine::sdl {

class SdlMicrophone : public engine::MicrophoneInput {
public:
    static constexpr int kMaxLengthSeconds = 600;
    static constexpr int kMinFrequency = 8000;
    static constexpr int kMaxFrequency = 96000;

    SdlMicrophone() = default;
    ~SdlMicrophone() override;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;

    std::vector<std::string> Devices() const override;
    // An empty device name means the system's default microphone.
    std::shared_ptr<AudioClip> Start(const std::string& device, bool loop, int lengthSeconds,
                                     int frequency) override;
    void End(const std::string& device) override;
    bool IsRecording(const std::string& device) const override;
    // 0 for a device that is not recording.
    int GetPosition(const std::string& device) const override;
    void Pump() override;

private:
    // Shared with the device thread through its address, so it lives on the heap.
    struct Capture {
        std::uint32_t device = 0;
        std::shared_ptr<AudioClip> clip;
        bool loop = false;
        int position = 0;
        std::mutex mutex;
        std::vector<float> queue;  // filled by the device thread
        std::size_t limit = 0;     // samples the queue may hold (one clip's worth)
        std::vector<float> taken;  // game-thread copy of the queue
    };

    static void Fill(void* capture, std::uint8_t* stream, int length);
    bool EnsureSubsystem() const;
    // Moves the queued samples into the clip; false once a non-looping clip is full.
    static bool Drain(Capture& capture);
    static void Close(Capture& capture);

    mutable bool subsystem_ = false;
    std::map<std::string, std::unique_ptr<Capture>> captures_;
};

}  // namespace engine::sdl
