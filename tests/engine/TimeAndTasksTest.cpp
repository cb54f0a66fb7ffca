/*
 * Checks when delayed calls, tasks, the wall clock and work posted from another thread run, by
 * stepping the engine through simulated frames instead of waiting. Worker supplies methods that
 * are invoked by name and coroutines that write to counters or a log owned by the test. Many tests
 * step to just short of a due time, then just past it, and compare counts. Game time follows the
 * time scale while real time does not, so the same number of frames can mean different amounts of
 * each.
 */
#include <gtest/gtest.h>

#include <thread>

#include "engine/Engine.hpp"
#include "tests/engine/EngineTestSupport.hpp"

using namespace engine;
using enginetest::Frames;

namespace {

constexpr double kFrame = 1.0 / 60.0;

class Worker : public Component {
public:
    Worker() {
        // Invoke and its relatives take a method's name as a string, so the names registered here
        // must match those the tests pass.
        Expose("Tick", &Worker::Tick);
        Expose("Once", &Worker::Once);
    }
    void Tick() { ticks++; tickTimes.push_back(engine().time().time); }
    void Once() { once++; }

    // Has no end of its own: it runs until it is stopped or its object is hidden or destroyed. The
    // counter is a plain pointer, so it must stay alive as long as frames can resume the task.
    Task Count(int* counter, double wait) {
        for (;;) {
            co_await WaitSeconds(wait);
            ++*counter;
        }
    }
    Task RealWait(bool* done) {
        co_await WaitRealSeconds(1);
        *done = true;
    }
    // Passes through one kind of wait after another, logging after each, so the log's order shows
    // where in a frame each wait resumes.
    Task Steps(std::vector<std::string>* log) {
        log->push_back("started");
        co_await NextFrame();
        log->push_back("frame " + std::to_string(engine().time().frameCount));
        co_await EndOfFrame();
        log->push_back("end of frame " + std::to_string(engine().time().frameCount));
        co_await NextPhysicsStep();
        log->push_back("physics");
        // Awaiting another task suspends this one until the inner task has finished, including its
        // own wait for a frame.
        co_await Inner(log);
        log->push_back("after inner");
    }
    Task Inner(std::vector<std::string>* log) {
        log->push_back("inner");
        co_await NextFrame();
        log->push_back("inner resumed");
    }
    Task StopsItself(int* counter) {
        ++*counter;
        co_await NextFrame();
        StopTask("self");
        ++*counter;  // runs: the stop takes effect when the task yields
        co_await NextFrame();
        ++*counter;  // never runs
    }
    int ticks = 0, once = 0;
    std::vector<double> tickTimes;
};

struct Fixture : ::testing::Test {
    enginetest::QuietLog quiet;
    // The engine must be declared before the object and the component, since members are
    // initialized in declaration order and each of these uses the one before.
    Engine e;
    GameObject* g = e.CreateObject("Worker");
    Worker* w = g->AddComponent<Worker>();
};

using TimeAndTasks = Fixture;

TEST_F(TimeAndTasks, DelayedAndRepeatingCallsRunOnScaledGameTime) {
    e.time().timeScale = 0.5f;
    w->Invoke("Once", 1.0);
    w->InvokeRepeating("Tick", 1.0, 1.0);
    Frames(e, 119);  // 1.98 s real = 0.99 s game
    EXPECT_EQ(w->once, 0);
    EXPECT_EQ(w->ticks, 0);
    // Now 121 frames, about 2.017 s real and 1.008 s game, so both calls due at 1 s have run.
    Frames(e, 2);
    EXPECT_EQ(w->once, 1);
    EXPECT_EQ(w->ticks, 1);
    EXPECT_TRUE(w->IsInvoking("Tick"));
    EXPECT_FALSE(w->IsInvoking("Once"));
    // After 721 frames game time is about 6.008 s, so the ticks due at 1, 2, 3, 4, 5 and 6 s have
    // run.
    Frames(e, 600);  // 5 more game seconds
    EXPECT_EQ(w->once, 1);
    EXPECT_EQ(w->ticks, 6);
    w->CancelInvoke("Tick");
    Frames(e, 240);
    EXPECT_EQ(w->ticks, 6);
}

TEST_F(TimeAndTasks, RepeatingCallsCatchUpWhenAFrameSpansSeveralPeriods) {
    w->InvokeRepeating("Tick", 0.1, 0.1);
    e.Frame(0.3);  // one long frame (under the largest step) covers three periods
    EXPECT_EQ(w->ticks, 3);
}

TEST_F(TimeAndTasks, DelayedCallsStopWithTheirObject) {
    w->InvokeRepeating("Tick", 0.5, 0.5);
    Frames(e, 31);
    EXPECT_EQ(w->ticks, 1);
    g->SetActive(false);
    // Brings the total to 61 frames, about 1.017 s, just past the second call due at 1.0 s.
    Frames(e, 30);
    EXPECT_EQ(w->ticks, 2) << "a delayed call keeps running while its object is hidden";
    e.Destroy(g);
    Frames(e, 1);
    EXPECT_EQ(e.PendingInvokeCount(), 0u) << "destroying the object cancels its calls";
}

TEST_F(TimeAndTasks, StoppingANameStopsEveryPendingTaskOfThatName) {
    int a = 0, b = 0, other = 0;
    w->StartTask("count", w->Count(&a, 0.1));
    w->StartTask("count", w->Count(&b, 0.1));
    w->StartTask("other", w->Count(&other, 0.1));
    // Seven frames are about 0.117 s: past the first 0.1 s wait and short of the second.
    Frames(e, 7);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    w->StopTask("count");
    EXPECT_FALSE(w->IsTaskRunning("count"));
    EXPECT_TRUE(w->IsTaskRunning("other"));
    Frames(e, 60);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_GT(other, 5);
}

TEST_F(TimeAndTasks, TaskEndsWhenItsObjectIsHiddenAndDoesNotComeBack) {
    int n = 0;
    w->StartTask("count", w->Count(&n, 0.1));
    Frames(e, 7);
    EXPECT_EQ(n, 1);
    g->SetActive(false);
    // No frame runs between hiding and showing, so the task must end at the moment of hiding
    // rather than when the next frame looks at it.
    g->SetActive(true);
    Frames(e, 60);
    EXPECT_EQ(n, 1);
    EXPECT_FALSE(w->IsTaskRunning("count"));
    g->SetActive(false);
    w->StartTask("count", w->Count(&n, 0.1));
    EXPECT_FALSE(w->IsTaskRunning("count")) << "a hidden object starts no task";
}

TEST_F(TimeAndTasks, DisablingTheComponentKeepsItsTasks) {
    int n = 0;
    w->StartTask("count", w->Count(&n, 0.1));
    w->SetEnabled(false);
    // Thirteen frames are about 0.217 s, enough for two waits of 0.1 s.
    Frames(e, 13);
    EXPECT_EQ(n, 2);
}

TEST_F(TimeAndTasks, RealTimeWaitsIgnoreTheTimeScale) {
    bool done = false;
    int scaled = 0;
    e.time().timeScale = 0;
    w->StartTask("real", w->RealWait(&done));
    w->StartTask("scaled", w->Count(&scaled, 0.1));
    // 59 frames are about 0.983 s of real time, and the two that follow pass the 1 s mark.
    Frames(e, 59);
    EXPECT_FALSE(done);
    Frames(e, 2);
    EXPECT_TRUE(done);
    EXPECT_EQ(scaled, 0) << "game time stands still at time scale 0";
}

TEST_F(TimeAndTasks, WaitsForFramesEndOfFramePhysicsAndInnerTasks) {
    std::vector<std::string> log;
    e.Frame(kFrame);  // frame 1
    w->StartTask("steps", w->Steps(&log));
    // Starting a task runs its body at once up to the first wait, before any frame.
    EXPECT_EQ(log, (std::vector<std::string>{"started"}));
    e.Frame(kFrame);  // frame 2
    ASSERT_GE(log.size(), 3u);
    EXPECT_EQ(log[1], "frame 2");
    EXPECT_EQ(log[2], "end of frame 2");
    Frames(e, 3);
    EXPECT_EQ(log, (std::vector<std::string>{"started", "frame 2", "end of frame 2", "physics", "inner",
                                             "inner resumed", "after inner"}));
    EXPECT_FALSE(w->IsTaskRunning("steps"));
}

TEST_F(TimeAndTasks, ATaskMayStopItselfByName) {
    int n = 0;
    // The count becomes 1 on starting and 2 in the next frame, after the stop request; the task
    // then ends at its second wait.
    w->StartTask("self", w->StopsItself(&n));
    Frames(e, 5);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(e.PendingTaskCount(), 0u);
}

TEST_F(TimeAndTasks, WallClockRunsWithRealTimeAndJumps) {
    double start = e.clock().UnixSeconds();
    Frames(e, 120);
    EXPECT_NEAR(e.clock().UnixSeconds() - start, 2.0, 1e-6);
    // A jump adds to the time already run: 2 s of frames plus 3600 gives 3602.
    e.clock().Jump(3600);
    EXPECT_NEAR(e.clock().UnixSeconds() - start, 3602.0, 1e-6);
    e.clock().SetUnixSeconds(1000);
    Frames(e, 60);
    EXPECT_NEAR(e.clock().UnixSeconds(), 1001.0, 1e-6);
    // The static clock must follow the engine's simulated time, not the computer's own.
    EXPECT_NEAR(Clock::UtcNow().ToUnixSeconds(), 1001.0, 1e-3);
}

TEST_F(TimeAndTasks, MainThreadQueueRunsWorkFromOtherThreadsAtTheNextFrame) {
    int ran = 0;
    std::thread t([&] { e.mainThread().Post([&] { ran++; }); });
    // Joining first ensures the post has completed, so a count still at 0 shows the work was
    // queued and not run on the posting thread.
    t.join();
    EXPECT_EQ(ran, 0);
    e.Frame(kFrame);
    EXPECT_EQ(ran, 1);
}

}  // namespace
