#pragma once
// Line breaks for dialog texts, which the engine draws one line per '\n'. Widths
// are counted in columns: one for most letters, two for the wide East Asian
// scripts, none for combining marks.
#include <string>
#include <string_view>

namespace ui {

int TextColumns(std::string_view utf8);
// Breaks the text into lines of at most `columns` columns: at spaces where the
// language has them, anywhere between characters where it has none (a word
// longer than a line is broken too). Existing line breaks stay.
std::string WrapToColumns(std::string_view utf8, int columns);

}  // namespace ui
