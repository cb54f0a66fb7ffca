/*
 * Pins the date type: ticks of 100 nanoseconds from year 1, paired with a kind that says whether
 * they are read as UTC, local or unspecified time. The tests cover its 64-bit binary form, zone
 * conversion, calendar parts, arithmetic and text form. Local conversion depends on the zone of
 * the process, so tests that convert set it through ScopedTimeZone beforehand. Values mostly come
 * from Parts and are compared as raw ticks or as the text of Format, which carries no zone mark.
 */
#include "engine/DateTime.hpp"

#include "engine/Log.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;

// Switches the process zone for one test and puts the old one back.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        // Copied at once, because the text getenv points to may change with setenv. If TZ was not
        // set, old_ stays empty and the destructor removes the variable again instead of leaving
        // it set to something.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // Makes the C library take over the new TZ now; not each of its conversion functions is
        // bound to look at the variable again.
        tzset();
    }
    ~ScopedTimeZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would put the old zone back a second time, possibly in the middle of another test.
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<std::string> old_;
};

// Builds a value from parts that are expected to be valid. A refusal fails the test but does not
// end it: the caller goes on with a default DateTime, as a function that returns a value cannot
// use ASSERT.
DateTime Parts(int y, int mo, int d, int h, int mi, int s, DateTimeKind kind) {
    const auto dt = DateTime::TryFromParts(y, mo, d, h, mi, s, kind);
    EXPECT_TRUE(dt.has_value());
    return dt.value_or(DateTime{});
}

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Log::SetEcho(false); }
    // The echo is set through a static call and reaches beyond this test, so it is turned on again
    // here, whatever it was before.
    void TearDown() override { engine::Log::SetEcho(true); }
};

TEST_F(DateTimeTest, TicksCountFromYearOne) {
    EXPECT_EQ(Parts(1, 1, 1, 0, 0, 0, DateTimeKind::Utc).ticks, 0);
    EXPECT_EQ(Parts(1970, 1, 1, 0, 0, 0, DateTimeKind::Utc).ticks, DateTime::UnixEpochTicks);
    // 738,885 days lie before this date, 2023 * 365 plus 490 leap days, at 864,000,000,000 ticks
    // each.
    EXPECT_EQ(Parts(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ticks, 638396640000000000LL);
    // Parts go down to whole seconds, so the last one of the calendar starts 9,999,999 ticks
    // before the maximum.
    EXPECT_EQ(Parts(9999, 12, 31, 23, 59, 59, DateTimeKind::Utc).ticks, DateTime::MaxTicks - 9'999'999);
}

TEST_F(DateTimeTest, LocalBinaryOfNewYear2024InUtcZone) {
    ScopedTimeZone tz("UTC");
    const DateTime local = Parts(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc).ToLocal();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // A local value is stored as its UTC ticks with bit 63 set. Read as a signed number that is
    // 638396640000000000 - 2^63, hence the minus sign.
    EXPECT_EQ(local.ToBinary(), -8584975396854775807LL - 1);
    EXPECT_EQ(std::to_string(local.ToBinary()), "-8584975396854775808");

    const auto back = DateTime::TryFromBinary(-8584975396854775807LL - 1);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->kind, DateTimeKind::Local);
    EXPECT_EQ(back->Format(), "2024-01-01T00:00:00");
}

TEST_F(DateTimeTest, UtcAndUnspecifiedBinaryCarryTheTicks) {
    const DateTime utc = Parts(2024, 1, 1, 0, 0, 0, DateTimeKind::Utc);
    // For UTC, bit 62 is set instead: 638396640000000000 + 2^62. An unspecified value has neither
    // bit and is the bare tick count.
    EXPECT_EQ(utc.ToBinary(), 5250082658427387904LL);
    const DateTime plain = Parts(2024, 1, 1, 0, 0, 0, DateTimeKind::Unspecified);
    EXPECT_EQ(plain.ToBinary(), 638396640000000000LL);

    const auto u = DateTime::TryFromBinary(5250082658427387904LL);
    ASSERT_TRUE(u.has_value());
    EXPECT_EQ(u->kind, DateTimeKind::Utc);
    EXPECT_EQ(u->ticks, utc.ticks);
    const auto p = DateTime::TryFromBinary(638396640000000000LL);
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->kind, DateTimeKind::Unspecified);
    EXPECT_EQ(p->ticks, utc.ticks);
}

