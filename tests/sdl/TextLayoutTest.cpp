// Shaping and ordering of interface text in the game's languages, checked by
// glyph order, clusters and the face that served each run (not by pixels).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/text/TextEngine.hpp"
#include "tests/sdl/TextTestSupport.hpp"

namespace {

using engine::text::Align;
using engine::text::FontSlot;
using engine::text::PositionedGlyph;
using engine::text::ShapedRun;
using engine::text::TextEngine;
using engine::text::TextLayout;
using engine::text::TextStyle;
using texttest::Family;

TextStyle Style(const std::string& language, float size = 32.0f) {
    TextStyle s;
    s.language = language;
    s.pixelSize = size;
    return s;
}

// Copies the run's slice of the glyph array, from firstGlyph up to but not including firstGlyph +
// glyphCount. It checks nothing, so the run must come from the same layout.
std::vector<PositionedGlyph> GlyphsOf(const TextLayout& layout, const ShapedRun& run) {
    return {layout.glyphs.begin() + static_cast<std::ptrdiff_t>(run.firstGlyph),
            layout.glyphs.begin() + static_cast<std::ptrdiff_t>(run.firstGlyph + run.glyphCount)};
}

// What one run should look like: its script, the face that serves it and its direction.
struct ExpectedRun {
    hb_script_t script;
    std::string family;
    bool rightToLeft;
};

struct LineCase {
    // Becomes part of the test's name, so it has to be unique and made of letters and digits.
    std::string name;
    std::string text;
    std::string language;
    // The direction of the whole line, which can differ from that of single runs.
    bool rightToLeft;
    std::vector<ExpectedRun> runs;  // visual order, left to right
};

// Families as the faces report them. The last two letters of the CJK names are what lets a test
// see which Han form was chosen.
const std::string kLatin = "Noto Sans";
const std::string kArabic = "Noto Sans Arabic";
const std::string kThai = "Noto Sans Thai";
const std::string kJp = "Noto Sans CJK JP";
const std::string kKr = "Noto Sans CJK KR";
const std::string kSc = "Noto Sans CJK SC";

class TextLines : public ::testing::TestWithParam<LineCase> {};

// Checks each line at three levels: the line's direction, then each run against its expected
// script, face and direction, then the glyphs within the run. Coverage and missing glyphs are
// checked last, over the whole layout.
TEST_P(TextLines, RunsComeInVisualOrderFromTheRightFaces) {
    const LineCase& c = GetParam();
    TextEngine engine;
    const TextLayout layout = engine.LayoutText(c.text, Style(c.language));
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_EQ(layout.lines[0].rightToLeft, c.rightToLeft);

    // Both lists are indexed together below, so a different count has to end the test here.
    ASSERT_EQ(layout.runs.size(), c.runs.size());
    for (std::size_t i = 0; i < c.runs.size(); ++i) {
        const ShapedRun& run = layout.runs[i];
        SCOPED_TRACE("run " + std::to_string(i));
        EXPECT_EQ(run.script, c.runs[i].script);
        EXPECT_EQ(Family(engine, run.font), c.runs[i].family);
        EXPECT_EQ(run.rightToLeft, c.runs[i].rightToLeft);
        const auto glyphs = GlyphsOf(layout, run);
        ASSERT_FALSE(glyphs.empty());
        for (std::size_t g = 1; g < glyphs.size(); ++g) {
            // Glyphs are stored left to right. In a right-to-left run the byte offsets therefore
            // fall along the array. Equal neighbours are allowed, since a letter and its marks may
            // share a cluster.
            if (run.rightToLeft) {
                EXPECT_LE(glyphs[g].cluster, glyphs[g - 1].cluster);
            } else {
                EXPECT_GE(glyphs[g].cluster, glyphs[g - 1].cluster);
            }
        }
        for (const PositionedGlyph& g : glyphs) {
            EXPECT_EQ(g.font, run.font);
            // The run's byte range is half open: byteEnd is already the first byte of whatever
            // follows.
            EXPECT_GE(g.cluster, run.byteStart);
            EXPECT_LT(g.cluster, run.byteEnd);
        }
    }

    // The runs cover every byte of the line exactly once.
    std::vector<int> covered(c.text.size(), 0);
    // A gap would leave a count of 0 and an overlap would give 2. Offsets are relative to the
    // line, and the text has one line, so they can index it directly.
    for (const ShapedRun& run : layout.runs) {
        for (std::uint32_t b = run.byteStart; b < run.byteEnd; ++b) ++covered[b];
    }
    EXPECT_TRUE(std::all_of(covered.begin(), covered.end(), [](int n) { return n == 1; }));

    // Every character of these lines exists in the face serving it.
    for (const PositionedGlyph& g : layout.glyphs) EXPECT_NE(g.glyph, 0u) << "notdef at byte " << g.cluster;
}

// Each LineCase becomes one test, named by the lambda at the end. Expected runs are listed as seen
// on screen, so in the Arabic case the Latin word comes first although it is last in the text.
// Digits and punctuation have no script of their own and take that of their neighbours, which is
// why the 2024 there is an Arabic run with left-to-right direction.
INSTANTIATE_TEST_SUITE_P(
    Languages, TextLines,
    ::testing::Values(
        LineCase{"English", "The quick brown fox jumps", "Engleski", false, {{HB_SCRIPT_LATIN, kLatin, false}}},
        LineCase{"Russian", "Съешь же ещё этих мягких булок", "Ruski", false, {{HB_SCRIPT_CYRILLIC, kLatin, false}}},
        LineCase{"Vietnamese", "Tiếng Việt có dấu: ở đâu?", "Vijetnamski", false, {{HB_SCRIPT_LATIN, kLatin, false}}},
        // Digits keep their own left-to-right run inside the right-to-left line;
        // the blank between them and the Latin word takes the paragraph's direction.
        LineCase{"Arabic",
                 "مرحبا بالعالم 2024 Vellop",
                 "Arapski",
                 true,
                 {{HB_SCRIPT_LATIN, kLatin, false},
                  {HB_SCRIPT_ARABIC, kArabic, true},
                  {HB_SCRIPT_ARABIC, kArabic, false},
                  {HB_SCRIPT_ARABIC, kArabic, true}}},
        LineCase{"LatinDiacritics",
                 "Zażółć gęślą jaźń, Příliš žluťoučký kůň, Árvíztűrő, Ağaç ılık, Știință",
                 "Poljski",
                 false,
                 {{HB_SCRIPT_LATIN, kLatin, false}}},
        LineCase{"Thai", "สวัสดีครับ ยินดีต้อนรับ", "Tajlandski", false, {{HB_SCRIPT_THAI, kThai, false}}},
        LineCase{"Japanese",
                 "こんにちは、世界。カタカナ",
                 "Japanski",
                 false,
                 {{HB_SCRIPT_HIRAGANA, kJp, false}, {HB_SCRIPT_HAN, kJp, false}, {HB_SCRIPT_KATAKANA, kJp, false}}},
        LineCase{"Korean", "안녕하세요 세계", "Koreanski", false, {{HB_SCRIPT_HANGUL, kKr, false}}},
        LineCase{"Chinese", "你好，世界。中文文本", "Kineski", false, {{HB_SCRIPT_HAN, kSc, false}}},
        LineCase{"LatinAndArabicInALeftToRightLine",
                 "Hello مرحبا world",
                 "Engleski",
                 false,
                 {{HB_SCRIPT_LATIN, kLatin, false},
                  {HB_SCRIPT_ARABIC, kArabic, true},
                  {HB_SCRIPT_LATIN, kLatin, false}}},
        LineCase{"HanAfterLatinInJapanese",
                 "Vellop 日本",
                 "Japanski",
                 false,
                 {{HB_SCRIPT_LATIN, kLatin, false}, {HB_SCRIPT_HAN, kJp, false}}},
        LineCase{"HanInKorean", "Vellop 漢字", "Koreanski", false,
                 {{HB_SCRIPT_LATIN, kLatin, false}, {HB_SCRIPT_HAN, kKr, false}}},
        LineCase{"HanInEnglish", "Vellop 漢字", "Engleski", false,
                 {{HB_SCRIPT_LATIN, kLatin, false}, {HB_SCRIPT_HAN, kSc, false}}},
        LineCase{"HanWithALanguageTag", "漢字", "ja-JP", false, {{HB_SCRIPT_HAN, kJp, false}}},
        // Leading digits join the Thai that follows, but the Thai face has no
        // digits: the Latin face draws them.
        LineCase{"DigitsInThaiComeFromTheLatinFace", "2024 สวัสดี", "Tajlandski", false,
                 {{HB_SCRIPT_THAI, kLatin, false}, {HB_SCRIPT_THAI, kThai, false}}}),
    [](const ::testing::TestParamInfo<LineCase>& info) { return info.param.name; });

TEST(TextLayout, ArabicReadsRightToLeftWithDigitsAndLatinLeftToRight) {
    TextEngine engine;
    const std::string text = "مرحبا بالعالم 2024 Vellop";
    const TextLayout layout = engine.LayoutText(text, Style("Arapski"));
    // find gives a byte offset, the same unit as a cluster in a text of one line.
    const auto digitsAt = static_cast<std::uint32_t>(text.find("2024"));
    const auto wordAt = static_cast<std::uint32_t>(text.find("Vellop"));

    std::vector<std::uint32_t> digitClusters, wordClusters, arabicClusters;
    // Each bound starts at the far end of the opposite side, so the first glyph seen replaces it.
    float wordRight = -1e9f, digitsLeft = 1e9f, digitsRight = -1e9f, arabicLeft = 1e9f;
    for (const PositionedGlyph& g : layout.glyphs) {
        // The word ends the text, so a lower bound is enough to pick out its glyphs.
        if (g.cluster >= wordAt) {
            wordClusters.push_back(g.cluster);
            wordRight = std::max(wordRight, g.x + g.advance);
            EXPECT_EQ(Family(engine, g.font), kLatin);
        } else if (g.cluster >= digitsAt && g.cluster < digitsAt + 4) {
            digitClusters.push_back(g.cluster);
            digitsLeft = std::min(digitsLeft, g.x);
            digitsRight = std::max(digitsRight, g.x + g.advance);
        } else if (g.cluster + 1 < digitsAt && text[g.cluster] != ' ') {
            // The blanks do not get here: the one before the digits sits at digitsAt - 1, which
            // the first half of the condition excludes, and the one between the words fails the
            // second half.
            arabicClusters.push_back(g.cluster);
            arabicLeft = std::min(arabicLeft, g.x);
            EXPECT_EQ(Family(engine, g.font), kArabic);
        }
    }
    // Array order is visual order, left to right.
    EXPECT_EQ(digitClusters, (std::vector<std::uint32_t>{digitsAt, digitsAt + 1, digitsAt + 2, digitsAt + 3}));
    // Six Latin letters, one glyph each.
    ASSERT_EQ(wordClusters.size(), 6u);
    EXPECT_TRUE(std::is_sorted(wordClusters.begin(), wordClusters.end()));
    // A lower bound instead of an exact count, because a face may draw some neighbouring letters
    // as one glyph.
    ASSERT_GT(arabicClusters.size(), 5u);
    // Sorted when read backwards: the byte offsets fall from left to right, as they should for
    // Arabic.
    EXPECT_TRUE(std::is_sorted(arabicClusters.rbegin(), arabicClusters.rend()));
    // Order on screen is word, digits, Arabic, the reverse of the order in the text. Comparing
    // edges rather than starting points also shows that the three do not overlap.
    EXPECT_LT(wordRight, digitsLeft);
    EXPECT_LT(digitsRight, arabicLeft);
    // The first letter read is drawn rightmost.
    EXPECT_EQ(layout.glyphs.back().cluster, 0u);
}

// Lays out one letter alone, twice and three times in a row. The shaper should pick a different
// form by position, and the forms found in the pair must come back at the ends of the triple.
TEST(TextLayout, ArabicLettersJoin) {
    TextEngine engine;
    const TextLayout isolated = engine.LayoutText("ب", Style("Arapski"));
    const TextLayout pair = engine.LayoutText("بب", Style("Arapski"));
    const TextLayout triple = engine.LayoutText("ببب", Style("Arapski"));
    // The counts are asserted since the glyphs are addressed by position from here on.
    ASSERT_EQ(isolated.glyphs.size(), 1u);
    ASSERT_EQ(pair.glyphs.size(), 2u);
    ASSERT_EQ(triple.glyphs.size(), 3u);

    // The isolated form is the face's plain mapping of the letter.
    hb_codepoint_t nominal = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(engine.Fonts().Shaper(isolated.glyphs[0].font), 0x0628, &nominal));
    EXPECT_EQ(isolated.glyphs[0].glyph, nominal);

