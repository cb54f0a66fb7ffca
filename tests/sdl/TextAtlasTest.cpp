// The glyph atlas (caching, packing, dirty pages) and the software blit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/text/TextEngine.hpp"
#include "tests/sdl/TextTestSupport.hpp"

namespace {

using engine::text::AtlasGlyph;
using engine::text::FontId;
using engine::text::FontSlot;
using engine::text::GlyphAtlas;
using engine::text::GlyphQuad;
using engine::text::Rgba;
using engine::text::RgbaTarget;
using engine::text::TextEngine;
using engine::text::TextEngineOptions;
using engine::text::TextLayout;
using engine::text::TextStyle;
using texttest::LogCapture;

// The three text test files define a helper of this name; the unnamed namespace keeps them apart
// at link time.
TextStyle Style(const std::string& language, float size) {
    TextStyle s;
    s.language = language;
    s.pixelSize = size;
    return s;
}

// Finds a glyph index by laying the text out as English and taking its first glyph. The index is
// valid only in the face the layout chose, so callers pair it with the Latin face; the size of 32
// does not affect it. An empty layout makes at() throw, which fails the test instead of reading
// out of range.
std::uint32_t GlyphOf(TextEngine& engine, const std::string& text) {
    const TextLayout layout = engine.LayoutText(text, Style("Engleski", 32));
    return layout.glyphs.at(0).glyph;
}

TEST(GlyphAtlas, SameGlyphTwiceIsRasterisedOnce) {
    TextEngine engine;
    auto& atlas = engine.Atlas();
    const FontId latin = engine.Fonts().FaceFor(FontSlot::Latin);
    const std::uint32_t a = GlyphOf(engine, "A");

    const AtlasGlyph first = atlas.Get(latin, a, 32);
    // Same face, glyph and size as the call before, so this one has to be answered from the cache.
    const AtlasGlyph second = atlas.Get(latin, a, 32);
    ASSERT_FALSE(first.Empty());
    // A count of one also shows that the layout inside GlyphOf rasterised nothing; glyphs enter
    // the atlas when they are asked for.
    EXPECT_EQ(atlas.RasterisedCount(), 1u);
    EXPECT_EQ(atlas.CachedCount(), 1u);
    EXPECT_EQ(std::tie(first.page, first.x, first.y, first.width, first.height, first.left, first.top),
              std::tie(second.page, second.x, second.y, second.width, second.height, second.left, second.top));
    // A capital stands on the baseline and reaches about 0.7 em above it.
    EXPECT_NEAR(first.top, 23, 2);
    // The top is measured upwards from the baseline, so a glyph whose last row rests on the
    // baseline is as high as its top. At size 32 that is about 0.7 * 32 = 22.
    EXPECT_NEAR(first.height, first.top, 1);

    // Another size is another bitmap.
    const AtlasGlyph bigger = atlas.Get(latin, a, 64);
    EXPECT_EQ(atlas.RasterisedCount(), 2u);
    // Doubling the size should about double the height. With a first height of 23 the bound is 23
    // * 3 / 2 = 34 in whole numbers, and the larger A is around 45 high.
    EXPECT_GT(bigger.height, first.height * 3 / 2);
    EXPECT_FALSE(bigger.x == first.x && bigger.y == first.y && bigger.page == first.page);
}

TEST(GlyphAtlas, BlankGlyphsAreRememberedWithoutTakingRoom) {
    TextEngine engine;
    auto& atlas = engine.Atlas();
    const FontId latin = engine.Fonts().FaceFor(FontSlot::Latin);
    const std::uint32_t space = GlyphOf(engine, " ");
    // The two calls are identical on purpose: an empty result must be cached like a bitmap, or the
    // second call would raise the count below to two.
    EXPECT_TRUE(atlas.Get(latin, space, 32).Empty());
    EXPECT_TRUE(atlas.Get(latin, space, 32).Empty());
    EXPECT_EQ(atlas.RasterisedCount(), 1u);
    // A blank has no pixels to store, so it must not cause a page to be opened.
    EXPECT_EQ(atlas.PageCount(), 0u);
}

// Walks through the upload protocol: a newly drawn glyph marks its page dirty, the renderer
// uploads it and calls MarkClean, and the page stays clean until another new glyph lands on it.
TEST(GlyphAtlas, PagesReportChangesUntilMarkedClean) {
    TextEngine engine;
    auto& atlas = engine.Atlas();
    const FontId latin = engine.Fonts().FaceFor(FontSlot::Latin);
    atlas.Get(latin, GlyphOf(engine, "A"), 32);
    ASSERT_EQ(atlas.PageCount(), 1u);
    EXPECT_TRUE(atlas.Page(0).dirty);
    atlas.MarkClean(0);
    EXPECT_FALSE(atlas.Page(0).dirty);
    atlas.Get(latin, GlyphOf(engine, "A"), 32);  // cached: nothing new to upload
    EXPECT_FALSE(atlas.Page(0).dirty);
    // B is new to the cache and has to land on page 0 beside A for the next check to mean
    // anything; a default page has ample room for both.
    atlas.Get(latin, GlyphOf(engine, "B"), 32);
    EXPECT_TRUE(atlas.Page(0).dirty);
    // Indices past the end are harmless.
    atlas.MarkClean(7);
    // An index that matches no page gives a page without pixels, so a caller can test for
    // emptiness before it reads.
    EXPECT_TRUE(atlas.Page(7).pixels.empty());
}

// Pixels are one coverage byte each with no padding between rows, so row y starts at y * width.
// The zero defaults stand for a rendering that failed.
struct Rasterised {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> pixels;
};

// An independent rendering of one glyph, to compare the atlas copy against.
Rasterised RenderAlone(const std::filesystem::path& path, int faceIndex, std::uint32_t glyph, float size) {
    // Each failing FreeType step leaves the sizes at zero. The caller compares them with a glyph
    // that is not empty, so a failure here shows up as a width mismatch.
    Rasterised out;
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return out;
    FT_Face face = nullptr;
    if (FT_New_Face(lib, path.c_str(), faceIndex, &face) == 0) {
        // Sizes are in 1/64 units and 72 dpi makes one point one pixel, so 30 becomes 1920. A
        // width of 0 means the same as the height.
        FT_Set_Char_Size(face, 0, static_cast<FT_F26Dot6>(size * 64), 72, 72);
        // The result is compared byte for byte with the atlas, so the hinting mode and the ban on
        // embedded bitmaps have to agree with how the atlas draws. Changing them on one side
        // breaks the comparison.
        if (FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) == 0 &&
            FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0) {
            const FT_Bitmap& bm = face->glyph->bitmap;
            out.width = static_cast<int>(bm.width);
            out.height = static_cast<int>(bm.rows);
            out.left = face->glyph->bitmap_left;
            out.top = face->glyph->bitmap_top;
            // Rows lie pitch bytes apart, which may be more than the width. Copying width bytes
            // from each one drops the padding.
            for (unsigned r = 0; r < bm.rows; ++r) {
                out.pixels.insert(out.pixels.end(), bm.buffer + r * bm.pitch, bm.buffer + r * bm.pitch + bm.width);
            }
        }
        // The bitmap belongs to the face, so it may be released only now that the pixels have been
        // copied out.
        FT_Done_Face(face);
    }
    FT_Done_FreeType(lib);
    return out;
}

