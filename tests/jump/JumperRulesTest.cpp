/*
 * Checks the jump game's rules without an engine: positions, vertical speed and the current time
 * are plain arguments, so a test can step to the exact edge of a window. Contact takes the touched
 * object's name, the jumper's position and then the object's, and returns an effect while it
 * updates the score and timers inside the rules object. That state carries over between calls.
 * Table rows therefore start from a fresh object, and tests of bonuses, periods and protection run
 * an ordered sequence on one.
 */
#include <gtest/gtest.h>

#include <string>

#include "minigames/jump/PudlaPravila.hpp"

namespace {

using At = PudlaPravila::At;

// A landing needs all three: less than 0.6 to either side, more than 0.2 below the jumper's
// centre, and a negative speed. The limits themselves do not count, as the rows at 0.6, 0.2 and
// speed 0 show.
TEST(JumperRules, LandingCountsOnlyFallingOntoASurfaceBelowAndNearby) {
    const struct {
        float dx, dy, vy;
        bool lands;
    } table[] = {
        {0.0f, -0.21f, -1.0f, true},  {0.59f, -0.5f, -1.0f, true}, {-0.59f, -0.5f, -1.0f, true},
        {0.0f, -0.2f, -1.0f, false},  // within 0.2 below the centre
        {0.6f, -0.5f, -1.0f, false},  {-0.6f, -0.5f, -1.0f, false},
        {0.0f, -0.5f, 0.0f, false},   // not falling
        {0.0f, -0.5f, 3.0f, false},   {0.0f, 0.3f, -1.0f, false},
    };
    for (const auto& row : table) {
        PudlaPravila p;
        // The jumper stands at (1, 10) and not at the origin, so only the offset between the two
        // positions can decide the result.
        const auto e = p.Contact("PlatformaDete", At{1.0f, 10.0f}, At{1.0f + row.dx, 10.0f + row.dy}, row.vy, 1.0);
        EXPECT_EQ(e.setVy, row.lands) << row.dx << " " << row.dy << " " << row.vy;
        if (row.lands) {
            EXPECT_FLOAT_EQ(e.vy, 13.7f);
        } else {
            EXPECT_FLOAT_EQ(p.PoeniBroj, 0.0f);
        }
    }
}

// The platforms lie at 19.5, far above the starting bonus reference of -10, so the height
// condition never withholds their bonus. Pick-ups with dy 0 show that they need no landing. A
// contact can count and still pay nothing, as with PlatformaLazna and CoinJedan.
TEST(JumperRules, PointsTable) {
    const struct {
        const char* name;
        float dy;
        int points;
        const char* message;
    } table[] = {
        {"PlatformaDete", -0.5f, 20, ""},           {"PlatformaDeteLevo", -0.5f, 20, ""},
        {"PlatformaDeteGore", -0.5f, 20, ""},       {"PlatformaDeteNestaje", -0.5f, 20, "UgasiSeSkocio"},
        {"PlatformaPrekidac", -0.5f, 41, "PromeniStanje"}, {"PlatformaLazna", -0.5f, 0, "Pukni"},
        {"Feder", -0.5f, 34, "Skocio"},             {"Odskocna", -0.5f, 60, "Skocio"},
        {"Koska", -0.5f, 2, ""},                    {"Monster", -0.5f, 24, ""},
        {"MegaSize", 0.0f, 15, ""},                 {"Stit", 0.0f, 15, ""},
        {"Magnet", 0.0f, 15, ""},                   {"DupliPoeni", 0.0f, 15, ""},
        {"CoinJedan", 0.0f, 0, ""},
    };
    for (const auto& row : table) {
        PudlaPravila p;
        const auto e = p.Contact(row.name, At{0, 20}, At{0, 20 + row.dy}, -2.0f, 1.0);
        EXPECT_TRUE(e.counted) << row.name;
        EXPECT_FLOAT_EQ(p.PoeniBroj, static_cast<float>(row.points)) << row.name;
        EXPECT_EQ(e.message, row.message) << row.name;
    }
}

TEST(JumperRules, PlatformBonusPaysOnlyMoreThanTwoAboveTheLastBonusPlatform) {
    PudlaPravila p;
    // Puts the jumper half a unit above the surface and falling, so each call is a valid landing,
    // and returns only the points that landing added.
    const auto land = [&](float surface) {
        const float before = p.PoeniBroj;
        p.Contact("PlatformaDete", At{0, surface + 0.5f}, At{0, surface}, -1.0f, 1.0);
        return p.PoeniBroj - before;
    };
    EXPECT_FLOAT_EQ(land(-7.9f), 20.0f) << "the reference starts at -10";
    EXPECT_FLOAT_EQ(land(-7.9f), 0.0f) << "the same platform again";
    EXPECT_FLOAT_EQ(land(-5.9f), 0.0f) << "exactly two above";
    EXPECT_FLOAT_EQ(land(-5.8f), 20.0f);
    EXPECT_FLOAT_EQ(land(-20.0f), 0.0f);
}

// The step is measured from the last trigger height, not from multiples of five. After triggering
// at 5.01, height 10.0 is only 4.99 higher and fails, while 10.5 is 5.49 higher and passes. Two
// steps of 8 make the 16 points.
TEST(JumperRules, HeightStepEveryFiveUnitsPaysEightAndHandsOverThePreviousTrigger) {
    PudlaPravila p;
    // Starts at a value the rules would not hand over here, so the 0 read after the first step
    // must have been written by it.
    float previous = -1;
    EXPECT_FALSE(p.HeightStep(5.0f, 1.0, &previous));
    EXPECT_TRUE(p.HeightStep(5.01f, 1.0, &previous));
    EXPECT_FLOAT_EQ(previous, 0.0f);
    EXPECT_FALSE(p.HeightStep(10.0f, 1.0, &previous));
    EXPECT_TRUE(p.HeightStep(10.5f, 1.0, &previous));
    EXPECT_FLOAT_EQ(previous, 5.01f);
    EXPECT_FLOAT_EQ(p.PoeniBroj, 16.0f);
}

// The running total is 15, then 30 more for the pick-up inside the period, then 16 for a doubled
// height step, 61 in all. Time 7.0 would still be inside a period restarted at 3.0, so the false
// there proves that the first end stands.
TEST(JumperRules, DoublePointsDoubleEveryIncrementAndASecondPickUpDoesNotExtend) {
    PudlaPravila p;
    p.Contact("DupliPoeni", At{0, 0}, At{0, 0}, 0, 0.0);
    EXPECT_FLOAT_EQ(p.PoeniBroj, 15.0f) << "not doubled when no period ran before";
    p.Contact("DupliPoeni", At{0, 0}, At{0, 0}, 0, 3.0);
    EXPECT_FLOAT_EQ(p.PoeniBroj, 45.0f) << "doubled inside a running period";
    float previous;
    p.HeightStep(6.0f, 4.9, &previous);
    EXPECT_FLOAT_EQ(p.PoeniBroj, 61.0f);
    EXPECT_FALSE(p.Dupli(5.0)) << "the first pick-up's end switches it off";
    EXPECT_FALSE(p.Dupli(7.0));
    p.Contact("DupliPoeni", At{0, 0}, At{0, 0}, 0, 10.0);
    EXPECT_TRUE(p.Dupli(14.9));
    EXPECT_FALSE(p.Dupli(15.0));
}

// Unlike double points, a second pick-up here counts from its own time: the shield taken at 4 with
// 7 seconds ends at 11, the magnet taken at 3 with 5 seconds ends at 8. The end itself is already
// outside.
TEST(JumperRules, ShieldAndMagnetRestartTheirFullDurationAndLevelsLengthenThem) {
    PudlaPravila p;
    p.LoadDurations(2, 0, 0, 0, 9);
    EXPECT_FLOAT_EQ(p.DuzinaStit, 7.0f);
    EXPECT_FLOAT_EQ(p.DuzinaRaketa, 5.0f) << "an unknown level keeps the default";
    p.StitPokupljen(0.0);
    p.StitPokupljen(4.0);
    EXPECT_TRUE(p.Stit(10.9));
    EXPECT_FALSE(p.Stit(11.0));
    p.MagnetPokupljen(1.0);
    p.MagnetPokupljen(3.0);
    EXPECT_TRUE(p.Magnet(7.9));
    EXPECT_FALSE(p.Magnet(8.0));
}

TEST(JumperRules, MonsterKillsFromTheSideUnlessShieldedOrFlying) {
    PudlaPravila p;
    // The monster is below and the jumper falls, but 0.8 to the side is beyond the landing reach,
    // so this counts as a hit.
    auto e = p.Contact("Monster", At{0, 0}, At{0.8f, -0.5f}, -1.0f, 1.0);
    EXPECT_TRUE(e.died);
    EXPECT_TRUE(p.UbioGaMonster);

    PudlaPravila shielded;
    shielded.StitPokupljen(0.0);
    e = shielded.Contact("Monster", At{0, 0}, At{0.3f, 0.0f}, 2.0f, 1.0);
    EXPECT_FALSE(e.died);
    EXPECT_FALSE(e.switchOff) << "it stays";
    EXPECT_FLOAT_EQ(shielded.PoeniBroj, 11.0f);

    PudlaPravila flying;
    // Landing on the spring opens the window that the monster contact half a second later falls
    // into. It still runs at 2.0 and is over by 2.2.
    flying.Contact("Feder", At{0, 0}, At{0, -0.5f}, -1.0f, 1.0);
    e = flying.Contact("Monster", At{0, 0}, At{0.3f, 0.0f}, 21.0f, 1.5);
    EXPECT_FALSE(e.counted) << "inside the spring window";
    EXPECT_TRUE(flying.LetiIliOzivljava(2.0));
    EXPECT_FALSE(flying.LetiIliOzivljava(2.2));
}

// The rocket's window is its flight and the 0.4 s its picture flickers out in:
// inside it springs, further rockets and propellers are ignored and the generator
// lays easy rows; from its end on they count again. The propeller keeps 0.5 s.
TEST(JumperRules, TheRocketWindowEndsFourTenthsAfterItsFlight) {
    // Each limit is probed just before it and exactly on it, where the window is already closed.
    // The level 4 rows show that a changed flight length leaves the 0.4 seconds as they are.
    const struct {
        int level;
        const char* pickUp;
        double after;  // seconds after the flight's own end
        bool inside;
    } table[] = {{0, "Raketa", 0.399, true},  {0, "Raketa", 0.4, false},  {0, "Raketa", 0.401, false},
                 {4, "Raketa", 0.399, true},  {4, "Raketa", 0.4, false},  {0, "Elisa", 0.45, true},
                 {0, "Elisa", 0.499, true},   {0, "Elisa", 0.5, false}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.pickUp) + " level " + std::to_string(row.level) + " +" +
                     std::to_string(row.after));
        PudlaPravila p;
        p.LoadDurations(0, 0, 0, row.level, row.level);
        const double start = 10.0;
        ASSERT_TRUE(p.Contact(row.pickUp, At{0, 0}, At{0, 0.2f}, 5.0f, start).counted);
        const bool rocket = std::string(row.pickUp) == "Raketa";
        // The flight's end is computed from the loaded duration, so the rows hold for any level.
        // At level 0 a rocket taken at 10 flies until 15 and its window closes at 15.4.
        const double end = start + (rocket ? p.DuzinaRaketa : p.DuzinaElisa);
        const double now = end + row.after;
        EXPECT_EQ(rocket ? p.RaketaAktivna(now) : p.ElisaUkljucena(now), row.inside);
        EXPECT_EQ(p.LetiIliOzivljava(now), row.inside) << "the generator's easy rows";
        // A contact that counts changes the timers, so each probe runs on its own copy and leaves
        // the original state for the next one.
        PudlaPravila copy = p;
        EXPECT_EQ(copy.Contact("Raketa", At{0, 0}, At{0, 0.2f}, -1.0f, now).counted, !row.inside);
        copy = p;
        EXPECT_EQ(copy.Contact("Odskocna", At{0, 0}, At{0, -0.5f}, -1.0f, now).counted, !row.inside);
    }
}

