// One frame drawn offscreen by the software renderer: 300 sprites and 50 text lines.
#include <benchmark/benchmark.h>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"

namespace {

using namespace engine;

void BM_OffscreenFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine e;
    sdl::SdlOptions options;
    options.offscreen = true;
    sdl::SdlBackend backend(options);
    // Without an open backend nothing can be measured, so the benchmark reports the error and
    // leaves before the timing loop starts.
    if (!backend.Open()) {
        state.SkipWithError(backend.error().c_str());
        return;
    }
    backend.Attach(e);
    GameObject* camObj = e.CreateObject("Main Camera");
    camObj->SetTag("MainCamera");
    camObj->transform().SetLocalPosition({0, 0, -10});
    camObj->AddComponent<Camera>()->orthographicSize = 4.8f;
    const char* art[] = {"TestScene/pet", "TestScene/sun", "", "Missing/art"};
    for (int i = 0; i < 300; ++i) {
        GameObject* g = e.CreateObject("Sprite" + std::to_string(i));
        // A grid of 15 columns and 20 rows: x runs from -2.5 to 2.4 and y from -4.3 to 4.25, so
        // the 0.6-wide sprites overlap their neighbours.
        g->transform().SetLocalPosition({float(i % 15) * 0.35f - 2.5f, float(i / 15) * 0.45f - 4.3f, 0});
        // No two sprites share an angle, as 7 and 360 have no common factor and i stays below 360;
        // sprite 52, for example, gets 364 % 360 = 4 degrees.
        g->transform().SetLocalEulerAngles({0, 0, float(i * 7 % 360)});
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sprite = art[i % 4];
        s->size = {0.6f, 0.6f};
        s->color = {float(i % 5) / 5, 0.6f, 0.8f, 0.9f};
        // Orders 0 to 6 cycle with creation, so drawing order differs from creation order; the
        // text's 10 is higher than all of them.
        s->sortingOrder = i % 7;
    }
    const char* lines[] = {"Fun 80%  Food 65%", "Здраво, Vellop!", "こんにちは", "مرحبا 2024", "สวัสดี"};
    for (int i = 0; i < 50; ++i) {
        GameObject* g = e.CreateObject("Text" + std::to_string(i));
        g->transform().SetLocalPosition({float(i % 5) - 2, float(i / 5) * 0.9f - 4.2f, 0});
        auto* t = g->AddComponent<TextMesh>();
        t->text = lines[i % 5];
        // Sizes cycle through 20, 24 and 28 while the strings cycle by five, so each string
        // appears in every size.
        t->fontSize = 20 + i % 3 * 4;
        t->sortingOrder = 10;
    }
    RunFrame(e, backend);
    for (auto _ : state) RunFrame(e, backend);
}
BENCHMARK(BM_OffscreenFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