TEST_F(DateTimeTest, LocalBinaryStoresTheUtcInstantInAZoneWithOffset) {
    ScopedTimeZone tz("Europe/Belgrade");
    // Winter: UTC+1, summer: UTC+2.
    EXPECT_EQ(Parts(2024, 1, 1, 0, 0, 0, DateTimeKind::Local).ToBinary(), -8584975432854775808LL);
    // Noon in summer is stored as 10:00 UTC, while the winter midnight above is stored as 23:00 of
    // the day before, one hour or 36,000,000,000 ticks less than in the UTC zone.
    EXPECT_EQ(Parts(2024, 7, 1, 12, 0, 0, DateTimeKind::Local).ToBinary(), -8584817788854775808LL);

    const DateTime winter = DateTime::FromBinary(-8584975432854775808LL);
    EXPECT_EQ(winter.kind, DateTimeKind::Local);
    EXPECT_EQ(winter.Format(), "2024-01-01T00:00:00");
    // Reading the binary gives back the local clock, and converting that to UTC recovers the
    // stored instant.
    EXPECT_EQ(winter.ToUniversal().Format(), "2023-12-31T23:00:00");
    EXPECT_EQ(DateTime::FromBinary(-8584817788854775808LL).Format(), "2024-07-01T12:00:00");
}

TEST_F(DateTimeTest, LocalConversionFollowsDaylightSaving) {
    ScopedTimeZone tz("Europe/Belgrade");
    // The numbers are a UTC instant in 2024, the text is the local reading expected for it.
    struct Case {
        int mo, d, h, mi;
        const char* local;
    };
    // UTC instants around the 2024 changes (31 March 01:00Z, 27 October 01:00Z).
    const Case cases[] = {
        {3, 31, 0, 59, "2024-03-31T01:59:00"}, {3, 31, 1, 0, "2024-03-31T03:00:00"},
        {10, 27, 0, 30, "2024-10-27T02:30:00"}, {10, 27, 1, 30, "2024-10-27T02:30:00"},
        {10, 27, 2, 0, "2024-10-27T03:00:00"},   {1, 15, 12, 0, "2024-01-15T13:00:00"},
        {8, 15, 12, 0, "2024-08-15T14:00:00"},
    };
    for (const auto& c : cases) {
        const DateTime utc = Parts(2024, c.mo, c.d, c.h, c.mi, 0, DateTimeKind::Utc);
        const DateTime local = utc.ToLocal();
        EXPECT_EQ(local.Format(), c.local) << utc.Format();
        // Both October instants at half past read 02:30 locally, so ticks and kind cannot tell
        // them apart. The local value has to remember which of the two it came from for this to
        // hold.
        EXPECT_EQ(local.ToUniversal().ticks, utc.ticks) << utc.Format();
    }
}

TEST_F(DateTimeTest, RepeatedHourKeepsBothInstantsApartThroughBinary) {
    ScopedTimeZone tz("Europe/Belgrade");
    const DateTime first = Parts(2024, 10, 27, 0, 30, 0, DateTimeKind::Utc).ToLocal();   // 02:30 CEST
    const DateTime second = Parts(2024, 10, 27, 1, 30, 0, DateTimeKind::Utc).ToLocal();  // 02:30 CET
    // The clock readings are equal, but the binary forms differ by 36,000,000,000 ticks, one hour,
    // since they hold the UTC instant.
    EXPECT_EQ(first.ticks, second.ticks);
    EXPECT_EQ(first.ToBinary(), -8584716178854775808LL);
    EXPECT_EQ(second.ToBinary(), -8584716142854775808LL);
    EXPECT_EQ(DateTime::FromBinary(first.ToBinary()).ToUniversal().Format(), "2024-10-27T00:30:00");
    EXPECT_EQ(DateTime::FromBinary(second.ToBinary()).ToUniversal().Format(), "2024-10-27T01:30:00");
    // A bare reading of that hour means standard time.
    EXPECT_EQ(Parts(2024, 10, 27, 2, 30, 0, DateTimeKind::Local).ToUniversal().Format(), "2024-10-27T01:30:00");
}

TEST_F(DateTimeTest, SkippedHourTakesTheDaylightOffset) {
    ScopedTimeZone tz("Europe/Belgrade");
    const DateTime skipped = Parts(2024, 3, 31, 2, 30, 0, DateTimeKind::Local);
    // The clock went from 02:00 straight to 03:00, so 02:30 was never shown. Taken at UTC+2 it
    // means 00:30 UTC, which converts back to 01:30: such a reading does not survive the round
    // trip.
    EXPECT_EQ(skipped.ToUniversal().Format(), "2024-03-31T00:30:00");
}

