/*
 * Breaks a long name once, counting code points so that no multi-byte character is split. Wrapped
 * picks the row length from the stored language and hands over to Wrap; AdjustTextFunct applies
 * the result to the text object in place.
 */
#include "ui/FixTextLevelUpItems.hpp"

#include <vector>

#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"

namespace {

// Byte offsets of each code point's start, and the end.
std::vector<std::size_t> CodePointStarts(const std::string& s) {
    std::vector<std::size_t> starts;
    // UTF-8 continuation bytes start with the bits 10, so any other byte begins a character.
    for (std::size_t i = 0; i < s.size(); ++i)
        if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) starts.push_back(i);
    starts.push_back(s.size());
    return starts;
}

}  // namespace

int FixTextLevelUpItems::RowFor(std::string_view language, int defaultRow) {
    return language == "Spanski" ? kSpanishRow : defaultRow;
}

std::string FixTextLevelUpItems::Wrap(const std::string& text, int limit) {
    if (limit < 1) return text;
    const std::vector<std::size_t> starts = CodePointStarts(text);
    const std::size_t count = starts.size() - 1;
    // Past this check limit is below count, so starts[limit] is a real character in the search and
    // in the cut.
    if (count <= std::size_t(limit)) return text;
    // The last blank at a character position from 0 to the limit, the limit included.
    for (std::size_t c = std::size_t(limit) + 1; c-- > 0;) {
        // The blank itself becomes the break: with limit 5, "red big hat" is searched from
        // position 5 down and splits at 3 into "red" and "big hat".
        if (text[starts[c]] == ' ') {
            std::string out = text;
            out[starts[c]] = '\n';
            return out;
        }
    }
    // With limit 4, "abcdef" becomes "abcd-" and "ef"; the hyphen comes on top of the limit.
    const std::size_t cut = starts[std::size_t(limit)];
    return text.substr(0, cut) + "-\n" + text.substr(cut);
}

std::string FixTextLevelUpItems::Wrapped(const std::string& text) const {
    return Wrap(text, RowFor(engine::PlayerPrefs::GetString("language", "Engleski"), MaxCharNoInOneRow));
}

void FixTextLevelUpItems::AdjustTextFunct() {
    if (textt) textt->text = Wrapped(textt->text);
}
