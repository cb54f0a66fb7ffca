/*
 * Runs the pet's need bars inside a main scene on a test clock and checks how they fall, rise, get
 * saved and catch up after time away. A typical test builds a MainScene, writes the stored bars,
 * exit time or flags, and then calls Start, which reads them and settles the absence. From there
 * it runs game time with Seconds, pauses and resumes the app, or calls the controller directly,
 * and compares the controller's fields with the expected bars. Input and results also travel
 * through PlayerPrefs and the ConstSet statics, so what Start has to see must be set before it.
 */
#include <gtest/gtest.h>

#include "core/CoinsController.hpp"
#include "core/PlayerData.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/Animator.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "services/ControlNotifications.hpp"
#include "tests/core/MainSceneFixture.hpp"

using coretest::MainScene;
using engine::PlayerPrefs;

namespace {

// A full pet reads 100, 100, 50, 50, 100, 100, as toilet and cleanliness are full at 50. Values
// are given by position, so a change of field order here must be repeated in Read and in every
// braced list below.
struct Bars {
    int fun, food, toilet, clean, sleep, health;
};

// Start takes the bars from these keys, so the call has to come before it. The fixture argument is
// not used; it only ensures that a scene exists by the time the keys are written.
void StoreBars(MainScene& m, Bars b) {
    PlayerPrefs::SetInt("EnergyLiving", b.fun);
    PlayerPrefs::SetInt("EnergyKitchen", b.food);
    PlayerPrefs::SetInt("EnergyBathroom", b.toilet);
    PlayerPrefs::SetInt("EnergyCleanness", b.clean);
    PlayerPrefs::SetInt("EnergyBedroom", b.sleep);
    PlayerPrefs::SetInt("EnergyHealth", b.health);
    (void)m;
}

// Lists the controller's fields in the order of Bars. They are all ints, so a swapped pair would
// compile and show up only as wrong values in a test.
Bars Read(EnergyController& e) {
    return {e.m_livingRoomEnergy, e.m_kitchenEnergy, e.m_bathRoomEnergy, e.m_cleannesEnergy, e.m_bedRoomEnergy,
            e.m_healthEnergy};
}

// Uses EXPECT rather than ASSERT, so one wrong bar does not hide the others; `what` tells which
// case or moment of a loop failed.
void ExpectBars(const Bars& actual, const Bars& expected, const std::string& what) {
    EXPECT_EQ(actual.fun, expected.fun) << what << ": fun";
    EXPECT_EQ(actual.food, expected.food) << what << ": food";
    EXPECT_EQ(actual.toilet, expected.toilet) << what << ": toilet";
    EXPECT_EQ(actual.clean, expected.clean) << what << ": cleanliness";
    EXPECT_EQ(actual.sleep, expected.sleep) << what << ": sleep";
    EXPECT_EQ(actual.health, expected.health) << what << ": health";
}

// Samples lie half a second off the 20 s ticks, so frame rounding cannot decide a result. The ten
// ticks in 200.5 s take 10 from fun, food and sleep, but only 5 each from toilet and cleanliness,
// which share the ticks.
TEST(NeedDecay, DefaultRatesOverGameSeconds) {
    MainScene m;
    m.Start();
    struct Step {
        double at;
        Bars bars;
    };
    // Toilet and cleanliness lose a point by turns, toilet first.
    const Step steps[] = {
        {19.5, {100, 100, 50, 50, 100, 100}},
        {20.5, {99, 99, 49, 50, 99, 100}},
        {40.5, {98, 98, 49, 49, 98, 100}},
        {60.5, {97, 97, 48, 49, 97, 100}},
        {200.5, {90, 90, 45, 45, 90, 100}},
    };
    double t = 0;
    for (const Step& s : steps) {
        // Seconds takes a span, not a moment, and the scene carries on from step to step: going
        // from 20.5 to 40.5 runs 20 s more.
        m.Seconds(s.at - t);
        t = s.at;
        ExpectBars(Read(m.energy()), s.bars, "after " + std::to_string(s.at) + " s");
    }
}

TEST(NeedDecay, WashingStopsTheBathroomBarsAndSleepingFillsSleep) {
    MainScene m;
    StoreBars(m, {100, 100, 30, 30, 50, 100});
    m.Start();
    // Three ticks fall within the 60.5 s below. Fun drops to 97 as usual, sleep rises from 50 to
    // 53, and toilet and cleanliness stay at 30 for as long as bathingOn is set.
    ConstSet::bathingOn = true;
    ConstSet::isSleeping = true;
    // The wake time must lie beyond the run. If it were reached on the way, the sleep would end
    // and the bar would stop gaining.
    StoredDate::Save("VremeBudjenja", engine::Clock::Now().AddHours(5));
    m.Seconds(60.5);
    Bars b = Read(m.energy());
    EXPECT_EQ(b.toilet, 30);
    EXPECT_EQ(b.clean, 30);
    EXPECT_EQ(b.sleep, 53) << "asleep, sleep gains a point each 20 s";
    EXPECT_EQ(b.fun, 97);
    EXPECT_TRUE(ConstSet::isSleeping);
}

// A flag goes up strictly below its threshold: fun 10 is not bored, 9 is. The second case takes
// one point off each bar of the first, so together they pin the exact edge of all six needs.
TEST(NeedFlags, ThresholdsAtTheirEdges) {
    struct Case {
        const char* name;
        Bars bars;
        bool bored, hungry, piss, dirty, tired, sick;
    };
    const Case cases[] = {
        {"all fine at the edges", {10, 20, 25, 20, 10, 3}, false, false, false, false, false, false},
        {"all just below", {9, 19, 24, 19, 9, 2}, true, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        MainScene m;
        StoreBars(m, c.bars);
        m.Start();
        EXPECT_EQ(ConstSet::isBored, c.bored) << c.name;
        EXPECT_EQ(ConstSet::isHungry, c.hungry) << c.name;
        EXPECT_EQ(ConstSet::canPiss, c.piss) << c.name;
        EXPECT_EQ(ConstSet::isGonnaPiss, c.piss) << c.name;
        EXPECT_EQ(ConstSet::isDirty, c.dirty) << c.name;
        EXPECT_EQ(ConstSet::isTired, c.tired) << c.name;
        EXPECT_EQ(ConstSet::isSick, c.sick) << c.name;
        // Dirt is a child that stays in the scene and is switched on and off, so it is fetched
        // through its parent and asked for activeSelf. Flies are judged by whether the path finds
        // them at all.
        engine::Transform* dirtT = m.e.Find("Character")->transform().Find("Dirt");
        ASSERT_NE(dirtT, nullptr);
        engine::GameObject* dirt = &dirtT->gameObject();
        EXPECT_EQ(dirt->activeSelf(), c.dirty) << c.name;
        EXPECT_EQ(m.e.Find("Character/Flies") != nullptr, c.dirty) << c.name << ": flies";
        if (c.dirty) {
            auto* spot = dirt->transform().GetChild(0)->gameObject().GetComponent<engine::SpriteRenderer>();
            EXPECT_NEAR(spot->color.a, 0.015f, 1e-6) << "dirt alpha at cleanliness 19";
        }
    }
}

// Sickness starts at health 2, below the limit of 3. The stored array {1, 0} is read as {1, 0, 0,
// 0}, the third place gains one, and the padded array is written back with all four entries.
TEST(NeedFlags, FirstSicknessGrantsOneFullPotionOnce) {
    MainScene m;
    StoreBars(m, {50, 50, 50, 50, 50, 2});
    PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {1, 0});  // shorter than four: read padded
    m.Start();
    EXPECT_TRUE(ConstSet::isSick);
    EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions"), (std::vector<int>{1, 0, 1, 0}));
    EXPECT_EQ(PlayerPrefs::GetString("firstTimeSick"), "sss");
    // Takes health out of the sick range and back into it. With firstTimeSick already stored, the
    // second sickness leaves the potion counts as they are.
    m.energy().ChangeEnergyHealth(100);
    m.energy().ChangeEnergyHealth(-100);
    EXPECT_TRUE(ConstSet::isSick);
    EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions"), (std::vector<int>{1, 0, 1, 0}));
}

// A single CheckBedroom call decides: with 0.5 s left the pet wakes, with 1.5 s left it sleeps on.
// No frames run in between, so only the remaining time can make the difference.
TEST(NeedFlags, WakeUpComesWithinAWholeSecondOfTheWakeTime) {
    for (double ahead : {0.5, 1.5}) {
        MainScene m;
        m.Start();
        ConstSet::isSleeping = true;
        StoredDate::Save("VremeBudjenja", engine::Clock::Now().AddSeconds(ahead));
        m.energy().CheckBedroom();
        EXPECT_EQ(ConstSet::isSleeping, ahead > 1) << ahead << " s ahead";
    }
}

struct CatchUpCase {
    const char* name;
    double awaySeconds;
    Bars before;
    Bars after;
    const char* navigatorAsked;  // empty: none of the three
};

// Catch-up counts whole steps: 100 s give 100 / 20 = 5 points off fun, food and sleep and 100 / 40
// = 2 off toilet and cleanliness, while 19 s give none. Health does not shrink gradually: it is
// untouched at 86340 s and gone at 86400 s. A negative absence changes nothing, and thirty days
// stop at 0 instead of going below.
TEST(CatchUp, TimeAwayLowersEveryBar) {
    const CatchUpCase cases[] = {
        {"100 s away", 100, {80, 80, 40, 40, 80, 100}, {75, 75, 38, 38, 75, 100}, ""},
        {"19 s away", 19, {80, 80, 40, 40, 80, 100}, {80, 80, 40, 40, 80, 100}, ""},
        {"a day away", 86400, {80, 80, 40, 40, 80, 100}, {0, 0, 0, 0, 0, 0}, ""},
        {"a minute short of a day", 86340, {100, 100, 50, 50, 100, 100}, {0, 0, 0, 0, 0, 100}, ""},
        {"clock set back an hour", -3600, {80, 80, 40, 40, 80, 100}, {80, 80, 40, 40, 80, 100}, ""},
        {"thirty days away", 30 * 86400.0, {100, 100, 50, 50, 100, 100}, {0, 0, 0, 0, 0, 0}, ""},
    };
    for (const CatchUpCase& c : cases) {
        MainScene m;
        StoreBars(m, c.before);
        m.LeftSecondsAgo(c.awaySeconds);
        m.Start();
        ExpectBars(Read(m.energy()), c.after, c.name);
        EXPECT_EQ(ConstSet::isSick, c.after.health < 3) << c.name;
        EXPECT_TRUE(m.Asked("ActivateLivingRoom")) << c.name;
    }
}

// The 100 s away cost food and sleep 5 each and the two games 6 more, so both go from 50 to 39.
// Fun gains 10 a game. The pool of 150 moves into the coins, 1000 to 1150, in memory and in the
// prefs, and the mini-game flags are cleared so that the same return cannot pay twice.
TEST(CatchUp, ReturnFromTwoFinishedMiniGamesPaysThePool) {
    MainScene m;
    StoreBars(m, {50, 50, 50, 50, 50, 100});
    PlayerPrefs::SetInt("brojKoina", 150);
    PlayerPrefs::SetInt("coinsCount", 1000);
    m.LeftSecondsAgo(100);
    ConstSet::startedMiniGame = true;
    ConstSet::finishedMiniGame = true;
    ConstSet::miniGamesCounter = 2;
    m.Start();
    // Fun +20 with no time decay; food -6 and -5; sleep -6 and -5.
    ExpectBars(Read(m.energy()), {70, 39, 48, 48, 39, 100}, "two finished games");
    // The default of -1 separates a stored zero from a missing key.
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina", -1), 0);
    EXPECT_EQ(ConstSet::coinsfromminigames, 150);
    EXPECT_EQ(ConstSet::coinsCount, 1150);
    EXPECT_EQ(PlayerPrefs::GetInt("coinsCount"), 1150);
    EXPECT_TRUE(ConstSet::fromMiniGames);
    EXPECT_TRUE(m.Asked("FullScreenMiniGames"));
    EXPECT_FALSE(m.Asked("ActivateLivingRoom"));
    EXPECT_FALSE(ConstSet::finishedMiniGame);
    EXPECT_EQ(ConstSet::miniGamesCounter, 0);
}

// startedMiniGame without finishedMiniGame marks the early exit. Sleep pays 3 on top of the 5 for
// 100 s, giving 42, food pays only for the time, giving 45, and fun stays at 50. The coin pool is
// left for a later return.
TEST(CatchUp, MiniGameQuitBeforeItsEndCostsSleepAndKeepsThePool) {
    MainScene m;
    StoreBars(m, {50, 50, 50, 50, 50, 100});
    PlayerPrefs::SetInt("brojKoina", 150);
    m.LeftSecondsAgo(100);
    ConstSet::startedMiniGame = true;
    m.Start();
    ExpectBars(Read(m.energy()), {50, 45, 48, 48, 42, 100}, "quit game");
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 150);
    EXPECT_TRUE(m.Asked("FullScreenMiniGames"));
}

