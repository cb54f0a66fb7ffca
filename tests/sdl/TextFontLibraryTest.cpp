// Finding faces, surviving missing or broken font files, and validating what
// callers hand the text engine.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <string>

#include "engine/text/LanguageHint.hpp"
#include "engine/text/TextEngine.hpp"
#include "engine/text/Utf8.hpp"
#include "tests/sdl/TextTestSupport.hpp"

namespace {

namespace fs = std::filesystem;
using engine::text::FontSlot;
using engine::text::HanVariant;
using engine::text::kNoFont;
using engine::text::TextEngine;
using engine::text::TextEngineOptions;
using engine::text::TextLayout;
using engine::text::TextShaper;
using engine::text::TextStyle;
using texttest::Family;
using texttest::LogCapture;
using texttest::TempDir;

// The default size of 32 serves the tests here that do not depend on size.
TextStyle Style(const std::string& language, float size = 32.0f) {
    TextStyle s;
    s.language = language;
    s.pixelSize = size;
    return s;
}

// Asks a throwaway engine where the system's Latin font lives. The path is returned by value, so
// it outlives that engine. Tests link this file into an otherwise empty directory to get an engine
// with a working Latin face and little else.
fs::path InstalledLatinFont() {
    TextEngine engine;
    return engine.Fonts().Info(engine.Fonts().FaceFor(FontSlot::Latin)).path;
}

TEST(FontLibrary, FindsEveryFaceOfTheSystemFonts) {
    TextEngine engine;
    struct Want {
        FontSlot slot;
        const char* family;
    };
    for (const Want& w : {Want{FontSlot::Latin, "Noto Sans"}, Want{FontSlot::Arabic, "Noto Sans Arabic"},
                          Want{FontSlot::Thai, "Noto Sans Thai"}, Want{FontSlot::CjkJapanese, "Noto Sans CJK JP"},
                          Want{FontSlot::CjkKorean, "Noto Sans CJK KR"},
                          Want{FontSlot::CjkChinese, "Noto Sans CJK SC"}}) {
        // A slot without a font of its own still answers FaceFor with the Latin face, so
        // HasOwnFace is what tells a real find from a fallback.
        EXPECT_TRUE(engine.Fonts().HasOwnFace(w.slot)) << w.family;
        EXPECT_EQ(Family(engine, engine.Fonts().FaceFor(w.slot)), w.family);
    }
    // The three CJK slots are faces of one collection file, not three copies.
    const auto& jp = engine.Fonts().Info(engine.Fonts().FaceFor(FontSlot::CjkJapanese));
    const auto& sc = engine.Fonts().Info(engine.Fonts().FaceFor(FontSlot::CjkChinese));
    EXPECT_EQ(jp.path, sc.path);
    // Same file but different index: the index is what selects the Japanese or the Chinese face.
    EXPECT_NE(jp.faceIndex, sc.faceIndex);
    // One face per slot, with the Latin one not loaded again under another name.
    EXPECT_EQ(engine.Fonts().FaceCount(), 6u);
    EXPECT_EQ(engine.Fonts().FaceByFamily("Noto Sans CJK KR"), engine.Fonts().FaceFor(FontSlot::CjkKorean));
    EXPECT_EQ(engine.Fonts().FaceByFamily("Noto Sans Thai"), engine.Fonts().FaceFor(FontSlot::Thai));
    // Unlike FaceFor, a lookup by family does not fall back to Latin; an unknown name gives
    // kNoFont.
    EXPECT_EQ(engine.Fonts().FaceByFamily("Comic Sans"), kNoFont);
    EXPECT_TRUE(engine.HasFonts());
}

TEST(FontLibrary, FallbackOrderPutsThePreferredFaceFirstAndTheHanFormBeforeOthers) {
    TextEngine engine;
    auto& fonts = engine.Fonts();
    // Thai is the preferred slot and Korean the Han form, so both arguments leave a visible mark
    // on the order: Thai moves ahead of Latin, and Korean ahead of the other two CJK faces. Thai
    // must not turn up a second time further down.
    const auto order = fonts.FallbackOrder(FontSlot::Thai, HanVariant::Korean);
    // Stops the test before the indexing below if the list is shorter.
    ASSERT_EQ(order.size(), 6u);
    EXPECT_EQ(order[0], fonts.FaceFor(FontSlot::Thai));
    EXPECT_EQ(order[1], fonts.FaceFor(FontSlot::Latin));
    EXPECT_EQ(order[2], fonts.FaceFor(FontSlot::Arabic));
    EXPECT_EQ(order[3], fonts.FaceFor(FontSlot::CjkKorean));
    EXPECT_EQ(order[4], fonts.FaceFor(FontSlot::CjkChinese));
    EXPECT_EQ(order[5], fonts.FaceFor(FontSlot::CjkJapanese));
}

TEST(FontLibrary, MissingFilesAreLoggedAndTheirScriptsUseTheLatinFace) {
    TempDir dir;
    // An empty path means that no temporary directory could be made, and the links below would
    // then go to the wrong place.
    ASSERT_FALSE(dir.Path().empty());
    // The link must bear the exact file name the library looks for, since that is how a font is
    // matched to its slot.
    fs::create_symlink(InstalledLatinFont(), dir.Path() / "NotoSans-Regular.ttf");

    // Has to exist before the engine, because the missing files are reported while the engine is
    // being constructed.
    LogCapture log;
    TextEngineOptions options;
    // This list replaces the system directories; otherwise the installed Thai and Arabic fonts
    // would be found after all.
    options.fontDirs = {dir.Path()};
    TextEngine engine(options);
    EXPECT_TRUE(log.Contains("NotoSansThai-Regular.ttf not found"));
    EXPECT_TRUE(log.Contains("NotoSansArabic-Regular.ttf not found"));
    EXPECT_TRUE(log.Contains("NotoSansCJK-Regular.ttc not found"));
    EXPECT_TRUE(engine.HasFonts());
    EXPECT_FALSE(engine.Fonts().HasOwnFace(FontSlot::Thai));
    EXPECT_EQ(engine.Fonts().FaceFor(FontSlot::Thai), engine.Fonts().FaceFor(FontSlot::Latin));

    const TextLayout thai = engine.LayoutText("สวัสดี", Style("Tajlandski"));
    ASSERT_FALSE(thai.glyphs.empty());
    // Checks just the face, not the glyph indices, as the Latin font need not contain Thai
    // letters.
    for (const auto& g : thai.glyphs) EXPECT_EQ(Family(engine, g.font), "Noto Sans");
    // Ordering does not depend on the faces: Arabic still reads right to left.
    const TextLayout arabic = engine.LayoutText("مرحبا", Style("Arapski"));
    EXPECT_TRUE(arabic.lines[0].rightToLeft);
    // Glyphs are stored from left to right, so the first letter read, at byte 0, comes last.
    EXPECT_EQ(arabic.glyphs.back().cluster, 0u);
    // The missing files were reported once, when they were looked for.
    EXPECT_EQ(log.Count("NotoSansThai-Regular.ttf not found"), 1u);
}

TEST(FontLibrary, BrokenFileFallsBackToTheLatinFace) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    fs::create_symlink(InstalledLatinFont(), dir.Path() / "NotoSans-Regular.ttf");
    {
        // The inner scope closes the stream, so the bytes are on disk before the engine opens the
        // file.
        std::ofstream junk(dir.Path() / "NotoSansThai-Regular.ttf", std::ios::binary);
        junk << "this is not a font file at all";
    }
    LogCapture log;
    TextEngineOptions options;
    options.fontDirs = {dir.Path()};
    TextEngine engine(options);
    // The log is examined after a layout in Thai, so the test holds whether a file is opened at
    // construction or on first use.
    const TextLayout thai = engine.LayoutText("สวัสดี", Style("Tajlandski"));
    EXPECT_TRUE(log.Contains("cannot open"));
    EXPECT_TRUE(log.Contains("Thai text falls back to the Latin face"));
    ASSERT_FALSE(thai.glyphs.empty());
    EXPECT_EQ(Family(engine, thai.glyphs[0].font), "Noto Sans");
}

