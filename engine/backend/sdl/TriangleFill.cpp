#include "engine/backend/sdl/TriangleFill.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine::sdl {

namespace {
// The renderer keeps corners in fixed point with one fractional bit.
constexpr int kFixedBits = 1;
// Corners further out than this are left to the renderer: within it, every edge
// product fits an int as the renderer computes it.
constexpr float kMaxCorner = 4096.0f;

struct Point {
    int x, y;
};

int Cross(Point a, Point b, int cx, int cy) { return (b.x - a.x) * (cy - a.y) - (b.y - a.y) * (cx - a.x); }

bool TopLeft(Point a, Point b, bool clockwise) {
    if (clockwise) return (a.y == b.y && a.x < b.x) || b.y < a.y;
    return (a.y == b.y && b.x < a.x) || a.y < b.y;
}

// Floor division for a positive divisor.
std::int64_t FloorDiv(std::int64_t n, std::int64_t d) { return n >= 0 ? n / d : -((-n + d - 1) / d); }

// One pixel: the art's texel over the frame's pixel, in the renderer's arithmetic.
template <bool kBlend, bool kTintColour, bool kTintAlpha>
inline std::uint32_t Shade(std::uint32_t s, std::uint32_t d, SDL_Color tint) {
    std::uint32_t r = (s >> 16) & 255, g = (s >> 8) & 255, b = s & 255, a = s >> 24;
    if constexpr (!kTintColour && !kTintAlpha && kBlend) {
        if (a == 255) return s & 0xffffffu;
        if (a == 0) return d & 0xffffffu;
    }
    if constexpr (kTintColour) {
        r = r * tint.r / 255;
        g = g * tint.g / 255;
        b = b * tint.b / 255;
    }
    if constexpr (kTintAlpha) a = a * tint.a / 255;
    if constexpr (kBlend) {
        if (a < 255) {
            r = r * a / 255;
            g = g * a / 255;
            b = b * a / 255;
        }
        r += (255 - a) * ((d >> 16) & 255) / 255;
        g += (255 - a) * ((d >> 8) & 255) / 255;
        b += (255 - a) * (d & 255) / 255;
    }
    return r << 16 | g << 8 | b;
}

struct Edges {
    int w[3];      // the edge functions at the row's first pixel
    int stepX[3];  // and their change a pixel to the right
    int bias[3];   // the top-left rule
};

// The first and last column of a row inside all three edges; false when none is.
bool Span(const Edges& e, int width, int& first, int& last) {
    std::int64_t lo = 0, hi = std::int64_t(width) - 1;
    for (int i = 0; i < 3; ++i) {
        const std::int64_t c = std::int64_t(e.w[i]) + e.bias[i];
        const std::int64_t a = e.stepX[i];
        if (a == 0) {
            if (c < 0) return false;
        } else if (a > 0) {
            if (c < 0) lo = std::max(lo, (-c + a - 1) / a);
        } else {
            if (c < 0) return false;
            hi = std::min(hi, c / -a);
        }
    }
    if (lo > hi) return false;
    first = int(lo);
    last = int(hi);
    return true;
}

template <bool kBlend, bool kTintColour, bool kTintAlpha>
void Fill(SDL_Surface* target, const SDL_Rect& box, const TriangleFill::Source& src, Edges e, const int stepY[3],
          std::int64_t area, const std::int64_t su[3], const std::int64_t sv[3], SDL_Color tint) {
    // The texel of a pixel is (w0 * su0 + w1 * su1 + su2 * area) / area: stepped along
    // the row as a quotient and a remainder, so no pixel needs a division.
    const std::int64_t du = std::int64_t(e.stepX[0]) * su[0] + std::int64_t(e.stepX[1]) * su[1];
    const std::int64_t dv = std::int64_t(e.stepX[0]) * sv[0] + std::int64_t(e.stepX[1]) * sv[1];
    const std::int64_t duq = FloorDiv(du, area), dur = du - duq * area;
    const std::int64_t dvq = FloorDiv(dv, area), dvr = dv - dvq * area;
    auto* row = static_cast<unsigned char*>(target->pixels) + std::size_t(box.y) * std::size_t(target->pitch) +
                std::size_t(box.x) * 4;
    const auto* texels = static_cast<const unsigned char*>(src.pixels);
    for (int y = 0; y < box.h; ++y, row += target->pitch) {
        int first = 0, last = -1;
        if (Span(e, box.w, first, last)) {
            const std::int64_t w0 = std::int64_t(e.w[0]) + std::int64_t(first) * e.stepX[0];
            const std::int64_t w1 = std::int64_t(e.w[1]) + std::int64_t(first) * e.stepX[1];
            // Inside the triangle every weight is >= 0, so these are >= 0 and the
            // renderer's rounding toward zero is the floor taken here.
            const std::int64_t nu = w0 * su[0] + w1 * su[1] + su[2];
            const std::int64_t nv = w0 * sv[0] + w1 * sv[1] + sv[2];
            std::int64_t uq = nu / area, ur = nu % area;
            std::int64_t vq = nv / area, vr = nv % area;
            auto* px = reinterpret_cast<std::uint32_t*>(row) + first;
            for (int x = first; x <= last; ++x, ++px) {
                const auto* texel = reinterpret_cast<const std::uint32_t*>(texels + vq * src.pitch) + uq;
                *px = Shade<kBlend, kTintColour, kTintAlpha>(*texel, *px, tint);
                uq += duq;
                ur += dur;
                if (ur >= area) {
                    ur -= area;
                    ++uq;
                }
                vq += dvq;
                vr += dvr;
                if (vr >= area) {
                    vr -= area;
                    ++vq;
                }
            }
        }
        for (int i = 0; i < 3; ++i) e.w[i] += stepY[i];
    }
}
// Whether the software renderer takes a quad of the batch (corners bottom-left,
// bottom-right, top-right, top-left; triangles 0 1 2 and 0 2 3) for an upright
// rectangle and copies it, rather than drawing its two triangles: its own test, on
// the same numbers.
bool CopiedAsRectangle(const SDL_Vertex* q) {
    const int tri[2][3] = {{0, 1, 2}, {0, 2, 3}};
    const int* k = tri[1];
    const int* prev = tri[0];
    auto x = [&](int i) { return q[i].position.x; };
    auto y = [&](int i) { return q[i].position.y; };
    int a, b, c, c2;
    if (x(k[0]) <= x(k[1]) && y(k[0]) <= y(k[1])) a = x(k[0]) <= x(k[2]) && y(k[0]) <= y(k[2]) ? k[0] : k[2];
    else a = x(k[1]) <= x(k[2]) && y(k[1]) <= y(k[2]) ? k[1] : k[2];
    if (x(k[0]) >= x(k[1]) && y(k[0]) >= y(k[1])) b = x(k[0]) >= x(k[2]) && y(k[0]) >= y(k[2]) ? k[0] : k[2];
    else b = x(k[1]) >= x(k[2]) && y(k[1]) >= y(k[2]) ? k[1] : k[2];
    c = k[0] != a && k[0] != b ? k[0] : k[1] != a && k[1] != b ? k[1] : k[2];
    c2 = prev[0] != a && prev[0] != b ? prev[0] : prev[1] != a && prev[1] != b ? prev[1] : prev[2];
    auto rightAngle = [&](int at) {
        return (x(a) == x(at) && y(b) == y(at)) || (y(a) == y(at) && x(b) == x(at));
    };
    if (!rightAngle(c) || !rightAngle(c2)) return false;
    auto same = [](SDL_Color u, SDL_Color v) { return u.r == v.r && u.g == v.g && u.b == v.b && u.a == v.a; };
    return same(q[a].color, q[b].color) && same(q[a].color, q[c].color) && same(q[a].color, q[c2].color);
}
}  // namespace

