// The most memory the game holds over 60 s of play drawn offscreen: in through the
// entry scene and its loader to the house, through the four rooms and back, with
// frames in between. Alone in its program, so the figure is the game's own.
#include <benchmark/benchmark.h>

#include "bench/BenchPlaces.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace {

using namespace engine;

void BM_PeakMemoryOf60SecondsOfPlay(benchmark::State& state) {
    bench::DataDir dir;
    for (auto _ : state) {
        Engine e(bench::Config(dir, "play"));
        sdl::SdlOptions options;
        options.offscreen = true;
        sdl::SdlBackend backend(options);
        if (!backend.Open()) {
            state.SkipWithError(backend.error().c_str());
            return;
        }
        const bench::Place walk{"Play", 13,
                                {bench::Tap("LivingBut", 180), bench::Tap("KitchenBut", 600), bench::Tap("BathBut", 600),
                                 bench::Tap("BedBut", 600), bench::Tap("LivingBut", 600), bench::Wait(1010)}};
        std::string error;
        if (!bench::GoTo(e, backend, walk, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        state.counters["art_textures"] = double(backend.ArtTextureCount());
        state.counters["art_MiB"] = double(backend.ArtBytes()) / (1024.0 * 1024.0);
    }
    state.counters["peak_MiB"] = bench::PeakMiB();
}
BENCHMARK(BM_PeakMemoryOf60SecondsOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