// The two revive seconds protect from monsters and from the end line the jumper
// was frozen in; a shield picked up meanwhile protects until its own end.
TEST(JumperRules, TheReviveWindowProtectsAndAShieldTakenInItKeepsItsOwnEnd) {
    PudlaPravila p;
    p.Ozivi(10.0);
    EXPECT_FALSE(p.Contact("KrajIgre", At{0, 0}, At{0, -0.3f}, 40.0f, 10.5).died);
    EXPECT_FALSE(p.Contact("Monster", At{0, 0}, At{0.3f, 0.0f}, 30.0f, 11.0).died);
    p.StitPokupljen(11.5);
    EXPECT_FALSE(p.Contact("Monster", At{0, 0}, At{0.3f, 0.0f}, 5.0f, 13.0).died) << "past the window, the shield holds";
    // At 12.5 the two revive seconds from 10 are over and the shield from 11.5 still runs, yet the
    // end line kills: a shield does not hold against a fall.
    EXPECT_TRUE(p.Contact("KrajIgre", At{0, 0}, At{0, -0.3f}, -5.0f, 12.5).died);
}

// A power-up's visual blinks through its last second, then stays off.
TEST(JumperRules, TheClosingBlink) {
    const struct {
        double left;
        bool shown;
    } table[] = {{3.0, true}, {1.01, true}, {0.95, false}, {0.85, true}, {0.7, false}, {0.5, true},
                 {0.3, false}, {0.1, true}, {0.0, false}, {-1.0, false}};
    for (const auto& c : table) EXPECT_EQ(PudlaPravila::BlinkVisible(c.left), c.shown) << c.left;
}

