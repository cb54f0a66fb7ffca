#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/ClipRect.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Resources.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace fs = std::filesystem;

namespace {

using namespace engine;

// A picture that reads differently turned or mirrored: a red block on the left,
// a green one top right, a blue dot bottom right, transparent between them.
const char* kArt = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="60" viewBox="0 0 100 60">
  <rect x="0" y="0" width="40" height="60" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="25" fill="#00ff00"/>
  <rect x="70" y="40" width="20" height="20" fill="#0000ff"/>
</svg>)";

struct SpriteDrawing : ::testing::Test {
    fs::path dir = fs::temp_directory_path() / ("vellop-sprite-" + std::to_string(::getpid()));
    fs::path oldRoot = Resources::Root();
    Engine e;
    sdl::SdlBackend backend{[] {
        sdl::SdlOptions o;
        o.offscreen = true;
        return o;
    }()};
    GameObject* holder = nullptr;
    GameObject* shown = nullptr;
    SpriteRenderer* sprite = nullptr;

    SpriteDrawing() {
        Log::SetEcho(false);
        fs::create_directories(dir / "Test");
        std::ofstream(dir / "Test" / "arrow.svg") << kArt;
        Resources::SetRoot(dir);
        EXPECT_TRUE(backend.Open()) << backend.error();
        backend.Attach(e);
        GameObject* cam = e.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 0, -10});
        auto* c = cam->AddComponent<Camera>();
        c->orthographicSize = 4.8f;  // 100 pixels a unit on a 960-pixel-high frame
        c->backgroundColor = {0, 0, 0, 1};
        holder = e.CreateObject("Holder");
        shown = e.CreateObject("Arrow", holder);
        sprite = shown->AddComponent<SpriteRenderer>();
        sprite->sprite = "Test/arrow";
        sprite->size = {1.0f, 0.6f};
    }
    ~SpriteDrawing() override {
        Resources::SetRoot(oldRoot);
        fs::remove_all(dir);
    }
    std::vector<unsigned char> Frame() {
        RunFrame(e, backend);
        std::vector<unsigned char> px;
        int w = 0, h = 0;
        EXPECT_TRUE(backend.ReadPixels(px, w, h));
        EXPECT_EQ(w, 540);
        return px;
    }
};

const unsigned char* At(const std::vector<unsigned char>& px, int x, int y) {
    static const unsigned char black[4] = {0, 0, 0, 255};
    if (x < 0 || y < 0 || x >= 540 || y >= 960) return black;
    return &px[(std::size_t(y) * 540 + std::size_t(x)) * 4];
}

// Pixels of the 140 x 140 square around the frame's centre that differ from the
// upright picture seen through `source` (where each drawn pixel should come from).
int Mismatches(const std::vector<unsigned char>& upright, const std::vector<unsigned char>& drawn,
               const std::function<void(float&, float&)>& source) {
    int bad = 0;
    for (int y = 410; y < 550; ++y)
        for (int x = 200; x < 340; ++x) {
            float dx = x + 0.5f - 270, dy = y + 0.5f - 480;
            source(dx, dy);
            const unsigned char* want = At(upright, int(std::floor(dx + 270)), int(std::floor(dy + 480)));
            const unsigned char* got = At(drawn, x, y);
            for (int k = 0; k < 3; ++k)
                if (std::abs(int(want[k]) - int(got[k])) > 12) {
                    bad++;
                    break;
                }
        }
    return bad;
}

// A sprite that is turned or mirrored (by its own flags or by a negative scale,
// its own or a parent's) shows the upright picture turned or mirrored the same way.
TEST_F(SpriteDrawing, TurnedAndMirroredSpritesShowTheirPictureTurnedAndMirrored) {
    std::vector<unsigned char> upright = Frame();
    ASSERT_GT(Mismatches(upright, upright, [](float& x, float&) { x = -x; }), 2000)
        << "the test picture must read differently mirrored";
    struct Case {
        const char* what;
        float turn;       // degrees, anticlockwise on screen
        Vec3 scale;       // of the sprite's object
        Vec3 parentScale;
        bool flipX, flipY;
        std::function<void(float&, float&)> source;  // screen offsets (y down) back to upright ones
    };
    const Case cases[] = {
        {"upright", 0, {1, 1, 1}, {1, 1, 1}, false, false, [](float&, float&) {}},
        {"a quarter turn", 90, {1, 1, 1}, {1, 1, 1}, false, false,
         [](float& x, float& y) {
             float sx = -y, sy = x;
             x = sx, y = sy;
         }},
        {"a half turn", 180, {1, 1, 1}, {1, 1, 1}, false, false, [](float& x, float& y) { x = -x, y = -y; }},
        {"flipped across", 0, {1, 1, 1}, {1, 1, 1}, true, false, [](float& x, float&) { x = -x; }},
        {"flipped upside down", 0, {1, 1, 1}, {1, 1, 1}, false, true, [](float&, float& y) { y = -y; }},
        {"mirrored by its scale", 0, {-1, 1, 1}, {1, 1, 1}, false, false, [](float& x, float&) { x = -x; }},
        {"mirrored by its parent", 0, {1, 1, 1}, {1, -1, 1}, false, false, [](float&, float& y) { y = -y; }},
        {"flipped, then a quarter turn", 90, {1, 1, 1}, {1, 1, 1}, true, false,
         [](float& x, float& y) {
             float sx = y, sy = x;
             x = sx, y = sy;
         }},
        {"mirrored by its scale and a quarter turn", 90, {-1, 1, 1}, {1, 1, 1}, false, false,
         [](float& x, float& y) {
             float sx = y, sy = x;
             x = sx, y = sy;
         }},
    };
    for (const Case& c : cases) {
        shown->transform().SetLocalEulerAngles({0, 0, c.turn});
        shown->transform().SetLocalScale(c.scale);
        holder->transform().SetLocalScale(c.parentScale);
        sprite->flipX = c.flipX;
        sprite->flipY = c.flipY;
        std::vector<unsigned char> drawn = Frame();
        // An edge may land a pixel apart (SDL turns a flipped copy about a centre
        // half a pixel off); a wrong turn or mirror differs over thousands.
        EXPECT_LT(Mismatches(upright, drawn, c.source), 320) << c.what;
    }
}

