#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/sdl/TriangleFill.hpp"

namespace {

using engine::sdl::TriangleFill;

constexpr int kW = 96, kH = 72;    // the frame
constexpr int kTw = 37, kTh = 23;  // the art

// One frame drawn by SDL's software renderer and one drawn by TriangleFill, from the
// same pixels and the same art.
struct Pair {
    SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* mine = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* sdlRenderer = SDL_CreateSoftwareRenderer(sdl);
    SDL_Renderer* myRenderer = SDL_CreateSoftwareRenderer(mine);
    SDL_Texture* sdlArt = nullptr;
    SDL_Texture* myArt = nullptr;
    std::vector<std::uint32_t> art;

    Pair(std::mt19937& rng, SDL_BlendMode mode) {
        // Any bytes under the art, the unused top byte too.
        for (SDL_Surface* s : {sdl, mine}) SDL_LockSurface(s);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                std::uint32_t v = std::uint32_t(rng());
                Pixel(sdl, x, y) = v;
                Pixel(mine, x, y) = v;
            }
        // Art with clear, solid and see-through texels.
        art.resize(std::size_t(kTw) * kTh);
        for (std::uint32_t& p : art) {
            std::uint32_t a = std::uint32_t(rng()) % 4 == 0 ? 0 : std::uint32_t(rng()) % 3 == 0 ? 255 : rng() & 255;
            p = a << 24 | (std::uint32_t(rng()) & 0xffffff);
        }
        sdlArt = Art(sdlRenderer, mode);
        myArt = Art(myRenderer, mode);
    }
    ~Pair() {
        SDL_DestroyTexture(sdlArt);
        SDL_DestroyTexture(myArt);
        SDL_DestroyRenderer(sdlRenderer);
        SDL_DestroyRenderer(myRenderer);
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(mine);
    }
    SDL_Texture* Art(SDL_Renderer* r, SDL_BlendMode mode) {
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTw, kTh);
        void* px = nullptr;
        int pitch = 0;
        SDL_LockTexture(t, nullptr, &px, &pitch);
        for (int y = 0; y < kTh; ++y) std::memcpy(static_cast<char*>(px) + y * pitch, &art[std::size_t(y) * kTw], kTw * 4);
        SDL_UnlockTexture(t);
        SDL_SetTextureBlendMode(t, mode);
        return t;
    }
    static std::uint32_t& Pixel(SDL_Surface* s, int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch)[x];
    }
    int Differing() const {
        int n = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) n += Pixel(sdl, x, y) != Pixel(mine, x, y);
        return n;
    }
    void Clip(const SDL_Rect* clip) {
        SDL_RenderSetClipRect(sdlRenderer, clip);
        SDL_RenderSetClipRect(myRenderer, clip);
    }
};

struct Case {
    const char* what;
    SDL_BlendMode mode;
    SDL_Color tint;
    bool clipped;
};
const Case kCases[] = {
    {"blended", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, false},
    {"blended, tinted", SDL_BLENDMODE_BLEND, {200, 90, 255, 255}, false},
    {"blended, faded", SDL_BLENDMODE_BLEND, {255, 255, 255, 130}, false},
    {"blended, tinted and faded, in a camera's box", SDL_BLENDMODE_BLEND, {30, 240, 120, 77}, true},
    {"written over", SDL_BLENDMODE_NONE, {255, 255, 255, 255}, false},
    {"written over, tinted, in a camera's box", SDL_BLENDMODE_NONE, {180, 255, 40, 255}, true},
    {"written over, faded", SDL_BLENDMODE_NONE, {255, 255, 255, 20}, false},
};
const SDL_Rect kCameraBox{13, 9, 61, 40};

// Corners anywhere on and around the frame, at fractions of pixels, with texture
// points anywhere in the art, the edges included.
SDL_Vertex Corner(std::mt19937& rng, SDL_Color c) {
    std::uniform_real_distribution<float> x(-40.0f, kW + 40.0f), y(-40.0f, kH + 40.0f), t(-0.2f, 1.2f);
    auto unit = [&] { return std::clamp(t(rng), 0.0f, 1.0f); };
    return {{x(rng), y(rng)}, c, {unit(), unit()}};
}

// Random triangles of the art over the frame leave exactly the pixels SDL's own
// triangle drawing leaves: the same pixels covered (the top-left rule on shared
// edges), the same texel in each and the same blend, the frame's unused byte too.
TEST(TriangleFill, DrawsTheSoftwareRenderersTriangles) {
    std::mt19937 rng(43);
    for (const Case& c : kCases) {
        Pair pair(rng, c.mode);
        pair.Clip(c.clipped ? &kCameraBox : nullptr);
        SDL_Rect clip;
        ASSERT_TRUE(TriangleFill::FrameClip(pair.myRenderer, pair.mine, clip));
        const TriangleFill::Source source{pair.art.data(), kTw * 4, kTw, kTh};
        for (int i = 0; i < 400; ++i) {
            SDL_Vertex v[3] = {Corner(rng, c.tint), Corner(rng, c.tint), Corner(rng, c.tint)};
            if (i % 5 == 0) v[2].position = {v[1].position.x, v[0].position.y};  // a flat top or bottom edge
            if (i % 7 == 0) v[1].position = {v[0].position.x, v[2].position.y};  // an upright edge
            // Three texture points on the art's far edge make the renderer read past the
            // art (TriangleFill declines those); no picture the game draws has them.
            if (v[0].tex_coord.x == 1 && v[1].tex_coord.x == 1 && v[2].tex_coord.x == 1) v[2].tex_coord.x = 0;
            if (v[0].tex_coord.y == 1 && v[1].tex_coord.y == 1 && v[2].tex_coord.y == 1) v[2].tex_coord.y = 0;
            SDL_RenderGeometry(pair.sdlRenderer, pair.sdlArt, v, 3, nullptr, 0);
            SDL_RenderFlush(pair.sdlRenderer);
            EXPECT_TRUE(TriangleFill::Draw(pair.mine, clip, source, v, c.mode)) << c.what << ", triangle " << i;
        }
        EXPECT_EQ(pair.Differing(), 0) << c.what;
    }
}

