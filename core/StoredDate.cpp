/*
 * Converts dates to decimal text and back, and keeps that text in preferences. Save() goes through
 * Encode(), and both Load() forms go through Decode(), so damaged text ends as nullopt or as the
 * caller's fallback.
 */
#include "core/StoredDate.hpp"

#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

#include <charconv>

std::string StoredDate::Encode(const engine::DateTime& date) {
    engine::DateTime local = date;
    if (date.kind == engine::DateTimeKind::Utc) {
        local = date.ToLocal();
    } else if (date.kind == engine::DateTimeKind::Unspecified) {
        // Only the label changes, not the clock reading: 14:00 unspecified becomes 14:00 local.
        local.kind = engine::DateTimeKind::Local;
    }
    return std::to_string(local.ToBinary());
}

std::optional<engine::DateTime> StoredDate::Decode(std::string_view text) {
    // from_chars takes no '+', spaces or leading whitespace, as wanted; the
    // whole text must be used.
    int64_t binary = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, binary);
    // Comparing ptr with end refuses trailing characters such as "12x", and ec catches a number
    // too large for 64 bits. A number that parses must still pass TryFromBinary().
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return engine::DateTime::TryFromBinary(binary);
}

void StoredDate::Save(std::string_view key, const engine::DateTime& date) {
    engine::PlayerPrefs::SetString(key, Encode(date));
}

std::optional<engine::DateTime> StoredDate::Load(std::string_view key) {
    if (!engine::PlayerPrefs::HasKey(key)) {
        engine::Log::Info("StoredDate: no date stored under '", key, "'");
        return std::nullopt;
    }
    const std::string text = engine::PlayerPrefs::GetString(key);
    auto date = Decode(text);
    if (!date) {
        // Bounded: a damaged value could be anything.
        engine::Log::Warning("StoredDate: '", key, "' holds '", text.substr(0, 32), "', not a stored date");
    }
    return date;
}

engine::DateTime StoredDate::Load(std::string_view key, const engine::DateTime& fallback) {
    return Load(key).value_or(fallback);
}
