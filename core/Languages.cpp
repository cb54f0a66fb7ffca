/*
 * Turns language names into list positions and back, and answers an unknown name or index with the
 * default, so callers of NameAt, Sanitize and Current get a listed name.
 */
#include "core/Languages.hpp"

#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

namespace {
// Too many names fail to compile, but too few leave blank entries at the end, which IsKnown would
// then accept.
constexpr std::array<std::string_view, Languages::kCount> kNames{
    "Engleski",    "Francuski", "Spanski", "Nemacki",  "Portugalski", "Ruski",        "Holandski",
    "Italijanski", "Arapski",   "Danski",  "Poljski",  "Tajlandski",  "Indonezanski", "Malezijski",
    "Vijetnamski", "Turski",    "Srpski",  "Hrvatski", "Japanski",    "Kineski",      "Koreanski",
    "Madjarski",   "Norveski",  "Svedski", "Rumunski", "Ceski",       "Slovacki"};
static_assert(kNames[0] == Languages::kDefault);
}  // namespace

const std::array<std::string_view, Languages::kCount>& Languages::Names() { return kNames; }

int Languages::IndexOf(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == name) return static_cast<int>(i);
    }
    return -1;
}

bool Languages::IsKnown(std::string_view name) { return IndexOf(name) >= 0; }

std::string_view Languages::NameAt(int index) {
    if (index < 0 || index >= kCount) {
        engine::Log::Warning("Languages: index ", index, " out of range, using ", kDefault);
        return kDefault;
    }
    return kNames[static_cast<size_t>(index)];
}

std::string Languages::Sanitize(std::string_view name) {
    if (IsKnown(name)) return std::string(name);
    // Bounded: the name may come from anywhere.
    engine::Log::Warning("Languages: unknown language '", name.substr(0, 40), "', using ", kDefault);
    return std::string(kDefault);
}

std::string Languages::Current() {
    // The result is not written back, so an unknown stored name is replaced and logged again on
    // each call.
    return Sanitize(engine::PlayerPrefs::GetString(kPrefKey, kDefault));
}
