#pragma once
// Line breaks for texts the engine draws one line per '\n'. Widths are the shaped
// text's, in ems of its font, measured as the window draws it.
#include <string>
#include <string_view>

namespace ui {

// Breaks the text into lines at most `maxEms` wide: at spaces where the language
// has them, between characters where it has none (a word wider than a line is
// broken too, never inside a letter and its marks). Existing line breaks stay.
// The text is in logical order; `language` picks the faces and the shaping.
std::string WrapToWidth(std::string_view utf8, std::string_view language, float maxEms);

// The widest line of the text, in ems.
float TextEms(std::string_view utf8, std::string_view language);

// Scene data gives a wrap as a count of columns: half an em each, the advance of
// the game's faces for a Latin letter.
constexpr float kEmsPerColumn = 0.5f;
inline std::string WrapToColumns(std::string_view utf8, int columns, std::string_view language) {
    return WrapToWidth(utf8, language, float(columns < 1 ? 1 : columns) * kEmsPerColumn);
}

}  // namespace ui
