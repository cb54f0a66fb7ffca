/*
 * Keeps the age in one preference, where a missing key means none was confirmed.
 */
#include "core/PlayerAge.hpp"

#include "engine/Prefs.hpp"

using engine::PlayerPrefs;

std::optional<int> PlayerAge::Stored() {
    if (!PlayerPrefs::HasKey(kPrefsKey)) return std::nullopt;
    return PlayerPrefs::GetInt(kPrefsKey, kDefault);
}

int PlayerAge::StoredOrDefault() { return Stored().value_or(kDefault); }

bool PlayerAge::IsUnderAge() {
    const auto age = Stored();
    // Exactly 13 is not under age, nor is a missing age.
    return age && *age < kAgeGate;
}

void PlayerAge::Store(int years) { PlayerPrefs::SetInt(kPrefsKey, years); }
