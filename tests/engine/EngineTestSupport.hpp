#pragma once
// Shared pieces of the engine tests: an engine with a quiet log and a recorder
// component that notes its callbacks.
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace enginetest {

struct QuietLog {
    QuietLog() { engine::Log::SetEcho(false); }
    ~QuietLog() { engine::Log::SetEcho(true); }
};

class Recorder : public engine::Component {
public:
    explicit Recorder(std::vector<std::string>* log, std::string tag = "") : log_(log), tag_(std::move(tag)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { updates++; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    int updates = 0;

private:
    void Note(const char* what) { log_->push_back(tag_.empty() ? std::string(what) : tag_ + ":" + what); }
    std::vector<std::string>* log_;
    std::string tag_;
};

// Two objects that look at each other when they go: each notes, when disabled, whether
// the other was already destroyed (an object under another root must still be there).
struct DestroyedMarker : engine::Component {
    explicit DestroyedMarker(bool* destroyed) : destroyed_(destroyed) {}
    void OnDestroy() override { *destroyed_ = true; }
    bool* destroyed_;
};
struct DisableWatcher : engine::Component {
    DisableWatcher(const bool* otherDestroyed, std::vector<bool>* seen) : other_(otherDestroyed), seen_(seen) {}
    void OnDisable() override { seen_->push_back(*other_); }
    const bool* other_;
    std::vector<bool>* seen_;
};
// Makes "First" and "Last", each watching the other.
inline void MakeWatchingPair(engine::Engine& e, bool* firstDestroyed, bool* lastDestroyed, std::vector<bool>* seen) {
    engine::GameObject* first = e.CreateObject("First");
    first->AddComponent<DestroyedMarker>(firstDestroyed);
    first->AddComponent<DisableWatcher>(lastDestroyed, seen);
    engine::GameObject* last = e.CreateObject("Last");
    last->AddComponent<DestroyedMarker>(lastDestroyed);
    last->AddComponent<DisableWatcher>(firstDestroyed, seen);
}

inline void Frames(engine::Engine& e, int n, double dt = 1.0 / 60.0) {
    for (int i = 0; i < n; ++i) e.Frame(dt);
}

}  // namespace enginetest
