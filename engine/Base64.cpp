/*
 * Converts bytes to padded Base64 text and back. Encoding packs three bytes into a 24-bit number
 * and cuts it into four 6-bit indexes into the alphabet; decoding reverses this through a table
 * built from the same alphabet. The decoder stops at the first fault and returns no partial
 * result. Empty input gives empty output in both directions.
 */
#include "engine/Base64.hpp"

#include <array>

namespace engine {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int8_t kInvalid = -1;

constexpr std::array<int8_t, 256> MakeReverse() {
    std::array<int8_t, 256> table{};
    for (auto& v : table) v = kInvalid;
    for (size_t i = 0; i < kAlphabet.size(); ++i) table[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
    return table;
}
constexpr std::array<int8_t, 256> kReverse = MakeReverse();

}  // namespace

std::string Base64Encode(std::span<const uint8_t> bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        // Bytes 1, 2, 3 make 0x010203, which splits into 0, 16, 8, 3 and is written as AQID.
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += kAlphabet[n & 63];
    }
    const size_t rest = bytes.size() - i;
    if (rest == 1) {
        // One byte fills only the top 8 of 24 bits, so the second character holds two data bits
        // and four zeros: 0xFF gives 63 and 48, written /w==.
        const uint32_t n = uint32_t{bytes[i]} << 16;
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += "==";
    } else if (rest == 2) {
        const uint32_t n = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8);
        out += kAlphabet[(n >> 18) & 63];
        out += kAlphabet[(n >> 12) & 63];
        out += kAlphabet[(n >> 6) & 63];
        out += '=';
    }
    return out;
}

std::optional<std::vector<uint8_t>> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    std::vector<uint8_t> out;
    out.reserve(text.size() / 4 * 3);
    for (size_t q = 0; q < text.size(); q += 4) {
        const bool last = q + 4 == text.size();
        size_t pad = 0;
        if (last) {
            // Only the last group may be padded. An '=' in third place without one in fourth
            // leaves pad at 0 and fails the table lookup below.
            if (text[q + 3] == '=') pad = (text[q + 2] == '=') ? 2 : 1;
        }
        uint32_t n = 0;
        for (size_t k = 0; k < 4; ++k) {
            const char c = text[q + k];
            if (k >= 4 - pad) {
                n <<= 6;
                continue;  // known to be '=' from the check above
            }
            // The cast keeps characters above 127 from becoming negative indexes where char is
            // signed.
            const int8_t v = kReverse[static_cast<uint8_t>(c)];
            if (v == kInvalid) return std::nullopt;  // also catches '=' in the middle
            n = (n << 6) | static_cast<uint32_t>(v);
        }
        out.push_back(static_cast<uint8_t>(n >> 16));
        if (pad < 2) out.push_back(static_cast<uint8_t>(n >> 8));
        if (pad < 1) out.push_back(static_cast<uint8_t>(n));
        // Bits below the last whole byte must be zero, else two texts would
        // decode to the same bytes.
        if (pad == 1 && (n & 0xFF) != 0) return std::nullopt;
        // For example /x== gives 0xFF1000 and is refused, while /w== gives 0xFF0000 and passes.
        if (pad == 2 && (n & 0xFFFF) != 0) return std::nullopt;
    }
    return out;
}

}  // namespace engine