// Both brushing flags are raised before Start, which uses them to choose the room to open and to
// spare fun its 5 points for 100 s. fromBrushingRoom is lowered again, so it serves one return
// only.
TEST(CatchUp, BackFromTheBrushingRoomOpensTheBathroom) {
    MainScene m;
    StoreBars(m, {50, 50, 50, 50, 50, 100});
    m.LeftSecondsAgo(100);
    ConstSet::fromBrushingRoom = true;
    ConstSet::fromBrushingRoomForControlFlow = true;
    m.Start();
    EXPECT_EQ(m.energy().m_livingRoomEnergy, 50) << "fun does not decay on that return";
    EXPECT_TRUE(m.Asked("ActivateBathRoom"));
    EXPECT_FALSE(m.Asked("ActivateLivingRoom"));
    EXPECT_FALSE(ConstSet::fromBrushingRoom);
}

// An absence of 400 s is worth 400 / 20 = 20 points of sleep. Before the wake time that gives 40 +
// 20 = 60, and 95 + 20 stops at 100, which wakes the pet early. Once the wake time has passed the
// bar is simply full, whatever the seconds would have given.
TEST(CatchUp, APetLeftAsleep) {
    struct Case {
        const char* name;
        double wakeInSeconds;  // from now
        int sleepBefore, sleepAfter;
        bool asleep;
    };
    const Case cases[] = {
        {"wake time passed", -60, 40, 100, false},
        {"before its wake time", 3600, 40, 60, true},
        {"full before its wake time", 3600, 95, 100, false},
    };
    for (const Case& c : cases) {
        MainScene m;
        StoreBars(m, {100, 100, 50, 50, c.sleepBefore, 100});
        PlayerPrefs::SetInt("LeftToSleep", 1);
        StoredDate::Save("VremeBudjenja", engine::Clock::Now().AddSeconds(c.wakeInSeconds));
        m.LeftSecondsAgo(400);
        m.Start();
        EXPECT_EQ(m.energy().m_bedRoomEnergy, c.sleepAfter) << c.name;
        EXPECT_EQ(ConstSet::isSleeping, c.asleep) << c.name;
        EXPECT_TRUE(m.Asked("ActivateBedRoom")) << c.name;
        EXPECT_FALSE(m.Asked("ActivateLivingRoom")) << c.name;
    }
}

