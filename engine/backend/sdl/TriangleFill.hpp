#pragma once
// Draws a textured triangle into the software renderer's frame as the renderer's
// own geometry drawing does, pixel for pixel, for the one case the game's art
// takes (straight ARGB art over the window's RGB frame, blended or written over,
// one colour on the corners): the same coverage rule, the same texel for every
// pixel and the same arithmetic for the blend, without working each pixel's texel
// out by division and each channel through the generic pixel-format code. A turning
// wheel or a turned picture is two such triangles every frame.
#include <SDL.h>

#include "engine/backend/sdl/ArtPixels.hpp"

#include <cstdint>

namespace engine::sdl {

class TriangleFill {
public:
    using Source = ArtPixels;
    // Draws the triangle given as the renderer receives it (window pixels, texture
    // coordinates 0..1, the colour of each corner) over `target`, clipped to `clip`
    // as the renderer clips. False, with nothing written, for a case it does not
    // draw (another format or blend mode, corners of different colours, corners far
    // off the frame): the caller lets the renderer draw that one.
    static bool Draw(SDL_Surface* target, const SDL_Rect& clip, const Source& source, const SDL_Vertex corners[3],
                     SDL_BlendMode mode);

    // Quads of `texture` (corners bottom-left, bottom-right, top-right, top-left;
    // triangles 0 1 2 and 0 2 3), drawn in order as `renderer`'s geometry drawing
    // would draw them into `frame`, its own surface: the quads it copies as upright
    // rectangles, and any triangle Draw does not take, still by the renderer, the
    // others here. False, with nothing drawn, when the texture is not one this
    // draws from (a streaming ARGB8888 texture, blended or not).
    static bool DrawQuads(SDL_Renderer* renderer, SDL_Surface* frame, const SDL_Rect& clip, SDL_Texture* texture,
                          const SDL_Vertex* quads, int count);

    // Whether `renderer` draws into `frame` pixel for pixel (no scale, logical size,
    // viewport offset or target texture), and the clip it draws within there.
    static bool FrameClip(SDL_Renderer* renderer, const SDL_Surface* frame, SDL_Rect& clip);
};

}  // namespace engine::sdl
