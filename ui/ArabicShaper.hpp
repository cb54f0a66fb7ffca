#pragma once
// Turns logical-order Arabic into what a plain left-to-right drawer can show:
// every letter replaced by its contextual presentation form (initial, medial,
// final or isolated, lam-alef as one ligature), diacritics dropped, Western
// digits written as Arabic-Indic digits, and each line put in display order
// (right-to-left runs reversed, numbers and Latin words kept reading left to
// right, brackets mirrored). A text shaped here must be drawn without a second
// bidirectional reordering.
#include <string>
#include <string_view>

namespace ui {

class ArabicShaper {
public:
    // Lines are shaped one by one; '\n' stays where it was.
    static std::string Shape(std::string_view utf8);

    // The shaping steps on their own, logical order kept (for tests and for
    // callers that reorder themselves).
    static std::u32string Decode(std::string_view utf8);
    static std::string Encode(std::u32string_view text);
    static bool IsDiacritic(char32_t c);
    static std::u32string DropDiacritics(std::u32string_view text);
    static std::u32string ArabicIndicDigits(std::u32string_view text);
    static std::u32string JoinLetters(std::u32string_view text);
    // Display order of one line of already joined text (no '\n' inside).
    static std::u32string DisplayOrder(std::u32string_view line);
};

}  // namespace ui
