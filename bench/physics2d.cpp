// The 2D world's step with a mini-game's load: 84 trigger bodies moved by code
// past walls and a bottom line, all shown, and the same with most of them hidden
// (as a pool is between releases).
#include <benchmark/benchmark.h>

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"

namespace {

using namespace engine;

class Walker : public Component {
public:
    void FixedUpdate() override {
        Vec3 p = transform().position();
        p.y -= 3 * float(engine().time().fixedDeltaTime);
        if (p.y < -5.5f) p.y = 5.5f;
        transform().SetPosition(p);
    }
};

void BM_PoolStep(benchmark::State& state) {
    Log::SetEcho(false);
    Engine e;
    e.physics2D().SetGravity({0, 0});
    for (const char* wall : {"LevoKolajder", "DesnoKolajder", "BlokadaDole"}) {
        GameObject* g = e.CreateObject(wall);
        auto* c = g->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = wall[0] == 'B' ? Vec2{8, 0.4f} : Vec2{0.2f, 12};
        g->transform().SetPosition(wall[0] == 'B' ? Vec3{0, -5.4f, 0} : Vec3{wall[0] == 'L' ? -2.7f : 2.7f, 0, 0});
    }
    const int shown = int(state.range(0));
    for (int i = 0; i < 84; ++i) {
        GameObject* g = e.CreateObject("Zombi" + std::to_string(i));
        g->transform().SetPosition({-2.2f + float(i % 5) * 1.1f, 5.5f - float(i % 17) * 0.6f, 0});
        auto* c = g->AddComponent<BoxCollider2D>();
        c->isTrigger = true;
        c->size = {0.7f, 0.9f};
        g->AddComponent<Rigidbody2D>()->gravityScale = 0;
        g->AddComponent<Walker>();
        g->SetActive(i < shown);
    }
    e.Frame(0.02);
    for (auto _ : state) e.Frame(0.02);
    state.counters["bodies"] = double(e.physics2D().BodyCount());
}
BENCHMARK(BM_PoolStep)->Arg(84)->Arg(12);

}  // namespace

BENCHMARK_MAIN();
