// Long climbs of the platform generator: every platform a pattern lists is laid,
// the tower never opens a gap a bounce cannot cross, and the pools stop growing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "minigames/jump/KontrolaPlatformi.hpp"
#include "minigames/jump/PudlaPravila.hpp"

namespace {

// How many platforms (of every kind, fakes included) each pattern lays.
const std::map<std::string, int>& PatternSizes() {
    static const std::map<std::string, int> sizes = {
        {"GenerishiObicneDokLeti", 3},    {"GenerishiGusteObicne", 15},     {"GenerishiNormalObicne", 10},
        {"GenerishiHardObicne", 3},       {"GenerishiUltraObicne", 3},      {"ObicneKvadrat", 4},
        {"ObicneSrce", 8},                {"ObicneX", 7},                   {"ObicneShiljak", 10},
        {"ObicneKvadrat2", 6},            {"ObicneKvadrat3", 3},            {"ObicneKvadrat4", 5},
        {"ObicneKvadrat5", 7},            {"ObicneKvadrat6", 3},            {"GenerisiLazneSpec1", 5},
        {"GenerisiLazneSpec3", 8},        {"GenerisiLazneSpec4", 9},        {"GenerishiPrekidaciRandom", 3},
        {"GenerishiPrekidaciSpec1", 5},   {"GenerishiPrekidaciSpec2", 3},   {"GenerishiGoreDoleRandom", 2},
        {"GenerishiGoreDoleSpec1", 6},    {"GenerishiGoreDoleSpec2", 3},    {"GenerishiGoreDoleSpec3", 8},
        {"GenerishiGoreDoleSpec4", 9},    {"GenerishiGoreDoleSpec5", 8},    {"GenerishiGoreDoleSpec6", 7},
        {"GenerishiGoreDoleSpec7", 8},    {"GenerishiGoreDoleSpec8", 5},    {"GenerishiLevoDesnoObicne", 2},
        {"GenerishiLevoDesnoSpec1", 10},  {"GenerishiLevoDesnoSpec2", 8},   {"GenerishiLevoDesnoSpec3", 3},
        {"GenLevoDesno2", 3},             {"GenLevoDesno2SaLazne", 5},      {"GenerishiNestajajuceSpec1", 9},
        {"GenerishiNestajajuceSpec2", 5}, {"GenerishiNestajajuceSpec3", 16}, {"GenerishiNestajajuceSpec4", 8},
        {"GenerishiNestajajuceSpec5", 9}, {"GenerishiNestajajuceSpec6", 10},
    };
    return sizes;
}

// The scene frees what lies below the view: the camera hangs one unit under the
// jumper's best height and shows 4.8 below its centre, and a platform goes 0.6
// past that edge.
constexpr float kFreedBelowBest = 1.0f + 4.8f + 0.6f;

struct PoolRef {
    const char* name;
    PlatformPool KontrolaPlatformi::*pool;
    bool landable;
    int mostPerGroup;  // the largest number one pattern takes from it
};
const PoolRef kPools[] = {
    {"ordinary", &KontrolaPlatformi::Obicne, true, 15},         {"left-right", &KontrolaPlatformi::LevoDesno, true, 10},
    {"left-right 2", &KontrolaPlatformi::LevoDesno2, true, 3},  {"fake", &KontrolaPlatformi::Lazne, false, 5},
    {"fake 2", &KontrolaPlatformi::Lazne2, false, 2},           {"up-down", &KontrolaPlatformi::GoreDole, true, 9},
    {"vanishing", &KontrolaPlatformi::Nestajajuce, true, 16},   {"switch", &KontrolaPlatformi::Prekidaci, true, 5},
    {"tutorial", &KontrolaPlatformi::Tutorijal, true, 0},
};

struct ClimbResult {
    float widestGap = 0;
    float gapFrom = 0;
    float top = 0;
    int skipped = 0;  // platforms a pattern lists that were not laid
    std::string firstSkip;
    std::vector<int> poolSizes;  // by kPools
    std::vector<int> pickUpSizes;
};

// One game: the jumper passes each trigger five units and a physics step's
// overshoot above the last, now and then flying; before each step what has
// fallen out of the view goes back to its pool, as in the scene.
ClimbResult Climb(std::uint32_t seed, float height, bool firstGame = false) {
    SeededJumpRandom random(seed);
    KontrolaPlatformi k(random);
    k.Start(!firstGame);
    std::mt19937 jumper(seed * 7919u + 1u);
    std::uniform_real_distribution<float> overshoot(0.0f, 0.3f);
    std::uniform_int_distribution<int> flies(0, 9);

    std::vector<float> landable;
    std::vector<std::vector<unsigned>> seen(std::size(kPools));
    const auto collect = [&](bool record) {
        int laid = 0;
        for (std::size_t p = 0; p < std::size(kPools); ++p) {
            const PlatformPool& pool = k.*(kPools[p].pool);
            seen[p].resize(pool.slots().size(), 0);
            for (std::size_t i = 0; i < pool.slots().size(); ++i) {
                const PoolSlot& s = pool.slots()[i];
                if (s.placed == seen[p][i]) continue;
                seen[p][i] = s.placed;
                ++laid;
                if (record && kPools[p].landable) landable.push_back(s.y);
            }
        }
        return laid;
    };
    collect(true);

    ClimbResult out;
    float trigger = 0;  // the height the last group was asked at
    double now = 1.0;
    while (trigger < height) {
        const float best = trigger + 5.0f + overshoot(jumper);
        k.ReleaseBelow(best - kFreedBelowBest);
        k.Presao5Metra(trigger, now += 0.4, flies(jumper) == 0);
        const int laid = collect(true);
        const auto want = PatternSizes().find(k.PoslednjiUzorak);
        const int expected = want == PatternSizes().end() ? -1 : want->second;
        if (laid != expected) {
            ++out.skipped;
            if (out.firstSkip.empty())
                out.firstSkip = k.PoslednjiUzorak + " at " + std::to_string(trigger) + ": " + std::to_string(laid) +
                                " of " + std::to_string(expected);
        }
        trigger = best;
    }
    std::sort(landable.begin(), landable.end());
    for (std::size_t i = 1; i < landable.size(); ++i)
        if (landable[i] - landable[i - 1] > out.widestGap) {
            out.widestGap = landable[i] - landable[i - 1];
            out.gapFrom = landable[i - 1];
        }
    out.top = landable.empty() ? 0 : landable.back();
    for (const PoolRef& p : kPools) out.poolSizes.push_back((k.*(p.pool)).size());
    const GenerishiPomociIMonstere& g = k.PomociIMonsteriHolder;
    for (const PlatformPool* p : {&g.FederiSve, &g.TrampolineSve, &g.EliseSve, &g.RaketeSve, &g.MonsteriSve, &g.KoskeSve})
        out.pickUpSizes.push_back(p->size());
    return out;
}

// The groups in the view at once: their bases lie more than five apart, from a
// group whose top (4.5 above its base) is about to be freed up to the one laid
// 10 above the jumper's best height.
constexpr int kGroupsAtOnce = static_cast<int>((kFreedBelowBest + 4.5f + 10.0f) / 5.0f) + 1;

TEST(TowerClimb, AThousandClimbsToThreeThousandLayEveryPlatformAndNeverAGapABounceCannotCross) {
    const float reach = PudlaPravila::kDometOdskoka;
    ASSERT_GT(reach, 4.6f);
    ASSERT_LT(reach, 4.8f);
    float widest = 0;
    std::vector<int> largestPools(std::size(kPools), 0), largestPickUps(6, 0);
    for (std::uint32_t seed = 1; seed <= 1000; ++seed) {
        const ClimbResult r = Climb(seed, 3000.0f, seed % 10 == 0);
        ASSERT_EQ(r.skipped, 0) << "seed " << seed << ": " << r.firstSkip;
        ASSERT_LE(r.widestGap, reach) << "seed " << seed << ": gap above " << r.gapFrom;
        ASSERT_GE(r.top, 3000.0f) << "seed " << seed;
        widest = std::max(widest, r.widestGap);
        for (std::size_t p = 0; p < r.poolSizes.size(); ++p) largestPools[p] = std::max(largestPools[p], r.poolSizes[p]);
        for (std::size_t p = 0; p < r.pickUpSizes.size(); ++p)
            largestPickUps[p] = std::max(largestPickUps[p], r.pickUpSizes[p]);
    }
    // A pool takes another platform only when every one it has is in the view, so
    // none outgrows what that many groups can lay (and the start rows' 48 for the
    // ordinary ones and what they carry).
    const int startRows = 2 * KontrolaPlatformi::kStartRows;
    for (std::size_t p = 0; p + 1 < std::size(kPools); ++p) {
        const int bound = kGroupsAtOnce * kPools[p].mostPerGroup + (p == 0 ? startRows : 0);
        EXPECT_LE(largestPools[p], bound) << kPools[p].name;
    }
    for (int size : largestPickUps) EXPECT_LE(size, kGroupsAtOnce * 15 + startRows);
    RecordProperty("widest_gap", std::to_string(widest));
}

// One very long game: the pools reach their size early and keep it.
TEST(TowerClimb, PoolsStopGrowingOnAVeryLongClimb) {
    const ClimbResult short_ = Climb(77, 3000.0f);
    const ClimbResult long_ = Climb(77, 60000.0f);
    EXPECT_EQ(long_.skipped, 0) << long_.firstSkip;
    EXPECT_LE(long_.widestGap, PudlaPravila::kDometOdskoka);
    const int startRows = 2 * KontrolaPlatformi::kStartRows;
    for (std::size_t p = 0; p + 1 < std::size(kPools); ++p)
        EXPECT_LE(long_.poolSizes[p], kGroupsAtOnce * kPools[p].mostPerGroup + (p == 0 ? startRows : 0))
            << kPools[p].name << " after 12000 groups, " << short_.poolSizes[p] << " after 600";
}

TEST(TowerClimb, AnEmptyPoolTakesOneMoreAndFreedOnesAreTakenFirst) {
    PlatformPool pool("p", 2);
    EXPECT_EQ(pool.NamestiNaPoziciji(1, 1), 0);
    EXPECT_EQ(pool.NamestiNaPoziciji(2, 2), 1);
    EXPECT_EQ(pool.grown(), 0);
    EXPECT_EQ(pool.NamestiNaPoziciji(3, 3), 2) << "all in use: one more";
    EXPECT_EQ(pool.size(), 3);
    EXPECT_EQ(pool.grown(), 1);
    EXPECT_FLOAT_EQ(pool.slot(2).y, 3.0f);
    EXPECT_FLOAT_EQ(pool.slot(1).x, 2.0f) << "the others stay where they were";
    pool.SwitchOff(0);
    EXPECT_EQ(pool.NamestiNaPoziciji(4, 4), 0) << "the first free child is taken again";
    pool.ReleaseBelow(100);
    for (int i = 0; i < 3; ++i) pool.NamestiNaPoziciji(0, 50);
    EXPECT_EQ(pool.size(), 3) << "freed ones are used before the pool grows";
}

}  // namespace
