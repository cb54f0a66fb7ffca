#pragma once
// Touch, mouse, keys and tilt. Backends queue raw events; the engine turns them
// into per-frame state. Screen positions are pixels with the origin bottom left.
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

enum class KeyCode { Escape, Backspace, LeftArrow, RightArrow, UpArrow, DownArrow, Space, Return, A, D, S, Count };

// The keys that mean "back" on the devices the game runs on.
constexpr bool IsBackKey(KeyCode k) { return k == KeyCode::Escape || k == KeyCode::Backspace; }

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    Vec2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

class InputState {
public:
    // Raw events from the backend, applied at the start of the next frame.
    void QueuePress(Vec2 pos);
    void QueueMove(Vec2 pos);
    void QueueRelease(Vec2 pos);
    void QueueKey(KeyCode key, bool down);
    // Typed text (UTF-8); "\b" deletes the character before the caret.
    void QueueText(std::string text);
    void SetAcceleration(Vec3 a) { acceleration_ = a; }

    // Called by the engine once a frame, before any update.
    void BeginFrame();

    bool GetMouseButtonDown(int button) const { return button == 0 && pressedThisFrame_; }
    bool GetMouseButton(int button) const { return button == 0 && held_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && releasedThisFrame_; }
    Vec3 mousePosition() const { return {pointer_.x, pointer_.y, 0}; }
    int touchCount() const { return touchActive_ ? 1 : 0; }
    Touch GetTouch(int index) const;
    // A key that went down or up this frame, as the component now reading sees it:
    // only the frame's key handler sees it; a component that answers keys but is not
    // the handler sees nothing; one that answers none still sees the play keys.
    bool GetKeyDown(KeyCode k) const { return keyDown_[int(k)] && Hands(k); }
    bool GetKey(KeyCode k) const { return keyHeld_[int(k)]; }
    bool GetKeyUp(KeyCode k) const { return keyUp_[int(k)] && Hands(k); }
    // Whether a key went down or up this frame, for anyone (the engine's choice of handler).
    bool AnyKeyChange() const;
    // Set by the engine: the component handed this frame's keys (0: none, every reader
    // sees them) and the component whose callback runs now (0: none, the raw state).
    void SetKeyHandler(std::uint64_t id) { keyHandler_ = id; }
    std::uint64_t keyHandler() const { return keyHandler_; }
    void SetReader(std::uint64_t id, bool answersKeys) {
        reader_ = id;
        readerAnswersKeys_ = answersKeys;
    }
    Vec3 acceleration() const { return acceleration_; }
    // The text typed since the last frame.
    const std::string& inputString() const { return inputString_; }
    // Whether a text field wants the keyboard; the backend then delivers typed text
    // (and Backspace as "\b" rather than as the back key).
    bool textInputWanted() const { return textInputWanted_; }
    void SetTextInputWanted(bool on) {
        textInputWanted_ = on;
        if (!on) composition_.clear();
    }
    // The text an input method is still composing ("" when none), as it stands now;
    // it becomes typed text when the method commits it.
    void QueueComposition(std::string text) { composition_ = textInputWanted_ ? std::move(text) : std::string(); }
    const std::string& compositionString() const { return composition_; }
    void ClearAll();

private:
    bool Hands(KeyCode k) const {
        if (keyHandler_ == 0 || reader_ == 0 || reader_ == keyHandler_) return true;
        return !readerAnswersKeys_ && !IsBackKey(k);
    }
    struct Event {
        enum Kind { Press, Move, Release, Key, Text } kind;
        Vec2 pos;
        KeyCode key = KeyCode::Escape;
        bool down = false;
        std::string text;
    };
    std::deque<Event> queue_;
    Vec2 pointer_;
    Vec2 lastPointer_;
    bool held_ = false;
    bool pressedThisFrame_ = false;
    bool releasedThisFrame_ = false;
    bool touchActive_ = false;
    bool movedThisFrame_ = false;
    bool keyDown_[int(KeyCode::Count)] = {};
    bool keyHeld_[int(KeyCode::Count)] = {};
    bool keyUp_[int(KeyCode::Count)] = {};
    Vec3 acceleration_{0, 0, -1};
    std::string inputString_;
    std::string composition_;
    bool textInputWanted_ = false;
    std::uint64_t keyHandler_ = 0;
    std::uint64_t reader_ = 0;
    bool readerAnswersKeys_ = false;
};

// Static access for game code, as the original engine offers it.
struct Input {
    static bool GetMouseButtonDown(int b);
    static bool GetMouseButton(int b);
    static bool GetMouseButtonUp(int b);
    static Vec3 mousePosition();
    static int touchCount();
    static Touch GetTouch(int i);
    static bool GetKeyDown(KeyCode k);
    static bool GetKey(KeyCode k);
    static bool GetKeyUp(KeyCode k);
    static Vec3 acceleration();
    static std::string inputString();
    static void SetTextInputWanted(bool on);
    static std::string compositionString();
};

}  // namespace engine