    const std::uint32_t iso = isolated.glyphs[0].glyph;
    // Visual order: final form on the left, initial on the right.
    const std::uint32_t pairFinal = pair.glyphs[0].glyph, pairInitial = pair.glyphs[1].glyph;
    EXPECT_NE(pairFinal, iso);
    EXPECT_NE(pairInitial, iso);
    EXPECT_NE(pairFinal, pairInitial);
    // The letter takes two bytes, so the second one read has cluster 2; it is the final form and
    // stands on the left.
    EXPECT_EQ(pair.glyphs[0].cluster, 2u);
    EXPECT_EQ(pair.glyphs[1].cluster, 0u);
    // Three in a row: the same final and initial forms around a medial one.
    EXPECT_EQ(triple.glyphs[0].glyph, pairFinal);
    EXPECT_EQ(triple.glyphs[2].glyph, pairInitial);
    // The middle glyph joins on both sides and has to differ from the three forms already seen.
    EXPECT_NE(triple.glyphs[1].glyph, iso);
    EXPECT_NE(triple.glyphs[1].glyph, pairFinal);
    EXPECT_NE(triple.glyphs[1].glyph, pairInitial);
}

TEST(TextLayout, BracketsAroundArabicAreMirrored) {
    TextEngine engine;
    const std::string text = "(مرحبا)";
    const TextLayout layout = engine.LayoutText(text, Style("Arapski"));
    ASSERT_TRUE(layout.lines[0].rightToLeft);
    // Two brackets and five letters.
    ASSERT_GE(layout.glyphs.size(), 7u);
    const PositionedGlyph& left = layout.glyphs.front();
    const PositionedGlyph& right = layout.glyphs.back();
    // The closing bracket, read last, stands leftmost and faces the word: it is
    // drawn with the opening bracket's shape, and the other way round.
    EXPECT_EQ(left.cluster, text.size() - 1);
    EXPECT_EQ(right.cluster, 0u);
    hb_codepoint_t open = 0, close = 0;
    // The lookup uses the face the bracket itself came from, because glyph indices can be compared
    // only within one face.
    ASSERT_TRUE(hb_font_get_nominal_glyph(engine.Fonts().Shaper(left.font), '(', &open));
    ASSERT_TRUE(hb_font_get_nominal_glyph(engine.Fonts().Shaper(right.font), ')', &close));
    EXPECT_EQ(left.glyph, open);
    EXPECT_EQ(right.glyph, close);
}