TEST_F(DateTimeTest, BinaryRoundTripsEveryQuarterHourAcrossBothChanges) {
    ScopedTimeZone tz("Europe/Belgrade");
    for (const auto& day : {Parts(2024, 3, 30, 12, 0, 0, DateTimeKind::Utc), Parts(2024, 10, 26, 12, 0, 0, DateTimeKind::Utc)}) {
        // 96 quarter hours from noon on the day before take the loop across the change at 01:00
        // UTC.
        for (int q = 0; q < 4 * 24; ++q) {
            // The odd fraction reaches down to single ticks, so a form that rounded to seconds or
            // milliseconds would fail.
            const DateTime utc = day.AddMinutes(15.0 * q).AddSeconds(0.1234567);
            const DateTime local = utc.ToLocal();
            const DateTime back = DateTime::FromBinary(local.ToBinary());
            EXPECT_EQ(back.kind, DateTimeKind::Local);
            EXPECT_EQ(back.ticks, local.ticks) << utc.Format();
            EXPECT_EQ(back.ToUniversal().ticks, utc.ticks) << utc.Format();
        }
    }
}

TEST_F(DateTimeTest, LocalDatesBeforeUtcYearOneWrapAndComeBack) {
    ScopedTimeZone tz("Europe/Belgrade");
    // Midnight at the start of year 1 is the lowest local reading; an hour ahead of UTC, its
    // instant would be a negative tick count.
    const DateTime start(0, DateTimeKind::Local);
    const int64_t binary = start.ToBinary();
    // East of Greenwich the UTC instant falls before year 1: it is kept at
    // the top of the 62-bit range.
    EXPECT_EQ(static_cast<uint64_t>(binary) >> 62, 2u);  // kind bits exactly 10
    // The mask removes the two kind bits. What is left must lie less than a day below 2^62, which
    // is where a small negative count wraps to.
    EXPECT_GT(binary & 0x3FFF'FFFF'FFFF'FFFFLL, 0x4000'0000'0000'0000LL - TimeSpan::TicksPerDay);
    const auto back = DateTime::TryFromBinary(binary);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->ticks, 0);
    EXPECT_EQ(back->kind, DateTimeKind::Local);
}

TEST_F(DateTimeTest, BinaryOutsideTheRangeIsRefused) {
    // One tick past the end is refused as unspecified and, on the next line, with the UTC bit as
    // well.
    EXPECT_FALSE(DateTime::TryFromBinary(DateTime::MaxTicks + 1).has_value());
    EXPECT_FALSE(DateTime::TryFromBinary((DateTime::MaxTicks + 1) | (int64_t{1} << 62)).has_value());
    ScopedTimeZone tz("UTC");
    const uint64_t localBit = uint64_t{1} << 63;
    // Two days are more than a zone offset can explain. A local value near the end may well have a
    // UTC instant slightly past it, so one tick would not be a clear case here. The bit is set on
    // unsigned numbers to keep the sign out of it.
    const auto pastEnd = static_cast<int64_t>(static_cast<uint64_t>(DateTime::MaxTicks + 2 * TimeSpan::TicksPerDay) | localBit);
    EXPECT_FALSE(DateTime::TryFromBinary(pastEnd).has_value());
    // TryFromBinary answers with an empty optional, FromBinary with tick 0, so a caller of the
    // latter cannot tell a refusal from the first instant of year 1.
    EXPECT_EQ(DateTime::FromBinary(DateTime::MaxTicks + 1).ticks, 0);
}

TEST_F(DateTimeTest, UnixSecondsBothWays) {
    ScopedTimeZone tz("Europe/Belgrade");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).Format(), "1970-01-01T00:00:00");
    EXPECT_EQ(DateTime::FromUnixSeconds(0).kind, DateTimeKind::Utc);
    EXPECT_EQ(DateTime::FromUnixSeconds(1704067200).Format(), "2024-01-01T00:00:00");
    // Fractions are kept: 1.5 seconds are 15,000,000 ticks.
    EXPECT_EQ(DateTime::FromUnixSeconds(1.5).ticks, DateTime::UnixEpochTicks + 15'000'000);
    EXPECT_EQ(DateTime::FromUnixSeconds(-86400).Format(), "1969-12-31T00:00:00");

    // The kind chooses how the instant is expressed, not which instant it is: 12:00 UTC reads
    // 14:00 in summer, and ToUnixSeconds returns the same count.
    const DateTime local = DateTime::FromUnixSeconds(1719835200, DateTimeKind::Local);  // 2024-07-01T12:00Z
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    EXPECT_EQ(local.Format(), "2024-07-01T14:00:00");
    EXPECT_DOUBLE_EQ(local.ToUnixSeconds(), 1719835200.0);
    EXPECT_DOUBLE_EQ(DateTime::FromUnixSeconds(1719835200.25).ToUnixSeconds(), 1719835200.25);
}

