/*
 * Runs scene 1 on a headless engine whose clock starts at kStart, with the shared settings put
 * into a known state before the engine exists. A test first stores what the scene should find,
 * through prefs() or LeftSecondsAgo, then calls Start, and afterwards moves time on with Seconds.
 * energy() and nav() dereference what Find returns, so the scene has to be loaded first.
 */
#pragma once
// Scene 1 on the headless engine with an in-memory store, a fixed clock in UTC and
// fresh process-wide state, for the tests of the pet's state.
#include <cstdlib>
#include <ctime>
#include <string>

#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/SilentAudio.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "ui/ControlFlow.hpp"

namespace coretest {

// 2026-05-01T10:00:00Z
constexpr double kStart = 1777629600.0;

struct UtcZone {
    std::string old;
    // Tells an unset TZ from an empty one, which old alone could not.
    bool had = false;
    UtcZone() {
        if (const char* tz = std::getenv("TZ")) {
            old = tz;
            had = true;
        }
        setenv("TZ", "UTC", 1);
        tzset();
    }
    ~UtcZone() {
        if (had) setenv("TZ", old.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
};

struct MainScene {
    // Declared before e, so UTC is in force while the engine is built and until it has been
    // destroyed.
    UtcZone zone;
    engine::Engine e;

    // Runs inside the initialiser of e, so the statics are reset before the engine's constructor
    // starts.
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::EngineConfig c;
        c.startUnixSeconds = kStart;
        return c;
    }

    // No microphone: the pet does not listen in these tests.
    MainScene() : e(Config()) {
        auto mic = std::make_unique<engine::ScriptedMicrophone>();
        mic->SetAvailable(false);
        e.SetMicrophone(std::move(mic));
        scenes::RegisterAll(e.sceneTable());
    }
    ~MainScene() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }

    engine::Prefs& prefs() { return e.prefs(); }
    // The exit time `seconds` before now.
    void LeftSecondsAgo(double seconds) {
        StoredDate::Save("OldExitTime", engine::DateTime::FromUnixSeconds(kStart - seconds, engine::DateTimeKind::Local));
    }
    void Start() {
        e.LoadSceneNow(1);
        e.Frame(1.0 / 60);
    }
    void Seconds(double s) {
        // Rounds to the nearest whole frame: 0.11 s gives 6.6 + 0.5, cut to 7 frames.
        int n = int(s * 60 + 0.5);
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60);
    }
    EnergyController& energy() { return *e.Find("EnergyControler")->GetComponent<EnergyController>(); }
    ControlFlow& nav() { return *e.Find("ControlFlow")->GetComponent<ControlFlow>(); }
    bool Asked(const std::string& what) {
        for (const auto& r : nav().requests)
            if (r == what) return true;
        return false;
    }
};

}  // namespace coretest
