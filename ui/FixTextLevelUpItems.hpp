#pragma once
// Wraps an item's name onto two rows for the item slots: a name longer than a row
// breaks at its last blank within the row, or, with no blank there, after the
// row's characters with a hyphen. One break at most; no character is lost.
#include <string>
#include <string_view>

#include "engine/Component.hpp"

namespace engine {
class TextMesh;
}

class FixTextLevelUpItems : public engine::Component {
public:
    static constexpr int kDefaultRow = 18;
    static constexpr int kSpanishRow = 20;

    int MaxCharNoInOneRow = kDefaultRow;
    engine::TextMesh* textt = nullptr;

    // Wraps the text's current content, with the row the stored language asks for.
    void AdjustTextFunct();
    // `text` wrapped with the row the stored language asks for.
    std::string Wrapped(const std::string& text) const;
    // The row length for a language name: Spanish names run longer.
    static int RowFor(std::string_view language, int defaultRow = kDefaultRow);
    // `text` wrapped at `limit` characters (code points, not bytes).
    static std::string Wrap(const std::string& text, int limit);
};
