/*
 * Checks ArtCopy::Copy against SDL's software renderer, pixel for pixel. The first test fills two
 * frames with the same noise, draws one piece of random art into one through a renderer and into
 * the other through ArtCopy, then counts the pixels that differ. The second settles which requests
 * ArtCopy turns down by returning false. Both work on surfaces in memory and open no window.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <random>
#include <vector>

#include "engine/backend/sdl/ArtCopy.hpp"

namespace {

using engine::sdl::ArtCopy;

constexpr int kW = 80, kH = 60;

// Steps down by pitch, which counts bytes, before indexing in 32-bit pixels, since rows may be
// padded. Neither x nor y is checked against the surface.
std::uint32_t& Pixel(SDL_Surface* s, int x, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(s->pixels) + y * s->pitch)[x];
}

// Art copied at its own size leaves exactly the pixels SDL's own copy of the same
// texture leaves (the frame's unused byte too), inside the art's box and the clip,
// and none outside: for every kind of copy a sprite makes.
TEST(ArtCopy, GivesThePixelsOfSdlsCopy) {
    struct Case {
        const char* what;
        SDL_BlendMode mode;
        SDL_Color tint;
        SDL_Rect box;  // where the art goes, and its size
        bool clipped;
    };
    // Several boxes hang over the 80 by 60 frame: {-9, 20, 41, 29} starts nine columns left of it,
    // and {-3, -2, 86, 64} passes it on all four sides.
    const Case cases[] = {
        {"blended", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {7, 5, 45, 33}, false},
        {"blended, tinted", SDL_BLENDMODE_BLEND, {242, 140, 77, 255}, {-9, 20, 41, 29}, false},
        {"blended, faded", SDL_BLENDMODE_BLEND, {255, 255, 255, 90}, {50, -7, 43, 30}, false},
        {"blended, tinted and faded, in a camera's box", SDL_BLENDMODE_BLEND, {10, 200, 250, 200}, {0, 0, 80, 60}, true},
        {"written over", SDL_BLENDMODE_NONE, {255, 255, 255, 255}, {-3, -2, 86, 64}, false},
        {"written over, tinted, in a camera's box", SDL_BLENDMODE_NONE, {255, 237, 204, 255}, {4, 6, 61, 37}, true},
        {"written over, one pixel wide", SDL_BLENDMODE_NONE, {120, 130, 140, 255}, {70, 3, 1, 50}, false},
        {"blended, three pixels wide", SDL_BLENDMODE_BLEND, {255, 255, 255, 255}, {30, 30, 3, 7}, false},
    };
    // Covers columns 11..60 and rows 8..48, so it cuts the full-frame case on every side.
    const SDL_Rect cameraBox{11, 8, 50, 41};
    std::mt19937 rng(4343);
    for (const Case& c : cases) {
        SDL_Surface* sdl = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
        SDL_Surface* mine = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
        // The same random word goes into both frames, top byte included, so a stray write outside
        // the box shows up as a difference.
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) Pixel(sdl, x, y) = Pixel(mine, x, y) = std::uint32_t(rng());
        // Art with clear, solid and see-through pixels, in runs as art has them.
        std::vector<std::uint32_t> art(std::size_t(c.box.w) * std::size_t(c.box.h));
        for (std::size_t i = 0; i < art.size(); ++i) {
            // Runs of five: pixels 0..4 are clear, 5..9 solid, 10..14 of random alpha, then clear
            // again.
            const std::uint32_t kind = (i / 5) % 3;
            const std::uint32_t a = kind == 0 ? 0 : kind == 1 ? 255 : std::uint32_t(rng()) & 255;
            // Clear pixels get random colors too, so a blend that lets them through is caught.
            art[i] = a << 24 | (std::uint32_t(rng()) & 0xffffff);
        }
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl);
        ASSERT_NE(r, nullptr);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, c.box.w, c.box.h);
        SDL_UpdateTexture(t, nullptr, art.data(), c.box.w * 4);
        SDL_SetTextureBlendMode(t, c.mode);
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        SDL_RenderSetClipRect(r, c.clipped ? &cameraBox : nullptr);
        const SDL_FRect dst{float(c.box.x), float(c.box.y), float(c.box.w), float(c.box.h)};
        SDL_RenderCopyF(r, t, nullptr, &dst);
        // The renderer queues its commands; flushing makes them reach the surface before it is
        // compared.
        SDL_RenderFlush(r);
        // The texture goes first, because destroying a renderer frees the textures it still owns.
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);

        const SDL_Rect clip = c.clipped ? cameraBox : SDL_Rect{0, 0, kW, kH};
        const ArtCopy::Source source{art.data(), c.box.w * 4, c.box.w, c.box.h};
        ASSERT_TRUE(ArtCopy::Copy(mine, clip, source, c.box.x, c.box.y, c.tint, c.mode)) << c.what;
        int differing = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) differing += Pixel(mine, x, y) != Pixel(sdl, x, y);
        EXPECT_EQ(differing, 0) << c.what;
        SDL_FreeSurface(sdl);
        SDL_FreeSurface(mine);
    }
}

// Art written over yet faded, or another blend mode, is left to the renderer.
TEST(ArtCopy, LeavesOtherCopiesToTheRenderer) {
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_RGB888);
    std::vector<std::uint32_t> art(16, 0x80ff0000u);
    const ArtCopy::Source source{art.data(), 16, 4, 4};
    const SDL_Rect clip{0, 0, 8, 8};
    // The three calls differ only in alpha and blend mode, so the accepted last one shows that the
    // size, place and clip did not cause the refusals.
    EXPECT_FALSE(ArtCopy::Copy(frame, clip, source, 1, 1, {255, 255, 255, 128}, SDL_BLENDMODE_NONE));
    EXPECT_FALSE(ArtCopy::Copy(frame, clip, source, 1, 1, {255, 255, 255, 255}, SDL_BLENDMODE_ADD));
    EXPECT_TRUE(ArtCopy::Copy(frame, clip, source, 1, 1, {255, 255, 255, 255}, SDL_BLENDMODE_BLEND));
    SDL_FreeSurface(frame);
}

}  // namespace
