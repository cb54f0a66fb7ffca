/*
 * Turns UTF-8 text in reading order into UTF-8 that a plain left-to-right renderer can draw as
 * Arabic. Shape runs the whole path: decode, drop the marks, change the digits, pick joined letter
 * forms, reorder each line, encode. Joining has to come before reordering because it looks at
 * neighbours in reading order, and the marks have to go before joining because they would stand
 * between letters that connect. The table of forms decides both which glyph is used and which
 * letters connect. The result is in display order, so it must not be shaped again or wrapped
 * afterwards.
 */
#include "ui/ArabicShaper.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace ui {
namespace {

// Presentation forms of one letter; 0 where the letter has no such form (letters
// that join only the letter before them have no initial or medial form).
struct Forms {
    // The zeros also serve as the joining rules: no initial form means the letter does not join
    // forward, and no final form, as for 0x0621, means it does not join backward.
    char32_t base, isolated, final, initial, medial;
};

// The array size must match the number of rows: a larger one would leave empty entries whose base
// matches code point 0.
constexpr std::array<Forms, 44> kForms{{
    {0x0621, 0xFE80, 0, 0, 0},
    {0x0622, 0xFE81, 0xFE82, 0, 0},
    {0x0623, 0xFE83, 0xFE84, 0, 0},
    {0x0624, 0xFE85, 0xFE86, 0, 0},
    {0x0625, 0xFE87, 0xFE88, 0, 0},
    {0x0626, 0xFE89, 0xFE8A, 0xFE8B, 0xFE8C},
    {0x0627, 0xFE8D, 0xFE8E, 0, 0},
    {0x0628, 0xFE8F, 0xFE90, 0xFE91, 0xFE92},
    {0x0629, 0xFE93, 0xFE94, 0, 0},
    {0x062A, 0xFE95, 0xFE96, 0xFE97, 0xFE98},
    {0x062B, 0xFE99, 0xFE9A, 0xFE9B, 0xFE9C},
    {0x062C, 0xFE9D, 0xFE9E, 0xFE9F, 0xFEA0},
    {0x062D, 0xFEA1, 0xFEA2, 0xFEA3, 0xFEA4},
    {0x062E, 0xFEA5, 0xFEA6, 0xFEA7, 0xFEA8},
    {0x062F, 0xFEA9, 0xFEAA, 0, 0},
    {0x0630, 0xFEAB, 0xFEAC, 0, 0},
    {0x0631, 0xFEAD, 0xFEAE, 0, 0},
    {0x0632, 0xFEAF, 0xFEB0, 0, 0},
    {0x0633, 0xFEB1, 0xFEB2, 0xFEB3, 0xFEB4},
    {0x0634, 0xFEB5, 0xFEB6, 0xFEB7, 0xFEB8},
    {0x0635, 0xFEB9, 0xFEBA, 0xFEBB, 0xFEBC},
    {0x0636, 0xFEBD, 0xFEBE, 0xFEBF, 0xFEC0},
    {0x0637, 0xFEC1, 0xFEC2, 0xFEC3, 0xFEC4},
    {0x0638, 0xFEC5, 0xFEC6, 0xFEC7, 0xFEC8},
    {0x0639, 0xFEC9, 0xFECA, 0xFECB, 0xFECC},
    {0x063A, 0xFECD, 0xFECE, 0xFECF, 0xFED0},
    {0x0641, 0xFED1, 0xFED2, 0xFED3, 0xFED4},
    {0x0642, 0xFED5, 0xFED6, 0xFED7, 0xFED8},
    {0x0643, 0xFED9, 0xFEDA, 0xFEDB, 0xFEDC},
    {0x0644, 0xFEDD, 0xFEDE, 0xFEDF, 0xFEE0},
    {0x0645, 0xFEE1, 0xFEE2, 0xFEE3, 0xFEE4},
    {0x0646, 0xFEE5, 0xFEE6, 0xFEE7, 0xFEE8},
    {0x0647, 0xFEE9, 0xFEEA, 0xFEEB, 0xFEEC},
    {0x0648, 0xFEED, 0xFEEE, 0, 0},
    {0x0649, 0xFEEF, 0xFEF0, 0, 0},
    {0x064A, 0xFEF1, 0xFEF2, 0xFEF3, 0xFEF4},
    {0x0671, 0xFB50, 0xFB51, 0, 0},
    {0x067E, 0xFB56, 0xFB57, 0xFB58, 0xFB59},
    {0x0686, 0xFB7A, 0xFB7B, 0xFB7C, 0xFB7D},
    {0x0698, 0xFB8A, 0xFB8B, 0, 0},
    {0x06A4, 0xFB6A, 0xFB6B, 0xFB6C, 0xFB6D},
    {0x06A9, 0xFB8E, 0xFB8F, 0xFB90, 0xFB91},
    {0x06AF, 0xFB92, 0xFB93, 0xFB94, 0xFB95},
    {0x06CC, 0xFBFC, 0xFBFD, 0xFBFE, 0xFBFF},
}};

// A stretching stroke that connects on both sides. It has no row in the table, so JoinLetters
// copies it unchanged while its neighbours still join to it.
constexpr char32_t kTatweel = 0x0640;
constexpr char32_t kLam = 0x0644;

const Forms* FormsOf(char32_t c) {
    for (const Forms& f : kForms)
        if (f.base == c) return &f;
    return nullptr;
}

// The letter connects to the one after it.
bool JoinsForward(char32_t c) {
    if (c == kTatweel) return true;
    const Forms* f = FormsOf(c);
    return f && f->initial != 0;
}

// The letter connects to the one before it.
bool JoinsBackward(char32_t c) {
    if (c == kTatweel) return true;
    const Forms* f = FormsOf(c);
    return f && f->final != 0;
}

// Lam followed by one of these alefs becomes one ligature: isolated, final.
char32_t LamAlef(char32_t alef, bool joinedBefore) {
    // Two forms are enough, because these alefs never join the letter after them. The 0 for
    // anything else tells JoinLetters to treat the lam as an ordinary letter.
    switch (alef) {
        case 0x0622: return joinedBefore ? 0xFEF6 : 0xFEF5;
        case 0x0623: return joinedBefore ? 0xFEF8 : 0xFEF7;
        case 0x0625: return joinedBefore ? 0xFEFA : 0xFEF9;
        case 0x0627: return joinedBefore ? 0xFEFC : 0xFEFB;
        default: return 0;
    }
}

// Digits are kept apart from L: both are drawn left to right, but a number does not pull the
// neutrals beside it to its side.
enum class Dir : std::uint8_t { R, L, Digit, Neutral };

bool IsRightToLeftLetter(char32_t c) {
    // Both sets of Arabic digits lie inside the first range below, yet numbers run left to right,
    // so they are taken out first.
    if (c >= 0x0660 && c <= 0x0669) return false;
    if (c >= 0x06F0 && c <= 0x06F9) return false;
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

Dir Classify(char32_t c) {
    // The order of the tests matters: the digits and the separators 0x066A to 0x066C fall within
    // the right-to-left range and must be caught before it.
    if (IsDigit(c)) return Dir::Digit;
    // The Arabic percent and number separators behave like their Western twins.
    if (c >= 0x066A && c <= 0x066C) return Dir::Neutral;
    if (IsRightToLeftLetter(c)) return Dir::R;
    if (c < 0x80) {
        const bool letter = (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z');
        return letter ? Dir::L : Dir::Neutral;
    }
    // Punctuation, blanks and symbols of the common blocks take the side of their neighbours.
    if ((c >= 0x0080 && c <= 0x00BF) || c == 0x00D7 || c == 0x00F7 || (c >= 0x2000 && c <= 0x2BFF) ||
        (c >= 0x3000 && c <= 0x303F) || (c >= 0xFE50 && c <= 0xFE6F) || (c >= 0xFF00 && c <= 0xFF20))
        return Dir::Neutral;
    return Dir::L;
}

// Separators that stay inside a number ("1.5", "10:30", "3/4") and signs that
// stick to it ("50%", "-3").
bool JoinsNumber(char32_t c) { return c == U'.' || c == U',' || c == U':' || c == U'/' || c == 0x066B || c == 0x066C; }
bool SticksToNumber(char32_t c) { return c == U'%' || c == 0x066A || c == U'+' || c == U'-'; }

// Used only for characters in right-to-left stretches, where reversing the order would otherwise
// leave brackets facing away from what they enclose.
char32_t Mirrored(char32_t c) {
    switch (c) {
        case U'(': return U')';
        case U')': return U'(';
        case U'[': return U']';
        case U']': return U'[';
        case U'{': return U'}';
        case U'}': return U'{';
        case U'<': return U'>';
        case U'>': return U'<';
        case 0x00AB: return 0x00BB;
        case 0x00BB: return 0x00AB;
        default: return c;
    }
}

}  // namespace

std::u32string ArabicShaper::Decode(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    std::size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte give the length; 0 marks a byte that cannot start a
        // character, such as a stray continuation byte.
        int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        // Keeps the payload bits of the first byte, and each further byte adds six. The bytes C3
        // A9 give 3, then 3 * 64 + 0x29 = 0xE9.
        char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
        bool ok = len > 0 && i + std::size_t(len) <= s.size();
        for (int k = 1; ok && k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            else cp = (cp << 6) | (c & 0x3F);
        }
        // Refuses values written with more bytes than they need, surrogates, and anything past the
        // last Unicode code point.
        if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
                   cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)))
            ok = false;
        if (!ok) {
            // Only one byte is skipped, so good text after a broken sequence survives: E2 followed
            // by 41 gives the replacement character and then A.
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        out.push_back(cp);
        i += std::size_t(len);
    }
    return out;
}