// Art lives while it is shown: hidden long enough it is let go, and shown again it
// is made again and looks the same.
TEST_F(SpriteDrawing, ArtNotShownIsLetGoAndComesBackTheSame) {
    std::vector<unsigned char> before = Frame();
    EXPECT_EQ(backend.ArtTextureCount(), 1u);
    EXPECT_EQ(backend.ArtBytes(), 100u * 60u * 4u);
    shown->SetActive(false);
    for (int i = 0; i < 240; ++i) Frame();
    EXPECT_EQ(backend.ArtTextureCount(), 0u);
    EXPECT_EQ(backend.ArtBytes(), 0u);
    shown->SetActive(true);
    std::vector<unsigned char> after = Frame();
    EXPECT_EQ(backend.ArtTextureCount(), 1u);
    EXPECT_TRUE(before == after) << "the picture drawn again differs";
}

// Art is rasterised at the size it is drawn, not stretched from its own size: a
// sprite drawn at three times the picture's size has sharp edges.
TEST_F(SpriteDrawing, ArtDrawnLargerIsRasterisedAtThatSize) {
    shown->transform().SetLocalScale({3, 3, 1});
    Frame();
    std::vector<unsigned char> px = Frame();
    EXPECT_EQ(backend.ArtBytes(), 300u * 180u * 4u);
    // The red block ends 40 pixels into the picture: 120 pixels at three times the size.
    int left = 270 - 150;
    const unsigned char* inside = At(px, left + 119, 400);
    const unsigned char* outside = At(px, left + 121, 400);
    EXPECT_GT(inside[0], 240);
    EXPECT_LT(outside[0], 15);
}

// Above a few MiB of art, a new picture first lets go of art the frame does not
// show: a room left is gone as the next room's art is made, so the two never add up,
// while what is on show keeps its raster and its pixels.
TEST_F(SpriteDrawing, ArtOfARoomLeftGoesAsTheNextRoomsArtIsMade) {
    auto room = [&](const char* name, float scale) {
        std::ofstream(dir / "Test" / (std::string(name) + ".svg")) << kArt;
        GameObject* g = e.CreateObject(name);
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sprite = std::string("Test/") + name;
        s->size = {1.0f, 0.6f};
        g->transform().SetLocalScale({scale, scale, 1});
        g->SetActive(false);
        return g;
    };
    // 1300 x 780 and 1800 x 1080 pixels: 3.9 and 7.4 MiB, more than 6 together.
    GameObject* first = room("First", 13);
    GameObject* second = room("Second", 18);
    std::vector<unsigned char> small = Frame();
    first->SetActive(true);
    Frame();
    Frame();
    EXPECT_EQ(backend.ArtBytes(), (100u * 60u + 1300u * 780u) * 4u);
    // From one frame to the next, as a room switch does.
    first->SetActive(false);
    second->SetActive(true);
    Frame();
    EXPECT_EQ(backend.ArtBytes(), (100u * 60u + 1800u * 1080u) * 4u) << "the first room's art is let go";
    second->SetActive(false);
    std::vector<unsigned char> again = Frame();
    EXPECT_TRUE(small == again) << "the small picture on show all along is drawn the same";
}

