#pragma once
// The camera of the house and its photo screen (panel 7): the two pictures that
// slide through the photos, the frame, the arrows, delete and the share row.
#include <vector>

namespace engine {
class Camera;
class Engine;
class GameObject;
}
class ControlFlow;
class ScreenShotController;
class ShareImageFullScreenInterface;

namespace scenes {

struct PhotoRefs {
    ScreenShotController* camera = nullptr;
    ShareImageFullScreenInterface* screen = nullptr;
};

// `controller` carries the camera (the HUD's camera button calls it there); the
// objects in `hidden` are left out of every photo.
PhotoRefs BuildPhotoScreen(engine::Engine& e, engine::GameObject* panel, const engine::Camera* camera,
                           ControlFlow* flow, engine::GameObject* controller,
                           const std::vector<engine::GameObject*>& hidden, engine::GameObject* recordButton);

}  // namespace scenes
