/*
 * Checks how text is broken into lines by its measured width, counted in ems, with ui::TextEms
 * serving as the yardstick for the results of ui::WrapToWidth. Most expected widths are measured
 * from sample text in the same language, so the tests do not depend on exact font figures. Lines
 * splits a wrapped text again, and ExpectGreedyFit uses it to test texts whose exact breaks are
 * not spelled out. The last test ties the column-based wrapper to the same measure.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/TextMeasure.hpp"
#include "services/TextWrap.hpp"

namespace {

std::vector<std::string> Lines(const std::string& s) {
    // Starts with one empty line, so an empty text gives one line and a final break gives an empty
    // last one.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n') out.emplace_back();
        else out.back() += c;
    }
    return out;
}

// Each line fits, and no line could have taken the next line's first word.
void ExpectGreedyFit(const std::string& text, const std::string& language, float ems) {
    const std::string wrapped = ui::WrapToWidth(text, language, ems);
    const auto lines = Lines(wrapped);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The small allowance absorbs float rounding between measuring a line here and adding it
        // up while wrapping.
        EXPECT_LE(ui::TextEms(lines[i], language), ems + 1e-4f) << "line " << i << " \"" << lines[i] << "\"";
        // A next line without a space is passed over, since it may be a piece of a broken word,
        // and joining it with a space would test a break the text does not have.
        if (i + 1 < lines.size() && lines[i + 1].find(' ') != std::string::npos) {
            const std::string longer = lines[i] + " " + lines[i + 1].substr(0, lines[i + 1].find(' '));
            EXPECT_GT(ui::TextEms(longer, language), ems) << "line " << i << " could hold more";
        }
    }
}

TEST(TextWrap, BreaksAtSpacesWhereTheLanguageHasThem) {
    const std::string text = "Watch a short video and get coins.";
    // The hundredth of an em keeps rounding from pushing "short" to the next line.
    const float ems = ui::TextEms("Watch a short", "Engleski") + 0.01f;
    const std::string wrapped = ui::WrapToWidth(text, "Engleski", ems);
    EXPECT_EQ(wrapped.rfind("Watch a short\n", 0), 0u) << wrapped;
    std::string rejoined = wrapped;
    for (char& c : rejoined)
        if (c == '\n') c = ' ';
    EXPECT_EQ(rejoined, text) << "a break swallows just the space it is made at";
    ExpectGreedyFit(text, "Engleski", ems);
    ExpectGreedyFit("Regardez une courte vidéo et gagnez des pièces en plus.", "Francuski", 6);
}

TEST(TextWrap, MeasuresTheShapedTextNotALetterCount) {
    // Ten narrow letters against ten wide ones: a count of letters would treat them alike.
    EXPECT_LT(ui::TextEms("iiiiiiiiii", "Engleski") * 2, ui::TextEms("WWWWWWWWWW", "Engleski"));
    // As wide as five W's: ten of them cannot fit, while ten i's measure less than half of ten W's
    // and stay on one line.
    const float ems = ui::TextEms("WWWWW", "Engleski");
    EXPECT_EQ(ui::WrapToWidth("iiiiiiiiii", "Engleski", ems), "iiiiiiiiii");
    EXPECT_NE(ui::WrapToWidth("WWWWWWWWWW", "Engleski", ems).find('\n'), std::string::npos);
}

TEST(TextWrap, BreaksBetweenLettersWhereThereAreNoSpacesAndKeepsMarksOnTheirLetter) {
    struct Case {
        const char* name;
        std::string text, language;
        float ems;
        std::string wrapped;
    } cases[] = {
        {"fits", "Tap to continue", "Engleski", 20, "Tap to continue"},
        {"line breaks stay", "one\ntwo three", "Engleski", 2.6f, "one\ntwo\nthree"},
        {"empty", "", "Engleski", 5, ""},
        // Four Japanese kana, each a full em.
        {"wide characters", "\xE3\x81\x82\xE3\x81\x84\xE3\x81\x86\xE3\x81\x88", "Japanski", 2.05f,
         "\xE3\x81\x82\xE3\x81\x84\n\xE3\x81\x86\xE3\x81\x88"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ui::WrapToWidth(c.text, c.language, c.ems), c.wrapped);
    }
    // Thai vowel marks sit on their letter and never start a line.
    const std::string thai = "\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB8\x81\xE0\xB8\xB4\xE0\xB8\x81";
    // The text is three consonants, the first two with a vowel mark. Room for 2.2 syllables holds
    // two of them and sends the third consonant to a new line, so a break is certain and its place
    // can be checked.
    const std::string wrapped = ui::WrapToWidth(thai, "Tajlandski", ui::TextEms("\xE0\xB8\x81\xE0\xB8\xB4", "Tajlandski") * 2.2f);
    for (const std::string& line : Lines(wrapped)) EXPECT_NE(line.rfind("\xE0\xB8\xB4", 0), 0u) << wrapped;
    EXPECT_NE(wrapped.find('\n'), std::string::npos);
    // A word wider than a line is broken too.
    ExpectGreedyFit("Unterhaltungsprogramm ok", "Nemacki", 3);
    for (const std::string& line : Lines(ui::WrapToWidth("Unterhaltungsprogramm ok", "Nemacki", 3)))
        EXPECT_LE(ui::TextEms(line, "Nemacki"), 3.0f);
}

TEST(TextWrap, AColumnIsHalfAnEm) {
    EXPECT_EQ(ui::WrapToColumns("Watch a short video", 1000, "Engleski"), "Watch a short video");
    // One column is 0.5 em, narrower than the words, so both calls also have to break inside them
    // in the same way.
    EXPECT_EQ(ui::WrapToColumns("abc def", 1, "Engleski"), ui::WrapToWidth("abc def", "Engleski", 0.5f));
}

}  // namespace