TEST(FontLibrary, NoFontsAtAllLayOutNothingWithoutCrashing) {
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    LogCapture log;
    TextEngineOptions options;
    // A directory that does not exist, which is a step worse than one without fonts: listing or
    // opening it fails too.
    options.fontDirs = {dir.Path() / "does-not-exist"};
    TextEngine engine(options);
    EXPECT_FALSE(engine.HasFonts());
    // Latin is the fallback for other slots, so with no Latin face there is nothing left to fall
    // back to.
    EXPECT_EQ(engine.Fonts().FaceFor(FontSlot::Latin), kNoFont);
    const TextLayout layout = engine.LayoutText("Vellop\nمرحبا", Style("Arapski"));
    EXPECT_TRUE(layout.glyphs.empty());
    // Splitting at the newline needs no font, so both lines are there even though neither has
    // glyphs.
    EXPECT_EQ(layout.lines.size(), 2u);
    EXPECT_FLOAT_EQ(engine.Measure("Vellop", Style("Engleski")).width, 0.0f);
    EXPECT_TRUE(log.Contains("no usable font"));
    // A layout without glyphs still has to be accepted by the drawing side.
    EXPECT_TRUE(engine.Quads(layout, 0, 0).empty());
}

TEST(LanguageHint, GameNamesAndTagsPickShapingLanguageAndHanForm) {
    // One lookup: the name handed in, then the expected shaping tag, Han form and whether the name
    // was recognised.
    struct Case {
        const char* name;
        const char* tag;
        HanVariant han;
        bool known;
    };
    // Covers three groups. Game names map to tags; languages that do not choose a Han form
    // themselves get the Chinese one. Ordinary tags work with either separator and lose their
    // region, so ko-KR gives ko and ja_JP gives ja. Unknown names give en with known false, and so
    // does japanski, because the match is case-sensitive.
    for (const Case& c : {Case{"Japanski", "ja", HanVariant::Japanese, true},
                          Case{"Koreanski", "ko", HanVariant::Korean, true},
                          Case{"Kineski", "zh-Hans", HanVariant::Chinese, true},
                          Case{"Arapski", "ar", HanVariant::Chinese, true},
                          Case{"Tajlandski", "th", HanVariant::Chinese, true},
                          Case{"Vijetnamski", "vi", HanVariant::Chinese, true},
                          Case{"Ruski", "ru", HanVariant::Chinese, true},
                          Case{"Slovacki", "sk", HanVariant::Chinese, true},
                          Case{"ko-KR", "ko", HanVariant::Korean, true},
                          Case{"ja_JP", "ja", HanVariant::Japanese, true},
                          Case{"japanski", "en", HanVariant::Chinese, false},
                          Case{"Klingonski", "en", HanVariant::Chinese, false},
                          Case{"", "en", HanVariant::Chinese, false}}) {
        const auto info = engine::text::LookupLanguage(c.name);
        EXPECT_EQ(info.tag, c.tag) << c.name;
        EXPECT_EQ(info.han, c.han) << c.name;
        EXPECT_EQ(info.known, c.known) << c.name;
    }
}

