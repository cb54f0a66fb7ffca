// The house in a window of another shape than the phone's (drawn offscreen, the
// window's own path otherwise): the game keeps its shape with black bars, every HUD
// button is whole on the screen, and a mouse click lands on the button under it
// through the bars, also after the window is resized while the game runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "tests/scenes/SceneProbe.hpp"
#include "tests/ui/PhotoCaptureFixture.hpp"

namespace {

using engine::sdl::PixelBox;

// Object names as the scene has them, looked up by exact text, so renaming a button in the scene
// means changing it here too.
const char* const kHudButtons[] = {"LivingBut",     "KitchenBut",      "BathBut",      "BedBut",    "LevelBut",
                                   "CoinsBut",      "SettingsBut",     "ScreenshotBut", "RoomDecorBut",
                                   "DressUpBut"};
// The tests take the settings to be open exactly when an object of this name can be found.
constexpr const char* kSettings = "Full Screen (0) - Settings";

// Opens the backend while it is being built and attaches it to the engine only on success, so a
// test must assert opened before it runs a frame. The backend is a member, so it is gone before
// the base class is torn down.
struct WindowedHouse : phototest::HouseWithFolder {
    engine::sdl::SdlBackend backend;
    bool opened = false;
    static engine::sdl::SdlOptions Options(int w, int h) {
        engine::sdl::SdlOptions o;
        o.offscreen = true;
        o.windowWidth = w;
        o.windowHeight = h;
        return o;
    }
    WindowedHouse(int w, int h) : HouseWithFolder("letterbox"), backend(Options(w, h)) {
        // SDL keeps one event queue for the whole process, so clicks or resizes left over from an
        // earlier test would otherwise reach this window.
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        opened = backend.Open();
        if (opened) backend.Attach(e);
    }
    void Seconds(double s) {
        // Counts 60 frames to the second and rounds to the nearest: 1.5 gives 90 frames and 0.5
        // gives 30.
        for (int i = 0; i < int(s * 60 + 0.5); ++i) engine::RunFrame(e, backend);
    }
    // Where the centre of an object is in the window (points from its top left).
    SDL_Point InWindow(const std::string& name) {
        const engine::GameObject* g = e.Find(name);
        if (!g) {
            ADD_FAILURE() << name << " is not shown";
            return {};
        }
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(g->transform().position());
        const PixelBox v = backend.view();
        // Screen points count up from the bottom of the game's box, window points down from the
        // top of the window, so y is flipped inside the box and moved by its corner. With the box
        // {0, 94, 400, 711}, screen point (200, 100) becomes (200, 705).
        return {v.x + int(s.x), v.y + v.h - int(s.y)};
    }
    // A left click as SDL reports it: down, a frame, up, a frame.
    void Click(SDL_Point at) {
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event ev{};
            ev.type = type;
            ev.button.button = SDL_BUTTON_LEFT;
            ev.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            ev.button.clicks = 1;
            ev.button.windowID = SDL_GetWindowID(backend.window());
            ev.button.x = at.x;
            ev.button.y = at.y;
            SDL_PushEvent(&ev);
            // A frame runs after each half, so the press and the release reach the game in
            // separate frames.
            engine::RunFrame(e, backend);
        }
        Seconds(0.5);
    }
};

struct Shape {
    const char* name;
    int w, h;
    PixelBox game;
};

// The game's shape is 540 to 960. At 400 wide it is 711 high, leaving 189 rows and a top bar of
// 94; at 600 high it is 337 wide, leaving 563 columns and a left bar of 281. Fractions are
// dropped, so the opposite bar is one pixel larger.
const Shape kShapes[] = {
    {"narrow 400x900, bars above and below", 400, 900, {0, 94, 400, 711}},
    {"wide 900x600, bars at the sides", 900, 600, {281, 0, 337, 600}},
};

// GoogleTest finds this by argument lookup and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const Shape& s, std::ostream* os) { *os << s.name; }

class LetterboxWindow : public ::testing::TestWithParam<Shape> {};