TEST_F(DateTimeTest, UnspecifiedIsLocalToUniversalAndUtcToLocal) {
    ScopedTimeZone tz("Europe/Belgrade");
    const DateTime plain = Parts(2024, 1, 1, 12, 0, 0, DateTimeKind::Unspecified);
    // Each conversion takes an unspecified value to be of the opposite kind. Noon counts as local
    // here and becomes 11:00, but counts as UTC in ToLocal and becomes 13:00.
    EXPECT_EQ(plain.ToUniversal().Format(), "2024-01-01T11:00:00");
    EXPECT_EQ(plain.ToLocal().Format(), "2024-01-01T13:00:00");
}

TEST_F(DateTimeTest, CalendarParts) {
    // Days of the year start at 1, days of the week at 0 for Sunday. 29 February 2024 and 1 March
    // 1900 are both day 60, because 1900 was no leap year.
    struct Case {
        int y, mo, d, h, mi, s, dayOfYear, dayOfWeek;
    };
    const Case cases[] = {
        {1, 1, 1, 0, 0, 0, 1, 1},          {2024, 2, 29, 13, 45, 59, 60, 4}, {2000, 12, 31, 23, 0, 1, 366, 0},
        {1900, 3, 1, 6, 7, 8, 60, 4},      {9999, 12, 31, 23, 59, 59, 365, 5}, {1970, 1, 1, 0, 0, 0, 1, 4},
    };
    for (const auto& c : cases) {
        const DateTime dt = Parts(c.y, c.mo, c.d, c.h, c.mi, c.s, DateTimeKind::Utc);
        EXPECT_EQ(dt.Year(), c.y);
        EXPECT_EQ(dt.Month(), c.mo);
        EXPECT_EQ(dt.Day(), c.d);
        EXPECT_EQ(dt.Hour(), c.h);
        EXPECT_EQ(dt.Minute(), c.mi);
        EXPECT_EQ(dt.Second(), c.s);
        EXPECT_EQ(dt.DayOfYear(), c.dayOfYear) << dt.Format();
        EXPECT_EQ(dt.DayOfWeek(), c.dayOfWeek) << dt.Format();
        // The date and the T take 11 characters, so the rest is the time of day.
        EXPECT_EQ(dt.Date().Format().substr(11), "00:00:00");
    }
}

