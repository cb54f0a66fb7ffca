/*
 * Places a layout's glyphs on whole pixels and blends their coverage into an RGBA buffer in
 * software. BuildQuads asks the atlas for each glyph, which may rasterise it there and then, and
 * BlitText has the full quad list before it reads a page. Coverage is scaled by the text colour's
 * alpha and then composited over the target.
 */
#include "engine/text/TextBlit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Log.hpp"

namespace engine::text {
namespace {

// Rounds to the nearest integer, halves upwards below zero too: 2.5 gives 3 and -1.5 gives -1.
int Snap(float v) {
    // Far-off positions cannot be drawn anyway; clamping keeps the int math safe.
    return static_cast<int>(std::clamp(std::floor(v + 0.5f), -1.0e8f, 1.0e8f));
}

// Adding 127 rounds to nearest: 127 gives 0 and 128 gives 1.
std::uint8_t Div255(unsigned v) { return static_cast<std::uint8_t>((v + 127u) / 255u); }

}  // namespace

std::vector<GlyphQuad> BuildQuads(const TextLayout& layout, GlyphAtlas& atlas, float originX, float originY) {
    std::vector<GlyphQuad> quads;
    quads.reserve(layout.glyphs.size());
    for (const PositionedGlyph& g : layout.glyphs) {
        const AtlasGlyph a = atlas.Get(g.font, g.glyph, layout.pixelSize);
        if (a.Empty()) continue;
        // y grows downwards, so top is subtracted: a baseline at 30 with top 12 puts the first row
        // at 18.
        quads.push_back({a.page, a.x, a.y, a.width, a.height, Snap(originX + g.x) + a.left,
                         Snap(originY + g.y) - a.top});
    }
    return quads;
}

void BlitText(const TextLayout& layout, GlyphAtlas& atlas, const RgbaTarget& target, float originX, float originY,
              Rgba colour) {
    if (target.width <= 0 || target.height <= 0) return;
    if (target.pixels == nullptr || target.stride < static_cast<std::size_t>(target.width) * 4) {
        Log::Warning("text: refusing to draw into a ", target.width, "x", target.height, " buffer with stride ",
                     target.stride);
        return;
    }
    if (colour.a == 0) return;
    for (const GlyphQuad& q : BuildQuads(layout, atlas, originX, originY)) {
        const AtlasPage& page = atlas.Page(q.page);
        if (page.pixels.empty()) continue;
        // Clip the quad against the target in long arithmetic, then walk only
        // the visible part.
        const long x0 = std::max<long>(0, q.dstX);
        const long y0 = std::max<long>(0, q.dstY);
        // A quad 8 wide at dstX -3 gives x0 = 0 and x1 = 5, and reading starts at its fourth
        // column.
        const long x1 = std::min<long>(target.width, static_cast<long>(q.dstX) + q.width);
        const long y1 = std::min<long>(target.height, static_cast<long>(q.dstY) + q.height);
        for (long ty = y0; ty < y1; ++ty) {
            const long sy = q.srcY + (ty - q.dstY);
            const std::uint8_t* src = page.pixels.data() + sy * page.width + q.srcX;
            std::uint8_t* row = target.pixels + static_cast<std::size_t>(ty) * target.stride;
            for (long tx = x0; tx < x1; ++tx) {
                const unsigned coverage = src[tx - q.dstX];
                if (coverage == 0) continue;
                const unsigned sa = Div255(coverage * colour.a);
                std::uint8_t* px = row + tx * 4;
                const unsigned da = px[3];
                // Straight alpha "over": out = src*sa + dst*da*(1-sa), normalised by out alpha.
                const unsigned dw = Div255(da * (255u - sa));
                const unsigned oa = sa + dw;
                // Faint coverage can round sa to 0; over a fully transparent pixel oa is then 0
                // too and would be the divisor below.
                if (oa == 0) continue;
                // White at coverage 128 over opaque black: sa = 128, dw = 127, oa = 255, and each
                // colour channel becomes 128.
                px[0] = static_cast<std::uint8_t>((colour.r * sa + px[0] * dw + oa / 2) / oa);
                px[1] = static_cast<std::uint8_t>((colour.g * sa + px[1] * dw + oa / 2) / oa);
                px[2] = static_cast<std::uint8_t>((colour.b * sa + px[2] * dw + oa / 2) / oa);
                px[3] = static_cast<std::uint8_t>(oa);
            }
        }
    }
}

}  // namespace engine::text