// The text cannot be parsed as a date. Taking it as now makes the absence zero, so a damaged entry
// costs the pet nothing.
TEST(CatchUp, AnUnreadableExitTimeCountsAsNow) {
    MainScene m;
    StoreBars(m, {80, 80, 40, 40, 80, 100});
    PlayerPrefs::SetString("OldExitTime", "yesterday, roughly");
    m.Start();
    ExpectBars(Read(m.energy()), {80, 80, 40, 40, 80, 100}, "unreadable exit time");
}

// A resume settles time as a start does: 200 s take 10 points from the fast bars and 5 from the
// slow pair.
TEST(CatchUp, ResumeAppliesTheTimeSpentPaused) {
    MainScene m;
    StoreBars(m, {80, 80, 40, 40, 80, 100});
    m.Start();
    m.e.ApplicationPause(true);
    m.e.clock().Jump(200);
    m.e.ApplicationPause(false);
    ExpectBars(Read(m.energy()), {70, 70, 35, 35, 70, 100}, "200 s paused");
}

// Each step: the game goes to the background, the clock moves by `jump`
// seconds while it is away, and the game comes back.
struct ClockMovesCase {
    const char* name;
    std::vector<double> jumps;
    std::int64_t counted;  // seconds of time away over all the returns
};

constexpr double kYear = 365 * 86400.0;

