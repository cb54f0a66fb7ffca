#pragma once
// Glyph bitmaps (8-bit coverage) packed into square pages, rasterised once per
// face, glyph and size. Pure CPU: a renderer uploads the pages it finds dirty.
// Main thread only.
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/text/FontLibrary.hpp"

namespace engine::text {

struct AtlasPage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height coverage bytes, rows top-down
    bool dirty = false;                // pixels changed since the last MarkClean
};

struct AtlasGlyph {
    std::uint32_t page = 0;
    int x = 0;  // rect within the page
    int y = 0;
    int width = 0;
    int height = 0;
    int left = 0;  // from the pen position to the bitmap's left column
    int top = 0;   // from the baseline up to the bitmap's top row
    bool Empty() const { return width <= 0 || height <= 0; }
};

class GlyphAtlas {
public:
    static constexpr int kDefaultPageSize = 1024;
    static constexpr std::size_t kDefaultMaxPages = 8;
    // Blank space around each bitmap so filtered sampling never bleeds into a neighbour.
    static constexpr int kPadding = 1;

    // `fonts` must outlive the atlas. Page size is clamped to 64..4096 and the
    // page count to 1..64.
    explicit GlyphAtlas(FontLibrary& fonts, int pageSize = kDefaultPageSize,
                        std::size_t maxPages = kDefaultMaxPages);
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // The glyph's place in the atlas, rasterising it on first use. Blank glyphs
    // (spaces), glyphs that fail to rasterise and glyphs that find no room come
    // back Empty() and are remembered as such.
    AtlasGlyph Get(FontId font, std::uint32_t glyph, float pixelSize);

    std::size_t PageCount() const { return pages_.size(); }
    // Out-of-range indices give an empty page.
    const AtlasPage& Page(std::size_t index) const;
    void MarkClean(std::size_t index);

    // Drops every page and cached glyph (say, when the pages are full and a new
    // screen starts); bumps Generation() so a renderer knows its textures are stale.
    void Clear();
    std::uint64_t Generation() const { return generation_; }

    std::size_t RasterisedCount() const { return rasterised_; }
    std::size_t CachedCount() const { return cache_.size(); }
    int PageSize() const { return pageSize_; }
    // Rows from the top of a page that hold glyphs; everything below is still blank.
    int UsedHeight(std::size_t index) const;

private:
    struct Key {
        FontId font;
        std::uint32_t glyph;
        std::int32_t size;  // 26.6 pixels
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int x = 0;  // next free column
    };
    struct PageSpace {
        std::vector<Shelf> shelves;
        int nextY = 0;
    };

    AtlasGlyph Rasterise(FontId font, std::uint32_t glyph, float pixelSize);
    bool Place(int width, int height, std::uint32_t& page, int& x, int& y);
    bool PlaceOn(std::size_t page, int width, int height, int& x, int& y);

    FontLibrary& fonts_;
    int pageSize_;
    std::size_t maxPages_;
    std::vector<AtlasPage> pages_;
    std::vector<PageSpace> space_;
    std::unordered_map<Key, AtlasGlyph, KeyHash> cache_;
    std::size_t rasterised_ = 0;
    std::uint64_t generation_ = 0;
    bool warnedFull_ = false;
};

}  // namespace engine::text
