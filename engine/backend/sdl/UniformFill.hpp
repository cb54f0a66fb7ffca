#pragma once
// Blends a box of one colour (a dimming layer over the whole screen) into the
// software renderer's frame without SDL's per-pixel copy, giving the very pixels
// SDL's blended copy gives: for each colour and tint, what SDL makes of every value
// of a destination channel is measured once, on a strip of SDL's own, and the box
// is then written through those tables.
#include <SDL.h>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

namespace engine::sdl {

class UniformFill {
public:
    UniformFill() = default;
    ~UniformFill();
    UniformFill(const UniformFill&) = delete;
    UniformFill& operator=(const UniformFill&) = delete;

    // Blends straight-ARGB `argb`, tinted by `tint`, over `box` of `target`, clipped to
    // `clip`; false (nothing written) when it cannot, and the caller copies instead.
    bool Blend(SDL_Surface* target, const SDL_Rect& clip, const SDL_Rect& box, std::uint32_t argb, SDL_Color tint);

private:
    // For each byte of a destination pixel (lowest first), what it becomes.
    using Tables = std::array<std::array<std::uint8_t, 256>, 4>;
    const Tables* Measure(std::uint32_t format, std::uint32_t argb, SDL_Color tint);

    std::map<std::pair<std::uint64_t, std::uint32_t>, Tables> measured_;
    std::uint32_t stripFormat_ = 0;
    SDL_Surface* strip_ = nullptr;
    SDL_Renderer* stripRenderer_ = nullptr;
};

}  // namespace engine::sdl
