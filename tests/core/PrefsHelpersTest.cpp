/*
 * Checks the helpers that sit on top of the preference store: arrays packed into base64 text,
 * dates kept as decimal text, marks that count by existence, and the list of languages. Tests
 * write through a helper and look at the raw string, or plant a raw value and read it through the
 * helper, so the stored form is pinned as well as the round trip. The fixture swaps in its own
 * store and catches log lines, which is how a quiet default is told from a malformed value that
 * must warn. Date tests also fix the process time zone, because local times depend on it.
 */
#include "core/Languages.hpp"
#include "core/PrefsArrays.hpp"
#include "core/PresenceFlags.hpp"
#include "core/StoredDate.hpp"

#include "engine/Base64.hpp"
#include "engine/DateTime.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;

// Sets TZ for one scope and then restores the former state, including the state of having no TZ at
// all. The variable belongs to the whole process, so overlapping zones must end in reverse order,
// as nested scopes do.
class ScopedZone {
public:
    explicit ScopedZone(const char* tz) {
        // Copied into a string before setenv runs, because the pointer from getenv may stop being
        // valid once the environment changes.
        if (const char* old = std::getenv("TZ")) old_ = old;
        setenv("TZ", tz, 1);
        // The C library keeps the parsed zone, so it has to be told to read TZ again after each
        // change.
        tzset();
    }
    ~ScopedZone() {
        if (old_) {
            setenv("TZ", old_->c_str(), 1);
        } else {
            // Unset is not the same as set to an empty value, so an empty optional removes the
            // variable.
            unsetenv("TZ");
        }
        tzset();
    }
    // A copy would restore the zone twice, the second time possibly over a newer setting.
    ScopedZone(const ScopedZone&) = delete;
    ScopedZone& operator=(const ScopedZone&) = delete;

private:
    std::optional<std::string> old_;
};

// Each test gets a fresh in-memory store as the current one and a record of
// the warnings logged.
class PrefsHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::SetCurrent(&store_);
        engine::Log::SetEcho(false);
        // The sink captures this fixture, so it must be taken out again before the fixture goes
        // away; TearDown does that.
        oldSink_ = engine::Log::SetSink([this](engine::LogLevel level, std::string_view msg) {
            // A warning lands in both lists, so logged_ counts lines of every level while
            // warnings_ counts only warnings and worse.
            if (level >= engine::LogLevel::Warning) warnings_.emplace_back(msg);
            logged_.emplace_back(msg);
        });
    }
    void TearDown() override {
        engine::Log::SetSink(oldSink_);
        engine::Log::SetEcho(true);
        engine::Prefs::SetCurrent(nullptr);
    }

    engine::Prefs store_;
    std::vector<std::string> warnings_;
    std::vector<std::string> logged_;
    engine::Log::Sink oldSink_;
};

// Stored form: one tag byte of 1, then four bytes for each int. Four zeros make 1 + 4 * 4 = 17
// bytes, which base64 turns into 24 characters with one padding sign.
TEST_F(PrefsHelpersTest, IntArrayStoredForm) {
    PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {0, 0, 0, 0});
    EXPECT_EQ(PlayerPrefs::GetString("kolicinaNamirnicaPotions"), "AQAAAAAAAAAAAAAAAAAAAAA=");
    EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions"), (std::vector<int>{0, 0, 0, 0}));

    PrefsArrays::SetIntArray("mixed", {1, -1, 0x12345678});
    const auto bytes = engine::Base64Decode(PlayerPrefs::GetString("mixed"));
    ASSERT_TRUE(bytes.has_value());
    // Elements are little-endian: 0x12345678 is stored as 78 56 34 12, and -1 as four FF bytes. No
    // count is stored; the length follows from the byte total, (13 - 1) / 4 = 3.
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{1, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(PrefsArrays::GetIntArray("mixed"), (std::vector<int>{1, -1, 0x12345678}));
    EXPECT_TRUE(warnings_.empty());
}

// Stored form: one tag byte of 2, a four-byte little-endian count, then the bools packed eight to
// a byte. Five bools take 1 + 4 + 1 = 6 bytes.
TEST_F(PrefsHelpersTest, BoolArrayStoredForm) {
    PrefsArrays::SetBoolArray("five", std::vector<bool>(5, false));
    EXPECT_EQ(PlayerPrefs::GetString("five"), "AgUAAAAA");
    EXPECT_EQ(PrefsArrays::GetBoolArray("five"), std::vector<bool>(5, false));

    const std::vector<bool> pattern{true, false, true, true, false, false, false, false, true};
    PrefsArrays::SetBoolArray("pattern", pattern);
    const auto bytes = engine::Base64Decode(PlayerPrefs::GetString("pattern"));
    ASSERT_TRUE(bytes.has_value());
    // The first bool is the lowest bit. Positions 0, 2 and 3 give 1 + 4 + 8 = 0x0D, and the ninth
    // bool starts a second byte as 0x01.
    EXPECT_EQ(*bytes, (std::vector<uint8_t>{2, 9, 0, 0, 0, 0x0D, 0x01}));
    EXPECT_EQ(PrefsArrays::GetBoolArray("pattern"), pattern);
}

