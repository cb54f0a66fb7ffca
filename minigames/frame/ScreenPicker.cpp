/*
 * Turns a mouse press and release into one button name by casting a ray at both moments and
 * comparing the hits. Poll carries the pressed name from one frame to the next, so it has to run
 * in each frame of a tap.
 */
#include "minigames/frame/ScreenPicker.hpp"

#include "engine/Animator.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"

namespace {
constexpr float kReach = 30;
}

std::string ScreenPicker::NameAt(engine::Camera* camera, float x, float y) {
    if (!camera) return {};
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(camera->ScreenPointToRay({x, y}), hit, kReach)) return {};
    return hit.gameObject()->name();
}

void ScreenPicker::Animate(const std::string& name, bool on) {
    if (name.empty()) return;
    if (onlyDugme_ && name.find("Dugme") == std::string::npos) return;
    auto* e = engine::Engine::CurrentOrNull();
    engine::GameObject* g = e ? e->Find(name) : nullptr;
    if (auto* a = g ? g->GetComponent<engine::Animator>() : nullptr) a->SetBool(pressBool_, on);
}

std::string ScreenPicker::Poll(engine::Camera* camera) {
    std::string act;
    if (engine::Input::GetMouseButtonDown(0)) {
        const engine::Vec3 m = engine::Input::mousePosition();
        rez_ = NameAt(camera, m.x, m.y);
        pom_ = rez_;
        Animate(pom_, true);
    }
    // A separate test, not an else, so a press and release seen in the same frame still complete a
    // tap.
    if (engine::Input::GetMouseButtonUp(0)) {
        const engine::Vec3 m = engine::Input::mousePosition();
        const std::string released = NameAt(camera, m.x, m.y);
        if (!rez_.empty() && rez_ == released) act = rez_;
        // Clears the button that was pressed, not the one under the release: sliding from A to B
        // returns nothing and resets A.
        Animate(pom_, false);
        rez_.clear();
        pom_.clear();
    }
    return act;
}
