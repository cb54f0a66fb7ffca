#pragma once
// What a name typed by the player may hold, the same for every field that takes one:
// whole UTF-8 characters that are text, never control characters or the marks that
// turn the direction of the text shown around the name.
#include <cstddef>
#include <string_view>

class NameCharacters {
public:
    // Bytes of the well-formed UTF-8 character at s[i]; 0 when none starts there.
    static std::size_t SequenceAt(std::string_view s, std::size_t i);
    // Whether one whole character (as SequenceAt found it) is kept in a name.
    static bool Keeps(std::string_view ch);
};
