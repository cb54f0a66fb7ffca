/*
 * Checks the switch platforms in two halves: a holder that steps a shared static state on each
 * landing, and a platform that turns a state into a place and moves towards it. The state is
 * shared by all holders, while the counting direction belongs to one holder.
 */
#include <gtest/gtest.h>

#include "minigames/jump/HolderPrekidaciPlatforme.hpp"
#include "minigames/jump/PrekidacPlatforma.hpp"

namespace {

struct SwitchPlatform : ::testing::Test {
    // The state is static and would leak from one test into the next, so it is zeroed on both
    // sides.
    void SetUp() override { HolderPrekidaciPlatforme::StanjePrekidaci = 0; }
    void TearDown() override { HolderPrekidaciPlatforme::StanjePrekidaci = 0; }
};

TEST_F(SwitchPlatform, LandingsCycleTheSharedStateUpAndDown) {
    HolderPrekidaciPlatforme holder;
    const int expected[] = {1, 2, 1, 0, 1, 2, 1, 0, 1};
    for (int want : expected) {
        holder.PromeniStanje();
        EXPECT_EQ(HolderPrekidaciPlatforme::StanjePrekidaci, want);
    }
}

TEST_F(SwitchPlatform, StateOutlivesASceneLoadButTheDirectionStartsUpAgain) {
    {
        HolderPrekidaciPlatforme first;
        first.PromeniStanje();
        first.PromeniStanje();
        // State 1 is reached going up as well as down, so only the next step reveals the
        // direction: this holder would go to 0.
        first.PromeniStanje();  // 1, counting down
    }
    HolderPrekidaciPlatforme second;
    EXPECT_EQ(HolderPrekidaciPlatforme::StanjePrekidaci, 1);
    second.PromeniStanje();
    EXPECT_EQ(HolderPrekidaciPlatforme::StanjePrekidaci, 2) << "a new holder counts up again";
}

TEST_F(SwitchPlatform, MovesTwelveUnitsPerSecondWhateverTheFrameRate) {
    PrekidacPlatforma p;
    p.Pozicije[0] = -2.0f;
    p.Pozicije[1] = 0.0f;
    p.Pozicije[2] = 4.0f;
    const struct {
        int fps;
    } rates[] = {{30}, {60}, {144}};
    for (const auto& r : rates) {
        const float dt = 1.0f / static_cast<float>(r.fps);
        float x = -2.0f;
        int frames = 0;
        // From -2 to 4 is 6 units: half a second at any rate.
        while (x != 4.0f && frames < 10000) {
            const float next = p.Step(x, 2, dt);
            EXPECT_LE(next - x, 12.0f * dt + 1e-5f);
            x = next;
            ++frames;
        }
        EXPECT_NEAR(static_cast<float>(frames) * dt, 0.5f, dt + 1e-4f) << r.fps;
    }
    EXPECT_FLOAT_EQ(p.Step(0.0f, 1, 1.0f / 60.0f), 0.0f) << "at its place it stays";
    EXPECT_FLOAT_EQ(p.Step(-0.1f, 1, 1.0f / 60.0f), 0.0f) << "closer than a step snaps";
    EXPECT_FLOAT_EQ(p.Step(1.0f, 0, 0.0f), 1.0f) << "a paused game does not move it";
}

TEST_F(SwitchPlatform, ReversedPlatformTakesTheMirroredPlace) {
    PrekidacPlatforma p;
    p.Pozicije[0] = -2.0f;
    // The off-centre 0.5 shows that the index is mirrored (2 - state), not the sign of x, which
    // would give -0.5.
    p.Pozicije[1] = 0.5f;
    p.Pozicije[2] = 2.0f;
    const struct {
        bool kontra;
        int state;
        float x;
    } table[] = {{false, 0, -2.0f}, {false, 1, 0.5f}, {false, 2, 2.0f},
                 {true, 0, 2.0f},   {true, 1, 0.5f},  {true, 2, -2.0f}};
    for (const auto& row : table) {
        p.Kontra = row.kontra;
        EXPECT_FLOAT_EQ(p.Target(row.state), row.x) << row.kontra << row.state;
    }
}

}  // namespace