// A batch of quads as the backend gathers them (upright, turned, mirrored, skewed,
// tiny, off the frame) gives the pixels SDL gives for the whole batch: the quads it
// copies as rectangles and the triangles of the others, in the batch's order.
TEST(TriangleFill, DrawsABatchOfQuadsAsTheSoftwareRendererDoes) {
    std::mt19937 rng(4343);
    for (const Case& c : kCases) {
        Pair pair(rng, c.mode);
        pair.Clip(c.clipped ? &kCameraBox : nullptr);
        std::vector<SDL_Vertex> verts;
        std::vector<int> indices;
        std::uniform_real_distribution<float> at(-20.0f, kW + 20.0f), size(0.3f, 50.0f), turn(0.0f, 6.2832f);
        for (int q = 0; q < 60; ++q) {
            const float cx = at(rng), cy = at(rng) * kH / kW, w = size(rng), h = size(rng);
            // Upright quads on whole pixels now and then: those the renderer copies.
            const float angle = q % 4 == 0 ? 0.0f : q % 4 == 1 ? 3.14159265f : turn(rng);
            const float skew = q % 5 == 0 ? 0.4f : 0.0f;
            const float ca = std::cos(angle), sa = std::sin(angle);
            const float local[4][2] = {{-w / 2, h / 2}, {w / 2, h / 2}, {w / 2, -h / 2}, {-w / 2, -h / 2}};
            const bool flipX = q % 3 == 0, flipY = q % 6 == 1;
            const float u0 = flipX ? 1.0f : 0.0f, u1 = 1 - u0, vTop = flipY ? 1.0f : 0.0f, vBottom = 1 - vTop;
            const float uv[4][2] = {{u0, vBottom}, {u1, vBottom}, {u1, vTop}, {u0, vTop}};
            const int base = int(verts.size());
            for (int k = 0; k < 4; ++k) {
                float lx = local[k][0] + skew * local[k][1], ly = local[k][1];
                float x = cx + lx * ca - ly * sa, y = cy + lx * sa + ly * ca;
                if (q % 4 == 0) x = std::round(x), y = std::round(y);
                verts.push_back({{x, y}, c.tint, {uv[k][0], uv[k][1]}});
            }
            for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
        }
        SDL_RenderGeometry(pair.sdlRenderer, pair.sdlArt, verts.data(), int(verts.size()), indices.data(),
                           int(indices.size()));
        SDL_RenderFlush(pair.sdlRenderer);
        SDL_Rect clip;
        ASSERT_TRUE(TriangleFill::FrameClip(pair.myRenderer, pair.mine, clip));
        ASSERT_TRUE(TriangleFill::DrawQuads(pair.myRenderer, pair.mine, clip, pair.myArt, verts.data(),
                                            int(verts.size() / 4)));
        SDL_RenderFlush(pair.myRenderer);
        EXPECT_EQ(pair.Differing(), 0) << c.what;
    }
}

// Art it cannot read directly (a static texture) is left to the renderer whole, and
// so is a triangle it does not draw as the renderer does: texture points all on the
// art's far edge (the renderer reads past the art), corners far off the frame.
TEST(TriangleFill, LeavesArtItCannotReadToTheRenderer) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(frame);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 4, 4);
    const SDL_Vertex quad[4] = {{{1, 6}, {255, 255, 255, 255}, {0, 1}},
                                {{6, 5}, {255, 255, 255, 255}, {1, 1}},
                                {{7, 1}, {255, 255, 255, 255}, {1, 0}},
                                {{2, 2}, {255, 255, 255, 255}, {0, 0}}};
    SDL_Rect clip;
    ASSERT_TRUE(TriangleFill::FrameClip(r, frame, clip));
    EXPECT_FALSE(TriangleFill::DrawQuads(r, frame, clip, t, quad, 1));
    std::vector<std::uint32_t> art(16, 0xff102030u);
    const TriangleFill::Source source{art.data(), 16, 4, 4};
    const SDL_Vertex edge[3] = {{{1, 6}, {255, 255, 255, 255}, {0, 1}},
                                {{6, 5}, {255, 255, 255, 255}, {1, 1}},
                                {{7, 1}, {255, 255, 255, 255}, {0.5f, 1}}};
    EXPECT_FALSE(TriangleFill::Draw(frame, clip, source, edge, SDL_BLENDMODE_BLEND));
    const SDL_Vertex far[3] = {{{1, 6}, {255, 255, 255, 255}, {0, 1}},
                               {{60000, 5}, {255, 255, 255, 255}, {1, 1}},
                               {{7, 1}, {255, 255, 255, 255}, {1, 0}}};
    EXPECT_FALSE(TriangleFill::Draw(frame, clip, source, far, SDL_BLENDMODE_BLEND));
    const SDL_Vertex drawn[3] = {{{1, 6}, {255, 255, 255, 255}, {0, 1}},
                                 {{6, 5}, {255, 255, 255, 255}, {1, 1}},
                                 {{7, 1}, {255, 255, 255, 255}, {1, 0}}};
    EXPECT_TRUE(TriangleFill::Draw(frame, clip, source, drawn, SDL_BLENDMODE_BLEND));
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(frame);
}

}  // namespace
