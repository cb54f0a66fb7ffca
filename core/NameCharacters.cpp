/*
 * Splits a typed name into whole characters and judges them: SequenceAt measures the character at
 * an index from its lead byte, and Keeps takes that slice and decides by its code point whether it
 * may stay.
 */
#include "core/NameCharacters.hpp"

std::size_t NameCharacters::SequenceAt(std::string_view s, std::size_t i) {
    if (i >= s.size()) return 0;
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    const std::size_t n = lead < 0x80                   ? 1
                          : lead >= 0xC2 && lead <= 0xDF ? 2
                          : lead >= 0xE0 && lead <= 0xEF ? 3
                          : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                         : 0;
    // A character cut short by the end of s counts as none, so a slice of the returned length
    // stays inside s.
    if (n == 0 || i + n > s.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) return 0;
    return n;
}

bool NameCharacters::Keeps(std::string_view ch) {
    if (ch.empty()) return false;
    const auto b = [&](std::size_t k) { return static_cast<unsigned char>(ch[k]); };
    if (ch.size() == 1) return b(0) >= 0x20 && b(0) != 0x7F;
    // U+0080..U+009F, the second set of control characters.
    if (ch.size() == 2) return !(b(0) == 0xC2 && b(1) < 0xA0);
    // Both ranges share the lead byte E2: U+202E is E2 80 AE, refused here.
    if (ch.size() == 3 && b(0) == 0xE2) {
        // U+202A..U+202E embeddings and overrides, U+2066..U+2069 isolates.
        if (b(1) == 0x80 && b(2) >= 0xAA && b(2) <= 0xAE) return false;
        if (b(1) == 0x81 && b(2) >= 0xA6 && b(2) <= 0xA9) return false;
    }
    return true;
}
