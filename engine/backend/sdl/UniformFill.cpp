/*
 * Fills a box of a 32-bit SDL surface with one tinted colour by table lookup. Blend clips the box,
 * gets the tables for this format, colour, tint and mode from Measure, and writes the rows through
 * them. Measure has SDL draw the colour over a 256-pixel strip and caches the outcome; Fit then
 * seeks a plain formula behind the tables, which lets the SSE2 loop take four pixels at a time.
 * The strip is shared by all measurements and rebuilt when the format changes.
 */
#include "engine/backend/sdl/UniformFill.hpp"

#include <algorithm>
#include <vector>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {
// Colours and tints seen are few (the dimming layers); the bound keeps a fade of
// ever-new tints from growing the tables without end.
constexpr std::size_t kMaxMeasured = 64;
}  // namespace

UniformFill::~UniformFill() {
    // The renderer draws into strip_, so it goes before the surface.
    if (stripRenderer_) SDL_DestroyRenderer(stripRenderer_);
    if (strip_) SDL_FreeSurface(strip_);
}

// The result points into measured_ and holds until a later call clears the map. Null means the
// strip could not be made or drawn, or a pixel is not four bytes; a failed draw is not cached, so
// the next call tries again.
const UniformFill::Measured* UniformFill::Measure(std::uint32_t format, std::uint32_t argb, SDL_Color tint,
                                                SDL_BlendMode mode) {
    const std::uint32_t tintKey = std::uint32_t(tint.r) << 24 | std::uint32_t(tint.g) << 16 | std::uint32_t(tint.b) << 8 | tint.a;
    const auto key = std::make_tuple(format, argb, tintKey, int(mode));
    if (auto it = measured_.find(key); it != measured_.end()) return &it->second;
    if (stripFormat_ != format) {
        if (stripRenderer_) SDL_DestroyRenderer(stripRenderer_);
        if (strip_) SDL_FreeSurface(strip_);
        stripRenderer_ = nullptr;
        strip_ = SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, format);
        if (strip_) stripRenderer_ = SDL_CreateSoftwareRenderer(strip_);
        // Recorded even on failure, so a format SDL refuses is not retried until another one has
        // been asked for.
        stripFormat_ = format;
    }
    if (!strip_ || !stripRenderer_ || strip_->format->BytesPerPixel != 4) return nullptr;
    // Every byte of the strip's pixel x holds x: one copy shows each value's outcome.
    auto* row = static_cast<std::uint32_t*>(strip_->pixels);
    // Rewritten each time, since the last measurement left its results here; x = 0x80 becomes
    // 0x80808080.
    for (std::uint32_t x = 0; x < 256; ++x) row[x] = x * 0x01010101u;
    SDL_Texture* t = SDL_CreateTexture(stripRenderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 256, 1);
    if (!t) return nullptr;
    std::vector<std::uint32_t> px(256, argb);
    SDL_UpdateTexture(t, nullptr, px.data(), 256 * 4);
    SDL_SetTextureBlendMode(t, mode);
    SDL_SetTextureColorMod(t, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(t, tint.a);
    const SDL_FRect all{0, 0, 256, 1};
    // SDL queues render commands: without the flush, row could still hold the input values when it
    // is read.
    const bool drawn = SDL_RenderCopyF(stripRenderer_, t, nullptr, &all) == 0 && SDL_RenderFlush(stripRenderer_) == 0;
    SDL_DestroyTexture(t);
    if (!drawn) return nullptr;
    if (measured_.size() >= kMaxMeasured) measured_.clear();
    Measured& m = measured_[key];
    for (std::uint32_t x = 0; x < 256; ++x)
        for (int b = 0; b < 4; ++b) m.tables[std::size_t(b)][x] = std::uint8_t(row[x] >> (8 * b));
    m.line = Fit(m.tables);
    return &m;
}

// Tries each weight with both roundings until one reproduces all 256 entries. Both are needed:
// with base 0, weight 127 takes v = 255 to 127 by division but to 126 by shift. A constant table
// matches at weight 0. The sum is compared unwrapped, so a match also means no result exceeds 255.
UniformFill::Line UniformFill::Fit(const Tables& tables) {
    Line line;
    for (std::size_t b = 0; b < 4; ++b) {
        const auto& t = tables[b];
        bool found = false;
        for (std::uint32_t w = 0; w < 256 && !found; ++w)
            for (bool byDiv : {true, false}) {
                bool all = true;
                for (std::uint32_t v = 0; v < 256 && all; ++v)
                    all = t[v] == t[0] + (byDiv ? w * v / 255 : (w * v) >> 8);
                if (all) {
                    line.base[b] = t[0];
                    line.weight[b] = std::uint16_t(w);
                    line.byDiv[b] = byDiv;
                    found = true;
                    break;
                }
            }
        // One byte without a formula rules out the vector loop for the whole pixel; Blend then
        // uses the tables alone.
        if (!found) return {};
    }
    line.exact = true;
    return line;
}

