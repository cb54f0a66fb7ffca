#pragma once
// Resumable tasks: coroutines of a component that wait for game time, real time,
// a frame, the end of a frame or a physics step. Started and stopped by name
// (Component::StartTask / StopTask).
#include <coroutine>
#include <exception>
#include <utility>

namespace engine {

class Task {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                auto next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(Handle h) : handle_(h) {}
    Task(Task&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return bool(handle_); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a task runs it as a step of the awaiting one.
    struct Awaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept {
            child.promise().continuation = parent;
            return child;
        }
        void await_resume() {
            if (child && child.promise().error) std::rethrow_exception(child.promise().error);
        }
    };
    Awaiter operator co_await() & { return Awaiter{handle_}; }
    Awaiter operator co_await() && { return Awaiter{handle_}; }

private:
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, PhysicsStep };

// Registers the running task's wait with the engine; defined in Engine.cpp.
void SuspendCurrentTask(std::coroutine_handle<> h, WaitKind kind, double seconds);

struct WaitAwaiter {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) { SuspendCurrentTask(h, kind, seconds); }
    void await_resume() const noexcept {}
};

// Waits this many seconds of game time (scaled by the time scale).
inline WaitAwaiter WaitSeconds(double s) { return {WaitKind::GameSeconds, s}; }
// Waits this many seconds of real time (not scaled, runs while time is stopped).
inline WaitAwaiter WaitRealSeconds(double s) { return {WaitKind::RealSeconds, s}; }
// Resumes after the next frame's update.
inline WaitAwaiter NextFrame() { return {WaitKind::NextFrame, 0}; }
// Resumes at the end of the current frame, after it was drawn.
inline WaitAwaiter EndOfFrame() { return {WaitKind::EndOfFrame, 0}; }
// Resumes after the next physics step.
inline WaitAwaiter NextPhysicsStep() { return {WaitKind::PhysicsStep, 0}; }

}  // namespace engine
