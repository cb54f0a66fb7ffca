/*
 * Converts dates between ticks, calendar parts, Unix seconds, a packed 64-bit form and text.
 * Calendar work goes through day counts relative to 1970, zone work through OffsetAtUtcSeconds,
 * which asks the C library about the process zone. Going from local to UTC has no direct answer,
 * so LocalToUtcTicks tries nearby offsets and keeps those that agree with the zone. Nothing is
 * cached here: the same local value can convert differently once TZ changes.
 */
#include "engine/DateTime.hpp"

#include "engine/Log.hpp"

#include <array>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>
#include <vector>

namespace engine {
namespace {

constexpr int64_t kTicksPerSecond = TimeSpan::TicksPerSecond;
constexpr int64_t kTicksPerDay = TimeSpan::TicksPerDay;
constexpr int64_t kSecondsPerDay = 86'400;
// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateTime::UnixEpochTicks / kTicksPerDay;

// The packed form keeps ticks in the low 62 bits and the kind in the top two. MaxTicks is about
// 3.16e18 and 2^62 about 4.61e18, so each valid date fits with room above it.
constexpr uint64_t kLocalBit = 0x8000'0000'0000'0000ULL;
constexpr int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int kKindShift = 62;

// Plain division rounds toward zero, which would put the second before 1970 into day 0; rounding
// down gives -1 / 86400 = -1, the day before.
int64_t FloorDiv(int64_t a, int64_t b) {
    int64_t q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

// The month must be 1 to 12, since it indexes the table unchecked; PartsValid tests it before
// calling.
int DaysInMonth(int64_t y, int m) {
    static constexpr std::array<int, 12> kDays{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return (m == 2 && IsLeap(y)) ? 29 : kDays[static_cast<size_t>(m - 1)];
}

// Days since 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
int64_t DaysFromCivil(int64_t y, int m, int d) {
    // Years are counted from March so that the leap day comes last. January 2000 becomes month 10
    // of year 1999.
    y -= m <= 2;
    const int64_t era = FloorDiv(y, 400);
    const int64_t yoe = y - era * 400;
    const int64_t mp = (m + 9) % 12;
    // Gives the days before a March-based month without a table: month 0 gives 0, month 1 gives
    // 31, month 2 gives 61.
    const int64_t doy = (153 * mp + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    // For 1970-01-01 itself, era 4 and doe 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year;
    int month;
    int day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = FloorDiv(z, 146097);
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the era's last day, 146096, this is
    // (146096 - 100 + 4 - 1) / 365 = 399; a bare division would give year 400.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February close the March-based year, so they belong to the next calendar year.
    return {yoe + era * 400 + (m <= 2), m, d};
}

Civil CivilOf(int64_t ticks) { return CivilFromDays(FloorDiv(ticks, kTicksPerDay) - kEpochDays); }

// Also serves as the range test: a value that differs from its clamped self lies outside years
// 1-9999.
int64_t ClampTicks(int64_t t) {
    if (t < DateTime::MinTicks) return DateTime::MinTicks;
    if (t > DateTime::MaxTicks) return DateTime::MaxTicks;
    return t;
}

// The process zone's offset from UTC (seconds) and daylight flag at a UTC instant.
struct ZoneOffset {
    int64_t seconds = 0;
    bool dst = false;
};

ZoneOffset OffsetAtUtcSeconds(int64_t unixSeconds) {
    // tzset first so a TZ changed while running is honoured; it rereads the
    // zone only when TZ differs from the last call.
    tzset();
    const time_t t = static_cast<time_t>(unixSeconds);
    std::tm tm{};
    // An instant the C library cannot break down is treated as having no offset, that is, as UTC.
    if (localtime_r(&t, &tm) == nullptr) return {};
    return {static_cast<int64_t>(tm.tm_gmtoff), tm.tm_isdst > 0};
}

ZoneOffset OffsetAtUtcTicks(int64_t utcTicks) {
    // Rounds down so that a fraction of a second before 1970 is looked up in the second that
    // contains it.
    return OffsetAtUtcSeconds(FloorDiv(utcTicks - DateTime::UnixEpochTicks, kTicksPerSecond));
}

// The UTC ticks of a local reading. A reading that exists twice (clocks went
// back) resolves to the standard-time occurrence unless ambiguousDst asks for
// the other; a reading that never existed (clocks went forward) takes the
// daylight offset, i.e. moves back by the size of the jump.
int64_t LocalToUtcTicks(int64_t localTicks, bool ambiguousDst) {
    const int64_t localSeconds = FloorDiv(localTicks - DateTime::UnixEpochTicks, kTicksPerSecond);
    // The reading is used as if it were UTC, a day to either side. Zone offsets are shorter than a
    // day, so the outer probes lie before and after the true instant and see both offsets around a
    // clock change.
    std::array<int64_t, 3> probes{localSeconds - kSecondsPerDay, localSeconds, localSeconds + kSecondsPerDay};
    std::vector<ZoneOffset> candidates;
    for (int64_t p : probes) {
        const ZoneOffset z = OffsetAtUtcSeconds(p);
        bool seen = false;
        for (const auto& c : candidates) seen = seen || c.seconds == z.seconds;
        // Equal offsets are kept once, so that the size of valid counts distinct occurrences of
        // the reading.
        if (!seen) candidates.push_back(z);
    }
    std::vector<ZoneOffset> valid;
    for (const auto& c : candidates) {
        // An offset fits if the zone really has it at the instant it leads to. In a zone of +1 and
        // +2 hours, 02:30 on the night clocks go back from 03:00 fits both, as 00:30 and 01:30
        // UTC. When they jump from 02:00 to 03:00 it fits neither.
        const ZoneOffset at = OffsetAtUtcSeconds(localSeconds - c.seconds);
        // Stores the reading at the tested instant, because its daylight flag may differ from that
        // of the probe a day away.
        if (at.seconds == c.seconds) valid.push_back(at);
    }
    int64_t offset = 0;
    if (valid.size() == 1) {
        offset = valid[0].seconds;
    } else if (valid.empty()) {
        // A skipped reading: prefer the daylight offset, else the larger one.
        const ZoneOffset* pick = nullptr;
        for (const auto& c : candidates) {
            if (pick == nullptr || (c.dst && !pick->dst) || (c.dst == pick->dst && c.seconds > pick->seconds)) pick = &c;
        }
        offset = pick != nullptr ? pick->seconds : 0;
    } else {
        // The default occurrence is the standard-time one, else the earlier
        // instant (the larger offset); ambiguousDst picks another.
        size_t def = 0;
        for (size_t i = 1; i < valid.size(); ++i) {
            const auto& a = valid[i];
            const auto& b = valid[def];
            if ((!a.dst && b.dst) || (a.dst == b.dst && a.seconds > b.seconds)) def = i;
        }
        size_t chosen = def;
        if (ambiguousDst) {
            // Starts from an entry other than the default, so a repeat where neither side is
            // daylight time still has a second answer.
            chosen = def == 0 ? 1 : 0;
            for (size_t i = 0; i < valid.size(); ++i) {
                if (i != def && valid[i].dst) chosen = i;
            }
        }
        offset = valid[chosen].seconds;
    }
    // The offset is whole seconds, so ticks below a second pass through unchanged.
    return localTicks - offset * kTicksPerSecond;
}

struct LocalReading {
    int64_t ticks;
    bool ambiguousDst;
};

LocalReading UtcToLocal(int64_t utcTicks) {
    const ZoneOffset z = OffsetAtUtcTicks(utcTicks);
    const int64_t local = utcTicks + z.seconds * kTicksPerSecond;
    // Mark the reading when the default resolution would pick the other
    // occurrence of a repeated hour, so it converts back to this instant.
    const bool flag = LocalToUtcTicks(local, false) != utcTicks && LocalToUtcTicks(local, true) == utcTicks;
    return {local, flag};
}

int64_t TimeOfDayTicks(int64_t ticks) { return ticks - FloorDiv(ticks, kTicksPerDay) * kTicksPerDay; }

int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t r = 0;
    // Only operands of the same sign can overflow, so the sign of b tells which end was passed.
    if (__builtin_add_overflow(a, b, &r)) return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    return r;
}

// Seconds to ticks; nullopt for NaN, saturating beyond +-2^63 ticks.
std::optional<int64_t> SecondsToTicks(double seconds) {
    if (std::isnan(seconds)) return std::nullopt;
    const double t = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double kLimit = 9223372036854775808.0;
    if (t >= kLimit) return std::numeric_limits<int64_t>::max();
    // Strictly less, because -2^63 itself fits in int64_t. Both limits must be tested before the
    // cast, which is undefined for a double out of range.
    if (t < -kLimit) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(t);
}

bool PartsValid(int year, int month, int day, int hour, int minute, int second) {
    // The month test has to stand before DaysInMonth, which relies on it.
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 && day <= DaysInMonth(year, month) &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    const auto t = SecondsToTicks(seconds);
    if (!t) {
        Log::Warning("TimeSpan: NaN seconds, using zero");
        return {};
    }
    return {*t};
}

DateTime DateTime::FromUnixSeconds(double seconds, DateTimeKind kind) {
    auto t = SecondsToTicks(seconds);
    if (!t) {
        Log::Warning("DateTime: NaN Unix time, using the epoch");
        t = 0;
    }
    // The seconds may already be saturated, so adding the epoch plainly could overflow.
    int64_t ticks = SaturatingAdd(UnixEpochTicks, *t);
    if (ticks != ClampTicks(ticks)) {
        Log::Warning("DateTime: Unix time ", seconds, " is outside years 1-9999, clamped");
        ticks = ClampTicks(ticks);
    }
    const DateTime utc(ticks, DateTimeKind::Utc);
    switch (kind) {
        case DateTimeKind::Local: return utc.ToLocal();
        case DateTimeKind::Unspecified: return DateTime(ticks, DateTimeKind::Unspecified);
        case DateTimeKind::Utc: break;
    }
    return utc;
}

double DateTime::ToUnixSeconds() const {
    const int64_t utc = kind == DateTimeKind::Local ? ToUniversal().ticks : ticks;
    // A double is exact only up to 2^53, about 28 years of ticks, so dates further from 1970 can
    // lose their last ticks.
    return static_cast<double>(utc - UnixEpochTicks) / static_cast<double>(kTicksPerSecond);
}

DateTime DateTime::ToUniversal() const {
    if (kind == DateTimeKind::Utc) return *this;
    // Clamped because midnight of 0001-01-01 in a zone ahead of UTC falls before tick 0.
    return DateTime(ClampTicks(LocalToUtcTicks(ticks, ambiguousDst)), DateTimeKind::Utc);
}

DateTime DateTime::ToLocal() const {
    if (kind == DateTimeKind::Local) return *this;
    const LocalReading local = UtcToLocal(ticks);
    return DateTime(ClampTicks(local.ticks), DateTimeKind::Local, local.ambiguousDst);
}

std::optional<DateTime> DateTime::TryFromParts(int year, int month, int day, int hour, int minute, int second,
                                               DateTimeKind kind) {
    if (!PartsValid(year, month, day, hour, minute, second)) return std::nullopt;
    // kEpochDays, 719162, moves the count from 1970 to 0001-01-01, which becomes day 0.
    const int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
    const int64_t secs = days * kSecondsPerDay + hour * 3600 + minute * 60 + second;
    return DateTime(secs * kTicksPerSecond, kind);
}

DateTime DateTime::FromParts(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind) {
    if (auto dt = TryFromParts(year, month, day, hour, minute, second, kind)) return *dt;
    Log::Warning("DateTime: invalid date ", year, "-", month, "-", day, " ", hour, ":", minute, ":", second,
                 ", using 0001-01-01");
    return DateTime(0, kind);
}

int DateTime::Year() const { return static_cast<int>(CivilOf(ticks).year); }
int DateTime::Month() const { return CivilOf(ticks).month; }
int DateTime::Day() const { return CivilOf(ticks).day; }
int DateTime::Hour() const { return static_cast<int>(TimeOfDayTicks(ticks) / TimeSpan::TicksPerHour); }
int DateTime::Minute() const { return static_cast<int>(TimeOfDayTicks(ticks) / TimeSpan::TicksPerMinute % 60); }
int DateTime::Second() const { return static_cast<int>(TimeOfDayTicks(ticks) / kTicksPerSecond % 60); }

int DateTime::DayOfYear() const {
    const Civil c = CivilOf(ticks);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1) + 1);
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((FloorDiv(ticks, kTicksPerDay) + 1) % 7);
}

DateTime DateTime::Date() const {
    // The flag can stay even if midnight is not repeated: LocalToUtcTicks looks at it only when
    // several offsets fit.
    return DateTime(FloorDiv(ticks, kTicksPerDay) * kTicksPerDay, kind, ambiguousDst);
}

// Moves the stored reading, not the instant: a day added to a Local value across a clock change
// keeps the same hour.
DateTime DateTime::AddTicks(int64_t delta) const {
    const int64_t sum = SaturatingAdd(ticks, delta);
    if (sum != ClampTicks(sum)) {
        Log::Warning("DateTime: adding ", delta, " ticks leaves years 1-9999, clamped");
    }
    // The repeated-hour flag is kept, as the stored dates always kept it.
    return DateTime(ClampTicks(sum), kind, ambiguousDst);
}

DateTime DateTime::AddSeconds(double seconds) const {
    const auto t = SecondsToTicks(seconds);
    if (!t) {
        Log::Warning("DateTime: adding NaN seconds ignored");
        return *this;
    }
    return AddTicks(*t);
}

DateTime operator-(const DateTime& a, TimeSpan s) {
    // The smallest int64_t has no positive counterpart; the largest value stands in, and the sum
    // is clamped anyway.
    if (s.ticks == std::numeric_limits<int64_t>::min()) return a.AddTicks(std::numeric_limits<int64_t>::max());
    return a.AddTicks(-s.ticks);
}

int64_t DateTime::ToBinary() const {
    if (kind == DateTimeKind::Local) {
        // Left unclamped, unlike ToUniversal, so that local times at the ends of the range can be
        // read back.
        int64_t stored = LocalToUtcTicks(ticks, ambiguousDst);
        // A local time just after year 1 east of Greenwich has negative UTC
        // ticks; they wrap into the top of the 62-bit range.
        if (stored < 0) stored += kTicksCeiling;
        return static_cast<int64_t>(static_cast<uint64_t>(stored) | kLocalBit);
    }
    const uint64_t kindBits = kind == DateTimeKind::Utc ? (uint64_t{1} << kKindShift) : 0;
    return static_cast<int64_t>(static_cast<uint64_t>(ticks) | kindBits);
}

std::optional<DateTime> DateTime::TryFromBinary(int64_t data) {
    if ((static_cast<uint64_t>(data) & kLocalBit) != 0) {
        int64_t utc = data & kTicksMask;
        // Undoes the wrap made by ToBinary. Values this close to 2^62 are far above MaxTicks, so
        // they cannot be confused with real dates.
        if (utc > kTicksCeiling - kTicksPerDay) utc -= kTicksCeiling;
        int64_t offsetTicks = 0;
        bool ambiguous = false;
        // Beyond either end, the zone's offset at that end is used and the repeated-hour flag
        // stays false.
        if (utc < MinTicks) {
            offsetTicks = OffsetAtUtcTicks(MinTicks).seconds * kTicksPerSecond;
        } else if (utc > MaxTicks) {
            offsetTicks = OffsetAtUtcTicks(MaxTicks).seconds * kTicksPerSecond;
        } else {
            const LocalReading local = UtcToLocal(utc);
            offsetTicks = local.ticks - utc;
            ambiguous = local.ambiguousDst;
        }
        int64_t local = utc + offsetTicks;
        // Small times wrap to the same time of day rather than fail.
        if (local < 0) local += kTicksPerDay;
        if (local < MinTicks || local > MaxTicks) return std::nullopt;
        return DateTime(local, DateTimeKind::Local, ambiguous);
    }
    const int64_t ticks = data & kTicksMask;
    if (ticks < MinTicks || ticks > MaxTicks) return std::nullopt;
    // The top bit is known to be clear here, so bit 62 alone separates Utc from Unspecified.
    const bool utc = ((static_cast<uint64_t>(data) >> kKindShift) & 1U) != 0;
    return DateTime(ticks, utc ? DateTimeKind::Utc : DateTimeKind::Unspecified);
}

DateTime DateTime::FromBinary(int64_t data) {
    if (auto dt = TryFromBinary(data)) return *dt;
    Log::Warning("DateTime: binary date ", data, " is outside years 1-9999, using 0001-01-01");
    // The fallback is Unspecified, whatever kind the bad number carried.
    return DateTime{};
}

std::optional<DateTime> DateTime::Parse(std::string_view text, DateTimeKind kind) {
    static constexpr std::string_view kPattern = "dddd-dd-ddTdd:dd:dd";
    if (text.size() != kPattern.size()) return std::nullopt;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A 'd' in the pattern stands for one digit and other characters must match exactly, so
        // num below needs no checks.
        if (kPattern[i] == 'd' ? (c < '0' || c > '9') : c != kPattern[i]) return std::nullopt;
    }
    const auto num = [&](size_t at, size_t len) {
        int v = 0;
        for (size_t i = at; i < at + len; ++i) v = v * 10 + (text[i] - '0');
        return v;
    };
    // The pattern checks only the shape: 2023-02-30T00:00:00 passes it and is rejected here.
    return TryFromParts(num(0, 4), num(5, 2), num(8, 2), num(11, 2), num(14, 2), num(17, 2), kind);
}

std::string DateTime::Format() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(), Second());
    return buf;
}

}  // namespace engine