bool UniformFill::Blend(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& box, std::uint32_t argb,
                        SDL_Color tint, SDL_BlendMode mode) {
    if (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE) return false;
    if (!target || target->format->BytesPerPixel != 4) return false;
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_Rect area, inClip;
    // Nothing visible to draw counts as done, which spares the caller a copy.
    if (!SDL_IntersectRect(&box, &clip, &inClip) || !SDL_IntersectRect(&inClip, &whole, &area)) return true;
    const Measured* measured = Measure(target->format->format, argb, tint, mode);
    if (!measured) return false;
    const Tables* tables = &measured->tables;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    const auto& t0 = (*tables)[0];
    const auto& t1 = (*tables)[1];
    const auto& t2 = (*tables)[2];
    const auto& t3 = (*tables)[3];
    // Flat fills under the layer make long runs of one colour: a run is looked up once.
    std::uint32_t lastIn = 0;
    // The outcome for a pixel of 0, so lastIn and lastOut agree before the first pixel is read.
    std::uint32_t lastOut = std::uint32_t(t0[0]) | std::uint32_t(t1[0]) << 8 | std::uint32_t(t2[0]) << 16 |
                            std::uint32_t(t3[0]) << 24;
    // Written over, the box is one colour whatever was under it.
    if (mode == SDL_BLENDMODE_NONE) {
        // If a byte's result still varies with the destination, no flat fill is right, and the
        // caller copies.
        for (const auto& t : *tables)
            if (std::any_of(t.begin(), t.end(), [&](std::uint8_t v) { return v != t[0]; })) {
                if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
                return false;
            }
        for (int y = area.y; y < area.y + area.h; ++y) {
            auto* p = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(target->pixels) +
                                                       std::size_t(y) * std::size_t(target->pitch)) + area.x;
            std::fill(p, p + area.w, lastOut);
        }
        if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
        return true;
    }
#if defined(__SSE2__)
    const Line& line = measured->line;
    // The highest lane comes first, and the four values appear twice because a register holds two
    // pixels widened to 16 bits.
    const __m128i base = _mm_set_epi16(short(line.base[3]), short(line.base[2]), short(line.base[1]),
                                       short(line.base[0]), short(line.base[3]), short(line.base[2]),
                                       short(line.base[1]), short(line.base[0]));
    const __m128i weight = _mm_set_epi16(short(line.weight[3]), short(line.weight[2]), short(line.weight[1]),
                                         short(line.weight[0]), short(line.weight[3]), short(line.weight[2]),
                                         short(line.weight[1]), short(line.weight[0]));
    auto lane = [&](int b) { return line.byDiv[std::size_t(b)] ? short(-1) : short(0); };
    const __m128i byDiv = _mm_set_epi16(lane(3), lane(2), lane(1), lane(0), lane(3), lane(2), lane(1), lane(0));
    // Computes both roundings and picks one per lane by mask. The div form equals x / 255 here: x
    // = 254 gives 255 >> 8 = 0, x = 255 gives 257 >> 8 = 1. The largest product, 65025, and the
    // sums made from it fit 16 unsigned bits.
    auto blend8 = [&](__m128i d16) {
        const __m128i x = _mm_mullo_epi16(d16, weight);
        const __m128i x1 = _mm_add_epi16(x, _mm_set1_epi16(1));
        const __m128i div = _mm_srli_epi16(_mm_add_epi16(x1, _mm_srli_epi16(x1, 8)), 8);
        const __m128i shr = _mm_srli_epi16(x, 8);
        return _mm_add_epi16(base, _mm_or_si128(_mm_and_si128(byDiv, div), _mm_andnot_si128(byDiv, shr)));
    };
#endif
    for (int y = area.y; y < area.y + area.h; ++y) {
        auto* p = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(target->pixels) +
                                                   std::size_t(y) * std::size_t(target->pitch)) + area.x;
        int x = 0;
#if defined(__SSE2__)
        if (line.exact)
            for (; x + 4 <= area.w; x += 4) {
                auto* at = reinterpret_cast<__m128i*>(p + x);
                const __m128i d = _mm_loadu_si128(at);
                const __m128i zero = _mm_setzero_si128();
                _mm_storeu_si128(at, _mm_packus_epi16(blend8(_mm_unpacklo_epi8(d, zero)),
                                                      blend8(_mm_unpackhi_epi8(d, zero))));
            }
#endif
        // Takes the last zero to three pixels, or the whole row when there is no exact formula or
        // no SSE2.
        for (; x < area.w; ++x) {
            const std::uint32_t d = p[x];
            if (d != lastIn) {
                lastIn = d;
                lastOut = std::uint32_t(t0[d & 255]) | std::uint32_t(t1[(d >> 8) & 255]) << 8 |
                          std::uint32_t(t2[(d >> 16) & 255]) << 16 | std::uint32_t(t3[d >> 24]) << 24;
            }
            p[x] = lastOut;
        }
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

}  // namespace engine::sdl
