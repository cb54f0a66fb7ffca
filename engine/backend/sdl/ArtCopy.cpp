/*
 * Draws a rectangle of 32-bit ARGB pixels into an SDL surface on the CPU, blended or written over,
 * with or without a tint. Copy checks the request, picks one of four kinds and clips; Rows turns
 * the clipped area into row pointers; Row walks one row, four pixels at a time with SSE2 and
 * singly for the rest. The scalar and SSE2 forms of a kind must give the same pixels, since one
 * row may use both, so a change to one formula needs the same change in its partner.
 */
#include "engine/backend/sdl/ArtCopy.hpp"

#include <cstdint>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::sdl {

namespace {
constexpr std::uint32_t kRgb = 0x00ffffffu;

// x / 255 for x up to 255 * 255, as SDL's blitters divide.
inline std::uint32_t Div255(std::uint32_t x) { return x / 255; }

// SDL's blend of per-pixel alpha without a tint (its MMX blitter): each channel,
// the unused top byte too, is (s * a >> 8) + (d * (255 - a) >> 8), the top byte's
// source weight being 255; clear pixels leave the frame as it was, solid ones are
// copied whole.
inline std::uint32_t BlendPlain(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    // The shift divides by 256, not 255, so without these two exits a clear pixel would darken the
    // frame (200 * 255 >> 8 is 199) and a solid one would lose a step as well.
    if (a == 0) return d;
    if (a == 255) return s;
    std::uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t sc = (s >> shift) & 255, dc = (d >> shift) & 255;
        const std::uint32_t weight = shift == 24 ? 255 : a;
        // With a = 128, a channel of 200 over 100 gives (200 * 128 >> 8) + (100 * 127 >> 8) = 100
        // + 49 = 149.
        out |= (((sc * weight) >> 8) + ((dc * (255 - a)) >> 8)) << shift;
    }
    return out;
}

// SDL's general blitter: the tint, the alpha premultiplied, then over the frame.
inline std::uint32_t BlendTinted(std::uint32_t s, std::uint32_t d, SDL_Color m) {
    std::uint32_t r = Div255(((s >> 16) & 255) * m.r), g = Div255(((s >> 8) & 255) * m.g), b = Div255((s & 255) * m.b);
    const std::uint32_t a = Div255((s >> 24) * m.a);
    // Example: tinted red 128, alpha 100, frame red 100 gives 12800 / 255 + 155 * 100 / 255 = 50 +
    // 60 = 110. The two truncated parts reach 255 at the most, so no channel carries into its
    // neighbour.
    r = Div255(r * a) + Div255((255 - a) * ((d >> 16) & 255));
    g = Div255(g * a) + Div255((255 - a) * ((d >> 8) & 255));
    b = Div255(b * a) + Div255((255 - a) * (d & 255));
    return r << 16 | g << 8 | b;
}

// Both alphas are ignored and the top byte is left zero; Copy picks this kind only when the tint's
// alpha is 255.
inline std::uint32_t CopyTinted(std::uint32_t s, SDL_Color m) {
    return Div255(((s >> 16) & 255) * m.r) << 16 | Div255(((s >> 8) & 255) * m.g) << 8 | Div255((s & 255) * m.b);
}

