// The pet's state: the catch-up after a short and a very long time away (it must
// cost the same: no loop over the seconds away), and one main-scene frame.
#include <benchmark/benchmark.h>

#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/StoredDate.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "scenes/SceneList.hpp"

namespace {

using namespace engine;

struct House {
    Engine e;
    EnergyController* energy = nullptr;
    static EngineConfig Config() {
        Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EngineConfig c;
        c.startUnixSeconds = 1777629600.0;
        return c;
    }
    House() : e(Config()) {
        scenes::RegisterAll(e.sceneTable());
        e.LoadSceneNow(1);
        e.Frame(1.0 / 60);
        energy = e.Find("EnergyControler")->GetComponent<EnergyController>();
    }
};

void BM_CatchUp(benchmark::State& state) {
    House h;
    double away = double(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        StoredDate::Save("OldExitTime", DateTime::FromUnixSeconds(h.e.clock().UnixSeconds() - away, DateTimeKind::Local));
        h.energy->m_livingRoomEnergy = h.energy->m_kitchenEnergy = h.energy->m_bedRoomEnergy = 100;
        state.ResumeTiming();
        h.energy->CheckAfterBreak();
    }
}
BENCHMARK(BM_CatchUp)->Arg(100)->Arg(30 * 86400)->Unit(benchmark::kMicrosecond);

void BM_MainSceneFrame(benchmark::State& state) {
    House h;
    for (auto _ : state) h.e.Frame(1.0 / 60);
}
BENCHMARK(BM_MainSceneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