std::int64_t CountedOver(MainScene& m, const std::vector<double>& jumps) {
    std::int64_t counted = 0;
    for (double jump : jumps) {
        // The clock has to jump between pause and resume, because the pause stores the exit time
        // and the resume measures from it.
        m.e.ApplicationPause(true);
        m.e.clock().Jump(jump);
        m.e.ApplicationPause(false);
        counted += m.energy().timeDiffSeconds;
        m.e.Frame(1.0 / 60);
    }
    return counted;
}

// A set-back is remembered as an amount that later forward time must first work off. After -600, a
// jump of 900 counts 900 - 600 = 300. In the year case the three hours away reduce that amount
// while counting nothing themselves, so the final jump of a year and an hour leaves four hours,
// 14400 s.
TEST(ClockMoves, OnlyTimeThatPassedCountsAsTimeAway) {
    const ClockMovesCase cases[] = {
        {"back 600 s, then forward 600 s", {-600, 600}, 0},
        {"back 600 s, then forward 900 s", {-600, 900}, 300},
        {"forward 900 s, then back 600 s", {900, -600}, 900},
        {"back twice, then forward once by both", {-600, -300, 900}, 0},
        {"ten wobbles of 600 s", {-600, 600, -600, 600, -600, 600, -600, 600, -600, 600,
                                  -600, 600, -600, 600, -600, 600, -600, 600, -600, 600}, 0},
        {"a plain day away", {86400}, 86400},
        // A year behind for three days with an hour away each night, then put
        // right after another hour away: the nights come due at the correction.
        {"a year back, three nights, then the correction", {-kYear, 3600, 3600, 3600, kYear + 3600}, 4 * 3600},
        {"a year back and corrected at once", {-kYear, kYear}, 0},
    };
    for (const ClockMovesCase& c : cases) {
        MainScene m;
        m.Start();
        EXPECT_EQ(CountedOver(m, c.jumps), c.counted) << c.name;
    }
}

