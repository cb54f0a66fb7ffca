#pragma once
// The smash scene as the game builds it, on the headless engine, with the
// draws of the spawner under the test's control.
#include <deque>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "minigames/smash/PustajZombije.hpp"
#include "minigames/smash/glavnaKontrola.hpp"
#include "minigames/smash/kretanjeZombija.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace smashtest {

constexpr double kFrame = 1.0 / 60;

struct Smash {
    coretest::UtcZone zone;
    engine::Engine e;
    std::deque<int> draws;  // the next values of the spawner's draws; empty: the lowest value

    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        glavnaKontrola::restartujem = false;
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        return c;
    }
    Smash() : e(Config()) {
        scenes::RegisterAll(e.sceneTable());
        Load();
    }
    ~Smash() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    void Load() {
        e.LoadSceneNow(3);
        e.Frame(kFrame);
    }
    glavnaKontrola& game() { return *e.Find("GlavnaKontrola")->GetComponent<glavnaKontrola>(); }
    PustajZombije* spawner() {
        engine::GameObject* g = e.Find("PustajZombije");
        return g ? g->GetComponent<PustajZombije>() : nullptr;
    }
    engine::Transform& pool() { return *game().holderZombija; }
    engine::GameObject& zombie(int n) { return pool().GetChild(n)->gameObject(); }
    // Play begins, the spawner drawing from `draws`.
    void Play() {
        game().UpaliGamePlay();
        e.Frame(kFrame);
        spawner()->randomInt = [this](int a, int b) {
            if (draws.empty()) return a;
            int v = draws.front();
            draws.pop_front();
            return v < a ? a : (v >= b ? b - 1 : v);
        };
    }
    // Stops the spawner so that a test places its own zombies.
    void Quiet() { spawner()->CancelInvoke("Baci"); }
    void Run(double seconds) {
        for (double t = 0; t < seconds - 1e-9; t += kFrame) e.Frame(kFrame);
    }
    // Shows pool zombie n in a lane at height y.
    engine::GameObject& Release(int n, int lane = 2, float y = 3) {
        engine::GameObject& z = zombie(n);
        z.transform().SetPosition({spawner()->LaneX(lane), y, 0});
        z.SetActive(true);
        return z;
    }
    // A finger on the screen point of an object, then off again.
    void Tap(engine::GameObject& g) {
        const engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(g.transform().position());
        e.input().QueuePress({s.x, s.y});
        e.Frame(kFrame);
        e.input().QueueRelease({s.x, s.y});
        e.Frame(kFrame);
    }
    // Walks zombie n to the bottom line.
    void ToTheBottom(int n) {
        Release(n, 1, -4.9f);
        Run(0.3);
    }
};

}  // namespace smashtest
