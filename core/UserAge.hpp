#pragma once
// The player's age as the start-up gate stored it: whole years under
// "userAgePrefsKey", absent until a year of birth has been confirmed. Other
// programs read the key as an age in years with 19 as the default, so it keeps
// exactly that form. The age is personal data: nothing here logs it.
#include <optional>
#include <string_view>

class UserAge {
public:
    static constexpr std::string_view kPrefsKey = "userAgePrefsKey";
    static constexpr int kDefaultAge = 19;
    // The age of consent for advertising.
    static constexpr int kAgeGate = 13;
    // No year of birth offered is further back than this.
    static constexpr int kMaxAge = 200;

    static bool IsStored();
    // The stored age; nullopt when none is stored.
    static std::optional<int> Stored();
    // The stored age, or 19 when none is stored; a stored value outside
    // 0..200 is read as its nearest end.
    static int Read();
    // A stored age below the age of consent; no stored age is not under age.
    static bool IsUnderAge();
    // Stores the age (never below 0) and commits the preferences.
    static void Store(int age);
    // The age in whole years of someone born in `birthYear`, counted in `year`
    // as if this year's birthday had not come yet; never below 0.
    static int FromBirthYear(int birthYear, int year);
};
