/*
 * Turns UTF-8 bytes into codepoints that keep their byte offset, and cuts text to a byte limit at
 * a character boundary. Decoding does not stop at damage: it puts in replacement characters and
 * counts them.
 */
#include "engine/text/Utf8.hpp"

#include <algorithm>

namespace engine::text {

std::size_t DecodeUtf8(std::string_view text, std::vector<DecodedChar>& out) {
    out.clear();
    out.reserve(text.size());
    std::size_t bad = 0;
    const auto* s = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const auto start = static_cast<std::uint32_t>(i);
        const unsigned char b0 = s[i];
        std::size_t len = 0;
        char32_t cp = 0;
        // The smallest codepoint that needs this length: C0 AF decodes to 0x2F, below 0x80, so it
        // is refused as overlong.
        char32_t min = 0;
        if (b0 < 0x80) {
            out.push_back({b0, start});
            ++i;
            continue;
        } else if ((b0 & 0xE0) == 0xC0) {
            len = 2; cp = b0 & 0x1F; min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            len = 3; cp = b0 & 0x0F; min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            len = 4; cp = b0 & 0x07; min = 0x10000;
        }
        std::size_t used = 1;
        // A stray continuation byte or a lead byte from F8 up leaves len at 0 and is replaced
        // alone.
        bool ok = len != 0;
        for (; ok && used < len; ++used) {
            if (i + used >= n || (s[i + used] & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (s[i + used] & 0x3F);
        }
        if (ok && (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
        // For E2 82 41 the loop stops with used at 2, so one replacement covers E2 82 and 41 is
        // still read as a letter.
        if (!ok) {
            out.push_back({U'\uFFFD', start});
            ++bad;
            // Resume at the first byte that was not a valid continuation.
            i += std::max<std::size_t>(1, used);
            continue;
        }
        out.push_back({cp, start});
        i += len;
    }
    return bad;
}

std::string_view TruncateUtf8(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // The text is longer than maxBytes here, so text[end] exists. Cutting 61 E2 82 AC at 3 steps
    // back to 1 and keeps only 61.
    std::size_t end = maxBytes;
    // Step back over continuation bytes to the start of the cut sequence.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace engine::text
