#include "engine/RenderList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/ClipRect.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

namespace engine {

// One walk of the shown hierarchy, in its order: the cameras, and what can be drawn.
void RenderList::Walk(const GameObject* g, int clip) {
    if (!g->activeInHierarchy()) return;
    unsigned layerBit = 1u << unsigned(g->layer() & 31);
    // A clip cuts the object's own drawing as well as what lies under it.
    for (const auto& c : g->components())
        if (c->renderKind() == RenderKind::Clip && c->enabled() && !c->destroyed()) {
            clips_.push_back({static_cast<const ClipRect*>(c.get()), clip});
            clip = int(clips_.size()) - 1;
        }
    for (const auto& c : g->components()) {
        RenderKind k = c->renderKind();
        // The object is shown, so a component is shown when it is enabled and not destroyed.
        if (k == RenderKind::None || k == RenderKind::Clip || !c->enabled() || c->destroyed()) continue;
        if (k == RenderKind::Camera) cams_.push_back(static_cast<const Camera*>(c.get()));
        else shown_.push_back({c.get(), layerBit, k, &g->transform(), clip});
    }
    for (const GameObject* ch : g->children()) Walk(ch, clip);
}


const std::vector<CameraView>& RenderList::Collect(const Engine& engine) {
    // What is shown, and in which tree order, stays as it was until the tree changes.
    if (walkedVersion_ == 0 || walkedVersion_ != engine.structureVersion()) {
        cams_.clear();
        shown_.clear();
        clips_.clear();
        for (const GameObject* r : engine.Roots()) Walk(r, -1);
        walkedCams_ = cams_;
        walkedVersion_ = engine.structureVersion();
    }
    cams_ = walkedCams_;
    // A clip moves with its object: its rectangle is taken again every frame.
    clipRects_.resize(clips_.size());
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        const Rect r = clips_[i].rect->WorldRect();
        clipRects_[i] = clips_[i].outer < 0 ? r : ClipRect::Intersect(clipRects_[std::size_t(clips_[i].outer)], r);
    }
    std::stable_sort(cams_.begin(), cams_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    views_.resize(cams_.size());
    lastOrder_.resize(cams_.size());
    // Back to front: layer, then order, then the farther first; ties in walk order.
    auto before = [](const SortKey& a, const SortKey& b) {
        if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.depth != b.depth) return a.depth > b.depth;
        return a.index < b.index;
    };
    for (std::size_t ci = 0; ci < cams_.size(); ++ci) {
        const Camera* cam = cams_[ci];
        CameraView& v = views_[ci];
        v.camera = cam;
        keys_.clear();
        Mat4 view = cam->ViewMatrix();
        for (std::size_t si = 0; si < shown_.size(); ++si) {
            const Shown& s = shown_[si];
            if (!(cam->cullingMask & s.layerBit)) continue;
            int layer = 0, order = 0;
            switch (s.kind) {
                case RenderKind::Sprite: {
                    auto* sp = static_cast<const SpriteRenderer*>(s.component);
                    layer = sp->sortingLayer;
                    order = sp->sortingOrder;
                    break;
                }
                case RenderKind::Text: {
                    auto* t = static_cast<const TextMesh*>(s.component);
                    layer = t->sortingLayer;
                    order = t->sortingOrder;
                    break;
                }
                default: {
                    auto* p = static_cast<const ParticleSystem*>(s.component);
                    // A particle system's renderer can be switched off without a change in the
                    // tree, so it is asked every frame rather than at the walk.
                    if (!p->rendererEnabled) continue;
                    layer = p->sortingLayer;
                    order = p->sortingOrder;
                    break;
                }
            }
            // The object's place is its world matrix's last column, which the world
            // matrix kept between frames already holds (the same numbers position() gives).
            const Mat4& w = s.transform->localToWorldMatrix();
            float depth = view.MultiplyPoint({w.m[3][0], w.m[3][1], w.m[3][2]}).z;
            // A depth that is not a number (a degenerate transform) sorts as zero, so the order stays total.
            if (std::isnan(depth)) depth = 0.0f;
            keys_.push_back({layer, order, depth, std::uint32_t(si), &w});
        }
        // The order is total (walk order breaks ties), so the one sorted arrangement
        // is the last frame's whenever that one is still in order.
        std::vector<std::uint32_t>& last = lastOrder_[ci];
        bool reused = last.size() == keys_.size();
        for (std::size_t i = 1; reused && i < last.size(); ++i) reused = !before(keys_[last[i]], keys_[last[i - 1]]);
        if (!reused) {
            last.resize(keys_.size());
            for (std::uint32_t i = 0; i < last.size(); ++i) last[i] = i;
            std::sort(last.begin(), last.end(),
                      [&](std::uint32_t a, std::uint32_t b) { return before(keys_[a], keys_[b]); });
        }
        v.items.resize(last.size());
        for (std::size_t i = 0; i < last.size(); ++i) {
            const SortKey& k = keys_[last[i]];
            const Shown& s = shown_[k.index];
            DrawItem& item = v.items[i];
            item.clipped = s.clip >= 0;
            if (item.clipped) item.clip = clipRects_[std::size_t(s.clip)];
            item.sprite = nullptr;
            item.text = nullptr;
            item.particles = nullptr;
            switch (s.kind) {
                case RenderKind::Sprite:
                    item.kind = DrawItem::Kind::Sprite;
                    item.sprite = static_cast<const SpriteRenderer*>(s.component);
                    break;
                case RenderKind::Text:
                    item.kind = DrawItem::Kind::Text;
                    item.text = static_cast<const TextMesh*>(s.component);
                    break;
                default:
                    item.kind = DrawItem::Kind::Particles;
                    item.particles = static_cast<const ParticleSystem*>(s.component);
                    break;
            }
            item.world = *k.world;
            item.sortingLayer = k.sortingLayer;
            item.sortingOrder = k.sortingOrder;
            item.depth = k.depth;
        }
    }
    return views_;
}

std::vector<CameraView> CollectRenderList(const Engine& engine) {
    RenderList list;
    return list.Collect(engine);
}

}  // namespace engine