// A clip rectangle cuts its sprites at its edge, upright ones copied straight and
// turned ones drawn as triangles alike, while a sprite beside it, drawn next, is
// whole; a clip that misses the sprite lets nothing of it through.
TEST_F(SpriteDrawing, AClipCutsItsSpritesAtItsEdgeAndNothingElse) {
    GameObject* free = e.CreateObject("Free");
    auto* copy = free->AddComponent<SpriteRenderer>();
    copy->sprite = "Test/arrow";
    copy->size = {1.0f, 0.6f};
    copy->sortingOrder = 1;  // drawn after the clipped one
    free->transform().SetLocalPosition({1.5f, 0, 0});
    auto* clip = holder->AddComponent<ClipRect>();
    // Pixels a sprite leaves above and below the frame's middle row (480), in its column.
    auto lit = [](const std::vector<unsigned char>& px, int centreX, bool above) {
        int n = 0;
        for (int y = above ? 400 : 480; y < (above ? 480 : 560); ++y)
            for (int x = centreX - 60; x < centreX + 60; ++x)
                if (At(px, x, y)[0] + At(px, x, y)[1] + At(px, x, y)[2] > 60) n++;
        return n;
    };
    struct Case {
        const char* what;
        float turn;
        Vec2 centre;  // of the clip, world units
        bool above, below;  // the clipped sprite shows there
    };
    const Case cases[] = {
        {"upright, the upper half kept", 0, {0, 0.5f}, true, false},
        {"upright, the lower half kept", 0, {0, -0.5f}, false, true},
        {"a quarter turn, the upper half kept", 90, {0, 0.5f}, true, false},
        {"the clip misses the sprite", 0, {0, 3}, false, false},
        {"a quarter turn, the clip misses it", 90, {0, 3}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clip->center = c.centre;
        clip->size = {3, 1};
        shown->transform().SetLocalEulerAngles({0, 0, c.turn});
        free->transform().SetLocalEulerAngles({0, 0, c.turn});
        const std::vector<unsigned char> px = Frame();
        EXPECT_EQ(lit(px, 270, true) > 0, c.above);
        EXPECT_EQ(lit(px, 270, false) > 0, c.below);
        EXPECT_GT(lit(px, 420, true), 0) << "the sprite beside the clip is whole";
        EXPECT_GT(lit(px, 420, false), 0) << "the sprite beside the clip is whole";
    }
    // The cut lies on the clip's edge, to the pixel.
    clip->center = {0, 0.5f};
    shown->transform().SetLocalEulerAngles({0, 0, 0});
    const std::vector<unsigned char> px = Frame();
    EXPECT_GT(At(px, 240, 479)[0], 240) << "the red block just inside the edge";
    EXPECT_LT(At(px, 240, 480)[0], 15) << "the red block just outside it";
    // Switched off, the clip cuts nothing.
    clip->SetEnabled(false);
    const std::vector<unsigned char> whole = Frame();
    EXPECT_GT(At(whole, 240, 500)[0], 240);
}

}  // namespace

namespace {

// Opaque art of two colours (left half, right half), for covering the whole frame.
const char* kBackdrop = R"(<svg xmlns="http://www.w3.org/2000/svg" width="60" height="100" viewBox="0 0 60 100">
  <rect x="0" y="0" width="30" height="100" fill="#c08040"/>
  <rect x="30" y="0" width="30" height="100" fill="#4080c0"/>
</svg>)";

bool Near(const unsigned char* px, int r, int g, int b) {
    return std::abs(px[0] - r) <= 2 && std::abs(px[1] - g) <= 2 && std::abs(px[2] - b) <= 2;
}

// A camera's background shows wherever its first picture leaves any of it: opaque
// art over the whole frame hides it, and once that art moves aside the background
// is there again beside it (not what the frame before left).
TEST_F(SpriteDrawing, TheBackgroundShowsWhereverOpaqueArtLeavesIt) {
    std::ofstream(dir / "Test" / "backdrop.svg") << kBackdrop;
    e.FindObjectOfType<Camera>()->backgroundColor = {0.2f, 0.4f, 0.6f, 1};
    shown->SetActive(false);
    GameObject* back = e.CreateObject("Backdrop");
    auto* art = back->AddComponent<SpriteRenderer>();
    art->sprite = "Test/backdrop";
    art->size = {6.0f, 10.0f};
    auto covered = Frame();
    EXPECT_TRUE(Near(At(covered, 10, 480), 0xc0, 0x80, 0x40));
    EXPECT_TRUE(Near(At(covered, 530, 480), 0x40, 0x80, 0xc0));
    EXPECT_TRUE(Near(At(covered, 270, 5), 0xc0, 0x80, 0x40) || Near(At(covered, 270, 5), 0x40, 0x80, 0xc0));
    back->transform().SetLocalPosition({4.0f, 0, 0});  // the art's left edge now at x = 370
    auto aside = Frame();
    EXPECT_TRUE(Near(At(aside, 10, 480), 51, 102, 153));
    EXPECT_TRUE(Near(At(aside, 360, 100), 51, 102, 153));
    EXPECT_TRUE(Near(At(aside, 380, 480), 0xc0, 0x80, 0x40));
}

}  // namespace