TEST(TextLayout, PreOrderedTextIsNotReorderedAgain) {
    TextEngine engine;
    // Presentation forms already in display order: beh final, then beh initial.
    const std::string text = "\xEF\xBA\x90\xEF\xBA\x91";
    TextStyle style = Style("Arapski");
    // Tells the engine that the text is already in display order, so the line is treated as left
    // to right.
    style.preOrdered = true;
    const TextLayout layout = engine.LayoutText(text, style);
    ASSERT_EQ(layout.glyphs.size(), 2u);
    EXPECT_FALSE(layout.lines[0].rightToLeft);
    EXPECT_EQ(layout.glyphs[0].cluster, 0u);
    EXPECT_EQ(layout.glyphs[1].cluster, 3u);
    hb_font_t* font = engine.Fonts().Shaper(layout.glyphs[0].font);
    hb_codepoint_t fin = 0, init = 0;
    ASSERT_TRUE(hb_font_get_nominal_glyph(font, 0xFE90, &fin));
    ASSERT_TRUE(hb_font_get_nominal_glyph(font, 0xFE91, &init));
    // The glyphs are the plain mappings of the two presentation forms, so no second round of
    // joining has replaced them.
    EXPECT_EQ(layout.glyphs[0].glyph, fin);
    EXPECT_EQ(layout.glyphs[1].glyph, init);

    // Without the flag the same text is a right-to-left line read from the other end.
    style.preOrdered = false;
    const TextLayout reordered = engine.LayoutText(text, style);
    ASSERT_EQ(reordered.glyphs.size(), 2u);
    EXPECT_TRUE(reordered.lines[0].rightToLeft);
    // Now the character at byte 3 comes first in the array, as it is the last one read and stands
    // on the left.
    EXPECT_EQ(reordered.glyphs[0].cluster, 3u);
}

