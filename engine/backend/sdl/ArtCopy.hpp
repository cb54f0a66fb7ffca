#pragma once
// Copies art at its own size into the software renderer's frame as the renderer's
// own copy does, pixel for pixel, for the cases the game's sprites take (straight
// ARGB art over the window's RGB frame; blended or written over; tinted or not):
// the same arithmetic as SDL's blitters for each case, four pixels at a time
// where SDL takes one, and without queueing a copy command per sprite.
#include <SDL.h>

#include "engine/backend/sdl/ArtPixels.hpp"

namespace engine::sdl {

class ArtCopy {
public:
    using Source = ArtPixels;
    // Copies `art` with its top-left corner at (x, y) of `target`, tinted by `tint`,
    // blended or written over (`mode`), clipped to `clip` as the renderer clips. False,
    // with nothing written, for a case it does not copy (another frame format or blend
    // mode, art written over yet faded).
    static bool Copy(SDL_Surface* target, const SDL_Rect& clip, const Source& art, int x, int y, SDL_Color tint,
                     SDL_BlendMode mode);
};

}  // namespace engine::sdl