bool TriangleFill::Draw(SDL_Surface* target, const SDL_Rect& clip, const Source& source, const SDL_Vertex corners[3],
                        SDL_BlendMode mode) {
    if (!target || target->format->format != SDL_PIXELFORMAT_RGB888 || !source.pixels || source.width <= 0 ||
        source.height <= 0 || (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE))
        return false;
    const SDL_Color c = corners[0].color;
    for (int i = 1; i < 3; ++i) {
        const SDL_Color o = corners[i].color;
        if (o.r != c.r || o.g != c.g || o.b != c.b || o.a != c.a) return false;
    }
    // The corners as the renderer keeps them: texels by truncation, window points in fixed point.
    Point s[3], d[3];
    for (int i = 0; i < 3; ++i) {
        const SDL_Vertex& v = corners[i];
        if (!(std::fabs(v.position.x) <= kMaxCorner && std::fabs(v.position.y) <= kMaxCorner) ||
            !(v.tex_coord.x >= 0 && v.tex_coord.x <= 1 && v.tex_coord.y >= 0 && v.tex_coord.y <= 1))
            return false;
        s[i] = {int(v.tex_coord.x * float(source.width)), int(v.tex_coord.y * float(source.height))};
        d[i] = {int(v.position.x) * (1 << kFixedBits), int(v.position.y) * (1 << kFixedBits)};
    }
    int area = Cross(d[0], d[1], d[2].x, d[2].y);
    if (area == 0) return true;  // a flat triangle covers nothing

    // Its bounding box (fixed point shifted back), clipped to the frame and the clip.
    const int minX = std::min({d[0].x, d[1].x, d[2].x}), maxX = std::max({d[0].x, d[1].x, d[2].x});
    const int minY = std::min({d[0].y, d[1].y, d[2].y}), maxY = std::max({d[0].y, d[1].y, d[2].y});
    SDL_Rect box{minX >> kFixedBits, minY >> kFixedBits, (maxX - minX) >> kFixedBits, (maxY - minY) >> kFixedBits};
    const SDL_Rect whole{0, 0, target->w, target->h};
    SDL_IntersectRect(&box, &whole, &box);
    SDL_IntersectRect(&box, &clip, &box);

    // The texels interpolate up to the largest included: the largest is taken one in.
    {
        const int maxU = std::max({s[0].x, s[1].x, s[2].x}), minU = std::min({s[0].x, s[1].x, s[2].x});
        const int maxV = std::max({s[0].y, s[1].y, s[2].y}), minV = std::min({s[0].y, s[1].y, s[2].y});
        for (Point& p : s) {
            if (maxU > minU && p.x == maxU) --p.x;
            if (maxV > minV && p.y == maxV) --p.y;
        }
        // A texel past the art's edge (a triangle of one texel column at its right
        // edge) is the renderer's own business.
        for (const Point& p : s)
            if (p.x < 0 || p.y < 0 || p.x >= source.width || p.y >= source.height) return false;
    }
    const bool clockwise = area > 0;
    area = std::abs(area);
    if (std::int64_t(s[2].x) * area > INT_MAX || std::int64_t(s[2].y) * area > INT_MAX) return false;

    Edges e;
    int stepY[3];
    e.stepX[0] = (d[1].y - d[2].y) * (1 << kFixedBits);
    e.stepX[1] = (d[2].y - d[0].y) * (1 << kFixedBits);
    e.stepX[2] = (d[0].y - d[1].y) * (1 << kFixedBits);
    stepY[0] = (d[2].x - d[1].x) * (1 << kFixedBits);
    stepY[1] = (d[0].x - d[2].x) * (1 << kFixedBits);
    stepY[2] = (d[1].x - d[0].x) * (1 << kFixedBits);
    // Sampled at the middle of the box's first pixel.
    const int px = box.x * (1 << kFixedBits) + (1 << kFixedBits) / 2;
    const int py = box.y * (1 << kFixedBits) + (1 << kFixedBits) / 2;
    e.w[0] = Cross(d[1], d[2], px, py);
    e.w[1] = Cross(d[2], d[0], px, py);
    e.w[2] = Cross(d[0], d[1], px, py);
    if (!clockwise)
        for (int i = 0; i < 3; ++i) {
            e.stepX[i] = -e.stepX[i];
            stepY[i] = -stepY[i];
            e.w[i] = -e.w[i];
        }
    e.bias[0] = TopLeft(d[1], d[2], clockwise) ? 0 : -1;
    e.bias[1] = TopLeft(d[2], d[0], clockwise) ? 0 : -1;
    e.bias[2] = TopLeft(d[0], d[1], clockwise) ? 0 : -1;
    if (box.w <= 0 || box.h <= 0) return true;

    const std::int64_t su[3] = {s[0].x - s[2].x, s[1].x - s[2].x, std::int64_t(s[2].x) * area};
    const std::int64_t sv[3] = {s[0].y - s[2].y, s[1].y - s[2].y, std::int64_t(s[2].y) * area};
    const bool tintColour = c.r != 255 || c.g != 255 || c.b != 255;
    const bool tintAlpha = c.a != 255;
    if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return false;
    const bool blend = mode == SDL_BLENDMODE_BLEND;
    if (blend && !tintColour && !tintAlpha) Fill<true, false, false>(target, box, source, e, stepY, area, su, sv, c);
    else if (blend && tintColour && !tintAlpha) Fill<true, true, false>(target, box, source, e, stepY, area, su, sv, c);
    else if (blend && !tintColour) Fill<true, false, true>(target, box, source, e, stepY, area, su, sv, c);
    else if (blend) Fill<true, true, true>(target, box, source, e, stepY, area, su, sv, c);
    else if (!tintColour) Fill<false, false, false>(target, box, source, e, stepY, area, su, sv, c);
    else Fill<false, true, false>(target, box, source, e, stepY, area, su, sv, c);
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    return true;
}

