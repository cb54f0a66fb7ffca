// The camera on the headless engine, which draws no pixels: the capture never
// appears, and the camera must come back on its own.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Prefs.hpp"
#include "tests/services/HubFixture.hpp"
#include "tests/ui/PhotoCaptureFixture.hpp"

namespace {

using engine::PlayerPrefs;

// Adding 0.5 rounds to the nearest whole frame, so a product that lands just under an integer does
// not lose one: 0.5 s is 30 frames.
void Seconds(engine::Engine& e, double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
}

TEST(PhotoCapture, TheCameraMakesThePhotoFolder) {
    phototest::HouseWithFolder h("photo-folder");
    h.e.Frame(1.0 / 60);
    EXPECT_TRUE(std::filesystem::is_directory(h.dir / "Vellop"));
}

TEST(PhotoCapture, ACaptureThatNeverAppearsGivesTheCameraBackAndShowsTheHudAgain) {
    phototest::HouseWithFolder h("photo-timeout");
    Seconds(h.e, 1);
    ASSERT_TRUE(h.Shown("HUD"));
    // Listening starts before the tap, so the log lines of both the lost frame and the timeout are
    // caught.
    hubtest::LogCapture log;
    h.e.SendMessageTo("EnergyControler", "TakePicture");
    EXPECT_FALSE(h.camera().mozeSlika);
    EXPECT_FALSE(h.Shown("HUD")) << "the HUD is left out of the photo";
    // The number is taken at the tap and not when the file arrives. A lost capture therefore uses
    // up number 1, and the next accepted tap below moves the counter to 2.
    EXPECT_EQ(PlayerPrefs::GetInt("brojka"), 1);
    // A second tap while the first capture waits does nothing.
    h.e.SendMessageTo("EnergyControler", "TakePicture");
    // Stops half a second short of the timeout to show the camera still waiting; the full second
    // after it ends half a second past the timeout.
    Seconds(h.e, ScreenShotController::kCaptureTimeout - 0.5);
    EXPECT_FALSE(h.camera().mozeSlika);
    EXPECT_EQ(PlayerPrefs::GetInt("brojka"), 1);
    Seconds(h.e, 1);
    EXPECT_TRUE(h.camera().mozeSlika);
    EXPECT_TRUE(h.Shown("HUD"));
    EXPECT_FALSE(h.Shown(phototest::HouseWithFolder::kPhotoScreen));
    EXPECT_TRUE(log.Has("nothing drew this frame")) << "the lost frame is named in the log";
    EXPECT_TRUE(log.Has("Photo01.png did not appear"));
    // The next tap is a capture again.
    h.e.SendMessageTo("EnergyControler", "TakePicture");
    EXPECT_FALSE(h.camera().mozeSlika);
    EXPECT_EQ(PlayerPrefs::GetInt("brojka"), 2);
}

TEST(PhotoCapture, AFileNameOutsideTheDataFolderIsNotCaptured) {
    phototest::HouseWithFolder h("photo-names");
    hubtest::LogCapture log;
    // Names are taken relative to the data folder despite the leading slash. The first climbs
    // straight out; the second enters Vellop and then climbs two levels, which also ends one above
    // the data folder.
    EXPECT_FALSE(h.e.CaptureScreenshot("/../outside.png"));
    EXPECT_FALSE(h.e.CaptureScreenshot("/Vellop/../../outside.png"));
    // True means only that the request was accepted, since no file is drawn here.
    EXPECT_TRUE(h.e.CaptureScreenshot("/Vellop/Photo01.png"));
    EXPECT_TRUE(log.Has("outside the data folder"));
    engine::Engine none;
    EXPECT_FALSE(none.CaptureScreenshot("/Vellop/Photo01.png")) << "no data folder, nowhere to write";
}

}  // namespace