// Shaping should fuse a vowel and its marks into the same glyph as the composed letter. Clusters
// are not compared, since the decomposed spelling takes more bytes and its offsets differ.
TEST(TextLayout, DecomposedVietnameseShapesLikeComposed) {
    TextEngine engine;
    const TextLayout composed = engine.LayoutText("Tiếng Việt", Style("Vijetnamski"));
    // The same words with each vowel followed by its combining marks.
    const TextLayout decomposed =
        engine.LayoutText("Tie\xCC\x82\xCC\x81ng Vie\xCC\xA3\xCC\x82t", Style("Vijetnamski"));
    // An equal count means that no mark was left over as a glyph of its own.
    ASSERT_EQ(composed.glyphs.size(), decomposed.glyphs.size());
    for (std::size_t i = 0; i < composed.glyphs.size(); ++i) {
        EXPECT_EQ(composed.glyphs[i].glyph, decomposed.glyphs[i].glyph) << i;
        EXPECT_NE(decomposed.glyphs[i].glyph, 0u);
        EXPECT_EQ(Family(engine, decomposed.glyphs[i].font), kLatin);
    }
    // The combining marks must not break the words into several runs.
    ASSERT_EQ(decomposed.runs.size(), 1u);
}

TEST(TextLayout, MissingCharactersComeFromAnotherFace) {
    TextEngine engine;
    // The Arabic face has no '?', the Thai face no Latin letters.
    const TextLayout arabic = engine.LayoutText("مرحبا?", Style("Arapski"));
    // Five Arabic letters of two bytes each come first, so the question mark starts at byte 10.
    const auto q = std::find_if(arabic.glyphs.begin(), arabic.glyphs.end(),
                                [](const PositionedGlyph& g) { return g.cluster == 10; });
    // Without the mark the iterator would be the end, and the next line would dereference it.
    ASSERT_NE(q, arabic.glyphs.end());
    EXPECT_EQ(Family(engine, q->font), kLatin);
    EXPECT_NE(q->glyph, 0u);

    const TextLayout thai = engine.LayoutText("สวัสดี OK", Style("Tajlandski"));
    for (const PositionedGlyph& g : thai.glyphs) {
        EXPECT_NE(g.glyph, 0u);
        // Six Thai characters of three bytes end at byte 18, where the blank sits and stays with
        // the Thai face. OK starts at 19.
        EXPECT_EQ(Family(engine, g.font), g.cluster >= 19 ? kLatin : kThai) << g.cluster;
    }

    // Hangul always wants the Korean face, whatever the language says.
    const TextLayout hangul = engine.LayoutText("Vellop 한국어", Style("Engleski"));
    // The line runs left to right, so its last glyph belongs to the Korean word.
    EXPECT_EQ(Family(engine, hangul.glyphs.back().font), kKr);
}