TEST_F(PrefsHelpersTest, ArraysOfManyLengthsRoundTrip) {
    // A fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 rng(3);
    // The lengths sit on and beside multiples of 8, where the packed bools begin a new byte.
    for (size_t n : {0u, 1u, 7u, 8u, 9u, 63u, 64u, 65u, 1000u}) {
        std::vector<int> ints(n);
        std::vector<bool> bools(n);
        for (size_t i = 0; i < n; ++i) {
            ints[i] = static_cast<int>(rng());
            bools[i] = (rng() & 1U) != 0;
        }
        PrefsArrays::SetIntArray("ints", ints);
        PrefsArrays::SetBoolArray("bools", bools);
        // The default of three fives must not show up. For n = 0 this proves that a stored empty
        // array differs from an absent key.
        EXPECT_EQ(PrefsArrays::GetIntArray("ints", 5, 3), ints) << n;
        EXPECT_EQ(PrefsArrays::GetBoolArray("bools", true, 3), bools) << n;
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefsHelpersTest, AbsentArraysAreEmptyOrTheDefaultQuietly) {
    EXPECT_TRUE(PrefsArrays::GetIntArray("none").empty());
    EXPECT_TRUE(PrefsArrays::GetBoolArray("none").empty());
    EXPECT_EQ(PrefsArrays::GetIntArray("none", 7, 4), (std::vector<int>{7, 7, 7, 7}));
    EXPECT_EQ(PrefsArrays::GetBoolArray("none", true, 2), (std::vector<bool>{true, true}));
    EXPECT_TRUE(warnings_.empty());
    // A negative default length gives an empty array and the first warning of this test; the
    // absent key itself stays quiet.
    EXPECT_TRUE(PrefsArrays::GetIntArray("none", 7, -3).empty());
    EXPECT_EQ(warnings_.size(), 1u);
}

// One bad stored value. The name becomes part of the test's name, so it has to be unique within
// its suite and made of characters the test framework accepts.
struct MalformedArray {
    const char* name;
    const char* stored;
};

class MalformedIntArray : public PrefsHelpersTest, public ::testing::WithParamInterface<MalformedArray> {};

TEST_P(MalformedIntArray, ReadsAsEmptyWithOneLogLine) {
    PlayerPrefs::SetString("arr", GetParam().stored);
    EXPECT_TRUE(PrefsArrays::GetIntArray("arr").empty());
    EXPECT_EQ(warnings_.size(), 1u);
    // The warning has to name the key. Using at() makes a missing warning throw, which fails the
    // test instead of reading past the end.
    EXPECT_NE(warnings_.at(0).find("'arr'"), std::string::npos);
    // With a default given, a malformed value reads as that default, just as an absent key does.
    EXPECT_EQ(PrefsArrays::GetIntArray("arr", 3, 2), (std::vector<int>{3, 3}));
}

// After the tag the payload must be a multiple of four bytes, so 2 and 5 bytes both leave a
// partial element. BoolTag is the valid five-bool text from the stored-form test, refused here for
// its type.
INSTANTIATE_TEST_SUITE_P(Values, MalformedIntArray,
                         ::testing::Values(MalformedArray{"BadBase64", "AQAA*AAA"}, MalformedArray{"Empty", ""},
                                           MalformedArray{"BoolTag", "AgUAAAAA"},
                                           MalformedArray{"ShortElement", "AQAA"},         // tag + 2 bytes
                                           MalformedArray{"LongPayload", "AQAAAAAA"},      // tag + 5 bytes
                                           MalformedArray{"NoTag", "AAAAAA=="}),
                         [](const auto& info) { return std::string(info.param.name); });

class MalformedBoolArray : public PrefsHelpersTest, public ::testing::WithParamInterface<MalformedArray> {};

TEST_P(MalformedBoolArray, ReadsAsEmptyWithOneLogLine) {
    PlayerPrefs::SetString("arr", GetParam().stored);
    EXPECT_TRUE(PrefsArrays::GetBoolArray("arr").empty());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_EQ(PrefsArrays::GetBoolArray("arr", true, 1), (std::vector<bool>{true}));
}

// The byte count must be exactly the one the stored count needs: 9 bools need two bytes, 1 bool
// needs one. HugeCount also guards the arithmetic, since rounding 2^32-1 up to whole bytes in 32
// bits would wrap to a tiny number.
INSTANTIATE_TEST_SUITE_P(Values, MalformedBoolArray,
                         ::testing::Values(MalformedArray{"BadBase64", "AgUA AAA"},
                                           MalformedArray{"IntTag", "AQAAAAAAAAAAAAAAAAAAAAA="},
                                           MalformedArray{"ShortHeader", "AgA="},            // 02 00
                                           MalformedArray{"CountBeyondBytes", "AgkAAAAA"},   // 9 bools, 1 byte
                                           MalformedArray{"LongPayload", "AgEAAAAAAA=="},    // 1 bool, 2 bytes
                                           MalformedArray{"HugeCount", "Av////8A"}),         // 2^32-1 bools, 1 byte
                         [](const auto& info) { return std::string(info.param.name); });

// A key that exists with another type counts as malformed and warns; it is not treated as absent.
TEST_F(PrefsHelpersTest, ArrayKeyHoldingAnIntIsMalformed) {
    PlayerPrefs::SetInt("arr", 5);
    EXPECT_TRUE(PrefsArrays::GetIntArray("arr").empty());
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(PrefsHelpersTest, StoredDateOfNewYearInUtcZone) {
    ScopedZone tz("UTC");
    const DateTime local = DateTime::FromParts(2024, 1, 1, 0, 0, 0, DateTimeKind::Local);
    StoredDate::Save("OldExitTime", local);
    // A local date is its UTC ticks with the top bit set. In this zone local equals UTC, so
    // 638396640000000000 - 2^63 gives the number here.
    EXPECT_EQ(PlayerPrefs::GetString("OldExitTime"), "-8584975396854775808");
    const auto back = StoredDate::Load("OldExitTime");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->kind, DateTimeKind::Local);
    EXPECT_EQ(back->ticks, local.ticks);
}

TEST_F(PrefsHelpersTest, StoredDateKeepsTheInstantInAZoneWithDaylightSaving) {
    ScopedZone tz("Europe/Belgrade");
    const DateTime utc = DateTime::FromParts(2024, 7, 1, 10, 0, 0, DateTimeKind::Utc);
    StoredDate::Save("VremeBudjenja", utc);
    // Stored as local time: negative, the UTC ticks below the kind bits.
    EXPECT_EQ(PlayerPrefs::GetString("VremeBudjenja"), std::to_string(utc.ToLocal().ToBinary()));
    const auto back = StoredDate::Load("VremeBudjenja");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->kind, DateTimeKind::Local);
    // Belgrade is two hours ahead in July, so 10:00 UTC reads as 12:00. The next check shows that
    // the instant survived the change of kind.
    EXPECT_EQ(back->Format(), "2024-07-01T12:00:00");
    EXPECT_EQ(back->ToUniversal().ticks, utc.ticks);

    // An unspecified date is a local reading.
    StoredDate::Save("EnterTime", DateTime::FromParts(2024, 1, 10, 8, 0, 0));
    // January has a one-hour offset, so 08:00 local is 07:00 UTC. The offset has to come from the
    // date itself, not from the current season.
    EXPECT_EQ(StoredDate::Load("EnterTime")->ToUniversal().Format(), "2024-01-10T07:00:00");
}

