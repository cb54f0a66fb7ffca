#pragma once
// What a player sees of a scene on the headless engine: every drawn sprite and
// text with the rectangle it covers on screen (in world units, texts measured with
// the desktop's own shaping and fonts), and who owns it.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/text/TextEngine.hpp"

namespace scenetest {

struct Rect {
    float left = 0, bottom = 0, right = 0, top = 0;
    bool Overlaps(const Rect& o, float margin = 0) const {
        return left < o.right - margin && o.left < right - margin && bottom < o.top - margin &&
               o.bottom < top - margin;
    }
    bool Inside(const Rect& o, float slack = 0) const {
        return left >= o.left - slack && right <= o.right + slack && bottom >= o.bottom - slack &&
               top <= o.top + slack;
    }
    Rect Union(const Rect& o) const {
        return {std::min(left, o.left), std::min(bottom, o.bottom), std::max(right, o.right), std::max(top, o.top)};
    }
    float Width() const { return right - left; }
};

inline std::string Describe(const Rect& r) {
    auto f = [](float v) { return std::to_string(std::round(v * 1000) / 1000).substr(0, 6); };
    return "[" + f(r.left) + ", " + f(r.bottom) + " .. " + f(r.right) + ", " + f(r.top) + "]";
}

// Path of an object from its root, "A/B/C".
inline std::string PathOf(const engine::GameObject& g) {
    std::string path = g.name();
    for (const engine::Transform* t = g.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

inline engine::text::TextEngine& Fonts() {
    static engine::text::TextEngine fonts;
    return fonts;
}

struct Seen {
    engine::DrawItem item;
    const engine::GameObject* owner = nullptr;
    Rect rect;
};

// The camera's view of the world, and the pixels per world unit it draws at.
inline Rect ScreenRect(const engine::Engine& e, const engine::Camera& cam) {
    const engine::Vec3 a = cam.ScreenToWorldPoint({0, 0, 0});
    const engine::Vec3 b = cam.ScreenToWorldPoint({float(e.screenWidth()), float(e.screenHeight()), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

inline Rect SpriteRect(const engine::DrawItem& d) {
    const engine::SpriteRenderer& s = *d.sprite;
    const engine::Vec2 size = s.size.x > 0 && s.size.y > 0 ? s.size : engine::Vec2{1, 1};
    Rect r{1e9f, 1e9f, -1e9f, -1e9f};
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const engine::Vec3 p = d.world.MultiplyPoint({sx * size.x, sy * size.y, 0});
            r = r.Union({p.x, p.y, p.x, p.y});
        }
    return r;
}

// As the desktop lays a text out: the block's width and height placed by its anchor.
inline Rect TextRect(const engine::DrawItem& d, float pixelsPerUnit) {
    const engine::TextMesh& t = *d.text;
    const engine::Vec3 origin = d.world.MultiplyPoint({0, 0, 0});
    const float scale = d.world.MultiplyVector({0, 1, 0}).Length();
    engine::text::TextStyle style;
    style.pixelSize = std::min(512.0f, std::round(float(t.fontSize) * t.characterSize / 10.0f * scale * pixelsPerUnit));
    style.language = t.language.empty() ? "Engleski" : t.language;
    style.lineSpacing = t.lineSpacing;
    style.preOrdered = t.preOrdered;
    const auto layout = Fonts().LayoutText(t.text, style);
    const float w = layout.width / pixelsPerUnit, h = layout.height / pixelsPerUnit;
    const int a = int(t.anchor);
    const float left = origin.x - w * float(a % 3) * 0.5f;
    const float top = origin.y + h * float(a / 3) * 0.5f;
    return {left, top - h, left + w, top};
}

// Everything the main camera draws this frame.
inline std::vector<Seen> WhatIsSeen(const engine::Engine& e) {
    std::vector<Seen> out;
    for (const engine::CameraView& view : engine::CollectRenderList(e)) {
        const float ppu = float(e.screenHeight()) / (2 * view.camera->orthographicSize);
        for (const engine::DrawItem& d : view.items) {
            Seen s;
            s.item = d;
            if (d.kind == engine::DrawItem::Kind::Sprite) {
                if (d.sprite->color.a <= 0.001f) continue;
                s.owner = &d.sprite->gameObject();
                s.rect = SpriteRect(d);
            } else if (d.kind == engine::DrawItem::Kind::Text) {
                if (d.text->text.empty() || d.text->color.a <= 0.001f) continue;
                s.owner = &d.text->gameObject();
                s.rect = TextRect(d, ppu);
            } else {
                continue;
            }
            out.push_back(s);
        }
    }
    return out;
}

// True when `g` is `root` or lies below it.
inline bool Below(const engine::GameObject* g, const engine::GameObject* root) {
    for (const engine::Transform* t = &g->transform(); t; t = t->parent())
        if (&t->gameObject() == root) return true;
    return false;
}

}  // namespace scenetest
