#pragma once
// Watches the brushing room's main animator: when it leaves the state this is
// attached to, the room's controller (object "Controller") is told the scrub is over.
#include <string>

#include "engine/Component.hpp"

namespace engine {
class Animator;
}

class ScrubExit : public engine::Component {
public:
    engine::Animator* animator = nullptr;
    std::string state;

    void LateUpdate() override;

private:
    bool inState_ = false;
};
