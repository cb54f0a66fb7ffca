#include "engine/backend/headless/HeadlessBackend.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

namespace engine {

void HeadlessBackend::Attach(Engine&) {}

bool HeadlessBackend::PollEvents(Engine&) { return true; }

void HeadlessBackend::Render(Engine& engine) {
    lastFrame_.clear();
    for (const CameraView& view : CollectRenderList(engine)) {
        for (const DrawItem& item : view.items) {
            RecordedDraw d;
            d.camera = view.camera->gameObject().name();
            d.sortingOrder = item.sortingOrder;
            d.position = item.world.MultiplyPoint({0, 0, 0});
            switch (item.kind) {
                case DrawItem::Kind::Sprite:
                    d.object = item.sprite->gameObject().Path();
                    d.kind = "sprite";
                    d.content = item.sprite->sprite;
                    d.color = item.sprite->color;
                    break;
                case DrawItem::Kind::Text:
                    d.object = item.text->gameObject().Path();
                    d.kind = "text";
                    d.content = item.text->text;
                    d.color = item.text->color;
                    break;
                case DrawItem::Kind::Particles:
                    d.object = item.particles->gameObject().Path();
                    d.kind = "particles";
                    d.content = std::to_string(item.particles->particleCount());
                    d.color = item.particles->startColor;
                    break;
            }
            lastFrame_.push_back(std::move(d));
        }
    }
}

}  // namespace engine
