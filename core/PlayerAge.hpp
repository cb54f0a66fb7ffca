#pragma once
// The player's age as the year-of-birth picker stored it ("userAgePrefsKey", whole
// years). Everything that treats young players differently asks here, so the key,
// its default and the age limit live in one place.
#include <optional>

class PlayerAge {
public:
    static constexpr const char* kPrefsKey = "userAgePrefsKey";
    static constexpr int kAgeGate = 13;
    static constexpr int kDefault = 19;  // read when no year was confirmed

    // The stored age; nullopt when the player has not confirmed a year yet.
    static std::optional<int> Stored();
    // The stored age, or kDefault.
    static int StoredOrDefault();
    // An age was stored and it is below kAgeGate.
    static bool IsUnderAge();
    static void Store(int years);
};
