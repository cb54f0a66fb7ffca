#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <random>
#include <vector>

#include "engine/backend/sdl/UniformFill.hpp"

namespace {

using engine::sdl::UniformFill;

struct Frame {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_RGB888);
    ~Frame() { SDL_FreeSurface(surface); }
    std::uint32_t& At(int x, int y) {
        return reinterpret_cast<std::uint32_t*>(static_cast<unsigned char*>(surface->pixels) + y * surface->pitch)[x];
    }
};

// A box of one colour blended (or written over) by table leaves exactly the pixels
// SDL's own copy of such a picture leaves, inside the box and the clip, and none outside.
TEST(UniformFill, GivesThePixelsOfSdlsBlendedCopy) {
    struct Case {
        std::uint32_t argb;
        SDL_Color tint;
        SDL_Rect box, clip;
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
    };
    const Case cases[] = {
        {0x733a2a28u, {255, 255, 255, 255}, {0, 0, 64, 48}, {0, 0, 64, 48}},       // a dimming layer
        {0x80ffffffu, {40, 200, 90, 170}, {10, 5, 30, 20}, {0, 0, 64, 48}},        // tinted and faded
        {0x01102030u, {255, 255, 255, 255}, {-8, -4, 40, 30}, {0, 0, 64, 48}},     // hanging off the frame
        {0xfe998877u, {255, 255, 255, 128}, {0, 0, 64, 48}, {16, 8, 20, 10}},      // clipped to a camera's box
        {0xff445566u, {255, 255, 255, 200}, {20, 20, 100, 100}, {0, 0, 64, 48}},   // opaque art, faded
        // opaque art written over: a tinted backdrop, an untinted one, one in a camera's box
        {0xffffffffu, {255, 237, 204, 255}, {-10, -10, 84, 68}, {0, 0, 64, 48}, SDL_BLENDMODE_NONE},
        {0xff3c7a19u, {255, 255, 255, 255}, {5, 3, 40, 30}, {0, 0, 64, 48}, SDL_BLENDMODE_NONE},
        {0xff808080u, {90, 10, 250, 255}, {0, 0, 64, 48}, {16, 8, 20, 10}, SDL_BLENDMODE_NONE},
    };
    std::mt19937 rng(7);
    UniformFill fill;
    for (const Case& c : cases) {
        Frame mine, sdl;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) mine.At(x, y) = sdl.At(x, y) = std::uint32_t(rng());
        SDL_Renderer* r = SDL_CreateSoftwareRenderer(sdl.surface);
        ASSERT_NE(r, nullptr);
        SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, c.box.w, c.box.h);
        std::vector<std::uint32_t> px(std::size_t(c.box.w * c.box.h), c.argb);
        SDL_UpdateTexture(t, nullptr, px.data(), c.box.w * 4);
        SDL_SetTextureBlendMode(t, c.mode);
        SDL_SetTextureColorMod(t, c.tint.r, c.tint.g, c.tint.b);
        SDL_SetTextureAlphaMod(t, c.tint.a);
        SDL_RenderSetClipRect(r, &c.clip);
        const SDL_FRect dst{float(c.box.x), float(c.box.y), float(c.box.w), float(c.box.h)};
        SDL_RenderCopyF(r, t, nullptr, &dst);
        SDL_RenderFlush(r);
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);

        ASSERT_TRUE(fill.Blend(mine.surface, c.clip, c.box, c.argb, c.tint, c.mode));
        int differing = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) differing += mine.At(x, y) != sdl.At(x, y);
        EXPECT_EQ(differing, 0) << "colour " << std::hex << c.argb;
    }
}

}  // namespace