// Expects valid code points, which is what Decode delivers; it checks nothing itself. The reserved
// size is only a guess, since the presentation forms take three bytes each.
std::string ArabicShaper::Encode(std::u32string_view text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (char32_t c : text) {
        if (c < 0x80) {
            out.push_back(char(c));
        } else if (c < 0x800) {
            out.push_back(char(0xC0 | (c >> 6)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else if (c < 0x10000) {
            // For 0xFE8F the three bytes are EF, BA and 8F.
            out.push_back(char(0xE0 | (c >> 12)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (c >> 18)));
            out.push_back(char(0x80 | ((c >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((c >> 6) & 0x3F)));
            out.push_back(char(0x80 | (c & 0x3F)));
        }
    }
    return out;
}

bool ArabicShaper::IsDiacritic(char32_t c) {
    return (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
           (c >= 0x06D6 && c <= 0x06DC) || (c >= 0x06DF && c <= 0x06E4) || c == 0x06E7 || c == 0x06E8 ||
           (c >= 0x06EA && c <= 0x06ED);
}

std::u32string ArabicShaper::DropDiacritics(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    for (char32_t c : text)
        if (!IsDiacritic(c)) out.push_back(c);
    return out;
}

std::u32string ArabicShaper::ArabicIndicDigits(std::u32string_view text) {
    // Digits are replaced one for one, so the length stays the same; 5 becomes 0x0665.
    std::u32string out(text);
    for (char32_t& c : out)
        if (c >= U'0' && c <= U'9') c = 0x0660 + (c - U'0');
    return out;
}

std::u32string ArabicShaper::JoinLetters(std::u32string_view text) {
    std::u32string out;
    out.reserve(text.size());
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char32_t c = text[i];
        const Forms* f = FormsOf(c);
        // Anything without a row, such as a blank or a Latin letter, is copied and also breaks the
        // joining on both sides, as the join tests find no forms for it.
        if (!f) {
            out.push_back(c);
            continue;
        }
        // Neighbours are read from the input and not from the output, which already holds
        // presentation forms the table would not find. For 0628 0627 0628 the result is FE91,
        // FE8E, FE8F: initial, final, then isolated, because the alef does not join forward.
        const bool before = i > 0 && JoinsForward(text[i - 1]) && JoinsBackward(c);
        if (c == kLam && i + 1 < n) {
            if (char32_t lig = LamAlef(text[i + 1], before)) {
                out.push_back(lig);
                // The alef is now part of the ligature, so it is skipped. The next letter still
                // sees it as its neighbour and rightly does not join to it.
                ++i;
                continue;
            }
        }
        const bool after = i + 1 < n && JoinsForward(c) && JoinsBackward(text[i + 1]);
        char32_t form = f->isolated;
        if (before && after) form = f->medial ? f->medial : f->final;
        else if (before) form = f->final ? f->final : f->isolated;
        else if (after) form = f->initial ? f->initial : f->isolated;
        out.push_back(form);
    }
    return out;
}

std::u32string ArabicShaper::DisplayOrder(std::u32string_view line) {
    const std::size_t n = line.size();
    std::vector<Dir> dir(n);
    for (std::size_t i = 0; i < n; ++i) dir[i] = Classify(line[i]);

    // Number parts first, so that a separator between digits reads as a digit.
    for (std::size_t i = 0; i < n; ++i) {
        // The pass writes into dir as it goes, so signs after a number chain: in 50%% the first
        // sign becomes a digit and then carries the second. A full stop after the last digit stays
        // neutral, as it needs digits on both sides.
        if (dir[i] != Dir::Neutral) continue;
        const bool prevDigit = i > 0 && dir[i - 1] == Dir::Digit;
        const bool nextDigit = i + 1 < n && dir[i + 1] == Dir::Digit;
        if ((JoinsNumber(line[i]) && prevDigit && nextDigit) || (SticksToNumber(line[i]) && (prevDigit || nextDigit)))
            dir[i] = Dir::Digit;
    }
    // A neutral between two left-to-right words reads left to right; every other
    // neutral follows the line, which is right to left (numbers count as right to
    // left here: a blank between Arabic and a number belongs to the Arabic).
    std::vector<bool> ltr(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (dir[i] == Dir::L || dir[i] == Dir::Digit) {
            ltr[i] = true;
            continue;
        }
        if (dir[i] == Dir::R) continue;
        // Finds the whole run of neutrals, from i up to but not including j, so that it is decided
        // as one piece.
        std::size_t j = i;
        while (j < n && dir[j] == Dir::Neutral) ++j;
        // At the start of the line there is nothing before the run, which counts as not left to
        // right.
        const bool prevL = [&] {
            for (std::size_t k = i; k-- > 0;)
                if (dir[k] != Dir::Neutral) return dir[k] == Dir::L;
            return false;
        }();
        const bool nextL = j < n && dir[j] == Dir::L;
        for (std::size_t k = i; k < j; ++k) ltr[k] = prevL && nextL;
        // The loop's own increment then lands on j. The run holds at least one character, so this
        // never falls below i.
        i = j - 1;
    }

    // The whole line reversed, then every left-to-right stretch turned back.
    std::u32string out;
    out.reserve(n);
    // i is the end, not included, of the part still to be written. Two Arabic letters, a blank and
    // 12 come out as 12, the blank, then the second letter and the first.
    std::size_t i = n;
    while (i > 0) {
        if (!ltr[i - 1]) {
            out.push_back(Mirrored(line[i - 1]));
            --i;
            continue;
        }
        std::size_t start = i - 1;
        while (start > 0 && ltr[start - 1]) --start;
        // Copied in its own order and without mirroring, so words, numbers and brackets between
        // Latin words read normally.
        out.append(line.substr(start, i - start));
        i = start;
    }
    return out;
}

std::string ArabicShaper::Shape(std::string_view utf8) {
    // Works from the inside out; the letter forms chosen here still classify as right to left in
    // DisplayOrder.
    const std::u32string text = JoinLetters(ArabicIndicDigits(DropDiacritics(Decode(utf8))));
    std::u32string out;
    out.reserve(text.size());
    std::size_t start = 0;
    // Each line is reordered by itself, since reversing the whole text would put the last line on
    // top. Empty lines and a trailing line break are kept, and empty input passes through once and
    // gives an empty string.
    while (true) {
        const std::size_t nl = text.find(U'\n', start);
        const std::size_t end = nl == std::u32string::npos ? text.size() : nl;
        out += DisplayOrder(std::u32string_view(text).substr(start, end - start));
        if (nl == std::u32string::npos) break;
        out.push_back(U'\n');
        start = nl + 1;
    }
    return Encode(out);
}

}  // namespace ui
