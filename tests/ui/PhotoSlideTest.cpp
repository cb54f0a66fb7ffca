// The photo screen of the house sliding its two pictures: the slide animations
// start each picture's move, and a hidden screen puts them back.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "tests/ui/PhotoCaptureFixture.hpp"
#include "ui/PicChangining.hpp"

namespace {

void Seconds(engine::Engine& e, double s) {
    for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
}

std::vector<std::uint8_t> Pixels(int w, int h) { return std::vector<std::uint8_t>(std::size_t(w * h * 4), 200); }

TEST(PhotoSlide, OlderSlidesInFromTheRightNewerFromTheLeftAndHidingPutsThemBack) {
    phototest::HouseWithFolder h("photo-slide");
    Seconds(h.e, 0.5);
    for (int n : {1, 2, 3}) ASSERT_TRUE(engine::Texture2D(9, 16, Pixels(9, 16)).WritePng(h.Photo(n).string()));
    engine::PlayerPrefs::SetInt("brojka", 3);
    h.e.SendMessageTo("ControlFlow", "FullScreenShareImage");
    Seconds(h.e, 0.2);
    ShareImageFullScreenInterface& s = h.screen();
    auto x = [](engine::GameObject* g) { return g->transform().localPosition().x; };
    ASSERT_FLOAT_EQ(x(s.slika), 0);
    ASSERT_FLOAT_EQ(x(s.slika2), PicChangining::kSide);

    s.PomeriLevo();
    h.e.Frame(1.0 / 60);
    EXPECT_GT(x(s.slika2), 0) << "the older photo starts at the right";
    Seconds(h.e, 2);
    EXPECT_NEAR(x(s.slika), -PicChangining::kSide, 0.05f);
    EXPECT_NEAR(x(s.slika2), 0, 0.05f);
    EXPECT_EQ(s.matGlavni2->texture->name(), h.Photo(2).string());

    s.PomeriDesno();
    h.e.Frame(1.0 / 60);
    EXPECT_LT(x(s.slika), 0) << "the newer photo starts at the left";
    Seconds(h.e, 2);
    EXPECT_NEAR(x(s.slika), 0, 0.05f);
    EXPECT_NEAR(x(s.slika2), PicChangining::kSide, 0.05f);
    EXPECT_EQ(s.TrenutnoPrikazan(), 3);

    // Halfway through a slide the player leaves: next time both are where they began.
    s.PomeriLevo();
    Seconds(h.e, 0.2);
    h.e.SendMessageTo("ControlFlow", "ActivateLivingRoom");
    Seconds(h.e, 0.5);
    EXPECT_FALSE(h.Shown(phototest::HouseWithFolder::kPhotoScreen));
    EXPECT_FLOAT_EQ(x(s.slika), 0);
    EXPECT_FLOAT_EQ(x(s.slika2), PicChangining::kSide);
    h.e.SendMessageTo("ControlFlow", "FullScreenShareImage");
    Seconds(h.e, 1);
    EXPECT_FLOAT_EQ(x(s.slika), 0) << "the reopened screen does not finish the old slide";
    EXPECT_TRUE(s.prikazanPrimarni);
    // And the next slide moves the picture in view out, not the one set aside.
    s.PomeriLevo();
    Seconds(h.e, 2);
    EXPECT_NEAR(x(s.slika), -PicChangining::kSide, 0.05f);
    EXPECT_NEAR(x(s.slika2), 0, 0.05f);
}

}  // namespace
