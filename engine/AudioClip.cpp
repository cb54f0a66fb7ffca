/*
 * Decodes WAV and Ogg Vorbis sounds into interleaved float samples and serves frames from them
 * with wrap-around. LoadAudioClip picks a decoder by extension, reads the whole file and passes
 * the bytes on. Both decoders check channel count, sample rate and length against the same limits
 * and bring samples into [-1, 1]. A failure is logged and yields nullptr, so a partly decoded clip
 * does not reach the caller.
 */
#include "engine/AudioClip.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <optional>

#include "engine/Log.hpp"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

namespace engine {

namespace {

// A clip file is loaded whole into memory; anything longer than this is a mistake or a
// crafted file, not one of the game's sounds.
constexpr double kMaxClipSeconds = 600.0;
constexpr int kMaxChannels = 16;
constexpr int kMinFrequency = 1000;
constexpr int kMaxFrequency = 384000;
// Leaves room for the largest clip kMaxSamples allows: 57.6 million samples of 4 bytes are about
// 230 million bytes, under this limit of about 268 million.
constexpr std::size_t kMaxFileBytes = 256u * 1024u * 1024u;
// Ten minutes of 48 kHz stereo bounds the memory of any one clip, whatever its layout.
constexpr std::size_t kMaxSamples = std::size_t(kMaxClipSeconds) * 48000u * 2u;

// Assembles the little-endian value byte by byte, so neither the host's byte order nor the
// alignment of p matters: 44 AC 00 00 reads as 44100.
std::uint32_t ReadU32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) |
           (std::uint32_t(p[3]) << 24);
}

std::uint16_t ReadU16(const std::uint8_t* p) { return std::uint16_t(p[0] | (p[1] << 8)); }

// Compares exactly four bytes, so p must have four readable ones and a short tag needs its
// padding, as in "fmt ".
bool TagIs(const std::uint8_t* p, const char* tag) { return std::memcmp(p, tag, 4) == 0; }

// Returns nullptr so that a decoder can log and leave in a single return statement.
AudioClipPtr Reject(const std::string& name, const char* kind, const std::string& reason) {
    Log::Warning("Audio clip '", name, "' (", kind, ") rejected: ", reason);
    return nullptr;
}

// Writes reason only on failure. DecodeWav and DecodeOgg both depend on it for a channel count of
// at least 1, by which MaxFrames() divides.
bool ValidLayout(int channels, int frequency, std::string& reason) {
    if (channels < 1 || channels > kMaxChannels) {
        reason = "channel count " + std::to_string(channels) + " out of range";
        return false;
    }
    if (frequency < kMinFrequency || frequency > kMaxFrequency) {
        reason = "sample rate " + std::to_string(frequency) + " out of range";
        return false;
    }
    return true;
}

// The stricter of the time and memory limits. At 48 kHz, stereo gets 28.8 million frames (600
// seconds) from both, while eight channels get 7.2 million, or 150 seconds. The result also stays
// well within the int that Frames() returns.
std::size_t MaxFrames(int frequency, int channels) {
    return std::min(std::size_t(kMaxClipSeconds * frequency), kMaxSamples / std::size_t(channels));
}

enum class SampleKind { Int, Float };

struct WavFormat {
    SampleKind kind = SampleKind::Int;
    int channels = 0;
    int frequency = 0;
    int bits = 0;
    int blockAlign = 0;
};

// Reads the fmt chunk; WAVE_FORMAT_EXTENSIBLE carries the real format tag in the
// first two bytes of its sub-format GUID.
std::optional<WavFormat> ParseFormat(const std::uint8_t* p, std::uint32_t size, std::string& reason) {
    // The fields read below end at byte 16. Bytes 8 to 11, the byte rate, are not used.
    if (size < 16) {
        reason = "fmt chunk too short";
        return std::nullopt;
    }
    std::uint16_t tag = ReadU16(p);
    WavFormat f;
    f.channels = ReadU16(p + 2);
    std::uint32_t rate = ReadU32(p + 4);
    f.blockAlign = ReadU16(p + 12);
    f.bits = ReadU16(p + 14);
    if (tag == 0xFFFE) {
        if (size < 40) {
            reason = "extensible fmt chunk too short";
            return std::nullopt;
        }
        // The tag found here goes through the same checks as a plain one, and bits remains the
        // size read at offset 14.
        tag = ReadU16(p + 24);
    }
    if (tag == 1) {
        f.kind = SampleKind::Int;
        if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) {
            reason = "unsupported PCM sample size " + std::to_string(f.bits);
            return std::nullopt;
        }
    } else if (tag == 3) {
        f.kind = SampleKind::Float;
        if (f.bits != 32) {
            reason = "unsupported float sample size " + std::to_string(f.bits);
            return std::nullopt;
        }
    } else {
        reason = "unsupported format tag " + std::to_string(tag);
        return std::nullopt;
    }
    // Tested while still unsigned: a rate of 4294967295 would become -1 as an int and be reported
    // as such.
    if (rate > std::uint32_t(kMaxFrequency)) {
        reason = "sample rate " + std::to_string(rate) + " out of range";
        return std::nullopt;
    }
    f.frequency = int(rate);
    if (!ValidLayout(f.channels, f.frequency, reason)) return std::nullopt;
    // DecodeWav steps through the data by bits / 8 without gaps, so padded frames cannot be
    // accepted. 16-bit stereo must give 2 * 2 = 4. The match also means blockAlign is not zero
    // when DecodeWav divides by it.
    if (f.blockAlign != f.channels * (f.bits / 8)) {
        reason = "block align " + std::to_string(f.blockAlign) + " does not match " +
                 std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
        return std::nullopt;
    }
    return f;
}