TEST(GlyphAtlas, PacksManyGlyphsOverSeveralPagesWithoutOverlap) {
    TextEngineOptions options;
    // Small pages force the text to spill over several of them, while 64 pages leave enough room
    // that no glyph is refused.
    options.atlasPageSize = 128;
    options.maxAtlasPages = 64;
    TextEngine engine(options);
    const std::string text = "Sphinx of black quartz, judge my vow! 0123456789\nСъешь же ещё\nمرحبا بالعالم\n日本語のテキスト";
    const TextLayout layout = engine.LayoutText(text, Style("Japanski", 30));
    // Keyed by face and glyph together, because the same index means different glyphs in different
    // faces.
    std::set<std::pair<FontId, std::uint32_t>> distinct;
    // The pointers refer into layout.glyphs, which is const and outlives this vector, so they stay
    // valid.
    std::vector<std::pair<const engine::text::PositionedGlyph*, AtlasGlyph>> placed;
    for (const auto& g : layout.glyphs) {
        const AtlasGlyph a = engine.Atlas().Get(g.font, g.glyph, 30);
        // The insert comes before the emptiness test, so a blank counts as distinct, just as the
        // atlas counts it as rasterised, but is not checked for a place on a page.
        if (distinct.insert({g.font, g.glyph}).second && !a.Empty()) placed.push_back({&g, a});
    }
    auto& atlas = engine.Atlas();
    EXPECT_EQ(atlas.RasterisedCount(), distinct.size());
    ASSERT_GT(atlas.PageCount(), 2u);

    // One counter per page pixel. After the loop below, a zero marks a pixel that belongs to no
    // glyph.
    std::vector<std::vector<std::uint8_t>> claimed(atlas.PageCount(), std::vector<std::uint8_t>(128 * 128, 0));
    for (const auto& [g, a] : placed) {
        // These are assertions because the values index into the counters and the page pixels;
        // going on after a failure would read out of bounds.
        ASSERT_LT(a.page, atlas.PageCount());
        ASSERT_GE(a.x, 0);
        ASSERT_GE(a.y, 0);
        ASSERT_LE(a.x + a.width, 128);
        ASSERT_LE(a.y + a.height, 128);
        // A renderer sends only the rows in use; every glyph lies within them.
        ASSERT_LE(a.y + a.height, atlas.UsedHeight(a.page));
        for (int y = a.y; y < a.y + a.height; ++y) {
            for (int x = a.x; x < a.x + a.width; ++x) {
                // The increment returns the old value: the first glyph on a pixel sees 0, a second
                // one would see 1 and fail.
                EXPECT_EQ(claimed[a.page][y * 128 + x]++, 0) << "two glyphs share a pixel";
            }
        }
        // The copy in the page is exactly what FreeType draws for that glyph.
        const auto& info = engine.Fonts().Info(g->font);
        // The face index matters as well as the path, since one collection file can hold several
        // faces. The size has to match the 30 used for the layout and the atlas.
        const Rasterised alone = RenderAlone(info.path, info.faceIndex, g->glyph, 30);
        ASSERT_EQ(alone.width, a.width);
        ASSERT_EQ(alone.height, a.height);
        EXPECT_EQ(alone.left, a.left);
        EXPECT_EQ(alone.top, a.top);
        const auto& page = atlas.Page(a.page);
        bool same = true;
        for (int y = 0; y < a.height; ++y) {
            // Compares one row at a time because the strides differ. For a glyph at x 10, y 20 the
            // first row starts at 20 * 128 + 10 = 2570 in the page and at 0 in the lone rendering.
            same = same && std::memcmp(&page.pixels[(a.y + y) * 128 + a.x], &alone.pixels[y * a.width],
                                       static_cast<std::size_t>(a.width)) == 0;
        }
        EXPECT_TRUE(same) << "glyph " << g->glyph << " of " << info.family;
    }
    // Nothing was drawn outside the glyphs' rects.
    for (std::size_t p = 0; p < atlas.PageCount(); ++p) {
        // Holds only if pages start out zeroed and no copy runs past its rect.
        for (std::size_t i = 0; i < claimed[p].size(); ++i) {
            if (claimed[p][i] == 0) {
                ASSERT_EQ(atlas.Page(p).pixels[i], 0) << "page " << p << " byte " << i;
            }
        }
    }
}

