#pragma once
// The HUD's camera: photographs the room as it is on screen (the HUD hidden) into
// the next numbered PNG of the photo folder, then opens the photo screen on it.
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Texture2D.hpp"

namespace engine {
class GameObject;
class SpriteRenderer;
}
class ControlFlow;

class ScreenShotController : public engine::Component {
public:
    static constexpr float kBandAspect = 0.5625f;  // 9:16
    // How long a capture may take to appear before the camera is given back.
    static constexpr double kCaptureTimeout = 4;
    static constexpr double kSettleSeconds = 0.3;

    ScreenShotController();
    // Creates the photo folder when it is missing.
    void Awake() override;

    engine::GameObject* picture = nullptr;          // the photo screen's first picture
    engine::SpriteRenderer* takenPic = nullptr;     // and what draws it
    std::vector<engine::GameObject*> ObjectsToTurnOffDurringScreenshot;
    ControlFlow* ctrlFlow = nullptr;

    bool mozeSlika = true;
    std::string putanja;
    std::vector<bool> turnOffAndOnn;
    // Width over height of the last photo.
    static float odnosShareSlika;

    void TakePicture();
    void TurnOffObjectsDuringScreenshot();
    void TurnOnObjectsAfterScreenshot();

    // The file of photo n: the folder + "/Photo0" + n + ".png".
    static std::string PhotoFile(int n);
    // The number the next photo takes: one past the stored counter, past any file in the way.
    static int NextPhotoNumber();
    // A centred band of 9:16 proportions, the full width; null when the picture is not taller than that.
    static std::shared_ptr<engine::Texture2D> CropToBand(const engine::Texture2D& photo);

private:
    engine::Task Capture();
};
