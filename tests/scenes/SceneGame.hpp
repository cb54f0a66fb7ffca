#pragma once
// The whole game's scene table on the headless engine, started at the tests' fixed time
// in UTC, with the game's statics reset before and after.
#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace scenetest {

struct SceneGame {
    coretest::UtcZone zone;
    engine::Engine e;

    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        return c;
    }
    SceneGame() : e(Config()) { scenes::RegisterAll(e.sceneTable()); }
    ~SceneGame() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
};

}  // namespace scenetest
