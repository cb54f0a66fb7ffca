/*
 * Keeps a running debt of seconds by which the clock was set back, and pays it off before any
 * forward time counts. Account reads the debt through Outstanding, adjusts it and writes it back,
 * so each reading must be passed in just once.
 */
#include "core/ClockSetBack.hpp"

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

using engine::PlayerPrefs;

std::int64_t ClockSetBack::Outstanding() {
    if (!PlayerPrefs::HasKey(kPrefKey)) return 0;
    const std::string text = PlayerPrefs::GetString(kPrefKey, "");
    std::int64_t v = -1;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // The whole text must be a number in range: "12s" fails because parsing stops before its end,
    // and "+5" because from_chars takes no plus sign.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v < 0 || v > kMaxSeconds) {
        engine::Log::Warning(kPrefKey, " holds no amount of seconds (", text.substr(0, 40), "); taken as 0");
        return 0;
    }
    return v;
}

ClockSetBack::Accounted ClockSetBack::Account(std::int64_t seconds) {
    const std::int64_t before = Outstanding();
    std::int64_t after = before;
    Accounted a;
    if (seconds < 0) {
        after = std::min(kMaxSeconds, before + std::min(-seconds, kMaxSeconds));
        engine::Log::Warning("the clock is ", -seconds, " s before the stored time; no time away counted, ", after,
                             " s set back in all");
    } else {
        // With 900 s outstanding, a reading of 1,000 absorbs 900, counts 100 and returns a change
        // of -900; a reading of 300 counts nothing and leaves 600.
        const std::int64_t absorbed = std::min(before, seconds);
        after = before - absorbed;
        a.counted = seconds - absorbed;
        if (absorbed > 0)
            engine::Log::Info("the clock moved ", seconds, " s forward; ", absorbed, " s of it undo an earlier set-back, ",
                              after, " s still outstanding");
    }
    a.change = after - before;
    // No debt is stored as no key, which also removes unreadable text that Outstanding took as 0.
    if (after == 0) {
        if (PlayerPrefs::HasKey(kPrefKey)) PlayerPrefs::DeleteKey(kPrefKey);
    } else if (a.change != 0 || !PlayerPrefs::HasKey(kPrefKey)) {
        PlayerPrefs::SetString(kPrefKey, std::to_string(after));
    }
    return a;
}

void ClockSetBack::Clear() {
    if (PlayerPrefs::HasKey(kPrefKey)) PlayerPrefs::DeleteKey(kPrefKey);
}
