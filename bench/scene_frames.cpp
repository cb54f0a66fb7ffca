// One frame of every place a player sees (each scene and each room of the house),
// drawn offscreen by the software renderer and run headless (updates and the draw
// list), and the start sequence up to the first frame drawn.
#include <benchmark/benchmark.h>

#include "bench/BenchPlaces.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace {

using namespace engine;

void BM_OffscreenFrame(benchmark::State& state, const bench::Place& place) {
    bench::DataDir dir;
    Engine e(bench::Config(dir, place.name));
    sdl::SdlOptions options;
    options.offscreen = true;
    sdl::SdlBackend backend(options);
    if (!backend.Open()) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    std::string error;
    if (!bench::GoTo(e, backend, place, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) RunFrame(e, backend);
    state.counters["art_textures"] = double(backend.ArtTextureCount());
    state.counters["art_MiB"] = double(backend.ArtBytes()) / (1024.0 * 1024.0);
}

void BM_HeadlessFrame(benchmark::State& state, const bench::Place& place) {
    bench::DataDir dir;
    Engine e(bench::Config(dir, place.name));
    HeadlessBackend backend;
    std::string error;
    if (!bench::GoTo(e, backend, place, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) RunFrame(e, backend);
    state.counters["drawn"] = double(backend.lastFrame().size());
    state.counters["scene"] = double(e.activeScene());
}

// What the game does from its start to its first frame on screen: the engine, the
// window (offscreen) and its fonts, the first scene built and drawn once.
void BM_StartToFirstFrame(benchmark::State& state) {
    bench::DataDir dir;
    for (auto _ : state) {
        Engine e(bench::Config(dir, "start"));
        platform::InstallDesktopServices(e.config().dataDir);
        scenes::RegisterAll(e.sceneTable());
        sdl::SdlOptions options;
        options.offscreen = true;
        sdl::SdlBackend backend(options);
        if (!backend.Open()) {
            state.SkipWithError(backend.error().c_str());
            return;
        }
        backend.Attach(e);
        e.LoadSceneNow(int(state.range(0)));
        RunFrame(e, backend);
    }
}
BENCHMARK(BM_StartToFirstFrame)->Arg(1)->Arg(13)->Unit(benchmark::kMillisecond)->Iterations(20);

const bool registered = [] {
    for (const bench::Place& p : bench::Places()) {
        auto* offscreen =
            benchmark::RegisterBenchmark((std::string("BM_OffscreenFrame/") + p.name).c_str(), BM_OffscreenFrame, p)
                ->Unit(benchmark::kMillisecond);
        auto* headless =
            benchmark::RegisterBenchmark((std::string("BM_HeadlessFrame/") + p.name).c_str(), BM_HeadlessFrame, p)
                ->Unit(benchmark::kMicrosecond);
        if (p.frames > 0) {
            offscreen->Iterations(p.frames);
            headless->Iterations(p.frames);
        }
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