float DecodeSample(const std::uint8_t* p, const WavFormat& f) {
    if (f.kind == SampleKind::Float) {
        float v;
        std::memcpy(&v, p, 4);
        // NaN would pass through clamp() unchanged, so it is replaced by silence first, as are
        // infinities.
        if (!std::isfinite(v)) return 0.0f;
        return std::clamp(v, -1.0f, 1.0f);
    }
    switch (f.bits) {
        // 8-bit WAV samples are unsigned with silence at 128: 0 gives -1 and 255 gives about
        // 0.992. The wider sizes are signed.
        case 8: return (float(p[0]) - 128.0f) / 128.0f;
        case 16: return float(std::int16_t(ReadU16(p))) / 32768.0f;
        case 24: {
            // Puts the three bytes at the top of the word so that the shift back down by 8 copies
            // the sign: bytes 00 00 80 become -8388608, which gives -1.
            std::int32_t v = std::int32_t(std::uint32_t(p[0]) << 8 | std::uint32_t(p[1]) << 16 |
                                          std::uint32_t(p[2]) << 24) >> 8;
            return float(v) / 8388608.0f;
        }
        // Divides as double because a float cannot hold every 32-bit integer; rounding happens
        // once, at the end.
        default: return float(double(std::int32_t(ReadU32(p))) / 2147483648.0);
    }
}

// The lambda takes unsigned char because tolower() is undefined for negative char values other
// than EOF.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return s;
}

}  // namespace

bool AudioClip::GetData(float* out, int count, int offsetFrame) const {
    const int frames = Frames();
    if (frames <= 0 || channels <= 0 || out == nullptr) return false;
    if (count <= 0) return true;
    // The remainder keeps the sign of the offset, hence the correction below: with 10 frames, 12
    // starts at 2 and -1 starts at 9.
    int frame = offsetFrame % frames;
    if (frame < 0) frame += frames;
    const std::size_t ch = std::size_t(channels);
    for (int i = 0; i < count; ++i) {
        std::copy_n(samples.data() + std::size_t(frame) * ch, ch, out + std::size_t(i) * ch);
        // Wraps as often as needed, so count may exceed the clip's length and the sound repeats.
        if (++frame == frames) frame = 0;
    }
    return true;
}

AudioClipPtr DecodeWav(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const char* kind = "wav";
    if (bytes.size() < 12 || !TagIs(bytes.data(), "RIFF") || !TagIs(bytes.data() + 8, "WAVE"))
        return Reject(name, kind, "not a RIFF/WAVE file");

    std::optional<WavFormat> format;
    const std::uint8_t* data = nullptr;
    std::uint32_t dataSize = 0;
    std::string reason;

    // Walks the chunks; every length is checked against what is left of the buffer
    // before it is used.
    std::size_t pos = 12;
    // The subtraction is unsigned and relies on pos never passing bytes.size(). Fewer than 8
    // leftover bytes cannot hold a chunk header and are ignored.
    while (bytes.size() - pos >= 8) {
        const std::uint8_t* chunk = bytes.data() + pos;
        const std::uint32_t size = ReadU32(chunk + 4);
        const std::size_t left = bytes.size() - pos - 8;
        if (size > left)
            return Reject(name, kind, "chunk '" + std::string(reinterpret_cast<const char*>(chunk), 4) +
                                          "' of " + std::to_string(size) + " bytes runs past the end (" +
                                          std::to_string(left) + " left)");
        if (TagIs(chunk, "fmt ")) {
            if (format) return Reject(name, kind, "second fmt chunk");
            format = ParseFormat(chunk + 8, size, reason);
            if (!format) return Reject(name, kind, reason);
        } else if (TagIs(chunk, "data")) {
            if (data) return Reject(name, kind, "second data chunk");
            // Only noted here and decoded after the walk, so the data chunk may come before fmt.
            // The pointer refers into bytes, which outlives the decoding.
            data = chunk + 8;
            dataSize = size;
        }
        // Chunks are padded to an even length; a missing pad at the very end is tolerated.
        pos += 8 + std::size_t(size) + (size & 1u);
        // A final chunk of odd size without its pad byte puts pos one past the end; left there,
        // the loop's subtraction would wrap to a huge number.
        if (pos > bytes.size()) pos = bytes.size();
    }
    if (!format) return Reject(name, kind, "no fmt chunk");
    if (!data) return Reject(name, kind, "no data chunk");

    // Rounds down, so an incomplete last frame is dropped: 10 bytes at a block align of 4 give 2
    // frames.
    const std::size_t frames = dataSize / std::size_t(format->blockAlign);
    if (frames == 0) return Reject(name, kind, "no audio frames");
    // Must come before the resize below, so that an overlong clip is refused before its memory is
    // allocated.
    if (frames > MaxFrames(format->frequency, format->channels))
        return Reject(name, kind, std::to_string(frames) + " frames is longer than the limit");

    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->channels = format->channels;
    clip->frequency = format->frequency;
    const std::size_t count = frames * std::size_t(format->channels);
    const std::size_t step = std::size_t(format->bits / 8);
    clip->samples.resize(count);
    for (std::size_t i = 0; i < count; ++i) clip->samples[i] = DecodeSample(data + i * step, *format);
    return clip;
}