TEST_F(PrefsHelpersTest, StoredDateAbsentGivesNothingOrTheFallback) {
    EXPECT_FALSE(StoredDate::Load("OldExitTime").has_value());
    // Counted in logged_, so this asks for one line without fixing its level.
    EXPECT_EQ(logged_.size(), 1u);
    const DateTime fallback = DateTime::FromParts(2020, 5, 5, 5, 5, 5, DateTimeKind::Local);
    EXPECT_EQ(StoredDate::Load("OldExitTime", fallback).ticks, fallback.ticks);
}

class MalformedStoredDate : public PrefsHelpersTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(MalformedStoredDate, LoadsAsNothingWithAWarning) {
    PlayerPrefs::SetString("OldExitTime", GetParam());
    EXPECT_FALSE(StoredDate::Load("OldExitTime").has_value());
    EXPECT_EQ(warnings_.size(), 1u);
    // Five ticks is a value none of the bad texts could produce, so getting it back proves the
    // fallback was used.
    const DateTime fallback(5, DateTimeKind::Local);
    EXPECT_EQ(StoredDate::Load("OldExitTime", fallback).ticks, 5);
}

// The whole text must be a plain decimal number: no spaces, plus sign, fraction or hex. Two values
// lie one step outside the signed 64-bit range, one on each side, and the last fits 64 bits but
// not the calendar.
INSTANTIATE_TEST_SUITE_P(Texts, MalformedStoredDate,
                         ::testing::Values("", "abc", "-", "12 ", " 12", "+12", "1.5", "0x10", "9223372036854775808",
                                           "-9223372036854775809",
                                           "3155378976000000000"));  // one tick past 9999-12-31

