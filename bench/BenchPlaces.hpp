#pragma once
// The places a player sees, built as the game builds them, for the frame and memory
// benchmarks: each scene, and each room of the house reached the way a player
// reaches it (the HUD's buttons), with the clock and data folder fixed.
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "platform/DesktopServices.hpp"
#include "scenes/SceneList.hpp"

namespace bench {

// One step of a walk: a number of frames, then a tap on the named object (if any).
struct Step {
    int frames;
    const char* tap;
};

struct Place {
    const char* name;
    int scene;
    std::vector<Step> walk;
    bool returning = true;  // a player who has been here before (a new one sees the start screens)
    int frames = 0;         // a place that moves on by itself is timed over this many frames only
};

inline std::vector<Place> MakePlaces() {
    std::vector<Place> places = {
        {"TestScene", 100, {{30, nullptr}}},
        // The start screen shows for a second before the loader takes over.
        {"EntryScene", 13, {{2, nullptr}}, false, 50},
        {"EntryWalkedIntoTheHouse", 13, {{180, "LivingBut"}, {30, nullptr}}},
        {"LivingRoom", 1, {{30, nullptr}}},
        {"Kitchen", 1, {{2, "KitchenBut"}, {30, nullptr}}},
        {"BathRoom", 1, {{2, "BathBut"}, {30, nullptr}}},
        {"BedRoom", 1, {{2, "BedBut"}, {30, nullptr}}},
        // Smash in play, zombies walking down their lanes.
        {"Smash", 3, {{2, "StartDugme"}, {240, nullptr}}},
    };
    // Every other scene of the build as it first shows, so a newly registered scene is
    // timed too. Many move on by themselves (the gate, the loaders, a game's start), so
    // each is timed over its first frames only.
    engine::SceneTable table;
    scenes::RegisterAll(table);
    for (const auto& [index, info] : table.All()) {
        bool covered = false;
        for (const Place& p : places) covered = covered || p.scene == index;
        if (covered) continue;
        static std::deque<std::string> names;  // keeps each name where it is for the process
        names.push_back("Scene" + std::to_string(index) + "_" + info.name);
        places.push_back({names.back().c_str(), index, {{30, nullptr}}, true, 60});
    }
    return places;
}

inline const std::vector<Place>& Places() {
    static const std::vector<Place> places = MakePlaces();
    return places;
}

// A fresh data folder of the process, removed again at the end.
struct DataDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vellop-bench-" + std::to_string(::getpid()));
    DataDir() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataDir() { std::filesystem::remove_all(path); }
};

inline engine::EngineConfig Config(const DataDir& dir, const char* place) {
    engine::Log::SetEcho(false);
    ConstSet::ResetToDefaults();
    engine::EngineConfig c;
    c.dataDir = (dir.path / place).string();
    std::filesystem::remove_all(c.dataDir);
    c.startUnixSeconds = 1777629600.0;  // 2026-05-01 10:00 UTC
    return c;
}

// A tap on a shown object's centre, as a player's finger: down one frame, up the next.
inline bool Tap(engine::Engine& e, engine::Backend& backend, const char* name) {
    engine::GameObject* g = e.Find(name);
    if (!g) return false;
    const engine::Camera* cam = nullptr;
    for (const engine::GameObject* r : e.Roots())
        for (const engine::Camera* c : r->GetComponentsInChildren<engine::Camera>())
            if (c->isActiveAndEnabled() && (c->cullingMask & (1u << unsigned(g->layer() & 31))))
                if (!cam || c->depth > cam->depth) cam = c;
    if (!cam) return false;
    engine::Vec3 s = cam->WorldToScreenPoint(g->transform().position());
    e.input().QueuePress({s.x, s.y});
    engine::RunFrame(e, backend);
    e.input().QueueRelease({s.x, s.y});
    engine::RunFrame(e, backend);
    return true;
}

// Loads the place's scene and walks there; false (with the reason) when the walk failed.
inline bool GoTo(engine::Engine& e, engine::Backend& backend, const Place& place, std::string& error) {
    // The phone's services as the game starts them on the desktop.
    platform::InstallDesktopServices(e.config().dataDir);
    scenes::RegisterAll(e.sceneTable());
    backend.Attach(e);
    if (place.returning) {
        // A player who has been through the start and the tutorial before.
        e.prefs().SetString("firstTimeUser", "aaa");
        e.prefs().SetString("TutorialShown", "aaa");
    }
    e.LoadSceneNow(place.scene);
    for (const Step& s : place.walk) {
        for (int i = 0; i < s.frames; ++i) engine::RunFrame(e, backend);
        if (s.tap && !Tap(e, backend, s.tap)) {
            error = std::string(place.name) + ": nothing shown named " + s.tap;
            return false;
        }
    }
    return true;
}

// The most memory the process has held so far, in MiB.
inline double PeakMiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;
}

}  // namespace bench
