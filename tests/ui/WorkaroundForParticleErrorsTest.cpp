// An effect carrying the particle workaround is drawn only while it has live particles.
#include <gtest/gtest.h>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "ui/WorkaroundForParticleErrors.hpp"

namespace {

TEST(WorkaroundForParticleErrors, TheEffectIsDrawnOnlyWhileAParticleLives) {
    // The echo is a setting of the log itself, not of this engine, so it is switched back on at
    // the end.
    engine::Log::SetEcho(false);
    engine::Engine e;
    engine::HeadlessBackend backend;
    engine::GameObject* cam = e.CreateObject("Main Camera");
    cam->transform().SetLocalPosition({0, 0, -10});
    cam->AddComponent<engine::Camera>();
    engine::GameObject* fx = e.CreateObject("Sparkles");
    auto* ps = fx->AddComponent<engine::ParticleSystem>();
    // With no automatic start and no emission, the particle count is 0 until Emit is called.
    ps->playOnAwake = false;
    ps->startLifetime = 0.5f;
    ps->emissionRate = 0;  // only the particles emitted by hand
    fx->AddComponent<WorkaroundForParticleErrors>();
    // Looks at what the last frame handed to the backend, so it tests real drawing and not just
    // the renderer flag.
    auto drawn = [&] {
        for (const auto& d : backend.lastFrame())
            if (d.kind == "particles") return true;
        return false;
    };
    engine::RunFrame(e, backend);
    EXPECT_FALSE(ps->rendererEnabled);
    EXPECT_FALSE(drawn()) << "nothing to draw yet";
    ps->Emit(3);
    // Two frames leave time for the component to notice the particles and for the effect to be
    // drawn.
    engine::RunFrame(e, backend);
    engine::RunFrame(e, backend);
    EXPECT_TRUE(drawn()) << "live particles are drawn";
    // The limit of 120 frames makes particles that never die fail the test instead of hanging it.
    for (int i = 0; i < 120 && ps->particleCount() > 0; ++i) engine::RunFrame(e, backend);
    engine::RunFrame(e, backend);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(drawn()) << "the last particle died: the effect is not drawn";
    engine::Log::SetEcho(true);
}

}  // namespace
