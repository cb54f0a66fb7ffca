/*
 * Drives the placer of pick-ups and monsters with scripted or seeded draws and reads the outcome
 * back from its public pools. Two table tests build a fresh placer per row, call PoKodu with a
 * code and a height, and let Placed turn the pool states into a kind name. Script order matters
 * there, because the numbers are handed out in the order the placer asks for them. The other tests
 * measure a long-run share, check the height-dependent ceilings through static calls, and follow a
 * spring pool as it grows and reuses slots.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/jump/GenerishiPomociIMonstere.hpp"
#include "tests/jump/ScriptedRandom.hpp"

namespace {

// Which pool took an object, and at what height; "" when none did.
std::string Placed(GenerishiPomociIMonstere& g, float* y = nullptr) {
    const struct {
        const char* name;
        PlatformPool* pool;
    } pools[] = {{"bone", &g.KoskeSve},        {"spring", &g.FederiSve}, {"trampoline", &g.TrampolineSve},
                 {"propeller", &g.EliseSve}, {"rocket", &g.RaketeSve}, {"monster", &g.MonsteriSve}};
    std::string out;
    for (const auto& p : pools)
        for (const PoolSlot& s : p.pool->slots())
            if (s.active) {
                // Names are joined with "+", so two objects from one call read "bone+spring" and
                // fail the comparison instead of one hiding the other.
                out += (out.empty() ? "" : "+") + std::string(p.name);
                if (y) *y = s.y;
            }
    return out;
}

TEST(PickUpPlacer, GeneralDrawBandsPlaceTheirKind) {
    // Rows sit on both edges of each band of the first draw: 0-29 leads to a second draw, 30-39 is
    // a spring, 40-47 a propeller, 48-51 a trampoline, 52-57 a rocket, 58-67 nothing, 68-99 a
    // trampoline, and 100 up nothing. The ceiling at height 50 is 200, so 199 is the last possible
    // draw.
    const struct {
        std::deque<int> draws;
        const char* kind;
        float lift;
    } table[] = {{{0, 19}, "trampoline", 0.172f}, {{0, 20}, "bone", 0.3f},   {{29, 0}, "trampoline", 0.172f},
                 {{29, 99}, "bone", 0.3f},         {{30}, "spring", 0.2f},    {{39}, "spring", 0.2f},
                 {{40}, "propeller", 0.3f},        {{47}, "propeller", 0.3f}, {{48}, "trampoline", 0.172f},
                 {{51}, "trampoline", 0.172f},     {{52}, "rocket", 0.367f},  {{57}, "rocket", 0.367f},
                 {{58}, "", 0},                    {{67}, "", 0},             {{68}, "trampoline", 0.172f},
                 {{99}, "trampoline", 0.172f},     {{100}, "", 0},            {{199}, "", 0}};
    for (const auto& row : table) {
        ScriptedRandom random;
        random.ints = row.draws;
        GenerishiPomociIMonstere g(random);
        g.PoKodu(0, 1.0f, 50.0f);
        float y = 0;
        EXPECT_EQ(Placed(g, &y), row.kind) << row.draws[0];
        if (*row.kind) {
            EXPECT_NEAR(y, 50.0f + row.lift, 1e-4f) << row.draws[0];
        }
        // An exhausted script silently answers with the low end, so the number of recorded ranges
        // is what exposes an extra draw.
        EXPECT_EQ(random.asked.size(), row.draws.size()) << row.draws[0];
        if (row.draws.size() == 2) {
            EXPECT_EQ(random.asked[1], std::make_pair(0, 100)) << "the lowest band's trampoline draw";
        }
    }
}

// A platform whose chance comes out for the bone kind gets a trampoline one time in
// five (the kind's own draw) and never a bone.
TEST(PickUpPlacer, AFifthOfTheBoneKindsChancesBecomeTrampolines) {
    const struct {
        // At 50 and 500 the chance ceiling is below 60, so the chance cannot fail and the plain
        // fifth remains. At 2000 the ceiling is 80, which gives 0.2 * 60 / 80 = 0.15.
        float y;
        double share;  // of code-1 platforms: the chance's 60 of its ceiling, times a fifth
    } table[] = {{50, 0.2}, {500, 0.2}, {2000, 0.2 * 60.0 / 80.0}};
    for (const auto& row : table) {
        SeededJumpRandom random(31);
        GenerishiPomociIMonstere g(random);
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            g.PoKodu(1, 0.0f, row.y);
            g.ReleaseBelow(1e9f);
        }
        int trampolines = 0, others = 0;
        // The placed counter survives a release, whereas active would be false everywhere after
        // the loop.
        for (const PoolSlot& s : g.TrampolineSve.slots()) trampolines += static_cast<int>(s.placed);
        for (const PlatformPool* p : {&g.KoskeSve, &g.FederiSve, &g.EliseSve, &g.RaketeSve, &g.MonsteriSve})
            for (const PoolSlot& s : p->slots()) others += static_cast<int>(s.placed);
        // With 20000 trials at a share of 0.2 the standard deviation is about 0.003, so the
        // tolerance spans roughly five of them.
        EXPECT_NEAR(double(trampolines) / n, row.share, 0.015) << row.y;
        EXPECT_EQ(others, 0) << row.y;
    }
}

TEST(PickUpPlacer, DrawCeilingsRiseWithHeight) {
    const struct {
        float y;
        int general, chance;
    } table[] = {{0, 200, 10},     {99, 200, 10},    {100, 250, 15},  {399, 300, 20},  {400, 450, 30},
                 {600, 600, 40},   {800, 750, 50},   {1000, 850, 60}, {1100, 900, 80}, {1300, 1000, 80},
                 {1500, 1300, 80}, {5000, 1300, 80}};
    for (const auto& row : table) {
        EXPECT_EQ(GenerishiPomociIMonstere::GeneralDrawCeiling(row.y), row.general) << row.y;
        EXPECT_EQ(GenerishiPomociIMonstere::ChanceCeiling(row.y), row.chance) << row.y;
    }
}

TEST(PickUpPlacer, CodesPickTheKindAndItsChance) {
    // Codes from 21 up name one kind, code minus 21, and go straight to its chance; 1 and 7 first
    // draw a kind below the code. So code 7 with draws 5 and 4 is kind 5 with 4 under its
    // threshold of 5, the same rocket that code 26 reaches with the single draw 4.
    const struct {
        int code;
        std::deque<int> draws;
        const char* kind;
    } table[] = {
        {-1, {}, ""},
        {-2, {}, "spring"},
        {30, {24}, "monster"},      // exactly kind 9, with the height's chance
        {30, {25}, ""},
        {29, {0}, ""},              // kind 8: shields are the scene's own
        {7, {5, 4}, "rocket"},      // R(0,7) picks the kind, then its chance
        {7, {4, 0}, ""},            // magnets are the scene's own
        {1, {0, 59, 19}, "trampoline"},  // R(0,1) can only pick the bone kind; its own draw
        {1, {0, 59, 20}, ""},
        {1, {0, 60}, ""},
        {21, {59, 0}, "trampoline"},     // exactly kind 0
        {21, {59, 20}, ""},
        {21, {60}, ""},
        {22, {24}, "spring"},
        {23, {4}, "trampoline"},
        {23, {5}, ""},
        {24, {2}, "propeller"},
        {24, {3}, ""},
        {26, {4}, "rocket"},
        {25, {0}, ""},
        {27, {0}, ""},
        {28, {0}, ""},
        {29 + 21, {0}, ""},         // no kind 29
    };
    for (const auto& row : table) {
        ScriptedRandom random;
        random.ints = row.draws;
        GenerishiPomociIMonstere g(random);
        g.PoKodu(row.code, 0.0f, 2000.0f);  // chance draw R(0,80), so every threshold can be reached
        EXPECT_EQ(Placed(g), row.kind) << row.code << " first draw " << (row.draws.empty() ? -1 : row.draws[0]);
    }
}

TEST(PickUpPlacer, AFullPickUpPoolTakesOneMoreAndWhatFellBelowComesBack) {
    ScriptedRandom random;
    GenerishiPomociIMonstere g(random);
    const int n = GenerishiPomociIMonstere::kFederi;
    for (int i = 0; i < n + 3; ++i) g.PostaviFeder(0, static_cast<float>(i));
    EXPECT_EQ(g.FederiSve.inUse(), n + 3);
    EXPECT_NEAR(g.FederiSve.slot(n + 2).y, static_cast<float>(n + 2) + 0.2f, 1e-4f);
    // Springs sit 0.2 above the height passed in, so those at 0.2 to 4.2 are freed and the one at
    // 5.2 stays: five in all.
    g.ReleaseBelow(5.0f);
    EXPECT_EQ(g.FederiSve.inUse(), n + 3 - 5);
    for (int i = 0; i < 5; ++i) g.PostaviFeder(0, 100.0f);
    EXPECT_EQ(g.FederiSve.size(), n + 3) << "the freed springs were used again";
}

}  // namespace
