/*
 * Works out the world rectangle that limits an object's drawing, by intersecting the bounds of the
 * enabled clips on the object and its ancestors.
 */
#include "engine/ClipRect.hpp"

#include <algorithm>

#include "engine/GameObject.hpp"
#include "engine/Transform.hpp"

namespace engine {

Rect ClipRect::WorldRect() const {
    const Mat4& w = transform().localToWorldMatrix();
    // Starting from a real corner, not from zero, keeps the world origin from stretching the
    // bounds.
    const Vec3 first = w.MultiplyPoint({center.x - 0.5f * size.x, center.y - 0.5f * size.y, 0});
    float x0 = first.x, y0 = first.y, x1 = first.x, y1 = first.y;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec3 p = w.MultiplyPoint({center.x + sx * size.x, center.y + sy * size.y, 0});
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    return {x0, y0, x1 - x0, y1 - y0};
}

Rect ClipRect::Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // When spans miss, the difference is negative: 0..2 and 5..6 give 2 - 5, clamped to width 0.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

bool ClipRect::Over(const GameObject& g, Rect& clip) {
    bool any = false;
    for (const Transform* t = &g.transform(); t; t = t->parent())
        for (const auto& c : t->gameObject().components()) {
            // The kind check is what permits the static_cast below, so only ClipRect components
            // may carry RenderKind::Clip.
            if (c->renderKind() != RenderKind::Clip || !c->enabled() || c->destroyed()) continue;
            const Rect r = static_cast<const ClipRect*>(c.get())->WorldRect();
            // The first clip replaces whatever the caller passed in; with no clip found, it stays
            // untouched.
            clip = any ? Intersect(clip, r) : r;
            any = true;
        }
    return any;
}

}  // namespace engine