TEST_F(PrefsHelpersTest, StoredDateKeyHoldingAnIntIsMalformed) {
    PlayerPrefs::SetInt("OldExitTime", 12);
    EXPECT_FALSE(StoredDate::Load("OldExitTime").has_value());
    EXPECT_EQ(warnings_.size(), 1u);
}

TEST_F(PrefsHelpersTest, PresenceFlagsMarkTestAndClear) {
    EXPECT_FALSE(PresenceFlags::Has("TutorialShown"));
    PresenceFlags::Mark("TutorialShown");
    EXPECT_TRUE(PresenceFlags::Has("TutorialShown"));
    // The text is what Mark writes when no value is passed. Has looks only at whether the key
    // exists.
    EXPECT_EQ(PlayerPrefs::GetString("TutorialShown"), "aaa");
    PresenceFlags::Mark("ftu1_12_tut_3_click", "asd");
    EXPECT_EQ(PlayerPrefs::GetString("ftu1_12_tut_3_click"), "asd");
    // Existence is all that counts, whatever the value's type.
    PlayerPrefs::SetInt("ClickedXForDentistTut", 1);
    EXPECT_TRUE(PresenceFlags::Has("ClickedXForDentistTut"));
    PresenceFlags::Clear("TutorialShown");
    EXPECT_FALSE(PresenceFlags::Has("TutorialShown"));
    EXPECT_TRUE(PresenceFlags::Has("ftu1_12_tut_3_click"));
}

TEST_F(PrefsHelpersTest, LanguagesInPickerOrder) {
    const auto& names = Languages::Names();
    ASSERT_EQ(names.size(), 27u);
    const std::vector<std::string_view> expected{
        "Engleski",    "Francuski", "Spanski", "Nemacki",  "Portugalski", "Ruski",        "Holandski",
        "Italijanski", "Arapski",   "Danski",  "Poljski",  "Tajlandski",  "Indonezanski", "Malezijski",
        "Vijetnamski", "Turski",    "Srpski",  "Hrvatski", "Japanski",    "Kineski",      "Koreanski",
        "Madjarski",   "Norveski",  "Svedski", "Rumunski", "Ceski",       "Slovacki"};
    EXPECT_EQ(std::vector<std::string_view>(names.begin(), names.end()), expected);
    // A position in the list is the language's index, so adding a name in the middle would shift
    // all later ones. This checks that name to index and index to name agree for 0 to 26.
    for (int i = 0; i < Languages::kCount; ++i) {
        EXPECT_EQ(Languages::IndexOf(Languages::NameAt(i)), i);
        EXPECT_TRUE(Languages::IsKnown(names[static_cast<size_t>(i)]));
    }
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefsHelpersTest, UnknownLanguagesFallBackToEnglishWithALogLine) {
    // Names match exactly: another case, a trailing space or a newline makes a name unknown.
    for (std::string_view name : {"English", "engleski", "Engleski ", "", "Srpski\n"}) {
        warnings_.clear();
        EXPECT_EQ(Languages::IndexOf(name), -1) << name;
        EXPECT_FALSE(Languages::IsKnown(name));
        EXPECT_EQ(Languages::Sanitize(name), "Engleski");
        // One warning for the three calls together, so a failed lookup does not log once per
        // function.
        EXPECT_EQ(warnings_.size(), 1u) << name;
    }
    // Valid indexes are 0 to 26, so -1 and 27 are the nearest wrong ones.
    for (int index : {-1, 27, 1000}) {
        warnings_.clear();
        EXPECT_EQ(Languages::NameAt(index), "Engleski");
        EXPECT_EQ(warnings_.size(), 1u);
    }
    warnings_.clear();
    EXPECT_EQ(Languages::Sanitize("Tajlandski"), "Tajlandski");
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(PrefsHelpersTest, CurrentLanguageComesFromThePreference) {
    EXPECT_EQ(Languages::Current(), "Engleski");
    PlayerPrefs::SetString("language", "Ruski");
    EXPECT_EQ(Languages::Current(), "Ruski");
    PlayerPrefs::SetString("language", "Klingon");
    EXPECT_EQ(Languages::Current(), "Engleski");
    // Only one of the three reads may warn: a missing preference or a known name must not add to
    // the count for the unknown one.
    EXPECT_EQ(warnings_.size(), 1u);
}

}  // namespace
