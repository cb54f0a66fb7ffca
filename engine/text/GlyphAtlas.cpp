/*
 * Draws glyphs with FreeType into square 8-bit coverage pages and remembers where each one went.
 * Get looks in the cache and on a miss calls Rasterise, which renders the glyph, has Place find
 * room and copies the pixels. Place tries the pages in order through PlaceOn, which packs glyphs
 * in shelves, and adds a page while the limit allows. pages_ and space_ run in parallel, one entry
 * each per page, and must grow and be cleared together.
 */
#include "engine/text/GlyphAtlas.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/Log.hpp"

namespace engine::text {

std::size_t GlyphAtlas::KeyHash::operator()(const Key& k) const noexcept {
    std::uint64_t h = static_cast<std::uint32_t>(k.font);
    h = h * 0x9E3779B97F4A7C15ull ^ k.glyph;
    h = h * 0x9E3779B97F4A7C15ull ^ static_cast<std::uint32_t>(k.size);
    // Folds the high bits into the low ones, which pick the bucket in many hash tables.
    return static_cast<std::size_t>(h ^ (h >> 29));
}

GlyphAtlas::GlyphAtlas(FontLibrary& fonts, int pageSize, std::size_t maxPages)
    : fonts_(fonts), pageSize_(std::clamp(pageSize, 64, 4096)), maxPages_(std::clamp<std::size_t>(maxPages, 1, 64)) {
    if (pageSize_ != pageSize) Log::Warning("text: atlas page size ", pageSize, " clamped to ", pageSize_);
}

const AtlasPage& GlyphAtlas::Page(std::size_t index) const {
    static const AtlasPage kNone{};
    return index < pages_.size() ? pages_[index] : kNone;
}

int GlyphAtlas::UsedHeight(std::size_t index) const {
    if (index >= space_.size()) return 0;
    int used = space_[index].nextY;
    for (const Shelf& shelf : space_[index].shelves) used = std::max(used, shelf.y + shelf.height);
    return std::min(used, pageSize_);
}

// Rasterise sets the mark on each page it writes to; the user of the page clears it here once the
// pixels are taken over.
void GlyphAtlas::MarkClean(std::size_t index) {
    if (index < pages_.size()) pages_[index].dirty = false;
}

void GlyphAtlas::Clear() {
    pages_.clear();
    space_.clear();
    cache_.clear();
    warnedFull_ = false;
    // Glyph positions handed out earlier no longer hold; the changed number is how a holder can
    // tell.
    ++generation_;
}

AtlasGlyph GlyphAtlas::Get(FontId font, std::uint32_t glyph, float pixelSize) {
    if (!std::isfinite(pixelSize) || pixelSize <= 0) return {};
    // Sizes are keyed in 1/64 pixel, so 12.0 and 12.004 both become 768 and share a bitmap. The
    // glyph is drawn at the rounded size, so the result does not depend on which was asked for
    // first.
    const Key key{font, glyph, static_cast<std::int32_t>(std::lround(std::min(pixelSize, 4096.0f) * 64.0f))};
    if (const auto hit = cache_.find(key); hit != cache_.end()) return hit->second;
    const AtlasGlyph placed = Rasterise(font, glyph, static_cast<float>(key.size) / 64.0f);
    // Failures are cached too: a glyph that could not be drawn or placed is neither retried nor
    // logged again until Clear.
    cache_.emplace(key, placed);
    return placed;
}

bool GlyphAtlas::PlaceOn(std::size_t page, int width, int height, int& x, int& y) {
    PageSpace& space = space_[page];
    // Shelves much taller than the glyph would waste their height on it.
    for (Shelf& shelf : space.shelves) {
        // A glyph 20 high accepts shelves from 20 to 20 + 10 + 2 = 32 high.
        if (height <= shelf.height && shelf.height <= height + height / 2 + 2 && shelf.x + width <= pageSize_) {
            x = shelf.x;
            y = shelf.y;
            shelf.x += width;
            return true;
        }
    }
    // Shelves are stacked downwards and keep their height, so a new one needs its full height free
    // below the last. On failure x and y are left alone.
    if (space.nextY + height > pageSize_ || width > pageSize_) return false;
    space.shelves.push_back({space.nextY, height, width});
    x = 0;
    y = space.nextY;
    space.nextY += height;
    return true;
}

bool GlyphAtlas::Place(int width, int height, std::uint32_t& page, int& x, int& y) {
    for (std::size_t p = 0; p < pages_.size(); ++p) {
        if (PlaceOn(p, width, height, x, y)) {
            page = static_cast<std::uint32_t>(p);
            return true;
        }
    }
    if (pages_.size() >= maxPages_) return false;
    AtlasPage fresh;
    fresh.width = pageSize_;
    fresh.height = pageSize_;
    // Zero filled, so the padding between glyphs stays blank without being written.
    fresh.pixels.assign(static_cast<std::size_t>(pageSize_) * static_cast<std::size_t>(pageSize_), 0);
    pages_.push_back(std::move(fresh));
    space_.emplace_back();
    page = static_cast<std::uint32_t>(pages_.size() - 1);
    return PlaceOn(page, width, height, x, y);
}

AtlasGlyph GlyphAtlas::Rasterise(FontId font, std::uint32_t glyph, float pixelSize) {
    FT_Face face = fonts_.Rasteriser(font, pixelSize);
    if (face == nullptr) return {};
    if (glyph >= static_cast<std::uint32_t>(face->num_glyphs)) {
        Log::Warning("text: glyph ", glyph, " is not in ", fonts_.Info(font).family);
        return {};
    }
    // Light hinting only snaps vertically, which keeps HarfBuzz's unhinted
    // advances valid for the bitmaps.
    if (const FT_Error err = FT_Load_Glyph(face, glyph, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP); err != 0) {
        Log::Warning("text: FreeType cannot load glyph ", glyph, " of ", fonts_.Info(font).family, " (error ", err,
                     ")");
        return {};
    }
    if (const FT_Error err = FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL); err != 0) {
        Log::Warning("text: FreeType cannot render glyph ", glyph, " of ", fonts_.Info(font).family, " (error ",
                     err, ")");
        return {};
    }
    ++rasterised_;
    // Refers to the face's single glyph slot, so no other glyph of this face may be loaded before
    // the copy below is done.
    const FT_Bitmap& bm = face->glyph->bitmap;
    AtlasGlyph out;
    out.left = face->glyph->bitmap_left;
    out.top = face->glyph->bitmap_top;
    const int w = static_cast<int>(bm.width);
    const int h = static_cast<int>(bm.rows);
    if (w == 0 || h == 0) return out;  // blank glyph: metrics only
    if (bm.pixel_mode != FT_PIXEL_MODE_GRAY && bm.pixel_mode != FT_PIXEL_MODE_MONO) {
        Log::Warning("text: glyph ", glyph, " of ", fonts_.Info(font).family, " has an unsupported pixel mode");
        return out;
    }
    std::uint32_t page = 0;
    int x = 0;
    int y = 0;
    // The padding lies to the right and below, and is left out of the size reported. The size test
    // comes first because Place would otherwise add a page that cannot hold the glyph either.
    if (w + kPadding > pageSize_ || h + kPadding > pageSize_ || !Place(w + kPadding, h + kPadding, page, x, y)) {
        // A full atlas is logged once until Clear; a glyph too large for a page is logged each
        // time.
        if (!warnedFull_ || w + kPadding > pageSize_ || h + kPadding > pageSize_) {
            Log::Warning("text: no room in the glyph atlas for a ", w, "x", h, " glyph; it is not drawn");
            warnedFull_ = true;
        }
        return out;
    }
    // Taken after Place, which may have added a page and moved the others.
    AtlasPage& target = pages_[page];
    const int pitch = bm.pitch;
    for (int row = 0; row < h; ++row) {
        // A negative pitch means the rows are stored bottom-up.
        const unsigned char* src = pitch >= 0 ? bm.buffer + static_cast<std::ptrdiff_t>(row) * pitch
                                              : bm.buffer + static_cast<std::ptrdiff_t>(h - 1 - row) * -pitch;
        std::uint8_t* dst = target.pixels.data() + static_cast<std::size_t>(y + row) * static_cast<std::size_t>(pageSize_) +
                            static_cast<std::size_t>(x);
        if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) {
            // Stretches other grey depths to 0..255: with 17 levels, 8 becomes 8 * 255 / 16 = 127.
            const unsigned grays = bm.num_grays > 1 ? bm.num_grays - 1 : 255;
            for (int col = 0; col < w; ++col) {
                dst[col] = grays == 255 ? src[col] : static_cast<std::uint8_t>(src[col] * 255u / grays);
            }
        } else {
            // One bit per pixel, leftmost in the high bit: column 10 is byte 1, mask 0x20.
            for (int col = 0; col < w; ++col) dst[col] = (src[col >> 3] & (0x80 >> (col & 7))) ? 255 : 0;
        }
    }
    target.dirty = true;
    out.page = page;
    out.x = x;
    out.y = y;
    out.width = w;
    out.height = h;
    return out;
}

}  // namespace engine::text
