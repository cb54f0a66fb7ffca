#pragma once
// One-time marks: preference keys whose existence is the fact; the text
// written is never read.
#include <string_view>

class PresenceFlags {
public:
    static void Mark(std::string_view key, std::string_view text = "aaa");
    static bool Has(std::string_view key);
    static void Clear(std::string_view key);
};