// A year counted by mistake would be far over the day that empties health, so health at 100 and no
// sickness show that neither jump was taken as time away.
TEST(ClockMoves, AWobbleKeepsTheBarsAndAYearBackDoesNotMakeThePetSick) {
    MainScene m;
    StoreBars(m, {100, 100, 50, 50, 100, 100});
    m.Start();
    CountedOver(m, {-600, 600, -600, 600, -600, 600, -600, 600, -600, 600});
    ExpectBars(Read(m.energy()), {100, 100, 50, 50, 100, 100}, "after five wobbles");
    CountedOver(m, {-kYear, kYear});
    EXPECT_FALSE(ConstSet::isSick);
    EXPECT_EQ(m.energy().m_healthEnergy, 100);
}

TEST(ClockMoves, TheSetBackIsKeptAcrossRunsAndARestoreClearsIt) {
    {
        MainScene m;
        m.Start();
        CountedOver(m, {-600});
        EXPECT_EQ(PlayerPrefs::GetString("ClockSetBackSeconds"), "600") << "stored where the next run finds it";
        // The restore drops the remembered 600 s. The next 600 s forward therefore count in full
        // instead of being used up by the old set-back.
        PlayerData().Zapamti_U_Player_Prefs();
        EXPECT_FALSE(PlayerPrefs::HasKey("ClockSetBackSeconds")) << "the restore measures from now";
        EXPECT_EQ(CountedOver(m, {600}), 600);
    }
    MainScene m;
    // Stored after the scene is built and before Start, which reads the amount. The text is no
    // number, so all 100 s count and the key is removed.
    PlayerPrefs::SetString("ClockSetBackSeconds", "lots");
    m.LeftSecondsAgo(100);
    m.Start();
    EXPECT_EQ(m.energy().timeDiffSeconds, 100) << "an unreadable amount is taken as none";
    EXPECT_FALSE(PlayerPrefs::HasKey("ClockSetBackSeconds"));
}

