#pragma once
// Turning a layout into rectangles of atlas pixels, and a software path that
// blends them into an RGBA buffer.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/text/GlyphAtlas.hpp"
#include "engine/text/TextLayout.hpp"

namespace engine::text {

// One glyph's bitmap: the rect in its atlas page and where its top-left pixel
// lands on the target.
struct GlyphQuad {
    std::uint32_t page = 0;
    int srcX = 0;
    int srcY = 0;
    int width = 0;
    int height = 0;
    int dstX = 0;
    int dstY = 0;
};

// Quads of every visible glyph with the text block's top-left corner at
// (originX, originY); pen positions snap to whole pixels. Blank glyphs are left out.
std::vector<GlyphQuad> BuildQuads(const TextLayout& layout, GlyphAtlas& atlas, float originX, float originY);

struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;
};

// 4 bytes a pixel in R, G, B, A order, straight (not premultiplied) alpha.
struct RgbaTarget {
    std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::size_t stride = 0;  // bytes from one row to the next, at least width * 4
};

// Blends the text over the target ("source over"), clipped to the target.
// A target with a null buffer or a stride shorter than its row is refused
// with a warning.
void BlitText(const TextLayout& layout, GlyphAtlas& atlas, const RgbaTarget& target, float originX, float originY,
              Rgba colour);

}  // namespace engine::text
