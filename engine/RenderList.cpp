#include "engine/RenderList.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

namespace engine {

// One walk of the shown hierarchy, in its order: the cameras, and what can be drawn.
void RenderList::Walk(const GameObject* g) {
    if (!g->activeInHierarchy()) return;
    unsigned layerBit = 1u << unsigned(g->layer() & 31);
    for (const auto& c : g->components()) {
        RenderKind k = c->renderKind();
        if (k == RenderKind::None || !c->isActiveAndEnabled()) continue;
        if (k == RenderKind::Particles && !static_cast<const ParticleSystem*>(c.get())->rendererEnabled) continue;
        if (k == RenderKind::Camera) cams_.push_back(static_cast<const Camera*>(c.get()));
        else shown_.push_back({c.get(), layerBit});
    }
    for (const GameObject* ch : g->children()) Walk(ch);
}

const std::vector<CameraView>& RenderList::Collect(const Engine& engine) {
    cams_.clear();
    shown_.clear();
    for (const GameObject* r : engine.Roots()) Walk(r);
    std::stable_sort(cams_.begin(), cams_.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    views_.resize(cams_.size());
    for (std::size_t ci = 0; ci < cams_.size(); ++ci) {
        const Camera* cam = cams_[ci];
        CameraView& v = views_[ci];
        v.camera = cam;
        unsorted_.clear();
        keys_.clear();
        Mat4 view = cam->ViewMatrix();
        for (const Shown& s : shown_) {
            if (!(cam->cullingMask & s.layerBit)) continue;
            DrawItem item;
            switch (s.component->renderKind()) {
                case RenderKind::Sprite: {
                    auto* sp = static_cast<const SpriteRenderer*>(s.component);
                    item.kind = DrawItem::Kind::Sprite;
                    item.sprite = sp;
                    item.sortingLayer = sp->sortingLayer;
                    item.sortingOrder = sp->sortingOrder;
                    break;
                }
                case RenderKind::Text: {
                    auto* t = static_cast<const TextMesh*>(s.component);
                    item.kind = DrawItem::Kind::Text;
                    item.text = t;
                    item.sortingLayer = t->sortingLayer;
                    item.sortingOrder = t->sortingOrder;
                    break;
                }
                default: {
                    auto* p = static_cast<const ParticleSystem*>(s.component);
                    item.kind = DrawItem::Kind::Particles;
                    item.particles = p;
                    item.sortingLayer = p->sortingLayer;
                    item.sortingOrder = p->sortingOrder;
                    break;
                }
            }
            const Transform& t = s.component->transform();
            item.world = t.localToWorldMatrix();
            item.depth = view.MultiplyPoint(t.position()).z;
            // A depth that is not a number (a degenerate transform) sorts as zero, so the order stays total.
            float depth = std::isnan(item.depth) ? 0.0f : item.depth;
            keys_.push_back({item.sortingLayer, item.sortingOrder, depth, std::uint32_t(unsorted_.size())});
            unsorted_.push_back(item);
        }
        // Back to front: layer, then order, then the farther first; ties in walk order.
        std::sort(keys_.begin(), keys_.end(), [](const SortKey& a, const SortKey& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.index < b.index;
        });
        v.items.clear();
        for (const SortKey& k : keys_) v.items.push_back(unsorted_[k.index]);
    }
    return views_;
}

std::vector<CameraView> CollectRenderList(const Engine& engine) {
    RenderList list;
    return list.Collect(engine);
}

}  // namespace engine