TEST(GlyphAtlas, FullAtlasAndOversizedGlyphsAreRefusedWithAWarning) {
    TextEngineOptions options;
    // A single page of 64 by 64 pixels can be filled with a few letters.
    options.atlasPageSize = 64;
    options.maxAtlasPages = 1;
    TextEngine engine(options);
    LogCapture log;
    const FontId latin = engine.Fonts().FaceFor(FontSlot::Latin);

    // GlyphOf supplies just the index; the bitmap is asked for at 200 pixels, where a W is larger
    // than the whole page and could not fit even while it is empty.
    EXPECT_TRUE(engine.Atlas().Get(latin, GlyphOf(engine, "W"), 200).Empty());
    EXPECT_TRUE(log.Contains("no room in the glyph atlas"));

    // Capitals of size 40 are about 28 pixels high, so a page holds two rows of them. Fitting 26
    // would take 13 in a row at under 5 pixels each, so some must be refused.
    const TextLayout layout = engine.LayoutText("ABCDEFGHIJKLMNOPQRSTUVWXYZ", Style("Engleski", 40));
    std::size_t drawn = 0, refused = 0;
    for (const auto& g : layout.glyphs) {
        (engine.Atlas().Get(g.font, g.glyph, 40).Empty() ? refused : drawn)++;
    }
    EXPECT_GT(drawn, 0u);
    EXPECT_GT(refused, 0u);
    // Refusals must not push the atlas past its page limit.
    EXPECT_EQ(engine.Atlas().PageCount(), 1u);

    // Starting over frees the room and tells renderers their textures are stale.
    const auto generation = engine.Atlas().Generation();
    engine.Atlas().Clear();
    // A renderer can compare this number with the one it saw last to learn that its textures are
    // out of date.
    EXPECT_EQ(engine.Atlas().Generation(), generation + 1);
    EXPECT_EQ(engine.Atlas().PageCount(), 0u);
    // Z was the last letter asked for. Whether or not it was refused above, it has to fit now, so
    // a refusal must not outlive Clear.
    EXPECT_FALSE(engine.Atlas().Get(latin, layout.glyphs.back().glyph, 40).Empty());
}

