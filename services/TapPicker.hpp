#pragma once
// Press-and-release picking: a tap acts only when the release hits the same object
// that the press hit, through the given camera (the main camera when none is given).
#include "engine/Camera.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"

namespace ui {

// The shown object whose collider the pointer is over first, if any.
inline engine::GameObject* ObjectUnderPointer(const engine::Camera* cam = nullptr) {
    if (!cam) cam = engine::Camera::main();
    if (!cam) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(cam->ScreenPointToRay(engine::Input::mousePosition().xy()), hit)) return nullptr;
    return hit.gameObject();
}

class TapPicker {
public:
    // Call once a frame; returns the object tapped this frame (pressed and released
    // over it), or null. `accepts` decides which objects count as targets.
    template <class Accepts> engine::GameObject* Poll(Accepts&& accepts, const engine::Camera* cam = nullptr) {
        if (engine::Input::GetMouseButtonDown(0)) {
            pressed_ = nullptr;
            engine::GameObject* g = ObjectUnderPointer(cam);
            if (g && accepts(g)) pressed_ = g;
        }
        if (engine::Input::GetMouseButtonUp(0) && pressed_) {
            engine::GameObject* g = ObjectUnderPointer(cam);
            engine::GameObject* was = pressed_;
            pressed_ = nullptr;
            if (g == was) return was;
        }
        return nullptr;
    }
    engine::GameObject* pressed() const { return pressed_; }
    void Clear() { pressed_ = nullptr; }

private:
    engine::GameObject* pressed_ = nullptr;
};

}  // namespace ui