#if defined(__SSE2__)
// x / 255 in each 16-bit lane, exact for x up to 255 * 255.
inline __m128i Div255x8(__m128i x) {
    // At the upper limit, 65025 becomes 65026, plus 65026 >> 8 = 254 makes 65280, and >> 8 gives
    // 255. The sum still fits an unsigned 16-bit lane.
    const __m128i x1 = _mm_add_epi16(x, _mm_set1_epi16(1));
    return _mm_srli_epi16(_mm_add_epi16(x1, _mm_srli_epi16(x1, 8)), 8);
}
// The alpha of each of the two pixels in a 16-bit lane row, spread over its four lanes.
inline __m128i SpreadAlpha(__m128i px16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(px16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

inline __m128i BlendPlain4(__m128i s, __m128i d) {
    const __m128i zero = _mm_setzero_si128();
    // Lanes 3 and 7 hold the top bytes; OR-ing 0xff into them gives the fixed source weight of 255
    // that BlendPlain uses there.
    const __m128i topFF = _mm_set_epi16(0xff, 0, 0, 0, 0xff, 0, 0, 0);
    const __m128i ff = _mm_set1_epi16(0xff);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i a = SpreadAlpha(s16);
        const __m128i sw = _mm_or_si128(a, topFF);
        // For a byte value, XOR with 0xff equals 255 - a.
        const __m128i dw = _mm_xor_si128(a, ff);
        return _mm_add_epi16(_mm_srli_epi16(_mm_mullo_epi16(s16, sw), 8), _mm_srli_epi16(_mm_mullo_epi16(d16, dw), 8));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    const __m128i mixed = _mm_packus_epi16(lo, hi);
    const __m128i alpha = _mm_and_si128(s, _mm_set1_epi32(int(0xff000000u)));
    // The scalar early exits become masks here: the mixed value is computed for four pixels, then
    // replaced by the frame where alpha is 0 and by the source where it is 255.
    const __m128i clear = _mm_cmpeq_epi32(alpha, zero);
    const __m128i solid = _mm_cmpeq_epi32(alpha, _mm_set1_epi32(int(0xff000000u)));
    __m128i out = _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, mixed));
    return _mm_or_si128(_mm_and_si128(solid, s), _mm_andnot_si128(solid, out));
}

inline __m128i BlendTinted4(__m128i s, __m128i d, __m128i tint16) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i ff = _mm_set1_epi16(0xff);
    auto half = [&](__m128i s16, __m128i d16) {
        const __m128i t = Div255x8(_mm_mullo_epi16(s16, tint16));  // tinted, alpha faded
        const __m128i a = SpreadAlpha(t);
        const __m128i pre = Div255x8(_mm_mullo_epi16(t, a));
        return _mm_add_epi16(pre, Div255x8(_mm_mullo_epi16(_mm_sub_epi16(ff, a), d16)));
    };
    const __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
    const __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
    // The alpha lanes went through the same arithmetic and hold nothing useful, so they are
    // cleared to match the zero top byte of BlendTinted.
    return _mm_and_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(kRgb)));
}

inline __m128i CopyTinted4(__m128i s, __m128i tint16) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i lo = Div255x8(_mm_mullo_epi16(_mm_unpacklo_epi8(s, zero), tint16));
    const __m128i hi = Div255x8(_mm_mullo_epi16(_mm_unpackhi_epi8(s, zero), tint16));
    return _mm_and_si128(_mm_packus_epi16(lo, hi), _mm_set1_epi32(int(kRgb)));
}
#endif

// Chosen once per Copy and passed on as a template argument, so the pixel loops carry no run-time
// test of the kind.
enum class Kind { Copy, CopyTinted, Blend, BlendTinted };

template <Kind kKind>
void Row(const std::uint32_t* s, std::uint32_t* d, int n, SDL_Color m) {
    int i = 0;
#if defined(__SSE2__)
    // Lanes B, G, R, A of two pixels; a channel left untinted is multiplied by 255.
    const __m128i tint16 = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    // A row of 10 pixels takes two turns here and leaves the last 2 to the scalar loop.
    for (; i + 4 <= n; i += 4) {
        // Clipping may start a row at any pixel, so 16-byte alignment cannot be assumed and the
        // unaligned load and store are used.
        const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        auto* dp = reinterpret_cast<__m128i*>(d + i);
        if constexpr (kKind == Kind::Copy) {
            _mm_storeu_si128(dp, _mm_and_si128(sv, _mm_set1_epi32(int(kRgb))));
        } else if constexpr (kKind == Kind::CopyTinted) {
            _mm_storeu_si128(dp, CopyTinted4(sv, tint16));
        } else if constexpr (kKind == Kind::Blend) {
            const __m128i alpha = _mm_and_si128(sv, _mm_set1_epi32(int(0xff000000u)));
            // Clear runs (the margins of art) leave the frame untouched, solid runs are copied.
            const int clear = _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_setzero_si128()));
            // A clear pixel sets four mask bits, one per byte, so 0xffff means four clear pixels;
            // a mixed group goes on to the blend.
            if (clear == 0xffff) continue;
            if (clear == 0 &&
                _mm_movemask_epi8(_mm_cmpeq_epi32(alpha, _mm_set1_epi32(int(0xff000000u)))) == 0xffff) {
                _mm_storeu_si128(dp, sv);
                continue;
            }
            _mm_storeu_si128(dp, BlendPlain4(sv, _mm_loadu_si128(dp)));
        } else {
            _mm_storeu_si128(dp, BlendTinted4(sv, _mm_loadu_si128(dp), tint16));
        }
    }
