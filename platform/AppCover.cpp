/*
 * Pauses the game while a window is up and keeps that window in front of the main camera. Enabling
 * and disabling tell the engine that a cover opened or closed, while Fit does the placing on
 * enabling, on a new backdrop and in each late update.
 */
#include "platform/AppCover.hpp"

#include <algorithm>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"

namespace platform {

void AppCover::OnEnable() {
    // The flag pairs each CoverOpened with one CoverClosed, even if a hook runs twice.
    if (!counted_) {
        counted_ = true;
        engine().CoverOpened();
        engine::Log::Debug("app: paused beneath ", gameObject().name());
    }
    Fit();
}

void AppCover::OnDisable() {
    if (!counted_) return;
    counted_ = false;
    engine().CoverClosed();
    engine::Log::Debug("app: ", gameObject().name(), " has gone");
}

void AppCover::SetBackdrop(engine::GameObject* g) {
    backdropId_ = g ? g->id() : 0;
    Fit();
}

void AppCover::Fit() {
    engine::Camera* cam = engine::Camera::main();
    if (!cam) return;
    const engine::Vec3 p = cam->transform().position();
    gameObject().transform().SetPosition({p.x, p.y, p.z + depth});
    engine::GameObject* back = engine().Lookup(backdropId_);
    if (!back || back->destroyed()) return;
    const float h = 2 * cam->orthographicSize;
    // With an orthographic size of 5 on a 1920x1080 screen, the view is 10 high and about 17.8
    // wide.
    const float w = h * float(engine().screenWidth()) / float(std::max(1, engine().screenHeight()));
    const engine::Vec2 size{w * margin, h * margin};
    if (auto* s = back->GetComponent<engine::SpriteRenderer>()) s->size = size;
    if (auto* b = back->GetComponent<engine::BoxCollider>()) b->size = {size.x, size.y, b->size.z};
}

}  // namespace platform