TEST_P(LetterboxWindow, EveryHudButtonIsWholeAndTheBarsAreBlack) {
    const Shape& s = GetParam();
    WindowedHouse h(s.w, s.h);
    ASSERT_TRUE(h.opened) << h.backend.error();
    h.Seconds(1.5);
    ASSERT_EQ(h.backend.view(), s.game);
    // The engine must see the size of the game's box, not of the window, or its layout would
    // spread under the bars.
    EXPECT_EQ(h.e.screenWidth(), s.game.w);
    EXPECT_EQ(h.e.screenHeight(), s.game.h);

    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const scenetest::Rect screen = scenetest::ScreenRect(h.e, *cam);
    const auto seen = scenetest::WhatIsSeen(h.e);
    for (const char* name : kHudButtons) {
        const engine::GameObject* root = h.e.Find(name);
        ASSERT_NE(root, nullptr) << name << " is not shown";
        bool any = false;
        scenetest::Rect r;
        for (const auto& item : seen)
            if (scenetest::Below(item.owner, root)) {
                // The first rectangle is taken as it is, so the default value of r never enters
                // the union.
                r = any ? r.Union(item.rect) : item.rect;
                any = true;
            }
        ASSERT_TRUE(any) << name << " draws nothing";
        EXPECT_TRUE(r.Inside(screen)) << s.name << ": " << name << " " << scenetest::Describe(r)
                                      << " is cut by the edge of " << scenetest::Describe(screen);
    }

    std::vector<unsigned char> px;
    int w = 0, hgt = 0;
    ASSERT_TRUE(h.backend.ReadPixels(px, w, hgt));
    ASSERT_EQ(w, s.w) << "a picture of the whole window, bars and all";
    ASSERT_EQ(hgt, s.h);
    auto at = [&](int x, int y) { return &px[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4]; };
    // A bar's pixels, and the game's just inside its edge.
    const int barX = s.game.x > 0 ? s.game.x / 2 : s.w / 2, barY = s.game.y > 0 ? s.game.y / 2 : s.h / 2;
    // The point lies in the middle of the top bar, (200, 47), for the narrow window and of the
    // left bar, (140, 300), for the wide one.
    const unsigned char* bar = at(barX, barY);
    EXPECT_EQ(bar[0] + bar[1] + bar[2], 0) << "the bar at " << barX << "," << barY;
    const unsigned char* inside = at(s.game.x + 2, s.game.y + s.game.h / 2);
    EXPECT_GT(inside[0] + inside[1] + inside[2], 60) << "the living room's wall just inside the game's edge";
}

TEST_P(LetterboxWindow, AClickOnTheGearOpensTheSettingsAndOneOnTheBarDoesNothing) {
    const Shape& s = GetParam();
    WindowedHouse h(s.w, s.h);
    ASSERT_TRUE(h.opened) << h.backend.error();
    h.Seconds(1.5);
    const SDL_Point gear = h.InWindow("SettingsBut");
    // Straight across from the gear, on the bar (below it or left of it).
    const SDL_Point onBar = s.game.y > 0 ? SDL_Point{gear.x, s.game.y + s.game.h + 10} : SDL_Point{s.game.x / 2, gear.y};
    // The bar comes first: once the gear has opened the settings, a click that wrongly got through
    // the bar could no longer be told apart.
    h.Click(onBar);
    EXPECT_EQ(h.e.Find(kSettings), nullptr) << "a click on the bar at " << onBar.x << "," << onBar.y;
    h.Click(gear);
    EXPECT_NE(h.e.Find(kSettings), nullptr) << "a click on the gear at " << gear.x << "," << gear.y;
}

INSTANTIATE_TEST_SUITE_P(Windows, LetterboxWindow, ::testing::ValuesIn(kShapes));

TEST(LetterboxWindowResize, AWindowResizedWhileTheGameRunsKeepsTheShapeAndItsClicksLand) {
    WindowedHouse h(540, 960);
    ASSERT_TRUE(h.opened) << h.backend.error();
    h.Seconds(1.5);
    ASSERT_EQ(h.backend.view(), (PixelBox{0, 0, 540, 960}));
    SDL_SetWindowSize(h.backend.window(), 900, 600);
    // The new size only takes effect as frames run, so the view is read after these.
    h.Seconds(0.5);
    EXPECT_EQ(h.backend.view(), (PixelBox{281, 0, 337, 600}));
    EXPECT_EQ(h.e.screenWidth(), 337);
    EXPECT_EQ(h.e.screenHeight(), 600);
    // Asked for again after the resize, since both the box and the gear's place in it have
    // changed.
    const SDL_Point gear = h.InWindow("SettingsBut");
    EXPECT_GT(gear.x, 281) << "the gear is drawn right of the left bar";
    h.Click(gear);
    EXPECT_NE(h.e.Find(kSettings), nullptr) << "a click on the gear at " << gear.x << "," << gear.y;
}

}  // namespace
