#pragma once
// The sums behind the desktop window: the size it opens at on a display, the part of
// the window the game draws in (keeping its shape, with bars beside or above and below)
// and where a pointer in the window lands in the game. Pure, so they are tested on
// any display without one.
#include "engine/Math.hpp"

namespace engine::sdl {

// A box in whole pixels (or a display's points), x and y its top left corner.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

// How far the window manager's frame reaches beyond the window's own area on each side.
struct FrameSizes {
    int top = 0, left = 0, bottom = 0, right = 0;
};

// Where a window pointer lands in the game: the point (from the bottom left, as the
// game reads touches) and whether it lies on the game rather than on a bar.
struct GamePoint {
    Vec2 at;
    bool inside = false;
};

struct WindowFit {
    // The phone screen the game is laid out for: every window keeps this shape.
    static constexpr int kShapeWidth = 540;
    static constexpr int kShapeHeight = 960;

    // The largest box of shapeW:shapeH that fits within w×h (at least 1×1), centred in it.
    static PixelBox Fit(int w, int h, int shapeW = kShapeWidth, int shapeH = kShapeHeight);

    // The window's own area (frame left out) when it opens on a display whose usable
    // area (taskbars and docks left out) is `usable`: the largest of the game's shape
    // that fits with its frame, centred, never beyond the usable area on any side the
    // usable area can hold.
    static PixelBox Opening(PixelBox usable, FrameSizes frame, int shapeW = kShapeWidth,
                            int shapeH = kShapeHeight);

    // A window of a size asked for, centred in the usable area with its frame; kept on
    // the area's top left when it is the larger, so its title bar stays reachable.
    static PixelBox Placed(PixelBox usable, FrameSizes frame, int w, int h);

    // A pointer at window point (x, y) from the top left, in a window whose drawing has
    // `pixelsPerPointX/Y` pixels per point, where the game is drawn in `view` (pixels).
    // Off the game the point is held to its nearest edge.
    static GamePoint ToGame(float x, float y, float pixelsPerPointX, float pixelsPerPointY, PixelBox view);
};

}  // namespace engine::sdl