TEST(ClockMoves, TheWakeUpTimeMovesWithTheClock) {
    MainScene m;
    StoreBars(m, {100, 100, 50, 50, 40, 100});
    m.Start();
    ConstSet::isSleeping = true;
    StoredDate::Save("VremeBudjenja", engine::Clock::Now().AddHours(2));
    // Seconds left to sleep, by the clock as it stands at the call. It dereferences the loaded
    // date, so a readable wake time must be stored.
    auto wakeIn = [] { return (StoredDate::Load("VremeBudjenja")->ToUnixSeconds() - engine::Clock::UnixSeconds()); };

    CountedOver(m, {-kYear});
    EXPECT_NEAR(wakeIn(), 7200, 2) << "a set-back does not lengthen the sleep by a year";
    EXPECT_TRUE(ConstSet::isSleeping);
    // Undoes the year and adds one real minute: 7200 - 60 = 7140 s remain, and that minute is
    // worth three points, 40 to 43. The tolerance of 2 covers the frames in between.
    CountedOver(m, {kYear + 60});
    EXPECT_NEAR(wakeIn(), 7140, 2) << "putting the clock right does not end the sleep";
    EXPECT_TRUE(ConstSet::isSleeping);
    EXPECT_EQ(m.energy().m_bedRoomEnergy, 43) << "the minute away filled sleep by 3";
}

// Experience follows the rise that really happened, not the amount asked for: fun 95 + 10 stops at
// 100 and earns 5, and a full bar earns nothing. A wash from 12 stops at 50 and earns 38. Falls
// and sleep rises earn none. The potions give a flat 20, even the full potion that lifts five bars
// at once.
TEST(ChangeOperations, ClampAndTurnRealRisesIntoExperience) {
    struct Case {
        const char* name;
        Bars before;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*op)(EnergyController&);
        Bars after;
        int xp;
    };
    const Case cases[] = {
        {"fun 95 +10", {95, 50, 30, 30, 50, 100}, [](EnergyController& e) { e.ChangeEnergyLivingRoom(10); },
         {100, 50, 30, 30, 50, 100}, 5},
        {"fun 100 +10", {100, 50, 30, 30, 50, 100}, [](EnergyController& e) { e.ChangeEnergyLivingRoom(10); },
         {100, 50, 30, 30, 50, 100}, 0},
        {"food 2 -3", {50, 2, 30, 30, 50, 100}, [](EnergyController& e) { e.ChangeEnergyKitchen(-3); },
         {50, 0, 30, 30, 50, 100}, 0},
        {"toilet 20 taken", {50, 50, 20, 30, 50, 100}, [](EnergyController& e) { e.ShitTaken(); },
         {50, 50, 50, 30, 50, 100}, 30},
        {"wash", {50, 50, 30, 12, 50, 100}, [](EnergyController& e) { e.ChangeEnergyCleanness(50); },
         {50, 50, 30, 50, 50, 100}, 38},
        {"sleep rise earns nothing", {50, 50, 30, 30, 50, 100}, [](EnergyController& e) { e.ChangeEnergyBedroom(30); },
         {50, 50, 30, 30, 80, 100}, 0},
        {"hunger potion at food 80", {50, 80, 30, 30, 50, 100}, [](EnergyController& e) { e.PopioPotionHungry(); },
         {50, 0, 30, 30, 50, 100}, 20},
        {"energy potion", {50, 50, 30, 30, 5, 100}, [](EnergyController& e) { e.PopioPotionEnergijaSpavanje(); },
         {50, 50, 30, 30, 100, 100}, 20},
        {"full potion on a sick pet", {10, 10, 5, 5, 5, 1}, [](EnergyController& e) { e.PopioPotionMax(); },
         {100, 100, 50, 50, 100, 1}, 20},
    };
    for (const Case& c : cases) {
        MainScene m;
        StoreBars(m, c.before);
        PlayerPrefs::SetInt("experience", 2300);  // inside level 13: no level-up on the way
        m.Start();
        // Taken after Start, so that only the operation's own gain is compared.
        int xp = ConstSet::xp;
        c.op(m.energy());
        ExpectBars(Read(m.energy()), c.after, c.name);
        EXPECT_EQ(ConstSet::xp - xp, c.xp) << c.name;
    }
}