TEST_F(DateTimeTest, InvalidPartsAreRefused) {
    struct Case {
        int y, mo, d, h, mi, s;
    };
    // Each row has one part out of range. 2100 divides by 100 but not by 400 and so has no 29
    // February; second 60 is refused as well.
    const Case cases[] = {{2023, 2, 29, 0, 0, 0}, {2100, 2, 29, 0, 0, 0}, {2024, 4, 31, 0, 0, 0}, {2024, 13, 1, 0, 0, 0},
                          {2024, 0, 1, 0, 0, 0},  {2024, 1, 0, 0, 0, 0},  {0, 1, 1, 0, 0, 0},     {10000, 1, 1, 0, 0, 0},
                          {2024, 1, 1, 24, 0, 0}, {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_FALSE(DateTime::TryFromParts(c.y, c.mo, c.d, c.h, c.mi, c.s).has_value())
            << c.y << "-" << c.mo << "-" << c.d << " " << c.h << ":" << c.mi << ":" << c.s;
    }
    // The variant without an optional falls back to tick 0.
    EXPECT_EQ(DateTime::FromParts(2023, 2, 29).ticks, 0);
}

TEST_F(DateTimeTest, ArithmeticAndSpans) {
    const DateTime a = Parts(2023, 12, 31, 23, 30, 0, DateTimeKind::Local);
    EXPECT_EQ(a.AddMinutes(30).Format(), "2024-01-01T00:00:00");
    EXPECT_EQ(a.AddHours(-24).Format(), "2023-12-30T23:30:00");
    // 31 days of January and 29 of February in a leap year make 60.
    EXPECT_EQ(a.AddDays(60).Format(), "2024-02-29T23:30:00");
    // The half second must be kept between the calls, or the sum would not reach the next second.
    EXPECT_EQ(a.AddSeconds(0.5).AddSeconds(0.5).Format(), "2023-12-31T23:30:01");
    EXPECT_EQ(a.AddDays(1).kind, DateTimeKind::Local);

    const TimeSpan span = a.AddDays(1.5) - a;
    EXPECT_DOUBLE_EQ(span.TotalDays(), 1.5);
    EXPECT_DOUBLE_EQ(span.TotalHours(), 36.0);
    EXPECT_DOUBLE_EQ(span.TotalMinutes(), 2160.0);
    EXPECT_DOUBLE_EQ(span.TotalSeconds(), 129600.0);
    // Earlier minus later is negative: -90 seconds are -1.5 minutes.
    EXPECT_DOUBLE_EQ((a - a.AddSeconds(90)).TotalMinutes(), -1.5);
    EXPECT_EQ((a + TimeSpan::FromHours(1)).Format(), "2024-01-01T00:30:00");
    EXPECT_EQ((a - TimeSpan::FromMinutes(30)).Format(), "2023-12-31T23:00:00");
}

TEST_F(DateTimeTest, ArithmeticClampsAtTheEndsOfTheCalendar) {
    const DateTime last = Parts(9999, 12, 31, 0, 0, 0, DateTimeKind::Utc);
    EXPECT_EQ(last.AddDays(2).ticks, DateTime::MaxTicks);
    EXPECT_EQ(Parts(1, 1, 2, 0, 0, 0, DateTimeKind::Utc).AddDays(-5).ticks, 0);
    // Far beyond a 64-bit tick count, so the limit has to apply before the number is turned into
    // an integer, a conversion C++ leaves undefined when it does not fit.
    EXPECT_EQ(last.AddSeconds(1e300).ticks, DateTime::MaxTicks);
    // NaN compares false with both limits, so it needs handling of its own: the date stays as it
    // was.
    EXPECT_EQ(last.AddSeconds(std::nan("")).ticks, last.ticks);
}

TEST_F(DateTimeTest, ComparisonLooksAtTicks) {
    const DateTime a = Parts(2024, 5, 1, 8, 0, 0, DateTimeKind::Local);
    const DateTime b = a.AddSeconds(1);
    EXPECT_LT(a, b);
    EXPECT_GT(b, a);
    EXPECT_LE(a, a);
    EXPECT_NE(a, b);
    // The kind plays no part in a comparison. Two values of different kinds can be equal and yet
    // mean different instants, so bring them to one kind before comparing.
    EXPECT_EQ(a, DateTime(a.ticks, DateTimeKind::Utc));
}

TEST_F(DateTimeTest, ParseAndFormatRoundTrip) {
    for (const char* text : {"0001-01-01T00:00:00", "2024-02-29T23:59:59", "9999-12-31T23:59:59", "1970-06-15T07:08:09"}) {
        // The kind is attached to the reading without shifting it, so the same text comes out
        // again.
        const auto dt = DateTime::Parse(text, DateTimeKind::Local);
        ASSERT_TRUE(dt.has_value()) << text;
        EXPECT_EQ(dt->kind, DateTimeKind::Local);
        EXPECT_EQ(dt->Format(), text);
    }
    EXPECT_EQ(DateTime::Parse("2024-01-01T00:00:00")->ticks, 638396640000000000LL);
}

// Parse takes only the shape that Format writes: fixed widths, a capital T, no sign, space or zone
// mark, and a date and time that exist.
class DateTimeParseFailure : public ::testing::TestWithParam<const char*> {};

TEST_P(DateTimeParseFailure, IsRefused) { EXPECT_FALSE(DateTime::Parse(GetParam()).has_value()) << GetParam(); }

INSTANTIATE_TEST_SUITE_P(Texts, DateTimeParseFailure,
                         ::testing::Values("", "2024-01-01", "2024-01-01 00:00:00", "2024-1-01T00:00:00",
                                           "2024-01-01T00:00:00Z", " 2024-01-01T00:00:00", "2024-01-01T00:00:0a",
                                           "+024-01-01T00:00:00", "2024-01-01T00:00", "2024-02-30T00:00:00",
                                           "2024-01-01T24:00:00", "2024-01-01T00:60:00", "0000-01-01T00:00:00",
                                           "2024/01/01T00:00:00", "2024-01-01t00:00:00"));

}  // namespace