TEST(GlyphAtlas, UnknownFacesAndGlyphsGiveEmptyEntries) {
    TextEngine engine;
    LogCapture log;
    EXPECT_TRUE(engine.Atlas().Get(99, 5, 32).Empty());
    EXPECT_TRUE(engine.Atlas().Get(engine.Fonts().FaceFor(FontSlot::Latin), 0xFFFFFF, 32).Empty());
    EXPECT_TRUE(log.Contains("is not in"));
    // Here the size is the bad argument; the face is a real one.
    EXPECT_TRUE(engine.Atlas().Get(engine.Fonts().FaceFor(FontSlot::Latin), 40, -3).Empty());
}

// A 4-byte-per-pixel canvas with guard bytes around the part handed out.
struct Canvas {
    // Counted in pixels on each side, so 32 bytes to the left and right of a row and 8 whole rows
    // above and below.
    static constexpr int kGuard = 8;
    int width, height;
    // Bytes from one row to the next, guards included: a canvas 80 wide has (80 + 16) * 4 = 384,
    // not 320. A blit that assumed tightly packed rows would therefore hit the wrong pixels.
    std::size_t stride;
    std::vector<std::uint8_t> bytes;
    Canvas(int w, int h, Rgba fill) : width(w), height(h), stride(static_cast<std::size_t>(w + 2 * kGuard) * 4) {
        bytes.assign(stride * static_cast<std::size_t>(h + 2 * kGuard), 0xAB);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = At(x, y);
                p[0] = fill.r, p[1] = fill.g, p[2] = fill.b, p[3] = fill.a;
            }
    }
    // Accepts coordinates from -kGuard up to the size plus kGuard - 1 and checks nothing. The
    // guard is added before the cast, so negative coordinates do not wrap. In a canvas 80 wide,
    // (0, 0) is at byte 8 * 384 + 32 = 3104.
    std::uint8_t* At(int x, int y) {
        return bytes.data() + static_cast<std::size_t>(y + kGuard) * stride + static_cast<std::size_t>(x + kGuard) * 4;
    }
    // The target borrows the canvas memory, so the canvas has to outlive it.
    RgbaTarget Target() { return {At(0, 0), width, height, stride}; }
    bool GuardsIntact() {
        for (int y = -kGuard; y < height + kGuard; ++y)
            for (int x = -kGuard; x < width + kGuard; ++x) {
                if (x >= 0 && x < width && y >= 0 && y < height) continue;
                const std::uint8_t* p = At(x, y);
                if (p[0] != 0xAB || p[1] != 0xAB || p[2] != 0xAB || p[3] != 0xAB) return false;
            }
        return true;
    }
};

TEST(TextBlit, OpaqueTextBlendsByCoverageInsideItsGlyphsOnly) {
    TextEngine engine;
    const TextLayout layout = engine.LayoutText("Hi", Style("Engleski", 32));
    Canvas canvas(80, 60, {0, 0, 255, 255});
    engine.Blit(layout, canvas.Target(), 10, 5, {255, 0, 0, 255});
    // Quads is given the same origin as Blit, so its rects tell where the blit should have drawn.
    const auto quads = engine.Quads(layout, 10, 5);
    ASSERT_EQ(quads.size(), 2u);

    // -1 means no quad covers the pixel and 0 means a quad does but without ink. Both must leave
    // the background untouched.
    std::vector<int> coverage(80 * 60, -1);
    for (const GlyphQuad& q : quads) {
        const auto& page = engine.Atlas().Page(q.page);
        for (int y = 0; y < q.height; ++y)
            for (int x = 0; x < q.width; ++x) {
                const int tx = q.dstX + x, ty = q.dstY + y;
                if (tx < 0 || ty < 0 || tx >= 80 || ty >= 60) continue;
                // Where two quads overlap, the stronger coverage is kept.
                coverage[ty * 80 + tx] = std::max(coverage[ty * 80 + tx],
                                                  int(page.pixels[(q.srcY + y) * page.width + q.srcX + x]));
            }
    }
    int full = 0, partial = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 80; ++x) {
            const std::uint8_t* p = canvas.At(x, y);
            const int c = coverage[y * 80 + x];
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            // The canvas is opaque and neither colour has any green, so alpha stays 255 and green
            // stays 0 at whatever coverage.
            EXPECT_EQ(p[3], 255);
            EXPECT_EQ(p[1], 0);
            if (c <= 0) {
                ASSERT_EQ(p[0], 0);
                ASSERT_EQ(p[2], 255);
            } else {
                // Red over blue: the red share follows the coverage.
                EXPECT_NEAR(p[0], c, 1);
                EXPECT_NEAR(p[0] + p[2], 255, 1);
                (c == 255 ? full : partial)++;
            }
        }
    // Without these counts the loop would also pass if nothing had been drawn.
    EXPECT_GT(full, 50);  // the H's stems
    EXPECT_GT(partial, 0);  // antialiased edges
    EXPECT_TRUE(canvas.GuardsIntact());
}