TEST(TextLayout, CombiningMarksStayInTheFaceOfTheirBase) {
    TextEngine engine;
    // The Thai face has a combining tilde but no digits: the digit comes from
    // the Latin face, and its tilde must follow it there to sit on it.
    const std::string text = "5\xCC\x83 สวัสดี";
    const TextLayout layout = engine.LayoutText(text, Style("Tajlandski"));
    ASSERT_FALSE(layout.runs.empty());
    EXPECT_EQ(Family(engine, layout.runs[0].font), kLatin);
    EXPECT_EQ(layout.runs[0].byteStart, 0u);
    // The run has to reach at least past the tilde. It may go further, because the blank is free
    // to join it.
    EXPECT_GE(layout.runs[0].byteEnd, 3u);
    for (const PositionedGlyph& g : layout.glyphs) {
        // Looks at the digit and its mark by their bytes, so it holds whether they come out as one
        // glyph or two.
        if (g.cluster < 3) {
            EXPECT_EQ(Family(engine, g.font), kLatin);
            EXPECT_NE(g.glyph, 0u);
        }
    }
}

TEST(TextLayout, CharacterInNoFaceDrawsTheNotdefOfItsRun) {
    TextEngine engine;
    // No installed face has emoji: it stays in the Latin run as glyph 0.
    const TextLayout layout = engine.LayoutText("ab\xF0\x9F\x98\x80" "c", Style("Engleski"));
    // One glyph for each of the four characters: the emoji takes four bytes but yields a single
    // notdef.
    ASSERT_EQ(layout.glyphs.size(), 4u);
    EXPECT_EQ(layout.glyphs[2].glyph, 0u);
    EXPECT_EQ(layout.glyphs[2].cluster, 2u);
    // The letter after the emoji keeps its true offset, 2 + 4 = 6.
    EXPECT_EQ(layout.glyphs[3].cluster, 6u);
    EXPECT_EQ(Family(engine, layout.glyphs[2].font), kLatin);
    // The notdef takes up width, so a missing character leaves a visible mark instead of
    // vanishing.
    EXPECT_GT(layout.glyphs[2].advance, 0.0f);
}