AudioClipPtr DecodeOgg(const std::vector<std::uint8_t>& bytes, const std::string& name) {
    const char* kind = "ogg";
    if (bytes.empty()) return Reject(name, kind, "empty file");
    // The decoder takes the length as an int, so a larger size must not reach the cast below.
    if (bytes.size() > std::size_t(std::numeric_limits<int>::max())) return Reject(name, kind, "file too large");

    int error = 0;
    stb_vorbis* raw = stb_vorbis_open_memory(bytes.data(), int(bytes.size()), &error, nullptr);
    if (!raw) return Reject(name, kind, "not a Vorbis stream (decoder error " + std::to_string(error) + ")");
    // Closes the decoder on each return from here on. It reads from bytes in place, so bytes must
    // stay alive until then.
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> vorbis(raw, stb_vorbis_close);

    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    std::string reason;
    if (info.sample_rate > unsigned(kMaxFrequency))
        return Reject(name, kind, "sample rate " + std::to_string(info.sample_rate) + " out of range");
    const int channels = info.channels;
    const int frequency = int(info.sample_rate);
    if (!ValidLayout(channels, frequency, reason)) return Reject(name, kind, reason);

    // The stream's own length is only a hint (a crafted file can claim anything), so the
    // decode loop enforces the limit itself.
    const std::size_t maxFrames = MaxFrames(frequency, channels);
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->channels = channels;
    clip->frequency = frequency;
    const unsigned hinted = stb_vorbis_stream_length_in_samples(vorbis.get());
    // Reserving only saves reallocations. A length that is unknown (0) or over the limit is
    // ignored, and the loop finds the real one.
    if (hinted > 0 && hinted <= maxFrames) clip->samples.reserve(std::size_t(hinted) * std::size_t(channels));

    constexpr int kChunkFrames = 4096;
    std::vector<float> chunk(std::size_t(kChunkFrames) * std::size_t(channels));
    std::size_t frames = 0;
    for (;;) {
        // The last argument counts floats, but the result counts frames per channel: a stereo
        // buffer of 8192 floats returns at most 4096.
        const int got = stb_vorbis_get_samples_float_interleaved(vorbis.get(), channels, chunk.data(),
                                                                 int(chunk.size()));
        if (got <= 0) break;
        frames += std::size_t(got);
        // Checked before the insert, so the clip does not grow past the limit.
        if (frames > maxFrames) return Reject(name, kind, "longer than the limit");
        // Copies only the got frames, since the rest of chunk may hold samples from an earlier
        // pass.
        clip->samples.insert(clip->samples.end(), chunk.begin(),
                             chunk.begin() + std::ptrdiff_t(got) * std::ptrdiff_t(channels));
    }
    if (frames == 0) return Reject(name, kind, "no audio frames");
    // Vorbis decoding can overshoot full scale slightly, so the samples are clamped to the range
    // AudioClip promises.
    for (float& s : clip->samples) s = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
    return clip;
}

AudioClipPtr LoadAudioClip(const std::string& path) {
    // The lower-case copy serves only the extension test, so "Door.WAV" is accepted while the file
    // is opened, and the clip named, with the original spelling.
    const std::string lower = Lower(path);
    auto endsWith = [&](const char* ext) {
        const std::size_t n = std::strlen(ext);
        return lower.size() >= n && lower.compare(lower.size() - n, n, ext) == 0;
    };
    const bool wav = endsWith(".wav");
    const bool ogg = endsWith(".ogg");
    if (!wav && !ogg) {
        Log::Warning("Audio clip '", path, "': unknown file type (expected .wav or .ogg)");
        return nullptr;
    }
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        Log::Warning("Audio clip '", path, "': cannot open file");
        return nullptr;
    }
    // The stream was opened at its end, so the position is the file size; tellg() gives -1 on
    // failure.
    const std::streamoff size = in.tellg();
    if (size < 0 || std::uint64_t(size) > kMaxFileBytes) {
        Log::Warning("Audio clip '", path, "': file size ", size, " out of range");
        return nullptr;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    // An empty file skips the read and is turned down by the decoder instead.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) {
        Log::Warning("Audio clip '", path, "': read failed");
        return nullptr;
    }
    std::string name = path;
    // Strips the folder and then the last extension: "sounds/door.open.wav" becomes "door.open".
    if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) name.erase(0, slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos) name.erase(dot);
    return wav ? DecodeWav(bytes, name) : DecodeOgg(bytes, name);
}

}  // namespace engine
