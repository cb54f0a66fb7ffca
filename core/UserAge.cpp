/*
 * Keeps the age in preferences, clamped to 0..kMaxAge both on writing and on reading.
 */
#include "core/UserAge.hpp"

#include <algorithm>

#include "engine/Prefs.hpp"

using engine::PlayerPrefs;

bool UserAge::IsStored() { return PlayerPrefs::HasKey(kPrefsKey); }

std::optional<int> UserAge::Stored() {
    if (!IsStored()) return std::nullopt;
    return std::clamp(PlayerPrefs::GetInt(kPrefsKey, kDefaultAge), 0, kMaxAge);
}

int UserAge::Read() { return Stored().value_or(kDefaultAge); }

bool UserAge::IsUnderAge() {
    std::optional<int> age = Stored();
    return age && *age < kAgeGate;
}

void UserAge::Store(int age) {
    PlayerPrefs::SetInt(kPrefsKey, std::clamp(age, 0, kMaxAge));
    PlayerPrefs::Save();
}

// Born in 2010 and counted in 2024 gives 13, which passes the gate; born in 2011 gives 12, which
// does not.
int UserAge::FromBirthYear(int birthYear, int year) { return std::clamp(year - birthYear - 1, 0, kMaxAge); }