TEST(TextLayout, ClustersAreByteOffsetsWithinTheLine) {
    TextEngine engine;
    // The second line starts at byte 2 and has characters of 1, 2, 3 and 1 bytes, 7 in total, so
    // its clusters are 0, 1, 3 and 6. Adding byteStart gives the place in the whole text: the z is
    // at 2 + 6 = 8.
    const TextLayout layout = engine.LayoutText("x\naé日z", Style("Japanski"));
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_EQ(layout.lines[1].byteStart, 2u);
    EXPECT_EQ(layout.lines[1].byteLength, 7u);
    std::vector<std::uint32_t> clusters;
    for (std::size_t g = layout.lines[1].firstGlyph; g < layout.lines[1].firstGlyph + layout.lines[1].glyphCount; ++g) {
        clusters.push_back(layout.glyphs[g].cluster);
        // Glyphs also carry the index of their line, which leads from a glyph back to its
        // byteStart.
        EXPECT_EQ(layout.glyphs[g].line, 1u);
    }
    EXPECT_EQ(clusters, (std::vector<std::uint32_t>{0, 1, 3, 6}));
}

// One alignment with the share of the free space that goes to the left of a shorter line.
struct AlignCase {
    Align align;
    float fraction;  // of the width difference a line is moved by
};

class TextAlignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(TextAlignment, ShorterLineMovesByItsShareOfTheDifference) {
    TextEngine engine;
    TextStyle style = Style("Engleski", 24);
    style.align = GetParam().align;
    const TextLayout layout = engine.LayoutText("Short\nA much longer line", style);
    ASSERT_EQ(layout.lines.size(), 2u);
    const auto& shortLine = layout.lines[0];
    const auto& longLine = layout.lines[1];
    // With equal widths the difference would be zero and the three alignments could not be told
    // apart.
    ASSERT_LT(shortLine.width, longLine.width);
    // The layout is as wide as its widest line, and that line is the one that stays at zero.
    EXPECT_FLOAT_EQ(layout.width, longLine.width);
    EXPECT_NEAR(longLine.x, 0.0f, 1e-4f);
    // For widths of 200 and 60, centring moves the short line by (200 - 60) * 0.5 = 70 and right
    // alignment by 140.
    EXPECT_NEAR(shortLine.x, (longLine.width - shortLine.width) * GetParam().fraction, 1e-3f);
    // Glyphs move with their line.
    EXPECT_NEAR(layout.glyphs[shortLine.firstGlyph].x, shortLine.x, 1e-3f);
    EXPECT_NEAR(layout.glyphs[longLine.firstGlyph].x, longLine.x, 1e-3f);
    const auto& last = layout.glyphs[shortLine.firstGlyph + shortLine.glyphCount - 1];
    // Together with the check of the first glyph this shows that the line's x and width describe
    // the span its glyphs really take.
    EXPECT_NEAR(last.x + last.advance, shortLine.x + shortLine.width, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(AllAlignments, TextAlignment,
                         ::testing::Values(AlignCase{Align::Left, 0.0f}, AlignCase{Align::Center, 0.5f},
                                           AlignCase{Align::Right, 1.0f}));

TEST(TextLayout, LinesStackByLineHeightTimesSpacing) {
    TextEngine engine;
    // Includes a spacing below 1, where lines may overlap but the arithmetic stays the same.
    for (float spacing : {1.0f, 1.5f, 0.5f}) {
        SCOPED_TRACE(spacing);
        TextStyle style = Style("Engleski", 20);
        style.lineSpacing = spacing;
        // The middle line is empty, so the step past a line without glyphs is tested as well.
        const TextLayout layout = engine.LayoutText("one\n\nthree", style);
        ASSERT_EQ(layout.lines.size(), 3u);
        EXPECT_EQ(layout.lines[1].glyphCount, 0u);
        EXPECT_GT(layout.lines[1].height, 0.0f);  // an empty line still takes room
        for (std::size_t i = 1; i < 3; ++i) {
            // Spacing scales the step to the next line, not the line's own height: a height of 20
            // at 1.5 puts the next top 30 lower.
            EXPECT_NEAR(layout.lines[i].top, layout.lines[i - 1].top + layout.lines[i - 1].height * spacing, 1e-3f);
        }
        // The height ends at the bottom of the last line; no spacing is added after it.
        EXPECT_NEAR(layout.height, layout.lines[2].top + layout.lines[2].height, 1e-3f);
        for (const auto& line : layout.lines) {
            EXPECT_NEAR(line.baseline, line.top + line.ascent, 1e-3f);
            // A height may exceed ascent plus descent, because a face can ask for a gap between
            // lines. The small allowance absorbs rounding.
            EXPECT_GE(line.height + 1e-3f, line.ascent + line.descent);
        }
        for (const PositionedGlyph& g : layout.glyphs) {
            // Plain Latin letters have no vertical offset of their own, so y is exactly the
            // baseline.
            EXPECT_FLOAT_EQ(g.y, layout.lines[g.line].baseline);
        }
    }
}

TEST(TextLayout, CarriageReturnBeforeNewlineIsDropped) {
    TextEngine engine;
    const TextLayout crlf = engine.LayoutText("ab\r\ncd", Style("Engleski"));
    const TextLayout lf = engine.LayoutText("ab\ncd", Style("Engleski"));
    ASSERT_EQ(crlf.lines.size(), 2u);
    // The line's length leaves out the carriage return, but the next line's start still counts it:
    // a, b, CR and LF fill bytes 0 to 3.
    EXPECT_EQ(crlf.lines[0].byteLength, 2u);
    EXPECT_EQ(crlf.lines[0].glyphCount, 2u);
    EXPECT_EQ(crlf.lines[1].byteStart, 4u);
    // A carriage return that had been shaped as a glyph could widen the line.
    EXPECT_FLOAT_EQ(crlf.width, lf.width);
}

TEST(TextLayout, MeasureMatchesLayoutAndScalesWithSize) {
    TextEngine engine;
    // Three scripts on three lines, so different faces take part in the measurement.
    const std::string text = "Vellop 2024\nمرحبا\n日本語";
    const TextLayout layout = engine.LayoutText(text, Style("Japanski", 20));
    const auto small = engine.Measure(text, Style("Japanski", 20));
    const auto large = engine.Measure(text, Style("Japanski", 40));
    EXPECT_FLOAT_EQ(small.width, layout.width);
    EXPECT_FLOAT_EQ(small.height, layout.height);
    EXPECT_GT(small.width, 0.0f);
    // Exact doubling within a thousandth of a pixel means that advances are not rounded to whole
    // pixels at either size.
    EXPECT_NEAR(large.width, small.width * 2, 1e-3f);
    EXPECT_NEAR(large.height, small.height * 2, 1e-3f);
}

TEST(TextLayout, TallerScriptsMakeTallerLines) {
    TextEngine engine;
    // Both lines are laid out with the Arabic language setting, so a difference between them comes
    // from the faces each line uses and not from the style.
    const TextLayout layout = engine.LayoutText("Vellop\nمرحبا", Style("Arapski", 30));
    ASSERT_EQ(layout.lines.size(), 2u);
    // Arabic carries deeper descenders than Latin; its line makes room for them.
    EXPECT_GT(layout.lines[1].descent, layout.lines[0].descent);
}

TEST(TextLayout, EmptyTextIsOneEmptyLine) {
    TextEngine engine;
    const TextLayout layout = engine.LayoutText("", Style("Engleski"));
    // Callers may read lines[0] for an empty text, as there is still one line.
    ASSERT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.glyphs.empty());
    EXPECT_FLOAT_EQ(layout.width, 0.0f);
    // The empty line keeps a height, so an empty text still takes up room vertically.
    EXPECT_GT(layout.height, 0.0f);
}

}  // namespace