TEST(JumperRules, MagnetReachesOnlyCoinsAndBones) {
    const struct {
        const char* name;
        bool reaches;
    } table[] = {{"CoinJedan", true}, {"Koska", true},     {"Monster", false}, {"PlatformaDete", false},
                 {"Feder", false},    {"Odskocna", false}, {"KrajIgre", false}, {"Stit", false}};
    for (const auto& row : table) {
        PudlaPravila p;
        // Far below and falling: every rule would fire if the magnet passed it on.
        const auto e = p.Contact(row.name, At{0, 10}, At{0.3f, 7.0f}, -3.0f, 1.0, true);
        EXPECT_EQ(e.counted, row.reaches) << row.name;
        EXPECT_FALSE(e.died) << row.name;
    }
    PudlaPravila p;
    EXPECT_EQ(p.Contact("Koska", At{0, 10}, At{3, 7}, 0, 1.0, true).message, "PokupioTe") << "a far bone flies in";
    EXPECT_TRUE(p.Contact("Koska", At{0, 10}, At{0.5f, 7}, 0, 1.0, false).switchOff) << "a near one is taken at once";
}

}  // namespace

namespace {

// The tilt is cut to the range -1 to 1 and a sixth of it is added to x, so 0.3 at 1.0 gives 1.05.
// From 2.7 a full step would reach about 2.87 and lands on -2.8 instead, without carrying the
// excess over; from 2.6 it reaches about 2.77 and stays.
TEST(JumperRules, SteeringMovesASixthOfTheTiltPerStepAndWrapsAtTheEdges) {
    const struct {
        float tilt, x, expected;
    } table[] = {
        {1.0f, 0.0f, 1.0f / 6.0f},    {-1.0f, 0.0f, -1.0f / 6.0f}, {5.0f, 0.0f, 1.0f / 6.0f},  // cut to 1
        {-40.0f, 0.0f, -1.0f / 6.0f}, {0.3f, 1.0f, 1.05f},          {0.0f, 2.0f, 2.0f},
        {1.0f, 2.7f, -2.8f},          // past the right edge: onto the left one
        {-1.0f, -2.7f, 2.8f},         // past the left edge: onto the right one
        {1.0f, 2.6f, 2.6f + 1.0f / 6.0f},
    };
    for (const auto& row : table) {
        PudlaPravila p;
        EXPECT_NEAR(p.Steer(row.tilt, row.x), row.expected, 1e-5f) << row.tilt << " at " << row.x;
    }
}

TEST(JumperRules, FacingTurnsOnlyOnceTheSmoothedDirectionPassesTheDeadBand) {
    PudlaPravila p;
    // Starts as true so that the first check passes only if Steer writes false itself.
    bool turned = true;
    p.Steer(-1.0f, 0.0f, &turned);
    EXPECT_FALSE(turned) << "starts facing left";
    p.Steer(0.1f, 0.0f, &turned);  // the smoothed direction is still below zero
    EXPECT_FALSE(turned);
    EXPECT_TRUE(p.Levo);
    // Twenty full steps to the right must report one turn: the flag marks the step on which the
    // facing changes, not the direction held afterwards.
    int turns = 0;
    for (int i = 0; i < 20; ++i) {
        p.Steer(1.0f, 0.0f, &turned);
        turns += turned ? 1 : 0;
    }
    EXPECT_EQ(turns, 1);
    EXPECT_FALSE(p.Levo);
}

}  // namespace
