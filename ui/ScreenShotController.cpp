/*
 * Takes one photo at a time: TakePicture closes the mozeSlika gate and starts Capture, which hides
 * the listed objects, requests the screenshot, waits for its file, restores the objects, loads the
 * picture and opens the photo screen. Both ways out of Capture have to restore the objects and
 * open the gate again. The file on disk is the link between the request and the loaded picture.
 */
#include "ui/ScreenShotController.hpp"

#include <climits>
#include <filesystem>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/DataFolder.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/SmallBehaviours.hpp"

namespace fs = std::filesystem;
using engine::PlayerPrefs;

float ScreenShotController::odnosShareSlika = ScreenShotController::kBandAspect;

ScreenShotController::ScreenShotController() {
    Expose("TakePicture", &ScreenShotController::TakePicture);
    Expose("TurnOffObjectsDuringScreenshot", &ScreenShotController::TurnOffObjectsDuringScreenshot);
    Expose("TurnOnObjectsAfterScreenshot", &ScreenShotController::TurnOnObjectsAfterScreenshot);
}

void ScreenShotController::Awake() {
    // Without a data folder the photo folder's name would stand at the root of the disk.
    if (ConstSet::path.empty() || engine::Application::persistentDataPath().empty()) {
        engine::Log::Info("photos: there is no data folder to keep photos in");
        return;
    }
    std::error_code ec;
    if (!engine::CreatePrivateSubfolder(ConstSet::path, ec))
        engine::Log::Warning("photos: ", engine::FolderProblem(ConstSet::path, ec));
}

// The 0 is part of the fixed prefix and not padding: photo 5 is "Photo05.png" and photo 12 is
// "Photo012.png".
std::string ScreenShotController::PhotoFile(int n) { return ConstSet::path + "/Photo0" + std::to_string(n) + ".png"; }

// With 4 stored the search starts at 5, and if Photo05.png already exists it returns 6. Nothing is
// stored here; Capture does that.
int ScreenShotController::NextPhotoNumber() {
    int n = PlayerPrefs::HasKey("brojka") ? PlayerPrefs::GetInt("brojka") + 1 : 1;
    // A stored counter below 1 (or at the end of the range) starts again at 1: the
    // files in the way are stepped over below.
    if (n < 1) n = 1;
    std::error_code ec;
    while (n < INT_MAX && fs::exists(PhotoFile(n), ec)) ++n;
    return n;
}

// A 1080 x 2400 photo gives a band of 1080 / 0.5625 = 1920 rows, starting at row (2400 - 1920) / 2
// = 240. At 1080 x 1920 there is nothing to cut, so the result is null.
std::shared_ptr<engine::Texture2D> ScreenShotController::CropToBand(const engine::Texture2D& photo) {
    const int height = int(float(photo.width()) / kBandAspect);
    if (height <= 0 || height >= photo.height()) return nullptr;
    return photo.Rows((photo.height() - height) / 2, height);
}

void ScreenShotController::TakePicture() {
    // Requests made while a capture is still running are dropped, not queued.
    if (!mozeSlika) return;
    if (SoundController::sc) SoundController::sc->PlaySound(31);
    mozeSlika = false;
    StartTask("Capture", Capture());
}

// Records which objects were active, so that restoring does not reveal ones that were hidden
// anyway. Calling it twice without restoring would lose the record, since the second call finds
// them all inactive.
void ScreenShotController::TurnOffObjectsDuringScreenshot() {
    turnOffAndOnn.assign(ObjectsToTurnOffDurringScreenshot.size(), false);
    for (std::size_t i = 0; i < ObjectsToTurnOffDurringScreenshot.size(); ++i) {
        engine::GameObject* g = ObjectsToTurnOffDurringScreenshot[i];
        if (!g || !g->activeSelf()) continue;
        turnOffAndOnn[i] = true;
        g->SetActive(false);
    }
}

// Matches flags to objects by index, so the list must keep its order between the two calls. The
// record is cleared afterwards, which makes a repeated call harmless.
void ScreenShotController::TurnOnObjectsAfterScreenshot() {
    for (std::size_t i = 0; i < ObjectsToTurnOffDurringScreenshot.size() && i < turnOffAndOnn.size(); ++i)
        if (turnOffAndOnn[i] && ObjectsToTurnOffDurringScreenshot[i]) ObjectsToTurnOffDurringScreenshot[i]->SetActive(true);
    turnOffAndOnn.clear();
}

engine::Task ScreenShotController::Capture() {
    const int n = NextPhotoNumber();
    TurnOffObjectsDuringScreenshot();
    // Stored before the file exists, so a capture that fails still uses up its number.
    PlayerPrefs::SetInt("brojka", n);
    putanja = PhotoFile(n);
    // The objects are already hidden here; the wait comes before the screenshot request.
    co_await engine::NextPhysicsStep();

    engine::Resources::UnloadUnusedAssets();
    // The request names the file through truePath while the wait below looks under path, so both
    // must lead to the same folder.
    engine().CaptureScreenshot(ConstSet::truePath + "/Photo0" + std::to_string(n) + ".png");

    // The file appears after the frame is drawn. One that never does (no pixels to
    // read, a full disk) must not keep the camera blocked for the rest of the run.
    const double since = engine().time().realtimeSinceStartup;
    std::error_code ec;
    // The error-code overload does not throw: a failed lookup counts as "not there yet" and runs
    // into the timeout at worst.
    while (!fs::exists(putanja, ec)) {
        if (engine().time().realtimeSinceStartup - since >= kCaptureTimeout) {
            engine::Log::Warning("photos: Photo0", n, ".png did not appear within ", kCaptureTimeout,
                                 " s; the camera is free again");
            TurnOnObjectsAfterScreenshot();
            mozeSlika = true;
            co_return;
        }
        co_await engine::NextFrame();
        co_await engine::NextFrame();
    }
    // A file can exist before it is completely written, so loading waits a little longer after it
    // appears.
    co_await engine::WaitRealSeconds(kSettleSeconds);

    TurnOnObjectsAfterScreenshot();
    engine::TexturePtr photo = engine::Texture2D::LoadPng(putanja);
    // If the PNG cannot be loaded, the previous picture and ratio stay in place, and the photo
    // screen still opens below.
    if (photo) {
        float ratio = float(photo->width()) / float(photo->height());
        if (FixIphoneXCamera::pomerioKameru) {
            ratio = kBandAspect;
            // The camera draws a 9:16 band between bars: the photo keeps the band only.
            if (auto band = CropToBand(*photo)) {
                if (!band->WritePng(putanja)) engine::Log::Warning("photos: the cropped photo could not be written");
                photo = engine::Texture2D::LoadPng(putanja);
                if (!photo) photo = band;
            }
        }
        odnosShareSlika = ratio;
        // The height is fixed at 6 and the width follows the ratio: a 9:16 photo becomes 3.375 by
        // 6.
        if (picture) picture->transform().SetLocalScale({ratio * 6, 6, 0.1f});
        if (takenPic) takenPic->texture = photo;
    }
    mozeSlika = true;
    if (ctrlFlow) ctrlFlow->FullScreenShareImage();
}
