#include "engine/backend/headless/HeadlessBackend.hpp"

#include <charconv>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

namespace engine {

void HeadlessBackend::Attach(Engine&) {}

bool HeadlessBackend::PollEvents(Engine&) { return true; }

void HeadlessBackend::Render(Engine& engine) {
    // The records of the last frame are written over in place: their text keeps its
    // room, so a frame like the last one allocates nothing. Paths and names are copied
    // only where the record was made from another part (or the tree changed since).
    const bool sameTree =
        engine.structureVersion() == recordedStructure_ && engine.namesVersion() == recordedNames_;
    const std::vector<CameraView>& views = list_.Collect(engine);
    std::size_t count = 0;
    for (const CameraView& view : views) count += view.items.size();
    // Records past the last frame's count start empty; those within it keep their room.
    lastFrame_.resize(count);
    sources_.resize(count);
    std::size_t n = 0;
    for (const CameraView& view : views) {
        const std::string& camera = view.camera->gameObject().name();
        for (const DrawItem& item : view.items) {
            RecordedDraw& d = lastFrame_[n];
            Source& from = sources_[n++];
            const Component* part = nullptr;
            switch (item.kind) {
                case DrawItem::Kind::Sprite: part = item.sprite; break;
                case DrawItem::Kind::Text: part = item.text; break;
                case DrawItem::Kind::Particles: part = item.particles; break;
            }
            const bool known = sameTree && from.camera == view.camera && from.part == part;
            if (!known) {
                from = Source{view.camera, part};
                d.camera.assign(camera);
                d.object.assign(part->gameObject().Path());
            }
            d.sortingOrder = item.sortingOrder;
            d.position = item.world.MultiplyPoint({0, 0, 0});
            d.clipped = item.clipped;
            d.clip = item.clipped ? item.clip : Rect{};
            switch (item.kind) {
                case DrawItem::Kind::Sprite:
                    if (!known) d.kind.assign("sprite");
                    if (item.sprite->texture) d.content.assign("picture:").append(item.sprite->texture->name());
                    else d.content.assign(item.sprite->sprite);
                    d.color = item.sprite->color;
                    break;
                case DrawItem::Kind::Text:
                    if (!known) d.kind.assign("text");
                    d.content.assign(item.text->text);
                    d.color = item.text->color;
                    break;
                case DrawItem::Kind::Particles: {
                    if (!known) d.kind.assign("particles");
                    char digits[16];
                    auto end = std::to_chars(digits, digits + sizeof digits, item.particles->particleCount()).ptr;
                    d.content.assign(digits, end);
                    d.color = item.particles->startColor;
                    break;
                }
            }
        }
    }
    recordedStructure_ = engine.structureVersion();
    recordedNames_ = engine.namesVersion();
}

}  // namespace engine