TEST(TextBlit, TranslucentTextOverTransparentKeepsItsColour) {
    TextEngine engine;
    const TextLayout layout = engine.LayoutText("I", Style("Engleski", 40));
    Canvas canvas(40, 50, {0, 0, 0, 0});
    // The target holds straight, not premultiplied, colour: over a transparent canvas the text
    // keeps 200, 100, 50 and takes alpha 128. Premultiplied output would store about 100 for red.
    engine.Blit(layout, canvas.Target(), 4, 2, {200, 100, 50, 128});
    const auto quads = engine.Quads(layout, 4, 2);
    ASSERT_EQ(quads.size(), 1u);
    const GlyphQuad& q = quads[0];
    const auto& page = engine.Atlas().Page(q.page);
    int checked = 0;
    for (int y = 0; y < q.height; ++y)
        for (int x = 0; x < q.width; ++x) {
            // Edge pixels have a lower alpha, so exact values are expected only at full coverage.
            if (page.pixels[(q.srcY + y) * page.width + q.srcX + x] != 255) continue;
            // At does no bounds check, so the letter has to lie wholly inside the 40 by 50 canvas.
            const std::uint8_t* p = canvas.At(q.dstX + x, q.dstY + y);
            EXPECT_EQ(p[0], 200);
            EXPECT_EQ(p[1], 100);
            EXPECT_EQ(p[2], 50);
            EXPECT_EQ(p[3], 128);
            ++checked;
        }
    EXPECT_GT(checked, 20);
}

TEST(TextBlit, TextHangingOverEveryEdgeIsClipped) {
    TextEngine engine;
    const TextLayout layout = engine.LayoutText("WWW\nWWW\nWWW", Style("Engleski", 48));
    for (auto [x, y] : {std::pair{-30.0f, -30.0f}, std::pair{20.0f, 20.0f}, std::pair{-100.0f, 10.0f},
                        std::pair{1e9f, -1e9f}}) {
        // A fresh canvas per position, so damage from one origin is not blamed on the next.
        Canvas canvas(40, 40, {0, 0, 0, 255});
        engine.Blit(layout, canvas.Target(), x, y, {255, 255, 255, 255});
        EXPECT_TRUE(canvas.GuardsIntact()) << x << "," << y;
    }
    // Intact guards alone would also be seen if the blit drew nothing, so this part checks that
    // the visible share of the text does arrive.
    Canvas canvas(40, 40, {0, 0, 0, 255});
    engine.Blit(layout, canvas.Target(), -20, -20, {255, 255, 255, 255});
    int lit = 0;
    for (int yy = 0; yy < 40; ++yy)
        for (int xx = 0; xx < 40; ++xx) lit += canvas.At(xx, yy)[0] > 0 ? 1 : 0;
    EXPECT_GT(lit, 100);
}

TEST(TextBlit, BadTargetsAreRefused) {
    TextEngine engine;
    const TextLayout layout = engine.LayoutText("Vellop", Style("Engleski", 20));
    LogCapture log;
    // Size and stride agree here, 10 pixels * 4 bytes = 40, which leaves the null pointer as the
    // sole reason to refuse.
    engine.Blit(layout, RgbaTarget{nullptr, 10, 10, 40}, 0, 0, {});
    EXPECT_TRUE(log.Contains("refusing"));
    Canvas canvas(20, 20, {0, 0, 0, 255});
    RgbaTarget narrow = canvas.Target();
    // A row of 20 pixels needs 80 bytes; 20 is what a caller gets by passing pixels where bytes
    // are meant.
    narrow.stride = 20;  // shorter than a row
    engine.Blit(layout, narrow, 0, 0, {});
    // The capture still holds the line from the null target, so two means one line for each
    // refused blit.
    EXPECT_EQ(log.Count("refusing"), 2u);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) ASSERT_EQ(canvas.At(x, y)[0], 0);
}

}  // namespace
