#pragma once
// Marks an object as a window of the phone's own that the desktop draws in place of
// another app's screen (an advert, the games service's cards, the share sheet, the
// review card, the consent form). While it is shown the game is paused beneath it
// and reads no input, as a phone pauses an app behind another activity; it sits in
// front of whatever camera shows the scene and its backdrop fills that camera's view,
// also after a scene load or when the camera moves.
#include <cstdint>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

namespace platform {

class AppCover : public engine::Component {
public:
    // How far in front of the camera the window sits.
    float depth = 2;
    // How much larger than the view the backdrop is drawn.
    float margin = 1;
    // The part drawn over the whole view that takes every tap: its sprite and box are
    // sized to the view times `margin`.
    void SetBackdrop(engine::GameObject* g);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override { Fit(); }
    // Places the window on the current main camera now.
    void Fit();

private:
    bool counted_ = false;
    std::uint64_t backdropId_ = 0;
};

}  // namespace platform
