/*
 * Checks which platforms the generator lays for a trigger height, a time and a flying flag. Start
 * lays either the tutorial or the opening rows, then Presao5Metra picks a candidate, may turn it
 * into another family, and fills the pools about 15 above the trigger. Results are read from the
 * pools, from the pattern name in PoslednjiUzorak and from the family memory in
 * PrethodnaPlatforma. Triggers must be spaced in time or they are dropped, and pools are emptied
 * between groups wherever a test counts a single group.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "minigames/jump/KontrolaPlatformi.hpp"
#include "tests/jump/ScriptedRandom.hpp"

namespace {

// Tutorijal is left out of this sum, so tutorial platforms never count towards a group.
int TotalInUse(const KontrolaPlatformi& k) {
    int n = 0;
    for (const PlatformPool* p : {&k.Obicne, &k.LevoDesno, &k.LevoDesno2, &k.Lazne, &k.Lazne2, &k.GoreDole,
                                  &k.Nestajajuce, &k.Prekidaci})
        n += p->inUse();
    return n;
}

// Both ends are inclusive column indices, and the small tolerance absorbs float rounding in the
// stored x.
bool IsColumn(float x, int from, int to) {
    for (int c = from; c <= to; ++c)
        if (std::fabs(x - KontrolaPlatformi::Pozicije16_9[c]) < 1e-5f) return true;
    return false;
}

TEST(PlatformGenerator, LaterGamesStartWithTwentyFourRowsOfTwoPlatformsOneOnEachSide) {
    SeededJumpRandom random(7);
    KontrolaPlatformi k(random);
    EXPECT_FALSE(k.Start(true));
    EXPECT_EQ(k.Tutorijal.inUse(), 0);
    ASSERT_EQ(k.Obicne.inUse(), 48);
    for (int i = 0; i < 48; ++i) {
        const PoolSlot& s = k.Obicne.slot(i);
        // Slots fill in laying order, two per row and rows counted from 1: slots 0 and 1 are row 1
        // at -4.2, slots 46 and 47 are row 24 at 14.2, just under the first group at 15.
        const int row = i / 2 + 1;
        EXPECT_NEAR(s.y, -5.0f + 0.8f * static_cast<float>(row), 1e-4f) << i;
        EXPECT_TRUE(i % 2 == 0 ? IsColumn(s.x, 0, 2) : IsColumn(s.x, 3, 5)) << i << " x " << s.x;
    }
}

TEST(PlatformGenerator, FirstGameShowsTheTutorialLayoutThatReachesTheFirstGroup) {
    SeededJumpRandom random(7);
    KontrolaPlatformi k(random);
    EXPECT_TRUE(k.Start(false));
    EXPECT_EQ(k.Obicne.inUse(), 0);
    const auto& layout = KontrolaPlatformi::TutorijalLayout();
    ASSERT_EQ(k.Tutorijal.inUse(), static_cast<int>(layout.size()));
    // From below the start to just under the first group at 15, never a gap
    // a bounce cannot clear, and always within the columns' reach.
    EXPECT_LT(layout.front().y, 0.0f);
    // The last tutorial platform must lie close under 15, or the step up to the first generated
    // group would become too long.
    EXPECT_GE(layout.back().y, 14.0f);
    EXPECT_LT(layout.back().y, 15.0f);
    for (std::size_t i = 1; i < layout.size(); ++i) {
        EXPECT_GT(layout[i].y, layout[i - 1].y);
        EXPECT_LE(layout[i].y - layout[i - 1].y, 2.0f);
        EXPECT_LE(std::fabs(layout[i].x), 2.4f);
    }
}

TEST(PlatformGenerator, CandidateRangeFollowsTheTriggerHeight) {
    // The upper bound of a draw is exclusive, so (0, 2) at 75 yields candidate 0 or 1. Below 75
    // and from 550 up to 570 the candidate is fixed, and the test demands that no number is drawn
    // at all.
    const struct {
        float y;
        int a, b;  // b = 0: no draw
        int fixed;
    } table[] = {{0, 0, 0, 0},     {74.9f, 0, 0, 0},  {75, 0, 2, -1},   {124, 0, 2, -1},  {125, 0, 3, -1},
                 {166, 0, 5, -1},  {200, 0, 7, -1},   {270, 0, 8, -1},  {350, 0, 10, -1}, {400, 0, 11, -1},
                 {450, 0, 12, -1}, {549, 0, 12, -1},  {550, 0, 0, 13},  {569.9f, 0, 0, 13}, {570, 0, 14, -1}};
    for (const auto& row : table) {
        ScriptedRandom random;
        KontrolaPlatformi k(random);
        const int c = k.Kandidat(row.y);
        if (row.b == 0) {
            EXPECT_TRUE(random.asked.empty()) << row.y;
            EXPECT_EQ(c, row.fixed) << row.y;
        } else {
            // Stops here on a missing draw, since the next check indexes the first recorded range.
            ASSERT_EQ(random.asked.size(), 1u) << row.y;
            EXPECT_EQ(random.asked[0], std::make_pair(row.a, row.b)) << row.y;
        }
    }
}

TEST(PlatformGenerator, LowGroupsAreDenseOrdinaryAndTheBandAt550IsAlwaysSpeedingLeftRight) {
    SeededJumpRandom random(11);
    KontrolaPlatformi k(random);
    k.Start(true);
    double now = 1.0;
    for (float y = 5; y < 75; y += 5) {
        // Emptying the pools first means the counts below cover one group and slot 0 belongs to
        // it.
        k.ReleaseBelow(1e9f);
        // Time advances a full second per trigger, well clear of the 0.1 s window in which a
        // repeated trigger is ignored.
        k.Presao5Metra(y, now += 1.0, false);
        EXPECT_EQ(k.PoslednjiUzorak, "GenerishiGusteObicne") << y;
        EXPECT_EQ(k.PrethodnaPlatforma, 0);
    }
    // A nonzero memory is planted so that a reset to 0 by the left-right band would be noticed.
    k.PrethodnaPlatforma = 7;
    for (float y = 550; y < 570; y += 5) {
        k.ReleaseBelow(1e9f);
        k.Presao5Metra(y, now += 1.0, false);
        EXPECT_TRUE(k.PoslednjiUzorak == "GenLevoDesno2" || k.PoslednjiUzorak == "GenLevoDesno2SaLazne") << y;
        EXPECT_EQ(k.PrethodnaPlatforma, 7) << "left-right 2 keeps the family memory";
        EXPECT_EQ(k.LevoDesno2.inUse(), 3);
        EXPECT_NEAR(k.LevoDesno2.slot(0).y, y + 15.0f, 1e-4f);
    }
}

TEST(PlatformGenerator, UpDownAndVanishingNeverFollowEachOther) {
    const struct {
        int before;
        int candidate;
        int after;
        const char* family;
    } table[] = {{7, 3, 0, "Obicne"}, {0, 3, 3, "GoreDole"}, {3, 7, 0, "Obicne"},
                 {3, 8, 0, "Obicne"}, {0, 8, 7, "Nestajajuce"}, {1, 7, 7, "Nestajajuce"}};
    for (const auto& row : table) {
        ScriptedRandom random;
        random.ints = {row.candidate};
        KontrolaPlatformi k(random);
        // The tutorial start leaves the ordinary pool empty; the opening rows would add 48
        // platforms to the counts below.
        k.Start(false);
        k.Tutorijal.ReleaseBelow(1e9f);
        k.PrethodnaPlatforma = row.before;
        k.Presao5Metra(270, 5.0, false);  // candidate drawn from R(0,8)
        EXPECT_EQ(k.PrethodnaPlatforma, row.after) << row.before << "/" << row.candidate;
        const PlatformPool& laid = std::string(row.family) == "Obicne"  ? k.Obicne
                                   : std::string(row.family) == "GoreDole" ? k.GoreDole
                                                                          : k.Nestajajuce;
        EXPECT_GT(laid.inUse(), 0) << row.family;
        // Equal totals prove that no platform of another family was mixed in.
        EXPECT_EQ(TotalInUse(k), laid.inUse()) << row.family;
    }
}

TEST(PlatformGenerator, HighOrdinaryAndFakeCandidatesTurnIntoOtherFamilies) {
    // The second number decides the turn. At 130 the fake candidate 1 becomes ordinary with 10,
    // family 12 with 65 and stays fake with 66, so 65 and 66 pin that edge.
    const struct {
        float y;
        int candidate, r;
        int after;
    } table[] = {{310, 0, 10, 0}, {310, 0, 40, 0}, {310, 0, 66, 0}, {250, 0, 10, 0},
                 {130, 1, 10, 0}, {130, 1, 65, 12}, {130, 1, 66, 1}};
    for (const auto& row : table) {
        ScriptedRandom random;
        random.ints = {row.candidate, row.r};
        KontrolaPlatformi k(random);
        k.Start(false);
        k.Tutorijal.ReleaseBelow(1e9f);
        k.Presao5Metra(row.y, 5.0, false);
        EXPECT_EQ(k.PrethodnaPlatforma, row.after) << row.y << " " << row.candidate << " " << row.r;
        if (row.candidate == 0 && row.y > 300) {
            // 9 and 11 are ordinary families too, but the draw was spent on the turn.
            EXPECT_EQ(random.asked[1], std::make_pair(0, 100));
        }
        // At 300 or lower an ordinary candidate skips the turn, so its second draw has some other
        // range.
        if (row.candidate == 0 && row.y <= 300) {
            EXPECT_NE(random.asked[1], std::make_pair(0, 100));
        }
    }
}

TEST(PlatformGenerator, FlyingOrRevivingLaysOnlyTheEasyRowAndASecondTriggerWithinATenthIsDropped) {
    SeededJumpRandom random(3);
    KontrolaPlatformi k(random);
    k.Start(false);
    k.Tutorijal.ReleaseBelow(1e9f);
    k.Presao5Metra(600, 10.0, true);
    EXPECT_EQ(k.PoslednjiUzorak, "GenerishiObicneDokLeti");
    ASSERT_EQ(TotalInUse(k), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(k.Obicne.slot(i).y, 615.0f + 1.5f * static_cast<float>(i), 1e-3f);

    // In doubles 10.1 - 10.0 comes out slightly under 0.1, so this trigger falls inside the
    // window.
    k.Presao5Metra(605, 10.1, true);
    EXPECT_EQ(TotalInUse(k), 3) << "within 0.1 s: dropped";
    k.Presao5Metra(610, 10.25, true);
    EXPECT_EQ(TotalInUse(k), 6) << "0.25 s after the accepted one: laid";
    EXPECT_DOUBLE_EQ(k.vreme, 10.25);
}

TEST(PlatformGenerator, ArmedVanishingPlatformsAreTheMarkedOnes) {
    ScriptedRandom random;
    random.ints = {7, 60};  // candidate 7 at trigger 270; r = 60 picks the two-ring layout
    KontrolaPlatformi k(random);
    k.Start(false);
    k.Tutorijal.ReleaseBelow(1e9f);
    k.Presao5Metra(270, 5.0, false);
    ASSERT_EQ(k.PoslednjiUzorak, "GenerishiNestajajuceSpec3");
    ASSERT_EQ(k.Nestajajuce.inUse(), 16);
    // Slot order equals laying order in a pool not used before, so entry i describes the i-th
    // platform of the layout.
    const bool armed[16] = {false, false, true, true, false, false, true, true,
                            false, false, true, true, false, true, true, false};
    for (int i = 0; i < 16; ++i) EXPECT_EQ(k.Nestajajuce.slot(i).UgasiSe, armed[i]) << i;
}

TEST(PlatformGenerator, SpeedingPlatformsGrowTheirSpeedOnEveryReuseKeepingTheSign) {
    ScriptedRandom random;
    // Each platform laid takes one number: the first three go to slots 0 to 2, the fourth to slot
    // 0 when it is laid again. Its speed runs -1, -1.03, -1.06, the increase following the sign.
    random.floats = {0.03f, 0.02f, 0.04f, 0.03f};
    KontrolaPlatformi k(random);
    k.LevoDesno2.slot(0).speed = -1.0f;
    k.GenerishiLevoDesno2(100);
    EXPECT_FLOAT_EQ(k.LevoDesno2.slot(0).speed, -1.03f);
    EXPECT_FLOAT_EQ(k.LevoDesno2.slot(1).speed, 1.02f);
    k.LevoDesno2.ReleaseBelow(1e9f);
    k.GenerishiLevoDesno2(100);
    EXPECT_FLOAT_EQ(k.LevoDesno2.slot(0).speed, -1.06f) << "the reused platform keeps its speed and grows";
}

TEST(PlatformGenerator, AFullPoolStillLaysTheWholeGroupWithoutMovingAPlatformInUse) {
    SeededJumpRandom random(5);
    KontrolaPlatformi k(random);
    // The size is read before anything is laid, because it marks where the old slots end and the
    // added ones begin.
    const int full = k.Obicne.size();
    for (int i = 0; i < full; ++i) k.Obicne.NamestiNaPoziciji(0, -50);
    ASSERT_EQ(k.Obicne.inUse(), full);
    k.Presao5Metra(10.0f, 1.0, false);  // below 75: a dense ordinary group of 15
    ASSERT_EQ(k.PoslednjiUzorak, "GenerishiGusteObicne");
    EXPECT_EQ(k.Obicne.inUse(), full + 15);
    EXPECT_EQ(k.Obicne.grown(), 15);
    for (int i = 0; i < full; ++i) EXPECT_FLOAT_EQ(k.Obicne.slot(i).y, -50.0f) << "a platform in use was moved";
    for (int i = full; i < k.Obicne.size(); ++i) {
        // Trigger 10 puts the group's base at 25, and the dense pattern rises at most 4 above it.
        EXPECT_GE(k.Obicne.slot(i).y, 25.0f);
        EXPECT_LE(k.Obicne.slot(i).y, 29.0f);
    }
}

TEST(PlatformGenerator, SeededRunsRepeatAndKeepEveryPlatformInsideTheView) {
    const auto run = [](std::uint32_t seed) {
        SeededJumpRandom random(seed);
        KontrolaPlatformi k(random);
        k.Start(true);
        std::string trace;
        float y = 0;
        for (int i = 0; i < 200; ++i, y += 5) {
            k.ReleaseBelow(y - 8.0f);
            k.Presao5Metra(y, 1.0 + i, false);
            // Only pattern names enter the trace, so the comparisons below are about the sequence
            // of patterns and not about positions.
            trace += k.PoslednjiUzorak + ";";
            for (const PlatformPool* p : {&k.Obicne, &k.LevoDesno, &k.Nestajajuce, &k.GoreDole})
                for (const PoolSlot& s : p->slots())
                    if (s.active) {
                        EXPECT_LE(std::fabs(s.x), 2.35f);
                    }
        }
        return trace;
    };
    const std::string a = run(42);
    EXPECT_EQ(a, run(42));
    EXPECT_NE(a, run(43));
}

}  // namespace