TEST(ChangeOperations, PotionSideEffects) {
    MainScene m;
    StoreBars(m, {50, 80, 30, 30, 5, 1});
    PlayerPrefs::SetInt("level", 12);
    PlayerPrefs::SetInt("experience", 3200);
    m.Start();
    // The order matters: the full potion further down fills food again, so hunger has to be
    // checked before it.
    m.energy().PopioPotionHungry();
    EXPECT_TRUE(ConstSet::isHungry) << "the hunger potion leaves the pet hungry";
    m.energy().PopioPotionEnergijaSpavanje();
    EXPECT_FALSE(ConstSet::isTired);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyBedroom"), 100) << "stored at once";
    m.energy().PopioPotionMax();
    EXPECT_TRUE(ConstSet::isSick) << "the full potion does not heal";
    // Set by hand to be above the smallest size, so the drop to 1 is visible. The level of the
    // drink is stored as well, because later growth is counted from it.
    ConstSet::size = 3;
    m.energy().PopioPotionSize();
    EXPECT_EQ(ConstSet::size, 1);
    EXPECT_EQ(PlayerPrefs::GetInt("characterSize"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("sizePotionDrankOnLvl"), ConstSet::level);
    EXPECT_TRUE(m.Asked("PlaceCharacter 1"));
    EXPECT_EQ(m.e.Find("Character")->transform().localScale(), (engine::Vec3{0.86f, 0.86f, 1}))
        << "the smallest size shows at once";
}

TEST(Persistence, PauseStoresTheBarsAndHandsOverTheReminders) {
    MainScene m;
    StoreBars(m, {50, 40, 30, 20, 60, 100});
    m.Start();
    ConstSet::isSleeping = false;
    m.e.ApplicationPause(true);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyLiving"), 50);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyKitchen"), 40);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyBathroom"), 30);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyCleanness"), 20);
    EXPECT_EQ(PlayerPrefs::GetInt("EnergyBedroom"), 60);
    EXPECT_EQ(PlayerPrefs::GetInt("LeftToSleep", -1), 0);
    auto stored = StoredDate::Load("OldExitTime");
    ASSERT_TRUE(stored);
    EXPECT_NEAR(stored->ToUnixSeconds(), m.e.clock().UnixSeconds(), 1.0);
    auto* planner = m.e.Find("ControlNotifications")->GetComponent<ControlNotifications>();
    ASSERT_EQ(planner->schedules, 1);
    const auto& r = planner->last;
    // Reminder times are seconds until a bar runs out at 20 s a point: food 40 gives 800. Toilet
    // and cleanliness lose a point every 40 s, hence the factor 2, so toilet 30 gives 1200. Sleep
    // 60 gets two times, 40 points to full if asleep and 60 to empty if awake.
    EXPECT_FALSE(r.isSleeping);
    EXPECT_EQ(r.tNotifBedroomSleeping, 20 * 40);
    EXPECT_EQ(r.tNotifBedroomNotSleeping, 20 * 60);
    EXPECT_EQ(r.tNotifLiving, 20 * 50);
    EXPECT_EQ(r.tNotifKitchen, 20 * 40);
    EXPECT_EQ(r.tNotifBathroom, 2 * 30 * 20);
    EXPECT_EQ(r.tNotifDirty, 2 * 20 * 20);
    EXPECT_EQ(r.tNotifSick, 86400);
}

