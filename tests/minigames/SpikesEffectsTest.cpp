#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "minigames/spikes/KontrolaRibe.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

// A bubble holds back the next hop's trail while it lives and lets it go when it
// leaves, 0.25 s after it started.
TEST(SpikesEffects, ABubbleGoesAfterAQuarterSecondAndThenAllowsTheNextTrail) {
    enginetest::QuietLog q;
    engine::Engine e;
    DestroyEffect::emituj = true;
    engine::GameObject* bubble = e.CreateObject("Mehur(Clone)");
    bubble->AddComponent<DestroyEffect>();
    enginetest::Frames(e, 1, 0.02);
    EXPECT_FALSE(DestroyEffect::emituj);
    enginetest::Frames(e, 10, 0.02);
    EXPECT_NE(e.Find("Mehur(Clone)"), nullptr);
    enginetest::Frames(e, 5, 0.02);
    EXPECT_EQ(e.Find("Mehur(Clone)"), nullptr);
    EXPECT_TRUE(DestroyEffect::emituj);
}

}  // namespace
