#include <gtest/gtest.h>

#include <string>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/ClipRect.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using namespace engine;

// A window with a clip (4 x 2 world units, its centre at 0, 1) holding a row that
// reaches out of it at the top, a label on the row, and a board behind everything
// that no clip holds.
struct ClipScene : ::testing::Test {
    enginetest::QuietLog quiet;
    Engine e;
    HeadlessBackend backend;
    GameObject* window = nullptr;
    GameObject* row = nullptr;
    GameObject* board = nullptr;
    ClipRect* clip = nullptr;

    ClipScene() {
        GameObject* cam = e.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>()->orthographicSize = 4.8f;
        board = e.CreateObject("Board");
        board->transform().SetLocalPosition({0, 0, 1});
        board->AddComponent<SpriteRenderer>()->sprite = "board";
        board->AddComponent<BoxCollider>()->size = {5.4f, 9.6f, 0.1f};
        window = e.CreateObject("Window");
        window->transform().SetLocalPosition({0, 1, 0});
        clip = window->AddComponent<ClipRect>();
        clip->size = {4, 2};
        GameObject* content = e.CreateObject("Content", window);
        row = e.CreateObject("Row", content);
        row->transform().SetLocalPosition({0, 1, 0});  // world y 1.5 .. 2.5: half of it above the window
        auto* s = row->AddComponent<SpriteRenderer>();
        s->sprite = "row";
        s->size = {3, 1};
        row->AddComponent<BoxCollider>()->size = {3, 1, 0.1f};
        GameObject* label = e.CreateObject("Label", row);
        label->AddComponent<TextMesh>()->text = "label";
        Frame();
    }
    void Frame() { RunFrame(e, backend); }
    const RecordedDraw& Drawn(const std::string& content) const {
        for (const RecordedDraw& d : backend.lastFrame())
            if (d.content == content) return d;
        static RecordedDraw none;
        ADD_FAILURE() << content << " is not drawn";
        return none;
    }
    static void ExpectRect(const Rect& r, Rect want, const char* what) {
        EXPECT_NEAR(r.x, want.x, 1e-4f) << what;
        EXPECT_NEAR(r.y, want.y, 1e-4f) << what;
        EXPECT_NEAR(r.width, want.width, 1e-4f) << what;
        EXPECT_NEAR(r.height, want.height, 1e-4f) << what;
    }
    // What a touch at a world point reaches first.
    std::string Touched(Vec2 world) const {
        const Camera* cam = Camera::main();
        const Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
        RaycastHit hit;
        if (!Physics::Raycast(cam->ScreenPointToRay(s.xy()), hit)) return "nothing";
        return hit.gameObject()->name();
    }
};

// Everything under the clip, sprites and texts, is drawn cut to its rectangle, which
// follows the window when it moves; what lies outside the clip is drawn whole.
TEST_F(ClipScene, WhatTheClipHoldsIsDrawnCutToItsRectangle) {
    EXPECT_TRUE(Drawn("row").clipped);
    ExpectRect(Drawn("row").clip, {-2, 0, 4, 2}, "the row");
    EXPECT_TRUE(Drawn("label").clipped);
    ExpectRect(Drawn("label").clip, {-2, 0, 4, 2}, "the label");
    EXPECT_FALSE(Drawn("board").clipped);

    // Content moving inside the window keeps the window's rectangle; the window moving takes it along.
    row->transform().SetLocalPosition({0, 3, 0});
    Frame();
    ExpectRect(Drawn("row").clip, {-2, 0, 4, 2}, "the row moved");
    window->transform().SetLocalPosition({1, -1, 0});
    window->transform().SetLocalScale({0.5f, 0.5f, 1});
    Frame();
    ExpectRect(Drawn("row").clip, {0, -1.5f, 2, 1}, "the window moved and shrunk");
}

// A clip inside another cuts to their common part; one switched off or taken away cuts nothing.
TEST_F(ClipScene, ClipsInsideOneAnotherCutToTheirCommonPartAndAClipSwitchedOffCutsNothing) {
    auto* inner = row->AddComponent<ClipRect>();
    inner->center = {1, 0};
    inner->size = {4, 4};  // world x -1 .. 3, y 0 .. 4
    Frame();
    ExpectRect(Drawn("label").clip, {-1, 0, 3, 2}, "nested");
    inner->SetEnabled(false);
    Frame();
    ExpectRect(Drawn("label").clip, {-2, 0, 4, 2}, "the inner one switched off");
    clip->SetEnabled(false);
    Frame();
    EXPECT_FALSE(Drawn("label").clipped);
    EXPECT_FALSE(Drawn("row").clipped);
    clip->SetEnabled(true);
    Frame();
    EXPECT_TRUE(Drawn("row").clipped);
}

// A touch on the part of the row inside the window reaches the row; one on its part
// that the clip cuts away goes through to what lies behind.
TEST_F(ClipScene, OnlyThePartInsideTheClipTakesATouch) {
    struct Case {
        Vec2 at;
        const char* reached;
    };
    const Case cases[] = {
        {{0, 1.7f}, "Row"}, {{1.4f, 1.95f}, "Row"}, {{0, 2.05f}, "Board"}, {{-1.4f, 2.4f}, "Board"},
    };
    for (const Case& c : cases) EXPECT_EQ(Touched(c.at), c.reached) << c.at.x << ", " << c.at.y;
    clip->SetEnabled(false);
    EXPECT_EQ(Touched({0, 2.1f}), "Row") << "without the clip the whole row takes touches";
}

}  // namespace
