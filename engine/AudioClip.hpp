#pragma once
// Decoded sound: interleaved float samples in [-1, 1].
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Sample memory comes zeroed from the system (calloc), and samples added by resize() are
// left as that memory holds them, so a long capture clip made at its full length (silent
// until capture reaches it) is neither written nor paged in before it is used. Sample
// buffers are made at their size and grown, never shrunk and grown again, so what
// resize() adds is always fresh, zeroed memory.
template <class T>
struct ZeroedAllocator {
    using value_type = T;
    ZeroedAllocator() = default;
    template <class U>
    ZeroedAllocator(const ZeroedAllocator<U>&) {}
    T* allocate(std::size_t n) {
        if (void* p = std::calloc(n, sizeof(T))) return static_cast<T*>(p);
        throw std::bad_alloc();
    }
    void deallocate(T* p, std::size_t) { std::free(p); }
    template <class U>
    void construct(U* p) {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    template <class U>
    bool operator==(const ZeroedAllocator<U>&) const {
        return true;
    }
};

using SampleBuffer = std::vector<float, ZeroedAllocator<float>>;

struct AudioClip {
    std::string name;
    int channels = 1;
    int frequency = 44100;
    SampleBuffer samples;  // interleaved, frames * channels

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
