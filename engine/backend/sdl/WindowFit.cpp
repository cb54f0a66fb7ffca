/*
 * Works out window and view boxes by integer arithmetic and maps pointers into the view. Fit finds
 * the size, Opening passes that size to Placed for its position, and ToGame undoes the view's
 * offset and flips y.
 */
#include "engine/backend/sdl/WindowFit.hpp"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {

PixelBox WindowFit::Fit(int w, int h, int shapeW, int shapeH) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    // Whole pixels, rounded down, so the box never pokes out; in 64 bits, so no
    // display's size overflows the cross products.
    const std::int64_t W = w, H = h, sw = std::max(shapeW, 1), sh = std::max(shapeH, 1);
    int fw = w, fh = h;
    // For 1920x1080 and 540:960 the height is the limit: 1080 * 540 / 960 gives 607, and x is
    // (1920 - 607) / 2 = 656.
    if (W * sh <= H * sw) fh = int(std::max<std::int64_t>(1, W * sh / sw));  // the width is the limit
    else fw = int(std::max<std::int64_t>(1, H * sw / sh));
    return {(w - fw) / 2, (h - fh) / 2, fw, fh};
}

PixelBox WindowFit::Opening(PixelBox usable, FrameSizes frame, int shapeW, int shapeH) {
    const int availW = usable.w - frame.left - frame.right, availH = usable.h - frame.top - frame.bottom;
    const PixelBox inner = Fit(availW, availH, shapeW, shapeH);
    return Placed(usable, frame, inner.w, inner.h);
}

PixelBox WindowFit::Placed(PixelBox usable, FrameSizes frame, int w, int h) {
    const int availW = usable.w - frame.left - frame.right, availH = usable.h - frame.top - frame.bottom;
    return {usable.x + frame.left + std::max(0, (availW - w) / 2), usable.y + frame.top + std::max(0, (availH - h) / 2),
            w, h};
}

GamePoint WindowFit::ToGame(float x, float y, float pixelsPerPointX, float pixelsPerPointY, PixelBox view) {
    const float px = x * pixelsPerPointX, py = y * pixelsPerPointY;
    GamePoint g;
    g.inside = px >= float(view.x) && px < float(view.x + view.w) && py >= float(view.y) && py < float(view.y + view.h);
    // Clamping needs a view of no negative size. With view {656, 0, 607, 1080}, pixel (700, 100)
    // becomes (44, 980).
    const float gx = std::clamp(px - float(view.x), 0.0f, float(view.w));
    const float gy = std::clamp(py - float(view.y), 0.0f, float(view.h));
    g.at = {gx, float(view.h) - gy};
    return g;
}

}  // namespace engine::sdl
