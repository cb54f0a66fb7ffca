#pragma once
// Dates kept in preferences as the decimal text of the local date's binary
// form (negative numbers: the UTC ticks with the local-kind bits on top).
#include "engine/DateTime.hpp"

#include <optional>
#include <string>
#include <string_view>

class StoredDate {
public:
    // A UTC date is stored as the same instant in local time; an unspecified
    // one is taken as a local reading.
    static void Save(std::string_view key, const engine::DateTime& date);
    // nullopt, with a log line, when the key is absent or its text is not a
    // binary date.
    static std::optional<engine::DateTime> Load(std::string_view key);
    static engine::DateTime Load(std::string_view key, const engine::DateTime& fallback);

    static std::string Encode(const engine::DateTime& date);
    // Strict: an optional '-' and decimal digits that fit 64 bits, nothing else.
    static std::optional<engine::DateTime> Decode(std::string_view text);
};
