#pragma once
// Blends a box of one colour (a dimming layer over the whole screen, a flat tinted
// backdrop) into the software renderer's frame without SDL's per-pixel copy, giving
// the very pixels SDL's copy gives: for each colour, tint and blend mode, what SDL
// makes of every value of a destination channel is measured once, on a strip of
// SDL's own, and the box is then written through those tables.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <tuple>

namespace engine::sdl {

class UniformFill {
public:
    UniformFill() = default;
    ~UniformFill();
    UniformFill(const UniformFill&) = delete;
    UniformFill& operator=(const UniformFill&) = delete;

    // Copies straight-ARGB `argb`, tinted by `tint`, over `box` of `target` as SDL copies
    // a texture in `mode` (blended, or written over), clipped to `clip`; false (nothing
    // written) when it cannot, and the caller copies instead.
    bool Blend(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& box, std::uint32_t argb, SDL_Color tint,
               SDL_BlendMode mode = SDL_BLENDMODE_BLEND);

private:
    // For each byte of a destination pixel (lowest first), what it becomes.
    using Tables = std::array<std::array<std::uint8_t, 256>, 4>;
    // The tables read as a blend: byte b of the pixel becomes base[b] + weight[b] * v
    // divided by 255 (byDiv[b]) or shifted down by 8, for every value v, exactly; then
    // the box is blended four pixels at a time.
    struct Line {
        bool exact = false;
        std::array<std::uint16_t, 4> base{}, weight{};
        std::array<bool, 4> byDiv{};
    };
    struct Measured {
        Tables tables;
        Line line;
    };
    const Measured* Measure(std::uint32_t format, std::uint32_t argb, SDL_Color tint, SDL_BlendMode mode);
    static Line Fit(const Tables& tables);

    std::map<std::tuple<std::uint32_t, std::uint32_t, std::uint32_t, int>, Measured> measured_;
    std::uint32_t stripFormat_ = 0;
    SDL_Surface* strip_ = nullptr;
    SDL_Renderer* stripRenderer_ = nullptr;
};

}  // namespace engine::sdl
