#include <gtest/gtest.h>

#include "tests/ui/LocalizationTestSupport.hpp"
#include "ui/ArabicShaper.hpp"
#include "ui/Localization.hpp"

namespace {

using ui::ArabicShaper;

std::u32string U(std::string_view s) { return ArabicShaper::Decode(s); }

// The fixture pairs each logical text with what a left-to-right drawer must be given.
TEST(ArabicShaper, FixtureTextsComeOutJoinedAndInDisplayOrder) {
    const auto entries = Localization::Parse(loctest::ReadFile(loctest::Fixture("loc_arabic.xml")), "loc_arabic.xml");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size() % 2, 0u);
    ASSERT_GE(entries->size(), 16u);
    for (std::size_t i = 0; i < entries->size(); i += 2) {
        SCOPED_TRACE("case " + std::to_string(i / 2) + ": " + entries->texts[i]);
        EXPECT_EQ(U(ArabicShaper::Shape(entries->texts[i])), U(entries->texts[i + 1]));
    }
}

TEST(ArabicShaper, LetterFormsFollowTheirNeighbours) {
    struct Case {
        const char* text;
        std::u32string joined;
    };
    const Case cases[] = {
        {"ب", U"\uFE8F"},                 // alone
        {"بب", U"\uFE91\uFE90"},          // initial, final
        {"ببب", U"\uFE91\uFE92\uFE90"},   // initial, medial, final
        {"بد", U"\uFE91\uFEAA"},          // dal joins the letter before it only
        {"دب", U"\uFEA9\uFE8F"},          // so the beh after it stands alone
        {"لا", U"\uFEFB"},                // lam-alef ligature
        {"بلا", U"\uFE91\uFEFC"},         // joined to the letter before: final ligature
        {"لأ", U"\uFEF7"},
        {"لإ", U"\uFEF9"},
        {"لآ", U"\uFEF5"},
        {"ب ب", U"\uFE8F \uFE8F"},        // a blank breaks the joining
        {"بـب", U"\uFE91\u0640\uFE90"},   // tatweel keeps it
        {"پچگ", U"\uFB58\uFB7D\uFB93"},   // letters beyond the basic block
        {"ءب", U"\uFE80\uFE8F"},          // hamza joins nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ArabicShaper::JoinLetters(U(c.text)), c.joined);
    }
}

TEST(ArabicShaper, DiacriticsAreDroppedAndTheJoiningSeesThrough) {
    // Fatha, damma, kasra, shadda, sukun, tanween and the superscript alef.
    const std::u32string marks = U"\u064E\u064F\u0650\u0651\u0652\u064B\u064C\u064D\u0670";
    for (char32_t m : marks) {
        EXPECT_TRUE(ArabicShaper::IsDiacritic(m)) << std::hex << std::uint32_t(m);
        std::u32string text = U"\u0628";
        text += m;
        text += U"\u0628";
        EXPECT_EQ(ArabicShaper::JoinLetters(ArabicShaper::DropDiacritics(text)), U"\uFE91\uFE90");
    }
    for (char32_t letter : U"\u0628\u0644\u0627\u0640 a1") EXPECT_FALSE(ArabicShaper::IsDiacritic(letter));
}

TEST(ArabicShaper, WesternDigitsBecomeArabicIndicAndKeepTheirOrder) {
    EXPECT_EQ(ArabicShaper::ArabicIndicDigits(U"0123456789"), U"\u0660\u0661\u0662\u0663\u0664\u0665\u0666\u0667\u0668\u0669");
    // A number reads left to right inside the right-to-left line.
    EXPECT_EQ(U(ArabicShaper::Shape("2024")), U"\u0662\u0660\u0662\u0664");
    EXPECT_EQ(U(ArabicShaper::Shape("ب 10:30")), U"\u0661\u0660:\u0663\u0660 \uFE8F");
    EXPECT_EQ(U(ArabicShaper::Shape("ب 50%")), U"\u0665\u0660% \uFE8F");
}

TEST(ArabicShaper, LatinWordsKeepTheirOrderAndBlanksBetweenThemStayInside) {
    EXPECT_EQ(U(ArabicShaper::Shape("ب Hi you ب")), U"\uFE8F Hi you \uFE8F");
}

TEST(ArabicShaper, BrokenUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(ArabicShaper::Decode("a\xFF" "b"), U"a\uFFFDb");
    EXPECT_EQ(ArabicShaper::Decode("\xD8"), U"\uFFFD");         // cut in the middle of a letter
    EXPECT_EQ(ArabicShaper::Decode("\xC0\xAF"), U"\uFFFD\uFFFD");  // overlong form
    EXPECT_EQ(ArabicShaper::Encode(ArabicShaper::Decode("سلام ok 😀")), "سلام ok 😀");
}

TEST(ArabicShaper, TextsWithoutArabicOnlyChangeTheirDigits) {
    EXPECT_EQ(ArabicShaper::Shape(""), "");
    EXPECT_EQ(ArabicShaper::Shape("Level"), "Level");
    EXPECT_EQ(Localization::ShapedFor("Level 5", "Engleski"), "Level 5");
    EXPECT_EQ(Localization::ShapedFor("سلام", "Arapski"), ArabicShaper::Shape("سلام"));
    EXPECT_EQ(Localization::ShapedFor("سلام", "Francuski"), "سلام");
}

}  // namespace
