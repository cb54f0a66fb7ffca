#include "services/TextWrap.hpp"

#include <cstdint>
#include <vector>

namespace ui {

namespace {

struct Glyph {
    std::string_view bytes;
    char32_t cp;
};

std::vector<Glyph> Decode(std::string_view s) {
    std::vector<Glyph> out;
    std::size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        if (i + n > s.size()) n = 1;
        char32_t cp = n == 1 ? c : char32_t(c & (0xFF >> (n + 1)));
        for (std::size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({s.substr(i, n), cp});
        i += n;
    }
    return out;
}

bool Combining(char32_t c) {
    return (c >= 0x0300 && c <= 0x036F) || c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) ||
           (c >= 0x0E47 && c <= 0x0E4E) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x1AB0 && c <= 0x1AFF) || (c >= 0x20D0 && c <= 0x20FF) || c == 0x200D || c == 0x200C;
}

bool Wide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

int Width(char32_t c) { return Combining(c) ? 0 : Wide(c) ? 2 : 1; }

}  // namespace

int TextColumns(std::string_view utf8) {
    int n = 0;
    for (const Glyph& g : Decode(utf8)) n += Width(g.cp);
    return n;
}

std::string WrapToColumns(std::string_view utf8, int columns) {
    if (columns < 1) columns = 1;
    const std::vector<Glyph> glyphs = Decode(utf8);
    std::string out;
    std::string line;
    int lineCols = 0;
    // Where the current line may be broken: after its last space, or before any character.
    std::size_t breakAt = std::string::npos;  // byte offset in `line` after the last space
    int colsAtBreak = 0;
    auto newline = [&] {
        out += line;
        out += '\n';
        line.clear();
        lineCols = 0;
        breakAt = std::string::npos;
    };
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const Glyph& g = glyphs[i];
        if (g.cp == '\n') {
            newline();
            continue;
        }
        const int w = Width(g.cp);
        if (g.cp == ' ') {
            if (lineCols + 1 > columns) {
                newline();
                continue;  // a break swallows the space
            }
            line += ' ';
            lineCols += 1;
            breakAt = line.size();
            colsAtBreak = lineCols;
            continue;
        }
        if (w > 0 && lineCols + w > columns && lineCols > 0) {
            if (breakAt != std::string::npos) {
                std::string rest = line.substr(breakAt);
                line.resize(breakAt - 1);  // drop the space the line ends on
                const int restCols = lineCols - colsAtBreak;
                newline();
                line = rest;
                lineCols = restCols;
            } else {
                newline();
            }
        }
        line += g.bytes;
        lineCols += w;
    }
    out += line;
    return out;
}

}  // namespace ui
