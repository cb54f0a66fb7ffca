#pragma once
// Decoded sound: interleaved float samples in [-1, 1].
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int channels = 1;
    int frequency = 44100;
    std::vector<float> samples;  // interleaved, frames * channels

    int Frames() const { return channels > 0 ? int(samples.size() / size_t(channels)) : 0; }
    double Length() const { return frequency > 0 ? double(Frames()) / frequency : 0.0; }
    // Copies frames starting at offsetFrame (wrapping around) into out, which holds
    // count * channels values. Returns false for an empty clip.
    bool GetData(float* out, int count, int offsetFrame) const;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Decoders for the clip files the game ships. On failure they return nullptr and log why.
AudioClipPtr DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name);
AudioClipPtr DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& name);
// Reads a file and picks the decoder by its extension (.wav or .ogg).
AudioClipPtr LoadAudioClip(const std::string& path);

}  // namespace engine
