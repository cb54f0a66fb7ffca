#pragma once
// A wall-clock date in the game's stored form: 100-nanosecond ticks since
// 0001-01-01T00:00:00 plus a kind that says whether the ticks are UTC, local
// time of the process zone (TZ), or unspecified. The binary form and the way
// local values are converted are the ones saved games already hold, so they
// must not change.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

struct TimeSpan {
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    int64_t ticks = 0;

    // Rounded to the nearest tick; NaN gives zero, values beyond the range
    // saturate (both with a warning).
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60.0); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600.0); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400.0); }

    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }

    friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;
    friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) { return {a.ticks + b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) { return {a.ticks - b.ticks}; }
    friend constexpr TimeSpan operator-(TimeSpan a) { return {-a.ticks}; }
};

struct DateTime {
    static constexpr int64_t MinTicks = 0;
    // 9999-12-31T23:59:59.9999999
    static constexpr int64_t MaxTicks = 3'155'378'975'999'999'999;
    // 1970-01-01T00:00:00
    static constexpr int64_t UnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    // Only meaningful for Local values inside the hour that repeats when clocks
    // go back: true picks the first (daylight) occurrence. Without it a time
    // taken in that hour would be saved an hour off.
    bool ambiguousDst = false;

    constexpr DateTime() = default;
    constexpr DateTime(int64_t ticks_, DateTimeKind kind_ = DateTimeKind::Unspecified, bool ambiguousDst_ = false)
        : ticks(ticks_), kind(kind_), ambiguousDst(ambiguousDst_) {}

    // The instant `seconds` after 1970-01-01T00:00:00 UTC, in the given kind
    // (Local converts to the process zone; Unspecified keeps the UTC reading).
    static DateTime FromUnixSeconds(double seconds, DateTimeKind kind = DateTimeKind::Utc);
    // Seconds since the Unix epoch of the instant this value denotes; Local
    // values are converted first, Unspecified ones are read as UTC.
    double ToUnixSeconds() const;

    // Unspecified counts as local here and as UTC in ToLocal, as the stored
    // dates were always converted.
    DateTime ToUniversal() const;
    DateTime ToLocal() const;

    // nullopt when a part is out of range (month 1-12, day within the month,
    // hour 0-23, minute and second 0-59, year 1-9999).
    static std::optional<DateTime> TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                                DateTimeKind kind = DateTimeKind::Unspecified);
    // As above; a bad part logs a warning and gives 0001-01-01T00:00:00.
    static DateTime FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                              DateTimeKind kind = DateTimeKind::Unspecified);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const;
    int Minute() const;
    int Second() const;
    int DayOfYear() const;
    // 0 = Sunday ... 6 = Saturday.
    int DayOfWeek() const;
    // Midnight of the same day, same kind.
    DateTime Date() const;

    // Results leaving 0001..9999 are clamped to the ends with a warning.
    DateTime AddTicks(int64_t delta) const;
    DateTime Add(TimeSpan span) const { return AddTicks(span.ticks); }
    DateTime AddSeconds(double seconds) const;
    DateTime AddMinutes(double minutes) const { return AddSeconds(minutes * 60.0); }
    DateTime AddHours(double hours) const { return AddSeconds(hours * 3600.0); }
    DateTime AddDays(double days) const { return AddSeconds(days * 86400.0); }

    // Utc: ticks with the top bits 01. Local: the UTC ticks of the instant
    // with the top bits 10 (so the number is negative). Unspecified: the ticks.
    int64_t ToBinary() const;
    // nullopt when the ticks encoded are outside 0001..9999.
    static std::optional<DateTime> TryFromBinary(int64_t data);
    // As above; bad data logs a warning and gives 0001-01-01T00:00:00.
    static DateTime FromBinary(int64_t data);

    // Exactly "YYYY-MM-DDTHH:MM:SS"; nothing before or after, no zone.
    static std::optional<DateTime> Parse(std::string_view text, DateTimeKind kind = DateTimeKind::Unspecified);
    // "YYYY-MM-DDTHH:MM:SS", fractions of a second dropped.
    std::string Format() const;

    // Like the stored dates always were, comparison looks at the ticks only,
    // not at the kind: compare values of one kind.
    friend constexpr bool operator==(const DateTime& a, const DateTime& b) { return a.ticks == b.ticks; }
    friend constexpr std::strong_ordering operator<=>(const DateTime& a, const DateTime& b) {
        return a.ticks <=> b.ticks;
    }
    friend TimeSpan operator-(const DateTime& a, const DateTime& b) { return {a.ticks - b.ticks}; }
    friend DateTime operator+(const DateTime& a, TimeSpan s) { return a.AddTicks(s.ticks); }
    friend DateTime operator-(const DateTime& a, TimeSpan s);
};

}  // namespace engine
