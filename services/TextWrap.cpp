/*
 * Breaks UTF-8 text into lines by measured width, filling each line with as many words as fit.
 * WrapToWidth handles each existing paragraph in turn and measures the whole candidate line, since
 * shaped widths need not add up word by word. A word too wide for a line is cut by Letters, which
 * decodes code points and keeps marks with their base.
 */
#include "services/TextWrap.hpp"

#include <vector>

#include "engine/TextMeasure.hpp"

namespace ui {

namespace {

// Byte length of the UTF-8 sequence starting with `c`.
std::size_t SequenceLength(unsigned char c) {
    // The lead byte's high bits give the length: 0xC3 >> 5 is 0x6, so 2. A stray continuation or
    // invalid byte counts as 1, which keeps the scan moving.
    return c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
}

// Needs i + n within the text. For the bytes C3 A9, n is 2: C3 & 0x1F is 3, then 3 << 6 | 0x29
// gives 0xE9.
char32_t Decode(std::string_view s, std::size_t i, std::size_t n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    char32_t cp = n == 1 ? c : char32_t(c & (0xFF >> (n + 1)));
    for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    return cp;
}

// Marks, joiners and Thai vowel signs belong to the letter before them.
bool Attaches(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) || c == 0x200D || c == 0x200C ||
           (c >= 0xFE00 && c <= 0xFE0F);
}

// A letter with the marks that sit on it, the smallest piece a line may end after.
std::vector<std::string_view> Letters(std::string_view word) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < word.size()) {
        std::size_t n = SequenceLength(static_cast<unsigned char>(word[i]));
        // A sequence cut off by the end of the word is taken as a single byte, so Decode does not
        // read past it.
        if (i + n > word.size()) n = 1;
        const char32_t cp = Decode(word, i, n);
        // A mark with no letter before it becomes a piece of its own.
        if (Attaches(cp) && !out.empty()) {
            const char* start = out.back().data();
            // The pieces are adjacent views into `word`, so the last one can grow to take in the
            // mark without copying.
            out.back() = std::string_view(start, std::size_t(word.data() + i + n - start));
        } else {
            out.push_back(word.substr(i, n));
        }
        i += n;
    }
    return out;
}

}  // namespace

float TextEms(std::string_view utf8, std::string_view language) {
    return engine::ShapedExtent(utf8, language).width;
}

std::string WrapToWidth(std::string_view utf8, std::string_view language, float maxEms) {
    auto fits = [&](const std::string& line) { return TextEms(line, language) <= maxEms; };
    std::string out;
    std::size_t start = 0;
    while (true) {
        if (start > 0) out += '\n';
        const std::size_t end = utf8.find('\n', start);
        const std::string_view paragraph = utf8.substr(start, end == std::string_view::npos ? end : end - start);
        std::string line;
        bool first = true;
        auto emit = [&] {
            if (!first) out += '\n';
            out += line;
            first = false;
            line.clear();
        };
        std::size_t at = 0;
        // The `<=` gives an empty paragraph one pass with an empty word, which then yields its
        // empty line.
        while (at <= paragraph.size()) {
            std::size_t space = paragraph.find(' ', at);
            if (space == std::string_view::npos) space = paragraph.size();
            const std::string_view word = paragraph.substr(at, space - at);
            at = space + 1;
            std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
            // With half-em characters and maxEms 2, "ab cde" measures 3 and does not fit: "ab" is
            // emitted and "cde", at 1.5, starts the next line.
            if (fits(candidate) || (line.empty() && word.empty())) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) emit();
            if (fits(std::string(word))) {
                line = std::string(word);
                continue;
            }
            // A word wider than a line (or a language written without spaces) is
            // broken between its letters.
            for (std::string_view letter : Letters(word)) {
                std::string longer = line + std::string(letter);
                // A line takes its first letter even when that alone is too wide, so the loop
                // cannot stall. The last piece stays in `line` for following words to join.
                if (!line.empty() && !fits(longer)) {
                    emit();
                    longer = std::string(letter);
                }
                line = std::move(longer);
            }
        }
        emit();
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return out;
}

}  // namespace ui
