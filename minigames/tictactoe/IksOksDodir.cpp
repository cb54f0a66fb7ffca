/*
 * Turns a mouse press and release into one tapped object name. Poll stores the name under the
 * press, and the release returns it only if a new raycast hits the same name. Both checks run in
 * one call, so a press and release within a single frame still counts.
 */
#include "minigames/tictactoe/IksOksDodir.hpp"

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"

std::string IksOksDodir::NameAt(engine::Camera* camera, float x, float y) {
    if (!camera) return {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({x, y}), hit, kDomet)) return {};
    return hit.gameObject()->name();
}

void IksOksDodir::Animate(const std::string& name, bool on) {
    if (name.empty()) return;
    auto* e = engine::Engine::CurrentOrNull();
    engine::GameObject* g = e ? e->Find(name) : nullptr;
    // The object is looked up again by name on each call, so no pointer is kept between press and
    // release.
    if (auto* a = g ? g->GetComponent<engine::Animator>() : nullptr) a->SetBool("dugmePritisnuto", on);
}

std::string IksOksDodir::Poll(engine::Camera* camera) {
    std::string act;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vec3 m = engine::Input::mousePosition();
        pritisnuto_ = NameAt(camera, m.x, m.y);
        Animate(pritisnuto_, true);
    }
    if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vec3 m = engine::Input::mousePosition();
        if (!pritisnuto_.empty() && pritisnuto_ == NameAt(camera, m.x, m.y)) act = pritisnuto_;
        Animate(pritisnuto_, false);
        pritisnuto_.clear();
    }
    return act;
}