// The bar's height is its value over 100, so 60 stands at 0.6. The label changes in the same call
// as the value, while the bar glides there and the wave lasts about two seconds, so these are read
// only after time has run.
TEST(Display, BarsAndLabelsFollowTheirValue) {
    MainScene m;
    StoreBars(m, {60, 100, 50, 50, 100, 100});
    m.Start();
    m.Seconds(1);  // the fill runs for half a second
    engine::Transform* bar = m.energy().BarLiving;
    EXPECT_NEAR(bar->localPosition().y, 0.6f, 1e-4);
    m.energy().ChangeEnergyLivingRoom(5);
    // The labels are written while hidden too (they show when the button is tapped).
    auto* label = m.energy().IconAnimLiving->Find("Percentages/Label0")->gameObject().GetComponent<engine::TextMesh>();
    EXPECT_EQ(label->text, "65%");
    auto* wave = m.energy().waveLivingRoom->gameObject().GetComponent<engine::Animator>();
    m.e.Frame(1.0 / 60);
    EXPECT_TRUE(wave->GetBool("Growth")) << "a rise plays the wave";
    m.Seconds(2.1);
    EXPECT_FALSE(wave->GetBool("Growth"));
    EXPECT_NEAR(bar->localPosition().y, 0.65f, 1e-4);
}

// The second call comes after 1 s, while the numbers are still up, and hides them. The third shows
// them again, and this time they go by themselves.
TEST(Display, PercentagesShowForTwoSecondsOrUntilTheSecondTap) {
    MainScene m;
    m.Start();
    auto* anim = m.energy().IconAnimKitchen->gameObject().GetComponent<engine::Animator>();
    m.energy().ShowPercentages(1);
    EXPECT_EQ(anim->GetInteger("param"), 1);
    m.Seconds(1);
    m.energy().ShowPercentages(1);
    EXPECT_EQ(anim->GetInteger("param"), 0);
    m.energy().ShowPercentages(1);
    m.Seconds(2.1);
    EXPECT_EQ(anim->GetInteger("param"), 0);
}

TEST(AfterEatingOffer, ShownOnTheFirstAndThirdOccasionOnly) {
    MainScene m;
    StoreBars(m, {100, 100, 50, 50, 100, 100});
    m.Start();
    int dialogs = 0;
    for (int meal = 0; meal < 5; ++meal) {
        // Food must fall first, as a full bar could not rise. The five rounds take 6 s in all,
        // less than one 20 s tick, so decay does not interfere.
        m.energy().ChangeEnergyKitchen(-10);
        ConstSet::allowDialogAfterEating = true;
        m.energy().ChangeEnergyKitchen(10);
        m.Seconds(1.2);
        int now = 0;
        // The navigator's log is never emptied, so the loop counts all offers so far and compares
        // the growth since the meal before.
        for (const auto& r : m.nav().requests) now += r == "DialogVideoAfterShower";
        EXPECT_EQ(now - dialogs, meal == 0 || meal == 2 ? 1 : 0) << "meal " << meal;
        dialogs = now;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("AfterEatingVideoTime_Counter"), 4);
}

}  // namespace
