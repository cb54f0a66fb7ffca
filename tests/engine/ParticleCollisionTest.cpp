#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/Physics.hpp"
#include "engine/RenderList.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/Camera.hpp"

using namespace engine;

namespace {

class HitCounter : public Component {
public:
    void OnParticleCollision(GameObject& emitter) override {
        hits++;
        from = &emitter;
    }
    int hits = 0;
    GameObject* from = nullptr;
};

// An emitter at the origin shooting straight up, and a box in its way.
struct Range {
    Engine e;
    GameObject* gun = e.CreateObject("Gun");
    ParticleSystem* ps = gun->AddComponent<ParticleSystem>();
    GameObject* target = e.CreateObject("Target");
    HitCounter* counter = target->AddComponent<HitCounter>();
    Range(float targetZ, int layer) {
        ps->spreadDegrees = 0;
        ps->startSpeed = 10;
        ps->startLifetime = 2;
        ps->emissionRate = 30;
        ps->collision = true;
        target->SetLayer(layer);
        target->transform().SetPosition({0, 3, targetZ});
        target->AddComponent<BoxCollider>()->size = {1, 0.5f, 0.1f};
    }
    void Run(double s) {
        for (int i = 0; i < int(s * 60); ++i) e.Frame(1.0 / 60);
    }
};

TEST(ParticleCollision, ParticlesReportToWhatTheyHitAndDieThere) {
    const struct {
        float z;
        int layer;
        bool inPlane;
        unsigned mask;
        bool hit;
    } cases[] = {
        {0, 0, true, 0xffffffffu, true},      // straight in its way
        {-1, 0, true, 0xffffffffu, true},     // nearer the camera, but in the same flat scene
        {-1, 0, false, 0xffffffffu, false},   // depth counts: the particles pass beside it
        {0, 8, true, 1u << 8, true},          // in a layer the emitter collides with
        {0, 0, true, 1u << 8, false},         // in a layer it ignores
    };
    for (const auto& c : cases) {
        Range r(c.z, c.layer);
        r.ps->collideInPlane = c.inPlane;
        r.ps->collidesWith = c.mask;
        r.Run(1);
        EXPECT_EQ(r.counter->hits > 0, c.hit) << c.z << " " << c.layer;
        if (c.hit) {
            EXPECT_EQ(r.counter->from, r.gun);
            // Each particle reports once: none flies on past the box.
            for (const Particle& p : r.ps->particles()) EXPECT_LT(p.position.y, 3.0f);
        }
    }
}

TEST(ParticleCollision, AReceiverMayDestroyItselfOnAHit) {
    class Fragile : public Component {
    public:
        explicit Fragile(int* hits) : hits_(hits) {}
        void OnParticleCollision(GameObject&) override {
            ++*hits_;
            engine().Destroy(&gameObject());
        }

    private:
        int* hits_;
    };
    // Counted outside the receiver: once it is destroyed its own counter is gone with it.
    int hits = 0;
    Range r(0, 0);
    r.target->AddComponent<Fragile>(&hits);
    r.Run(1);
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(r.e.Find("Target"), nullptr);
}

TEST(ParticleLayers, TheRenderListSortsParticlesByTheirLayer) {
    Engine e;
    GameObject* cam = e.CreateObject("Cam");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    auto* ps = e.CreateObject("Sparks")->AddComponent<ParticleSystem>();
    auto* sprite = e.CreateObject("Wall")->AddComponent<SpriteRenderer>();
    ps->sortingOrder = 0;
    ps->sortingLayer = 3;
    sprite->sortingOrder = 50;
    sprite->sortingLayer = 1;
    e.Frame(1.0 / 60);
    auto views = CollectRenderList(e);
    ASSERT_EQ(views.size(), 1u);
    ASSERT_EQ(views[0].items.size(), 2u);
    EXPECT_EQ(views[0].items.back().particles, ps) << "a higher layer draws last whatever the order";
}

}  // namespace
