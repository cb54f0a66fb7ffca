#include "engine/RenderList.hpp"

#include <algorithm>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

namespace engine {

namespace {
void Collect(const GameObject* g, const Camera& cam, const Mat4& view, std::vector<DrawItem>& out) {
    if (!g->activeInHierarchy()) return;
    bool visibleLayer = cam.cullingMask & (1u << unsigned(g->layer() & 31));
    if (visibleLayer) {
        for (const auto& c : g->components()) {
            if (!c->isActiveAndEnabled()) continue;
            DrawItem item;
            item.kind = DrawItem::Kind::Sprite;
            if (auto* s = dynamic_cast<const SpriteRenderer*>(c.get())) {
                item.sprite = s;
                item.sortingLayer = s->sortingLayer;
                item.sortingOrder = s->sortingOrder;
            } else if (auto* t = dynamic_cast<const TextMesh*>(c.get())) {
                item.kind = DrawItem::Kind::Text;
                item.text = t;
                item.sortingLayer = t->sortingLayer;
                item.sortingOrder = t->sortingOrder;
            } else if (auto* p = dynamic_cast<const ParticleSystem*>(c.get())) {
                item.kind = DrawItem::Kind::Particles;
                item.particles = p;
                item.sortingLayer = p->sortingLayer;
                item.sortingOrder = p->sortingOrder;
            } else {
                continue;
            }
            item.world = g->transform().localToWorldMatrix();
            item.depth = view.MultiplyPoint(g->transform().position()).z;
            out.push_back(item);
        }
    }
    for (const GameObject* ch : g->children()) Collect(ch, cam, view, out);
}
}  // namespace

std::vector<CameraView> CollectRenderList(const Engine& engine) {
    std::vector<const Camera*> cams;
    for (const GameObject* r : engine.Roots()) {
        auto found = r->GetComponentsInChildren<Camera>();
        for (auto* c : found)
            if (c->isActiveAndEnabled()) cams.push_back(c);
    }
    std::stable_sort(cams.begin(), cams.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::vector<CameraView> views;
    for (const Camera* cam : cams) {
        CameraView v{cam, {}};
        Mat4 view = cam->ViewMatrix();
        for (const GameObject* r : engine.Roots()) Collect(r, *cam, view, v.items);
        // Back to front: layer, then order, then the farther first.
        std::stable_sort(v.items.begin(), v.items.end(), [](const DrawItem& a, const DrawItem& b) {
            if (a.sortingLayer != b.sortingLayer) return a.sortingLayer < b.sortingLayer;
            if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
            return a.depth > b.depth;
        });
        views.push_back(std::move(v));
    }
    return views;
}

}  // namespace engine
