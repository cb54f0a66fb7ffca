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
                out += (out.empty() ? "" : "+") + std::string(p.name);
                if (y) *y = s.y;
            }
    return out;
}

TEST(PickUpPlacer, GeneralDrawBandsPlaceTheirKindWithBonesInTheLowestBand) {
    const struct {
        int r;
        const char* kind;
        float lift;
    } table[] = {{0, "bone", 0.3f},         {29, "bone", 0.3f},       {30, "spring", 0.2f},
                 {39, "spring", 0.2f},      {40, "propeller", 0.3f},  {47, "propeller", 0.3f},
                 {48, "trampoline", 0.172f}, {51, "trampoline", 0.172f}, {52, "rocket", 0.367f},
                 {57, "rocket", 0.367f},    {58, "", 0},              {67, "", 0},
                 {68, "trampoline", 0.172f}, {99, "trampoline", 0.172f}, {100, "", 0},
                 {199, "", 0}};
    for (const auto& row : table) {
        ScriptedRandom random;
        random.ints = {row.r};
        GenerishiPomociIMonstere g(random);
        g.PoKodu(0, 1.0f, 50.0f);
        float y = 0;
        EXPECT_EQ(Placed(g, &y), row.kind) << row.r;
        if (*row.kind) {
            EXPECT_NEAR(y, 50.0f + row.lift, 1e-4f) << row.r;
        }
        ASSERT_EQ(random.asked.size(), 1u) << "a bone takes no second draw";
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
        {1, {0, 59}, "bone"},       // R(0,1) can only pick a bone
        {1, {0, 60}, ""},
        {21, {59}, "bone"},         // exactly kind 0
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

TEST(PickUpPlacer, FullPickUpPoolPlacesNothingMore) {
    ScriptedRandom random;
    GenerishiPomociIMonstere g(random);
    for (int i = 0; i < GenerishiPomociIMonstere::kKoske + 3; ++i) g.PostaviKosku(0, static_cast<float>(i));
    EXPECT_EQ(g.KoskeSve.inUse(), GenerishiPomociIMonstere::kKoske);
    EXPECT_NEAR(g.KoskeSve.slot(GenerishiPomociIMonstere::kKoske - 1).y,
                static_cast<float>(GenerishiPomociIMonstere::kKoske - 1) + 0.3f, 1e-4f);
    g.ReleaseBelow(5.0f);
    EXPECT_EQ(g.KoskeSve.inUse(), GenerishiPomociIMonstere::kKoske - 5);
}

}  // namespace