#endif
    for (; i < n; ++i) {
        if constexpr (kKind == Kind::Copy) d[i] = s[i] & kRgb;
        else if constexpr (kKind == Kind::CopyTinted) d[i] = CopyTinted(s[i], m);
        else if constexpr (kKind == Kind::Blend) d[i] = BlendPlain(s[i], d[i]);
        else d[i] = BlendTinted(s[i], d[i], m);
    }
}

template <Kind kKind>
void Rows(SDL_Surface* target, const SDL_Rect& area, const ArtCopy::Source& art, int x, int y, SDL_Color tint) {
    for (int row = 0; row < area.h; ++row) {
        // The pitch counts bytes, so the row is found through a byte pointer and the column then
        // added in pixels. Art placed at y = -5 with the clip starting at 0 begins at its row 5.
        // The area lies inside both art box and clip, so the art offsets are not negative; the
        // clip itself must lie within the target.
        const auto* s = reinterpret_cast<const std::uint32_t*>(static_cast<const unsigned char*>(art.pixels) +
                                                               std::size_t(area.y - y + row) * std::size_t(art.pitch)) +
                        (area.x - x);
        auto* d = reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(target->pixels) +
                                                   std::size_t(area.y + row) * std::size_t(target->pitch)) +
                  area.x;
        Row<kKind>(s, d, area.w, tint);
    }
}
}  // namespace

bool ArtCopy::Copy(SDL_Surface* target, const SDL_Rect& clip, const Source& art, int x, int y, SDL_Color tint,
                   SDL_BlendMode mode) {
    if (!target || target->format->format != SDL_PIXELFORMAT_RGB888 || !art.pixels || art.width <= 0 ||
        art.height <= 0)
        return false;
    const bool tinted = tint.r != 255 || tint.g != 255 || tint.b != 255 || tint.a != 255;
    Kind kind;
    // Writing over with a faded tint is turned down, because neither copying kind applies the
    // tint's alpha.
    if (mode == SDL_BLENDMODE_BLEND) kind = tinted ? Kind::BlendTinted : Kind::Blend;
    else if (mode == SDL_BLENDMODE_NONE && tint.a == 255) kind = tinted ? Kind::CopyTinted : Kind::Copy;
    else return false;
    const SDL_Rect box{x, y, art.width, art.height};
    SDL_Rect area;
    // Art wholly outside the clip counts as done, so the caller has no reason to draw it another
    // way.
    if (!SDL_IntersectRect(&box, &clip, &area)) return true;
    // Rows reads the target's pixel pointer after this, since a surface that needs locking has
    // valid pixels only while locked.
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    switch (kind) {
        case Kind::Copy: Rows<Kind::Copy>(target, area, art, x, y, tint); break;
        case Kind::CopyTinted: Rows<Kind::CopyTinted>(target, area, art, x, y, tint); break;
        case Kind::Blend: Rows<Kind::Blend>(target, area, art, x, y, tint); break;
        case Kind::BlendTinted: Rows<Kind::BlendTinted>(target, area, art, x, y, tint); break;
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

}  // namespace engine::sdl
