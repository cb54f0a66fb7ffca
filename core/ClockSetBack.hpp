#pragma once
// How far the device clock stands behind the time the game has already seen.
// A clock set back before the stored exit time is no time away; remembering by
// how much it was set back lets the later forward moves that undo it (the
// player putting the clock right) count as no time away either, so moving the
// clock back and forth never drains the bars or makes the pet sick.
//
// The amount lives in a preference of its own (whole seconds as decimal text),
// outside the saved record; a restore, which sets the exit time to now, clears it.
#include <cstdint>
#include <string_view>

class ClockSetBack {
public:
    static constexpr std::string_view kPrefKey = "ClockSetBackSeconds";
    // More than the whole range of dates; a stored amount beyond it is not ours.
    static constexpr std::int64_t kMaxSeconds = 400'000'000'000;

    struct Accounted {
        std::int64_t counted = 0;  // seconds that count as time away (never negative)
        std::int64_t change = 0;   // how much the outstanding set-back grew (negative: shrank)
    };

    // The outstanding set-back in seconds; 0 when none is stored or the stored
    // text is not an amount (with a log line then).
    static std::int64_t Outstanding();
    // Takes one reading of the clock against a stored time (`seconds` = now
    // minus that time, negative when the clock is behind it) and stores the new
    // outstanding amount: a negative reading adds to it and counts nothing; a
    // positive one first pays it off and only the rest counts.
    static Accounted Account(std::int64_t seconds);
    static void Clear();
};