TEST(Utf8, MalformedSequencesBecomeOneReplacementEach) {
    // Holds the input bytes, the characters expected from them, the byte at which each character
    // starts, and the number of malformed sequences.
    struct Case {
        std::string bytes;
        std::u32string chars;
        std::vector<std::uint32_t> offsets;
        std::size_t bad;
    };
    for (const Case& c : {
             // Characters of one, two and three bytes start at 0, 1 and 3. In the broken rows a
             // whole bad sequence gives a single U+FFFD: C0 AF is one replacement, not two. A
             // sequence cut short must not swallow what follows, so in E6 97 x the x survives at
             // offset 2.
             Case{"a\xC3\xA9\xE6\x97\xA5", U"aé日", {0, 1, 3}, 0},
             Case{"a\xFF" "b", U"a\uFFFDb", {0, 1, 2}, 1},
             Case{"\xC3", U"\uFFFD", {0}, 1},                          // cut short at the end
             Case{"\xE6\x97" "x", U"\uFFFDx", {0, 2}, 1},              // cut short before a letter
             Case{"\xC0\xAF", U"\uFFFD", {0}, 1},                      // overlong '/'
             Case{"\xED\xA0\x80", U"\uFFFD", {0}, 1},                  // a surrogate
             Case{"\xF4\x90\x80\x80", U"\uFFFD", {0}, 1},              // past U+10FFFF
             Case{"\xF0\x9F\x98\x80", U"\U0001F600", {0}, 0},
         }) {
        std::vector<engine::text::DecodedChar> out;
        // The return value is the number of malformed sequences, not of decoded characters.
        EXPECT_EQ(engine::text::DecodeUtf8(c.bytes, out), c.bad);
        std::u32string chars;
        std::vector<std::uint32_t> offsets;
        for (const auto& d : out) {
            chars.push_back(d.cp);
            offsets.push_back(d.byte);
        }
        EXPECT_EQ(chars, c.chars);
        EXPECT_EQ(offsets, c.offsets);
    }
}

