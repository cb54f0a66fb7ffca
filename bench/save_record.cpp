// One player record through the stored form: written to bytes, read back, and the
// fill and write-back against an in-memory preference store.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/NrbfReader.hpp"
#include "core/PlayerData.hpp"
#include "core/SaveGame.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

namespace {

PlayerData Record() {
    PlayerData d;
    d.DeviceID = "bench device";
    d.vremeFajla = "-8585211033854775808";
    d.jezik = "Engleski";
    d.lvl_igraca = 42;
    d.coinsCount = 12345;
    // Sets flags 0, 3, 6 and so on in each array, so the encoded record holds a mix of true and
    // false.
    for (auto& a : d.boughtCharacter)
        for (std::size_t i = 0; i < a->size(); i += 3) (*a)[i] = true;
    return d;
}

void BM_WriteRecord(benchmark::State& state) {
    const PlayerData d = Record();
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The encoding allocates its result afresh on each pass, and that cost is part of the
        // time; DoNotOptimize keeps the unused bytes from being optimised away.
        auto out = SaveGame::Encode(d);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["bytes"] = double(bytes);
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes));
}
BENCHMARK(BM_WriteRecord)->Unit(benchmark::kMicrosecond);

void BM_ReadRecord(benchmark::State& state) {
    engine::Log::SetEcho(false);
    // Encoded once before the loop, so only Decode is timed, on the same bytes each pass.
    const std::vector<uint8_t> bytes = SaveGame::Encode(Record());
    for (auto _ : state) {
        auto d = SaveGame::Decode(bytes, "bench");
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_ReadRecord)->Unit(benchmark::kMicrosecond);

void BM_FillAndWriteBack(benchmark::State& state) {
    engine::Log::SetEcho(false);
    engine::Engine e;
    // The preferences are filled before timing, so the first Setuj_Podatke already finds a whole
    // record; each later pass reads what the pass before wrote back.
    Record().Zapamti_U_Player_Prefs();
    for (auto _ : state) {
        // A new record each pass keeps values from the previous one from standing in for a read;
        // its construction is timed too.
        PlayerData d;
        d.Setuj_Podatke();
        d.Zapamti_U_Player_Prefs();
        benchmark::DoNotOptimize(d.lvl_igraca);
    }
}
BENCHMARK(BM_FillAndWriteBack)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