bool TriangleFill::FrameClip(SDL_Renderer* renderer, const SDL_Surface* frame, SDL_Rect& clip) {
    float sx = 0, sy = 0;
    SDL_RenderGetScale(renderer, &sx, &sy);
    int lw = 0, lh = 0;
    SDL_RenderGetLogicalSize(renderer, &lw, &lh);
    SDL_Rect vp{};
    SDL_RenderGetViewport(renderer, &vp);
    if (sx != 1 || sy != 1 || lw || lh || vp.x || vp.y || SDL_GetRenderTarget(renderer)) return false;
    // The renderer clips to its clip box within the viewport, within the surface.
    clip = vp;
    if (SDL_RenderIsClipEnabled(renderer)) {
        SDL_Rect box{};
        SDL_RenderGetClipRect(renderer, &box);
        SDL_IntersectRect(&vp, &box, &clip);
    }
    const SDL_Rect whole{0, 0, frame->w, frame->h};
    SDL_IntersectRect(&clip, &whole, &clip);
    return true;
}

bool TriangleFill::DrawQuads(SDL_Renderer* renderer, SDL_Surface* frame, const SDL_Rect& clip, SDL_Texture* texture,
                             const SDL_Vertex* quads, int count) {
    Uint32 format = 0;
    int access = 0, tw = 0, th = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    if (!frame || !texture || SDL_QueryTexture(texture, &format, &access, &tw, &th) != 0 ||
        format != SDL_PIXELFORMAT_ARGB8888 || access != SDL_TEXTUREACCESS_STREAMING ||
        SDL_GetTextureBlendMode(texture, &mode) != 0 || (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE))
        return false;
    // The renderer refuses a whole batch with a texture point outside the texture.
    for (int i = 0; i < 4 * count; ++i) {
        const SDL_FPoint t = quads[i].tex_coord;
        if (!(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1)) return false;
    }
    static const int kQuadIndices[] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < count; ++i) {
        const SDL_Vertex* q = quads + 4 * i;
        // Upright rectangles stay the renderer's copies; turned quads are drawn here,
        // after what the renderer has queued, in the batch's order.
        void* pixels = nullptr;
        int pitch = 0;
        if (CopiedAsRectangle(q) || SDL_RenderFlush(renderer) != 0 ||
            SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) {
            SDL_RenderGeometry(renderer, texture, q, 4, kQuadIndices, 6);
            continue;
        }
        const Source art{pixels, pitch, tw, th};
        for (int t = 0; t < 2; ++t) {
            const SDL_Vertex corners[3] = {q[kQuadIndices[3 * t]], q[kQuadIndices[3 * t + 1]], q[kQuadIndices[3 * t + 2]]};
            if (!Draw(frame, clip, art, corners, mode)) {
                SDL_RenderGeometry(renderer, texture, corners, 3, nullptr, 0);
                SDL_RenderFlush(renderer);
            }
        }
        SDL_UnlockTexture(texture);
    }
    return true;
}

}  // namespace engine::sdl
