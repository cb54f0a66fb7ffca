/*
 * Turns a press and a release over one named object into a single action, keeping the pressed name
 * between Poll calls.
 */
#include "minigames/snake/SnakeScreenButtons.hpp"

#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "minigames/snake/KontrolaMatriceExpert.hpp"

void SnakeScreenButtons::Animate(engine::Engine& e, bool on) {
    if (pressed_.empty()) return;
    if (engine::GameObject* g = e.Find(pressed_))
        if (auto* a = g->GetComponent<engine::Animator>()) a->SetBool(pressBool_, on);
}

void SnakeScreenButtons::Reset() { pressed_.clear(); }

std::string SnakeScreenButtons::Poll(engine::Engine& e, engine::Camera* camera) {
    if (engine::Input::GetMouseButtonDown(0)) {
        pressed_ = KontrolaMatriceExpert::Pick(camera, engine::Input::mousePosition());
        Animate(e, true);
    }
    if (!engine::Input::GetMouseButtonUp(0)) return "";
    const std::string released = KontrolaMatriceExpert::Pick(camera, engine::Input::mousePosition());
    // Must run before pressed_ is cleared, since Animate finds the button by that name; a release
    // elsewhere still lifts the button.
    Animate(e, false);
    // A press that hit nothing never acts.
    std::string act = !pressed_.empty() && released == pressed_ ? released : "";
    pressed_.clear();
    return act;
}
