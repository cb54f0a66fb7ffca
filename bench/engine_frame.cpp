// One engine frame of a busy scene: 2,000 objects with 5,000 components,
// 1,000 pending delayed calls and 1,000 waiting tasks.
#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {

using namespace engine;

class Busy : public Component {
public:
    Busy() { Expose("Later", &Busy::Later); }
    void Update() override { counter += 1; }
    void Later() { counter += 2; }
    Task Wait() {
        for (;;) co_await WaitSeconds(1000);
    }
    int counter = 0;
};

class Quiet : public Component {};

void BM_EngineFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine e;
    std::vector<Busy*> busy;
    for (int i = 0; i < 2000; ++i) {
        // Every tenth object is a root and the next nine hang under it: object 0 has no parent, so
        // Roots() has a last entry by the time object 1 asks for it, and 2,000 objects make 200
        // such groups.
        GameObject* parent = i % 10 == 0 ? nullptr : e.Roots().back();
        GameObject* g = e.CreateObject("Object" + std::to_string(i), parent);
        busy.push_back(g->AddComponent<Busy>());
        g->AddComponent<Quiet>();
        if (i % 2 == 0) g->AddComponent<Quiet>();
    }
    for (int i = 0; i < 1000; ++i) {
        // The delays are far longer than a 1/60 s frame, so calls and tasks stay pending: the
        // 1,000 s wait alone spans 60,000 frames, and Wait() loops rather than ending.
        busy[std::size_t(i)]->Invoke("Later", 1e6);
        busy[std::size_t(i)]->StartTask("wait", busy[std::size_t(i)]->Wait());
    }
    // One untimed frame first, which keeps first-frame work out of the measurement.
    e.Frame(1.0 / 60);
    for (auto _ : state) {
        e.Frame(1.0 / 60);
    }
    state.counters["components"] = double(busy.size() * 2 + 1000);
    state.counters["invokes"] = double(e.PendingInvokeCount());
    state.counters["tasks"] = double(e.PendingTaskCount());
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
