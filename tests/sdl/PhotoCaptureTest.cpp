// The camera on the desktop drawing (offscreen): a real photo of the room in the
// photo folder, and the photo screen showing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "tests/ui/PhotoCaptureFixture.hpp"

namespace {

using engine::PlayerPrefs;

struct OffscreenHouse : phototest::HouseWithFolder {
    engine::sdl::SdlBackend backend;
    static engine::sdl::SdlOptions Options(int height) {
        engine::sdl::SdlOptions o;
        o.offscreen = true;
        o.height = height;
        return o;
    }
    explicit OffscreenHouse(const std::string& name, int height = 960)
        : HouseWithFolder(name), backend(Options(height)) {
        opened = backend.Open();
        if (opened) backend.Attach(e);
    }
    bool opened = false;
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) engine::RunFrame(e, backend);
    }
};

// Mean difference per channel over a square around (x, y) of the first frame and
// (x, y - shift) of the second.
double Difference(const std::vector<unsigned char>& a, const std::vector<std::uint8_t>& b, int w, int x, int y,
                  int shift = 0) {
    double sum = 0;
    int n = 0;
    for (int j = y - 6; j <= y + 6; ++j)
        for (int i = x - 6; i <= x + 6; ++i)
            for (int c = 0; c < 3; ++c, ++n) {
                const std::size_t at = (std::size_t(j) * std::size_t(w) + std::size_t(i)) * 4 + std::size_t(c);
                const std::size_t bt = (std::size_t(j - shift) * std::size_t(w) + std::size_t(i)) * 4 + std::size_t(c);
                sum += std::abs(int(a[at]) - int(b[bt]));
            }
    return sum / n;
}

TEST(PhotoCaptureOnScreen, APhotoOfTheRoomIsWrittenAndTheGalleryOpensOnIt) {
    OffscreenHouse h("photo-capture");
    ASSERT_TRUE(h.opened) << h.backend.error();
    h.Seconds(1.5);
    std::vector<unsigned char> before;
    int w = 0, hgt = 0;
    ASSERT_TRUE(h.backend.ReadPixels(before, w, hgt));
    engine::GameObject* gear = h.e.Find("SettingsBut");
    ASSERT_NE(gear, nullptr);
    const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(gear->transform().position()).xy();

    h.e.SendMessageTo("EnergyControler", "TakePicture");
    h.Seconds(1.5);

    ASSERT_TRUE(std::filesystem::exists(h.Photo(1)));
    EXPECT_EQ(PlayerPrefs::GetInt("brojka"), 1);
    auto photo = engine::Texture2D::LoadPng(h.Photo(1).string());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), w);
    EXPECT_EQ(photo->height(), hgt);
    // The room is the same; the gear is not in the photo.
    const int gx = int(at.x), gy = hgt - int(at.y);
    EXPECT_GT(Difference(before, photo->pixels(), w, gx, gy), 20.0) << "the HUD is left out";
    EXPECT_LT(Difference(before, photo->pixels(), w, w / 2, hgt / 2 - 100), 3.0) << "the room is in";

    EXPECT_TRUE(h.Shown(phototest::HouseWithFolder::kPhotoScreen));
    EXPECT_TRUE(h.camera().mozeSlika);
    ShareImageFullScreenInterface& s = h.screen();
    EXPECT_EQ(s.TrenutnoPrikazan(), 1);
    ASSERT_NE(s.matGlavni->texture, nullptr);
    EXPECT_EQ(s.matGlavni->texture->name(), h.Photo(1).string());
    EXPECT_FALSE(s.StrelicaLevo->activeSelf()) << "one photo: nothing to browse";
    EXPECT_NEAR(ScreenShotController::odnosShareSlika, float(w) / float(hgt), 1e-6f);

    // A second photo from the photo screen's room, and the first beside it.
    h.e.SendMessageTo("ControlFlow", "ActivateKitchen");
    h.Seconds(1);
    h.e.SendMessageTo("EnergyControler", "TakePicture");
    h.Seconds(1.5);
    ASSERT_TRUE(std::filesystem::exists(h.Photo(2)));
    EXPECT_EQ(s.TrenutnoPrikazan(), 2);
    EXPECT_TRUE(s.StrelicaLevo->activeSelf());
    ASSERT_NE(s.matGlavni2->texture, nullptr);
    EXPECT_EQ(s.matGlavni2->texture->name(), h.Photo(1).string());
}

TEST(PhotoCaptureOnScreen, OnATallScreenThePhotoKeepsTheCentredNineBySixteenBand) {
    // 9:19.5: the camera draws a 9:16 band between bars, so the photo keeps the band.
    OffscreenHouse h("photo-tall", 1170);
    ASSERT_TRUE(h.opened) << h.backend.error();
    FixIphoneXCamera::pomerioKameru = true;
    h.Seconds(1);
    std::vector<unsigned char> before;
    int w = 0, hgt = 0;
    ASSERT_TRUE(h.backend.ReadPixels(before, w, hgt));
    ASSERT_EQ(hgt, 1170);
    h.e.SendMessageTo("EnergyControler", "TakePicture");
    h.Seconds(1.5);
    auto photo = engine::Texture2D::LoadPng(h.Photo(1).string());
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 540);
    EXPECT_EQ(photo->height(), 960) << "540 / 0.5625 rows";
    // Row j of the photo is row j + (1170 - 960) / 2 of the frame.
    // Around the pet, where the picture changes from row to row.
    EXPECT_LT(Difference(before, photo->pixels(), w, w / 2, 700, 105), 3.0);
    EXPECT_GT(Difference(before, photo->pixels(), w, w / 2, 700, 0), 10.0) << "not the top of the frame";
    EXPECT_FLOAT_EQ(ScreenShotController::odnosShareSlika, 0.5625f);
    engine::GameObject* frameSide = h.e.Find("Full Screen (7) - Share Image/PictureFrame/RightFrame");
    ASSERT_NE(frameSide, nullptr);
    EXPECT_NEAR(frameSide->transform().localPosition().x, 1.6143749f, 1e-5f);
    EXPECT_NEAR(h.screen().slika->transform().localScale().x, 0.5625f * 6, 1e-5f);
}

}  // namespace
