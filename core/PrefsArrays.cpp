/*
 * Turns int and bool vectors into tagged bytes, wraps them in Base64 and keeps each vector as one
 * string preference. A setter encodes and stores; a getter fetches the text, decodes it, and
 * returns an empty or default-filled vector when the key is absent or the text is refused. The
 * leading tag keeps the two kinds apart, so text written for one never decodes as the other.
 * Nothing is held between calls.
 */
#include "core/PrefsArrays.hpp"

#include "engine/Base64.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

#include <algorithm>

namespace {

constexpr uint8_t kIntTag = 1;
constexpr uint8_t kBoolTag = 2;

// Shifting makes the byte order independent of the processor: 258 is appended as 02 01 00 00.
void PutLe32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// There is no bounds check here; the caller must know that in[at + 3] exists.
uint32_t GetLe32(const std::vector<uint8_t>& in, size_t at) {
    uint32_t v = 0;
    // The byte is widened to 32 unsigned bits first; promoted to int instead, a byte of 0x80 or
    // more shifted by 24 would reach the sign bit.
    for (size_t i = 0; i < 4; ++i) v |= uint32_t{in[at + i]} << (8 * i);
    return v;
}

// The stored text of key, or nullopt when the key is absent.
std::optional<std::string> StoredText(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) return std::nullopt;
    return engine::PlayerPrefs::GetString(key);
}

// A negative size becomes 0, so the callers' cast to size_t cannot turn -1 into an enormous
// length.
int ClampDefaultSize(std::string_view key, int size) {
    const int clamped = std::clamp(size, 0, PrefsArrays::kMaxDefaultSize);
    if (clamped != size) engine::Log::Warning("PrefsArrays: default size ", size, " for '", key, "' clamped to ", clamped);
    return clamped;
}

}  // namespace

std::string PrefsArrays::EncodeIntArray(const std::vector<int>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(1 + 4 * values.size());
    bytes.push_back(kIntTag);
    for (int v : values) PutLe32(bytes, static_cast<uint32_t>(v));
    return engine::Base64Encode(bytes);
}

std::optional<std::vector<int>> PrefsArrays::DecodeIntArray(std::string_view text) {
    const auto bytes = engine::Base64Decode(text);
    // The emptiness test must come before the tag is read. A lone tag passes, since (1 - 1) % 4 is
    // 0, and gives an empty array rather than nullopt.
    if (!bytes || bytes->empty() || (*bytes)[0] != kIntTag || (bytes->size() - 1) % 4 != 0) return std::nullopt;
    std::vector<int> out;
    out.reserve((bytes->size() - 1) / 4);
    for (size_t at = 1; at < bytes->size(); at += 4) out.push_back(static_cast<int>(GetLe32(*bytes, at)));
    return out;
}

std::string PrefsArrays::EncodeBoolArray(const std::vector<bool>& values) {
    std::vector<uint8_t> bytes;
    bytes.reserve(5 + (values.size() + 7) / 8);
    bytes.push_back(kBoolTag);
    PutLe32(bytes, static_cast<uint32_t>(values.size()));
    // The header takes 5 bytes, tag and count. Ten elements need (10 + 7) / 8 = 2 more, 7 in all;
    // they start as zero, so the loop sets bits for true elements alone.
    bytes.resize(5 + (values.size() + 7) / 8, 0);
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i]) bytes[5 + i / 8] |= static_cast<uint8_t>(1U << (i % 8));
    }
    return engine::Base64Encode(bytes);
}

std::optional<std::vector<bool>> PrefsArrays::DecodeBoolArray(std::string_view text) {
    const auto bytes = engine::Base64Decode(text);
    if (!bytes || bytes->size() < 5 || (*bytes)[0] != kBoolTag) return std::nullopt;
    // Held in 64 bits so that count + 7 cannot wrap. In 32 bits a count of 0xFFFFFFFF would wrap
    // to 6, need 0 bit bytes, and let a 5-byte text ask for four billion elements.
    const uint64_t count = GetLe32(*bytes, 1);
    // The bit bytes must be exactly what the count needs.
    if (bytes->size() - 5 != (count + 7) / 8) return std::nullopt;
    std::vector<bool> out(static_cast<size_t>(count));
    for (size_t i = 0; i < out.size(); ++i) out[i] = (((*bytes)[5 + i / 8] >> (i % 8)) & 1U) != 0;
    return out;
}

void PrefsArrays::SetIntArray(std::string_view key, const std::vector<int>& values) {
    engine::PlayerPrefs::SetString(key, EncodeIntArray(values));
}

std::vector<int> PrefsArrays::GetIntArray(std::string_view key) {
    const auto text = StoredText(key);
    if (!text) return {};
    if (auto values = DecodeIntArray(*text)) return *std::move(values);
    engine::Log::Warning("PrefsArrays: '", key, "' does not hold an int array, reading it as empty");
    return {};
}

std::vector<int> PrefsArrays::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
    const auto text = StoredText(key);
    if (text) {
        if (auto values = DecodeIntArray(*text)) return *std::move(values);
        // The message gives the size asked for; the clamp below may return fewer elements.
        engine::Log::Warning("PrefsArrays: '", key, "' does not hold an int array, using ", defaultSize, " x ",
                             defaultValue);
    }
    return std::vector<int>(static_cast<size_t>(ClampDefaultSize(key, defaultSize)), defaultValue);
}

void PrefsArrays::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
    engine::PlayerPrefs::SetString(key, EncodeBoolArray(values));
}

std::vector<bool> PrefsArrays::GetBoolArray(std::string_view key) {
    const auto text = StoredText(key);
    if (!text) return {};
    if (auto values = DecodeBoolArray(*text)) return *std::move(values);
    engine::Log::Warning("PrefsArrays: '", key, "' does not hold a bool array, reading it as empty");
    return {};
}

std::vector<bool> PrefsArrays::GetBoolArray(std::string_view key, bool defaultValue, int defaultSize) {
    const auto text = StoredText(key);
    if (text) {
        if (auto values = DecodeBoolArray(*text)) return *std::move(values);
        engine::Log::Warning("PrefsArrays: '", key, "' does not hold a bool array, using ", defaultSize, " x ",
                             defaultValue);
    }
    return std::vector<bool>(static_cast<size_t>(ClampDefaultSize(key, defaultSize)), defaultValue);
}
