/*
 * Collects raw pointer, key and text events in a queue and replays them once a frame into the
 * state the game reads. BeginFrame first clears last frame's edge flags and typed text, then takes
 * events in arrival order until the queue is empty or an event has to wait. The query methods only
 * read what BeginFrame left behind, so their answers hold still during a frame. The static Input
 * functions forward to the current engine's InputState, and those that ask about buttons, keys,
 * typed text or the touch count first check whether the game is covered.
 */
#include "engine/Input.hpp"

#include "engine/Engine.hpp"

namespace engine {

// Pointer and text events carry Escape only to fill the key field; BeginFrame reads the key of Key
// events alone.
void InputState::QueuePress(Vec2 pos) { queue_.push_back({Event::Press, pos, KeyCode::Escape, false, {}}); }
void InputState::QueueMove(Vec2 pos) { queue_.push_back({Event::Move, pos, KeyCode::Escape, false, {}}); }
void InputState::QueueRelease(Vec2 pos) { queue_.push_back({Event::Release, pos, KeyCode::Escape, false, {}}); }
void InputState::QueueKey(KeyCode key, bool down) { queue_.push_back({Event::Key, {}, key, down, {}}); }
void InputState::QueueText(std::string text) { queue_.push_back({Event::Text, {}, KeyCode::Escape, false, std::move(text)}); }

void InputState::BeginFrame() {
    // Must be worked out before the flags are reset below. The touch outlives its release by the
    // rest of that frame, so GetTouch can still report Ended, and is dropped here one frame later.
    bool wasTouch = touchActive_ && releasedThisFrame_;
    pressedThisFrame_ = releasedThisFrame_ = movedThisFrame_ = false;
    if (wasTouch) touchActive_ = false;
    for (int i = 0; i < int(KeyCode::Count); ++i) keyDown_[i] = keyUp_[i] = false;
    inputString_.clear();
    lastPointer_ = pointer_;
    // A press and its release never land in the same frame: the release waits for the
    // next one, so every tap is seen as down, then up. The same holds for keys.
    bool pressedNow = false;
    // Marks the keys that already had an event this frame. Down, up, down of one key queued
    // together is therefore spread over three frames.
    bool keyChanged[int(KeyCode::Count)] = {};
    while (!queue_.empty()) {
        // A copy, because the element is destroyed by pop_front below while the event is still in
        // use. Both breaks come before the pop, so a waiting event stays at the front and those
        // behind it keep their order.
        Event e = queue_.front();
        if (e.kind == Event::Release && pressedNow) break;
        if (e.kind == Event::Key && keyChanged[int(e.key)]) break;
        queue_.pop_front();
        switch (e.kind) {
            case Event::Press:
                pointer_ = e.pos;
                if (!held_) {
                    held_ = true;
                    pressedThisFrame_ = true;
                    touchActive_ = true;
                    pressedNow = true;
                    // Starts the delta at the press point, so the jump from the previous pointer
                    // position does not count as a drag. A press at (10, 10) followed by a move to
                    // (14, 10) in the same frame gives a delta of (4, 0).
                    lastPointer_ = e.pos;
                }
                break;
            case Event::Move:
                if (pointer_.x != e.pos.x || pointer_.y != e.pos.y) movedThisFrame_ = true;
                pointer_ = e.pos;
                break;
            case Event::Release:
                pointer_ = e.pos;
                if (held_) {
                    held_ = false;
                    releasedThisFrame_ = true;
                }
                break;
            case Event::Text:
                inputString_ += e.text;
                break;
            case Event::Key: {
                int k = int(e.key);
                keyChanged[k] = true;
                // A repeated down of a held key, or an up of a key that is not held, sets no edge
                // flag.
                if (e.down && !keyHeld_[k]) {
                    keyHeld_[k] = true;
                    keyDown_[k] = true;
                } else if (!e.down && keyHeld_[k]) {
                    keyHeld_[k] = false;
                    keyUp_[k] = true;
                }
                break;
            }
        }
    }
}

bool InputState::AnyKeyChange() const {
    for (int i = 0; i < int(KeyCode::Count); ++i)
        if (keyDown_[i] || keyUp_[i]) return true;
    return false;
}

// With no touch, or an index other than 0, the result is a default Touch whose phase is Began, so
// ask touchCount first.
Touch InputState::GetTouch(int index) const {
    Touch t;
    if (index != 0 || !touchActive_) return t;
    t.position = pointer_;
    t.deltaPosition = pointer_ - lastPointer_;
    // The order decides which phase wins: a press that also moved in the same frame reports Began,
    // not Moved.
    if (pressedThisFrame_) t.phase = TouchPhase::Began;
    else if (releasedThisFrame_) t.phase = TouchPhase::Ended;
    else if (movedThisFrame_) t.phase = TouchPhase::Moved;
    else t.phase = TouchPhase::Stationary;
    return t;
}

// Held buttons and keys are dropped without an up edge, and a release that arrives later is
// ignored because nothing is held any more. The pointer position, acceleration and composition
// stay as they were.
void InputState::ClearAll() {
    queue_.clear();
    held_ = pressedThisFrame_ = releasedThisFrame_ = touchActive_ = movedThisFrame_ = false;
    for (int i = 0; i < int(KeyCode::Count); ++i) keyDown_[i] = keyHeld_[i] = keyUp_[i] = false;
    inputString_.clear();
    keyHandler_ = 0;
}

// Under a window of the phone's own the game reads no touch and no key: the window takes them.
namespace {
// Asked anew on each call. BeginFrame does not look at it, so InputState goes on following events
// while the game is covered.
bool Covered() { return Engine::Current().inputCovered(); }
}  // namespace
bool Input::GetMouseButtonDown(int b) { return !Covered() && Engine::Current().input().GetMouseButtonDown(b); }
bool Input::GetMouseButton(int b) { return !Covered() && Engine::Current().input().GetMouseButton(b); }
bool Input::GetMouseButtonUp(int b) { return !Covered() && Engine::Current().input().GetMouseButtonUp(b); }
Vec3 Input::mousePosition() { return Engine::Current().input().mousePosition(); }
std::string Input::inputString() { return Covered() ? std::string() : Engine::Current().input().inputString(); }
void Input::SetTextInputWanted(bool on) { Engine::Current().input().SetTextInputWanted(on); }
std::string Input::compositionString() { return Engine::Current().input().compositionString(); }
int Input::touchCount() { return Covered() ? 0 : Engine::Current().input().touchCount(); }
Touch Input::GetTouch(int i) { return Engine::Current().input().GetTouch(i); }
bool Input::GetKeyDown(KeyCode k) { return !Covered() && Engine::Current().input().GetKeyDown(k); }
bool Input::GetKey(KeyCode k) { return !Covered() && Engine::Current().input().GetKey(k); }
bool Input::GetKeyUp(KeyCode k) { return !Covered() && Engine::Current().input().GetKeyUp(k); }
Vec3 Input::acceleration() { return Engine::Current().input().acceleration(); }

}  // namespace engine
