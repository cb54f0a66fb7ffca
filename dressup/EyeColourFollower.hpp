#pragma once
// Keeps the eye-colour overlay of a pet on its eyes: each side (child 0 left,
// child 1 right) takes the pose of its eye part every frame, and shows only while
// that eye is drawn open, so a blink or a smile is never covered by an iris.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class Transform;
}

class EyeColourFollower : public engine::Component {
public:
    engine::Transform* eyeL = nullptr;
    engine::Transform* eyeR = nullptr;
    std::string openSprite = "Pet/eye_open";
    void LateUpdate() override;
};