// The limit counts bytes, and the cut moves back to the nearest character start. The text has
// bytes 0, 1-2 and 3-5, so a limit of 2 would split the second character and leaves just the a,
// while 5 would split the third and leaves three bytes.
TEST(Utf8, TruncationNeverSplitsACharacter) {
    const std::string text = "a\xC3\xA9\xE6\x97\xA5";  // a é 日
    EXPECT_EQ(engine::text::TruncateUtf8(text, 10), text);
    EXPECT_EQ(engine::text::TruncateUtf8(text, 2), "a");
    EXPECT_EQ(engine::text::TruncateUtf8(text, 3), "a\xC3\xA9");
    EXPECT_EQ(engine::text::TruncateUtf8(text, 5), "a\xC3\xA9");
    EXPECT_EQ(engine::text::TruncateUtf8(text, 0), "");
}

TEST(TextValidation, MalformedUtf8IsShownAndLogged) {
    TextEngine engine;
    LogCapture log;
    // The literal is split in two because b is a hex digit and would otherwise be read as part of
    // the escape.
    const TextLayout layout = engine.LayoutText("a\xFF" "b", Style("Engleski"));
    // The bad byte gets a glyph of its own at byte 1, and the b after it keeps its true offset.
    ASSERT_EQ(layout.glyphs.size(), 3u);
    EXPECT_EQ(layout.glyphs[1].cluster, 1u);
    EXPECT_EQ(layout.glyphs[2].cluster, 2u);
    EXPECT_TRUE(log.Contains("malformed UTF-8"));
}

TEST(TextValidation, OverlongTextIsCutAtTheLimit) {
    TextEngine engine;
    LogCapture log;
    // An ASCII letter is one byte and gives one glyph, so the glyph count below equals the number
    // of bytes that were kept.
    const std::string text(TextShaper::kMaxTextBytes + 100, 'a');
    const TextLayout layout = engine.LayoutText(text, Style("Engleski", 8));
    EXPECT_EQ(layout.glyphs.size(), TextShaper::kMaxTextBytes);
    EXPECT_TRUE(log.Contains("cut to"));
}

TEST(TextValidation, BadSizesAndSpacingGetSafeValues) {
    // The size and spacing handed in, followed by the values the engine should use instead.
    struct Case {
        float size;
        float spacing;
        float wantSize;
        float wantSpacing;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    TextEngine engine;
    // At size 1 the line height is the height per pixel of size, since layout scales linearly. The
    // loop multiplies it to predict other sizes.
    const TextLayout reference = engine.LayoutText("a\nb", Style("Engleski", 1));
    const float lineHeightPerPixel = reference.lines[0].height;
    // Values that are not finite get the defaults, 32 for size and 1 for spacing; finite ones are
    // clamped to 1..512 and 0..10. Infinity therefore gives 32, not 512.
    for (const Case& c : {Case{nan, 1, 32, 1}, Case{0, 1, 1, 1}, Case{-4, 1, 1, 1}, Case{1e6f, 1, 512, 1},
                          Case{inf, 1, 32, 1}, Case{16, nan, 16, 1}, Case{16, -2, 16, 0}, Case{16, 100, 16, 10}}) {
        // A new capture for each case, so a warning from an earlier one cannot satisfy the check
        // at the end.
        LogCapture log;
        TextStyle style = Style("Engleski", c.size);
        style.lineSpacing = c.spacing;
        const TextLayout layout = engine.LayoutText("a\nb", style);
        EXPECT_FLOAT_EQ(layout.pixelSize, c.wantSize) << c.size;
        // The second line starts one spaced line height down: for size 16 and spacing 100 that is
        // 16 * 10 times the height per pixel.
        EXPECT_NEAR(layout.lines[1].top, lineHeightPerPixel * c.wantSize * c.wantSpacing, 1e-2f)
            << c.size << " " << c.spacing;
        EXPECT_FALSE(log.Lines().empty()) << c.size << " " << c.spacing;
    }
}

}  // namespace
