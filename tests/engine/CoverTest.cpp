// Windows of the phone's own over the game: the game is paused beneath them and reads
// no input, the app's own pause and resume meanwhile change nothing it hears, and
// quitting pauses first.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Camera.hpp"
#include "engine/Input.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "platform/AppCover.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using enginetest::Frames;

// Notes the lifecycle it hears and the taps and keys the game code reads.
struct Listener : engine::Component {
    std::vector<std::string> heard;
    int presses = 0, releases = 0, backKeys = 0;
    void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
    void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    void OnApplicationQuit() override { heard.push_back("quit"); }
    void Update() override {
        presses += engine::Input::GetMouseButtonDown(0) ? 1 : 0;
        releases += engine::Input::GetMouseButtonUp(0) ? 1 : 0;
        backKeys += engine::Input::GetKeyUp(engine::KeyCode::Escape) ? 1 : 0;
    }
};

struct Game {
    enginetest::QuietLog quiet;
    engine::Engine e;
    Listener* l = e.CreateObject("Game")->AddComponent<Listener>();
    Game() { Frames(e, 1); }
    void Tap() {
        e.input().QueuePress({100, 100});
        Frames(e, 1);
        e.input().QueueRelease({100, 100});
        Frames(e, 1);
    }
    void Back() {
        e.input().QueueKey(engine::KeyCode::Escape, true);
        Frames(e, 1);
        e.input().QueueKey(engine::KeyCode::Escape, false);
        Frames(e, 1);
    }
};

using Heard = std::vector<std::string>;

TEST(Cover, TheGameIsPausedWhileAWindowIsUpAndResumedWhenTheLastGoes) {
    Game g;
    g.e.CoverOpened();
    EXPECT_TRUE(g.l->heard.empty()) << "the pause comes with the next frame, not inside the caller";
    Frames(g.e, 1);
    EXPECT_EQ(g.l->heard, (Heard{"blur", "pause"}));
    g.e.CoverOpened();  // a second window over the first
    g.e.CoverClosed();
    Frames(g.e, 2);
    EXPECT_EQ(g.l->heard, (Heard{"blur", "pause"})) << "one window is still up";
    g.e.CoverClosed();
    Frames(g.e, 1);
    EXPECT_EQ(g.l->heard, (Heard{"blur", "pause", "resume", "focus"}));
    EXPECT_FALSE(g.e.paused()) << "frames went on all along";
}

TEST(Cover, TheAppsOwnPauseAndResumeBehindAWindowChangeNothingTheGameHears) {
    Game g;
    g.e.CoverOpened();
    Frames(g.e, 1);
    g.l->heard.clear();
    g.e.ApplicationFocus(false);
    g.e.ApplicationPause(true);
    g.e.ApplicationPause(false);
    g.e.ApplicationFocus(true);
    EXPECT_TRUE(g.l->heard.empty()) << "still behind the window";
    // Sent to the background while covered, the window goes: the app's resume is the one.
    g.e.ApplicationPause(true);
    g.e.CoverClosed();
    Frames(g.e, 1);
    EXPECT_TRUE(g.l->heard.empty());
    g.e.ApplicationPause(false);
    EXPECT_EQ(g.l->heard, (Heard{"resume"}));
}

TEST(Cover, UnderAWindowTheGameReadsNoTapAndNoKeyNorTheReleaseThatClosedIt) {
    Game g;
    g.Tap();
    g.Back();
    EXPECT_EQ(g.l->presses, 1);
    EXPECT_EQ(g.l->backKeys, 1);
    g.e.CoverOpened();
    g.Tap();
    g.Back();
    EXPECT_EQ(g.l->presses, 1);
    EXPECT_EQ(g.l->releases, 1);
    EXPECT_EQ(g.l->backKeys, 1);
    // The window reads the input itself, and closes on a release in the middle of a frame.
    g.e.input().QueuePress({100, 100});
    Frames(g.e, 1);
    g.e.input().QueueRelease({100, 100});
    g.e.Step(1.0 / 60);
    EXPECT_TRUE(g.e.input().GetMouseButtonUp(0));
    g.e.CoverClosed();
    EXPECT_FALSE(engine::Input::GetMouseButtonUp(0)) << "the release that closed the window is the window's";
    g.e.FinishFrame();
    g.Tap();
    EXPECT_EQ(g.l->presses, 2);
}

TEST(Cover, QuittingPausesTheGameFirstAndOnlyOnce) {
    {
        Game g;
        g.e.ApplicationQuit();
        EXPECT_EQ(g.l->heard, (Heard{"blur", "pause", "quit"}));
    }
    {
        Game g;
        g.e.ApplicationFocus(false);
        g.e.ApplicationPause(true);
        g.e.ApplicationQuit();
        EXPECT_EQ(g.l->heard, (Heard{"blur", "pause", "quit"})) << "already paused";
    }
    {
        Game g;
        g.e.CoverOpened();
        Frames(g.e, 1);
        g.e.ApplicationQuit();
        EXPECT_EQ(g.l->heard, (Heard{"blur", "pause", "quit"})) << "paused behind the window";
    }
}

// The window keeps to the camera that shows the scene, wherever it has moved, and its
// backdrop fills that camera's whole view.
TEST(Cover, AWindowFillsTheViewOfTheCameraShowingTheScene) {
    Game g;
    engine::GameObject* camObj = g.e.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    auto* cam = camObj->AddComponent<engine::Camera>();
    cam->orthographicSize = 6;
    camObj->transform().SetPosition({3, 40, -10});
    g.e.SetScreenSize(540, 960);
    engine::GameObject* window = g.e.CreateObject("Window");
    engine::GameObject* back = g.e.CreateObject("Backdrop", window);
    back->AddComponent<engine::SpriteRenderer>();
    back->AddComponent<engine::BoxCollider>();
    auto* cover = window->AddComponent<platform::AppCover>();
    cover->depth = 2;
    cover->SetBackdrop(back);
    EXPECT_TRUE(g.e.covered());
    camObj->transform().SetPosition({-1, 120, -10});
    Frames(g.e, 1);
    const engine::Vec3 at = window->transform().position();
    EXPECT_FLOAT_EQ(at.x, -1);
    EXPECT_FLOAT_EQ(at.y, 120);
    EXPECT_FLOAT_EQ(at.z, -8);
    const engine::Vec2 size = back->GetComponent<engine::SpriteRenderer>()->size;
    EXPECT_FLOAT_EQ(size.y, 12);
    EXPECT_FLOAT_EQ(size.x, 12 * 540.0f / 960.0f);
    EXPECT_FLOAT_EQ(back->GetComponent<engine::BoxCollider>()->size.y, 12);
    g.e.Destroy(window);
    Frames(g.e, 1);
    EXPECT_FALSE(g.e.covered()) << "a window that goes with its scene lets the game resume";
}

}  // namespace
