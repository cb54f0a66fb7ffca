/*
 * Checks how the engine swaps one scene for another: when a requested load takes effect, what
 * outlives it, and what becomes of tasks and references. Builders registered under a number create
 * a scene's objects, and the tests load by that number, either at once with LoadSceneNow or
 * through frames with LoadScene and LoadSceneAsync. The service pointer is static and would carry
 * over between tests, so the fixture clears it on both sides of a test.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "tests/engine/EngineTestSupport.hpp"

using namespace engine;
using enginetest::Frames;

namespace {

// The usual single-instance service: the first copy keeps living across loads,
// a later copy destroys itself.
class Service : public Component {
public:
    static Service* instance;
    void Awake() override {
        if (instance && instance != this) {
            // The early return keeps a duplicate from replacing the pointer or being marked to
            // survive loads.
            engine().Destroy(&gameObject());
            return;
        }
        instance = this;
        engine().DontDestroyOnLoad(&gameObject());
    }
    void OnDestroy() override {
        // A duplicate also passes through here when it is destroyed. Without the comparison it
        // would clear the pointer to the surviving copy, and the next copy to wake would take
        // over.
        if (instance == this) instance = nullptr;
    }
    int generation = 0;
};
Service* Service::instance = nullptr;

class Looper : public Component {
public:
    Task Loop(int* n) {
        for (;;) {
            // Waiting before counting means that starting the task adds nothing, and each frame it
            // resumes in adds one.
            co_await NextFrame();
            ++*n;
        }
    }
};

// Reads a reference set by the scene's builder when it wakes.
class NeedsReference : public Component {
public:
    GameObject* target = nullptr;
    bool sawTarget = false;
    // Stores what Awake saw, so a target assigned afterwards cannot change the result.
    void Awake() override { sawTarget = target != nullptr; }
};

struct SceneFixture : ::testing::Test {
    enginetest::QuietLog quiet;
    Engine e;
    int loops = 0;
    NeedsReference* lastNeeds = nullptr;
    SceneFixture() {
        Service::instance = nullptr;
        e.sceneTable().Register(1, "One", [this](Engine& en) {
            GameObject* s = en.CreateObject("Service");
            s->AddComponent<Service>()->generation = 1;
            GameObject* a = en.CreateObject("A");
            GameObject* b = en.CreateObject("B");
            auto* n = a->AddComponent<NeedsReference>();
            n->target = b;  // set after AddComponent, as scene data sets references
            lastNeeds = n;
        });
        e.sceneTable().Register(2, "Two", [](Engine& en) { en.CreateObject("C"); });
    }
    ~SceneFixture() override { Service::instance = nullptr; }
};

TEST_F(SceneFixture, ObjectsWakeAfterTheBuilderSetTheirReferences) {
    e.LoadSceneNow(1);
    ASSERT_NE(lastNeeds, nullptr);
    EXPECT_TRUE(lastNeeds->sawTarget);
}

TEST_F(SceneFixture, LoadingReplacesTheSceneButKeepsSurvivors) {
    e.LoadSceneNow(1);
    ASSERT_NE(Service::instance, nullptr);
    Service* first = Service::instance;
    e.LoadScene(2);
    EXPECT_NE(e.Find("A"), nullptr) << "a load takes effect at the end of the frame";
    Frames(e, 1);
    EXPECT_EQ(e.activeScene(), 2);
    EXPECT_EQ(e.Find("A"), nullptr);
    EXPECT_NE(e.Find("C"), nullptr);
    EXPECT_EQ(Service::instance, first);
    EXPECT_NE(e.Find("Service"), nullptr);

    // Back to scene 1: its copy of the service destroys itself, the first one lives on.
    e.LoadScene(1);
    Frames(e, 2);
    EXPECT_EQ(Service::instance, first);
    EXPECT_EQ(e.FindObjectsOfType<Service>().size(), 1u);
    EXPECT_EQ(first->generation, 1);
}

TEST_F(SceneFixture, UnloadingASceneEndsItsTasks) {
    e.LoadSceneNow(2);
    auto* looper = e.Find("C")->AddComponent<Looper>();
    looper->StartTask("loop", looper->Loop(&loops));
    Frames(e, 3);
    EXPECT_EQ(loops, 3);
    e.LoadScene(1);
    // The first of these frames raises the count from 3 to 4 and ends with the load; the other
    // four add nothing.
    Frames(e, 5);
    EXPECT_EQ(loops, 4) << "the task runs in the frame that asked for the load, and no more";
    EXPECT_EQ(e.PendingTaskCount(), 0u);
}

TEST_F(SceneFixture, BackgroundLoadReportsProgressAndWaitsForActivation) {
    e.LoadSceneNow(2);
    auto op = e.LoadSceneAsync(1);
    op->allowSceneActivation = false;
    float last = -1;
    // Progress may stand still but not fall. With activation withheld it stops at 0.9, and scene 2
    // stays active however many frames pass.
    for (int i = 0; i < 20; ++i) {
        Frames(e, 1);
        EXPECT_GE(op->progress, last);
        last = op->progress;
    }
    EXPECT_FLOAT_EQ(op->progress, 0.9f);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(e.activeScene(), 2);
    op->allowSceneActivation = true;
    Frames(e, 1);
    EXPECT_TRUE(op->isDone);
    EXPECT_FLOAT_EQ(op->progress, 1.0f);
    EXPECT_EQ(e.activeScene(), 1);
}

TEST_F(SceneFixture, UnknownSceneIsRefused) {
    e.LoadSceneNow(2);
    // No builder is registered under 42, so the current scene must stay active.
    e.LoadScene(42);
    Frames(e, 1);
    EXPECT_EQ(e.activeScene(), 2);
}

}  // namespace

namespace {

// A component that looks at an object under another root of its scene when it is
// disabled: leaving the scene must not have freed that object yet, whichever root goes first.
TEST(Scenes, LeavingASceneDisablesEverythingBeforeDestroyingAnything) {
    // Declared before the engine, so these outlive it and the pointers given to the scene's
    // objects stay valid while it is torn down.
    bool firstDestroyed = false, lastDestroyed = false;
    std::vector<bool> seenDestroyed;
    enginetest::QuietLog quiet;
    Engine e;
    e.sceneTable().Register(1, "One", [&](Engine& en) {
        enginetest::MakeWatchingPair(en, &firstDestroyed, &lastDestroyed, &seenDestroyed);
    });
    e.sceneTable().Register(2, "Two", [](Engine& en) { en.CreateObject("Other"); });
    e.LoadSceneNow(1);
    Frames(e, 1);
    e.LoadSceneNow(2);
    // No frame runs after the load, so both disabling and destroying must be complete when
    // LoadSceneNow returns.
    EXPECT_EQ(seenDestroyed, (std::vector<bool>{false, false}));
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(lastDestroyed);
    EXPECT_NE(e.Find("Other"), nullptr);
}

}  // namespace
