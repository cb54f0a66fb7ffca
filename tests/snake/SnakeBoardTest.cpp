/*
 * Drives a SnakeBoard with no engine around it and checks its codes, timing, growth, death and
 * rewind. Time reaches the board through Advance and single steps through Move or TurnNow, while
 * Draws replaces its random source so that food and special effects become predictable. Tests
 * usually build Draws first, then the board, then call Clear, so that food from the set-up cannot
 * lie in the path they are about to script. After that they write cell codes and public fields
 * directly and read the same fields back.
 */
#include <gtest/gtest.h>

#include <deque>

#include "minigames/snake/SnakeBoard.hpp"

namespace {

// Draws come from a script; once it runs out every draw is the lowest value.
struct Draws {
    std::deque<int> next;
    SnakeBoard::Random fn() {
        // The lambda keeps a pointer to this Draws, so the object has to stay in place and outlive
        // the board that holds the function. The range is half-open: a scripted value below lo or
        // at hi and above is used up and lo is returned instead.
        return [this](int lo, int hi) {
            if (next.empty()) return lo;
            const int v = next.front();
            next.pop_front();
            return v < lo || v >= hi ? lo : v;
        };
    }
};

// Codes from 71 up are food and specials, so this empties their cells and leaves the snake's own
// codes, which are all lower, untouched.
void Clear(SnakeBoard& b) {
    for (int x = 0; x < b.width(); ++x)
        for (int y = 0; y < b.height(); ++y)
            if (b.At(x, y) >= 71) b.Set(x, y, 0);
}

// Both bounds are inclusive, and each comparison adds 0 or 1 to the sum. Cells(b, 71, 71)
// therefore counts foods, and Cells(b, 11, 54) counts the snake without its head.
int Cells(const SnakeBoard& b, int lo, int hi) {
    int n = 0;
    for (int x = 0; x < b.width(); ++x)
        for (int y = 0; y < b.height(); ++y) n += b.At(x, y) >= lo && b.At(x, y) <= hi;
    return n;
}

}  // namespace

TEST(SnakeBoard, CornerCodesFollowTheTurnAtTheCellLeft) {
    using S = SnakeBoard;
    struct Case { S::Smer from, to; int code; };
    // Each corner code is reached by two turns, because a bend looks the same travelled from
    // either end: up then right and left then down both give 31.
    const Case cases[] = {
        {S::Desno, S::Desno, 21}, {S::Levo, S::Levo, 22}, {S::Gore, S::Gore, 23}, {S::Dole, S::Dole, 24},
        {S::Gore, S::Desno, 31}, {S::Levo, S::Dole, 31}, {S::Dole, S::Desno, 32}, {S::Levo, S::Gore, 32},
        {S::Desno, S::Dole, 33}, {S::Gore, S::Levo, 33}, {S::Desno, S::Gore, 34}, {S::Dole, S::Levo, 34},
    };
    for (const auto& c : cases) EXPECT_EQ(S::CornerCode(c.from, c.to), c.code) << c.from << "->" << c.to;
}

TEST(SnakeBoard, PicturesAndColoursOfEveryCode) {
    struct Case { int code, picture, colour; };
    // Body colour 3, food colour 7.
    const Case cases[] = {
        {0, -1, 10},  {1, 16, 10},  {4, 19, 10},  {11, 24, 10}, {14, 27, 10}, {21, 0, 3},
        {24, 3, 3},   {31, 4, 3},   {34, 7, 3},   {41, 8, 3},   {44, 11, 3},  {51, 12, 3},
        {54, 15, 3},  {61, 20, 10}, {64, 23, 10}, {71, 28, 7},  {72, 29, 10}, {73, 30, 10},
        {74, 31, -1}, {75, 32, 10}, {76, 33, 10},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SnakeBoard::PictureOf(c.code), c.picture) << c.code;
        // Code 0 has no picture, so the colour in its row is never compared.
        if (c.picture >= 0) {
            EXPECT_EQ(SnakeBoard::ColourOf(c.code, 3, 7), c.colour) << c.code;
        }
    }
}

TEST(SnakeBoard, StepCounterText) {
    EXPECT_EQ(SnakeBoard::CounterText(-1), "");
    EXPECT_EQ(SnakeBoard::CounterText(0), "00");
    EXPECT_EQ(SnakeBoard::CounterText(9), "09");
    EXPECT_EQ(SnakeBoard::CounterText(25), "25");
}

TEST(SnakeBoard, SetUpLaysTheSnakeAcrossTheBoardAndWrapsAtTheEdges) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    EXPECT_EQ(b.pozicijaGlaveX, 9);
    EXPECT_EQ(b.pozicijaGlaveY, 9);
    // Head codes come as 1 to 4 and 61 to 64; the remainder by 60 folds both sets together, so 1
    // here means a head facing right in either form.
    EXPECT_EQ(b.At(9, 9) % 60, 1);
    for (int x = 5; x <= 8; ++x) EXPECT_EQ(b.At(x, 9), 21);
    EXPECT_EQ(b.At(4, 9), 11);
    // Four straight cells at x 5 to 8 plus the end at x 4 make five entries. The head is not in
    // the list, and the end of the tail is at the back.
    ASSERT_EQ(b.tail.size(), 5u);
    EXPECT_EQ(b.tail.back(), (SnakeBoard::Polje{4, 9}));
    // The history of board states is already full after the set-up, which lets a rewind go back
    // twenty steps even early in a run.
    EXPECT_EQ(b.matriceStanja.size(), 20u);
    EXPECT_EQ(Cells(b, 71, 71), 1);
    EXPECT_EQ(b.Next(18, 3, SnakeBoard::Desno), (SnakeBoard::Polje{0, 3}));
    EXPECT_EQ(b.Next(0, 3, SnakeBoard::Levo), (SnakeBoard::Polje{18, 3}));
    // Gore raises y and Dole lowers it, so row 14 is the top edge and wraps to row 0.
    EXPECT_EQ(b.Next(4, 14, SnakeBoard::Gore), (SnakeBoard::Polje{4, 0}));
    EXPECT_EQ(b.Next(4, 0, SnakeBoard::Dole), (SnakeBoard::Polje{4, 14}));
}

TEST(SnakeBoard, IntervalFallsByEachFoodToItsFloor) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    EXPECT_FLOAT_EQ(b.brzinaZmije, 0.175f);  // the set-up's food counts
    std::vector<float> seen{b.brzinaZmije};
    // Each food takes 0.005 off the interval: eleven more after 0.175 give 0.12 at index 11, and
    // the next gives 0.115 at index 12, where it stays.
    for (int i = 0; i < 15; ++i) {
        b.PlaceFood();
        seen.push_back(b.brzinaZmije);
    }
    // Twelve drops would stop just above 0.12 in single precision: a thirteenth follows.
    EXPECT_NEAR(seen[11], 0.12f, 1e-4f);
    EXPECT_NEAR(seen[12], 0.115f, 1e-4f);
    for (std::size_t i = 13; i < seen.size(); ++i) EXPECT_FLOAT_EQ(seen[i], seen[12]);
    EXPECT_FLOAT_EQ(b.pravaBrzina, b.brzinaZmije);
}

TEST(SnakeBoard, CountdownThenStepsAtTheIntervalAndATurnAddsALittle) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    Clear(b);
    const int x0 = b.pozicijaGlaveX;
    b.Odbrojavanje();
    // The two calls stop on either side of the 1.3 s countdown: 1.29 leaves the head in place, and
    // 1.31 in total takes the first step.
    b.Advance(1.29f);
    EXPECT_EQ(b.pozicijaGlaveX, x0);
    b.Advance(0.02f);
    EXPECT_EQ(b.pozicijaGlaveX, x0 + 1);
    EXPECT_TRUE(b.poceoIgru);
    // The 0.01 s by which the countdown was overshot is not taken off the next interval, which
    // starts whole.
    EXPECT_FLOAT_EQ(b.stepIn(), 0.175f);
    // TurnNow steps at once and then sets the wait to 0.175 + 0.06 = 0.235 s. The addition holds
    // for one wait, as the step after it shows.
    b.TurnNow(SnakeBoard::Gore);
    EXPECT_EQ(b.pozicijaGlaveY, 10);
    EXPECT_FLOAT_EQ(b.stepIn(), 0.175f + 0.06f);
    b.Advance(0.235f);
    EXPECT_EQ(b.pozicijaGlaveY, 11);
    EXPECT_FLOAT_EQ(b.stepIn(), 0.175f);
}

TEST(SnakeBoard, PauseStopsTheCountdownAndTheSteps) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    b.Odbrojavanje();
    b.Advance(1.0f);
    b.Pause();
    b.Advance(5.0f);
    EXPECT_EQ(b.pozicijaGlaveX, 9);
    // The 1.0 s counted before the pause is discarded: 1.2 s after resuming is still too short,
    // and 1.31 s is enough.
    b.NastaviIzPauze();
    b.Advance(1.2f);
    EXPECT_EQ(b.pozicijaGlaveX, 9);  // a full countdown again
    b.Advance(0.11f);
    EXPECT_EQ(b.pozicijaGlaveX, 10);
}

// A snake heading right into its own body: cells of a loop in front of the head.
struct Trap {
    // Members are initialised in declaration order, so the draws have to stand before the board,
    // which already draws in its constructor.
    Draws d;
    SnakeBoard b{19, 15, d.fn()};
    Trap() {
        Clear(b);
        b.Set(10, 9, 23);  // body just ahead of the head
        b.Odbrojavanje();
        b.Advance(1.31f);  // blocked: the grace step
    }
};

TEST(SnakeBoard, GraceStepWaitsThenTurningAwaySavesTheRun) {
    Trap t;
    int deaths = 0;
    t.b.onDeath = [&] { ++deaths; };
    EXPECT_TRUE(t.b.naSamrti);
    EXPECT_EQ(t.b.pozicijaGlaveX, 9);
    EXPECT_FLOAT_EQ(t.b.stepIn(), 0.3f);
    // Writing the direction alone takes no step; it is read when the 0.3 s grace wait runs out,
    // and the cell above the head is free.
    t.b.smerKretanja = SnakeBoard::Gore;
    t.b.Advance(0.3f);
    EXPECT_FALSE(t.b.naSamrti);
    EXPECT_EQ(t.b.pozicijaGlaveY, 10);
    EXPECT_EQ(deaths, 0);
}

TEST(SnakeBoard, GraceStepWithoutATurnEndsTheRun) {
    Trap t;
    int deaths = 0;
    t.b.onDeath = [&] { ++deaths; };
    t.b.Advance(0.3f);
    EXPECT_TRUE(t.b.krajIgre);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(t.b.stepPending());
    // No step is pending after death, so further time must not report the death a second time.
    t.b.Advance(5.0f);
    EXPECT_EQ(deaths, 1);
}

TEST(SnakeBoard, TailEndMayBeEnteredExceptRightAfterEating) {
    for (bool ate : {false, true}) {
        Draws d;
        SnakeBoard b(19, 15, d.fn());
        Clear(b);
        // Code 12 is a tail end. With the flag false the head may move onto it; with the flag true
        // the same cell blocks and starts the grace step.
        b.Set(10, 9, 12);
        b.pojeoUPrethodnomKoraku = ate;
        b.Move();
        EXPECT_EQ(b.naSamrti, ate) << ate;
    }
}

TEST(SnakeBoard, FoodScoresGrowsAndMarksTheSwallowedCell) {
    Draws d;
    int sound = 0;
    SnakeBoard b(19, 15, d.fn());
    b.onSound = [&](int id) { sound = id; };
    Clear(b);
    b.Set(10, 9, 71);
    // The colour current at the moment of eating goes to the new entry at the front of the tail's
    // colour list.
    b.trenutnaBoja = 6;
    b.Move();
    EXPECT_EQ(b.trenutanScore, 5);
    EXPECT_EQ(b.brojKoina, 1);
    EXPECT_EQ(sound, 5);
    EXPECT_EQ(b.tail.size(), 6u);
    EXPECT_EQ(b.bojeRepova.front(), 6);
    EXPECT_EQ(Cells(b, 71, 71), 1);  // a new food
    // The mark appears one step late, because the head still covers the food's cell during the
    // step that eats it.
    b.Move();
    EXPECT_EQ(b.At(10, 9), 41);  // the swallowed food shows where it was eaten
}

TEST(SnakeBoard, EverySpecialActsAsItsKindSays) {
    // A draw75 of -1 means that nothing is scripted. For code 75 the draw picks the effect: 0
    // behaves like 72, 1 like 73, 2 like 74 and 3 like 76.
    struct Case { int code; int draw75; float interval; int tailAfter; int pending; };
    // Tail is 5 before the step; eating adds one.
    const Case cases[] = {
        {72, -1, 0.175f - 0.04f, 6, 0}, {73, -1, 0.175f + 0.04f, 6, 0}, {74, -1, 0.175f, 6, 3},
        {76, -1, 0.175f, 3, 0},         {75, 0, 0.175f - 0.04f, 6, 0}, {75, 1, 0.175f + 0.04f, 6, 0},
        {75, 2, 0.175f, 6, 3},          {75, 3, 0.175f, 3, 0},
    };
    for (const auto& c : cases) {
        Draws d;
        SnakeBoard b(19, 15, d.fn());
        int sound = 0;
        b.onSound = [&](int id) { sound = id; };
        Clear(b);
        b.Set(10, 9, c.code);
        // The script is filled after the board is built; otherwise the set-up's own draws would
        // use the value up.
        if (c.draw75 >= 0) d.next.push_back(c.draw75);
        b.Move();
        EXPECT_EQ(sound, 4) << c.code;
        EXPECT_EQ(b.trenutanScore, 30) << c.code;
        EXPECT_EQ(b.brojKoina, 2) << c.code;
        EXPECT_NEAR(b.brzinaZmije, c.interval, 1e-5f) << c.code << "/" << c.draw75;
        EXPECT_EQ(b.tail.size(), std::size_t(c.tailAfter)) << c.code << "/" << c.draw75;
        EXPECT_EQ(b.brojkaHrane, c.pending) << c.code;
        EXPECT_EQ(b.indicator, -1);
        b.Advance(4.0f);
        EXPECT_NEAR(b.brzinaZmije, b.pravaBrzina, 1e-6f) << "the timed effect ends after 4 s";
    }
}

TEST(SnakeBoard, GrowSpecialAddsThreeOverTheNextFreeSteps) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    Clear(b);
    b.Set(10, 9, 74);
    b.Move();
    // Eating makes the tail 6, and the 3 pending entries bring it to 9 within these four steps.
    for (int i = 0; i < 4; ++i) b.Move();
    EXPECT_EQ(b.tail.size(), 9u);
}

TEST(SnakeBoard, EveryFifthFoodBringsASpecialThatLastsTwentyFiveFreeSteps) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    Clear(b);
    // With four foods already counted, the one eaten next is the fifth.
    b.brojPojedenih = 4;
    b.Set(10, 9, 71);
    b.Move();
    EXPECT_TRUE(b.specijalkaAktivna);
    EXPECT_EQ(b.brojKorakaSpecijalka, 25);
    EXPECT_EQ(Cells(b, 72, 76), 1);
    // Steps up a free column, away from food and special.
    Clear(b);
    b.Set(0, 0, 72);
    // The stored coordinates must match the special placed by hand, since they tell the board
    // which cell to empty when the steps run out.
    b.trenutnaSpecijalkaX = b.trenutnaSpecijalkaY = 0;
    b.smerKretanja = SnakeBoard::Gore;
    for (int i = 0; i < 24; ++i) b.Move();
    EXPECT_EQ(b.brojKorakaSpecijalka, 1);
    EXPECT_EQ(b.At(0, 0), 72);
    b.Move();
    EXPECT_EQ(b.At(0, 0), 0);
    EXPECT_FALSE(b.specijalkaAktivna);
    EXPECT_EQ(b.indicator, -1);

    Draws d2;
    SnakeBoard late(19, 15, d2.fn());
    Clear(late);
    // The next food is number 300, a multiple of five that nevertheless brings no special.
    late.brojPojedenih = 299;
    late.Set(10, 9, 71);
    late.Move();
    EXPECT_FALSE(late.specijalkaAktivna);
}

TEST(SnakeBoard, ShrinkTakesOnlyWhatTheTailHas) {
    // Tail entries 1 to 5 before the shrink special is eaten; the eating step adds one.
    for (int entries = 1; entries <= 5; ++entries) {
        Draws d;
        SnakeBoard b(19, 15, d.fn());
        Clear(b);
        while (int(b.tail.size()) > entries) b.MoveTailEnd();
        ASSERT_EQ(int(b.tail.size()), entries);
        b.Set(10, 9, 76);
        b.Move();
        // The shrink leaves at least one entry before the eaten one is added: 5 entries give 2 + 1
        // = 3, while 2 entries give 1 + 1 = 2.
        const int expected = std::max(1, entries - 3) + 1;
        EXPECT_EQ(int(b.tail.size()), expected) << entries;
        EXPECT_GE(b.At(b.tail.back().x, b.tail.back().y), 11) << entries;
        EXPECT_LE(b.At(b.tail.back().x, b.tail.back().y), 14) << entries;
        // Nothing of the snake is left outside the tail list.
        EXPECT_EQ(Cells(b, 11, 54), expected) << entries;
    }
}

TEST(SnakeBoard, FoodIsPlacedOnTheLastFreeCell) {
    Draws d;
    SnakeBoard b(6, 3, d.fn());
    for (int x = 0; x < 6; ++x)
        for (int y = 0; y < 3; ++y)
            if (b.At(x, y) == 0 || b.At(x, y) == 71) b.Set(x, y, 23);
    // Everything else is occupied now, so the placement has a single cell to choose, whatever the
    // draws say.
    b.Set(2, 0, 0);
    b.PlaceFood();
    EXPECT_EQ(b.At(2, 0), 71);
    b.PlaceFood();  // none free: nothing placed, nothing overwritten
    EXPECT_EQ(Cells(b, 71, 71), 1);
}

TEST(SnakeBoard, RewindGoesBackTwentyStepsAndResumesAfterACountdown) {
    Draws d;
    SnakeBoard b(19, 15, d.fn());
    Clear(b);
    b.Odbrojavanje();
    b.Advance(1.31f);
    for (int i = 0; i < 24; ++i) b.Move();
    // Both are copies, because the rewind uses up the history they come from.
    const auto oldest = b.matriceStanja.back();
    const auto oldestTail = b.sviRepovi.back();
    b.krajIgre = true;
    b.VratiZmiju();
    // Twenty steps of 0.05 s take 1.0 s. At 0.951 s the rewind still runs, and at 1.001 s it is
    // over.
    b.Advance(0.05f * 19 + 0.001f);
    EXPECT_TRUE(b.rewinding());
    b.Advance(0.05f);
    EXPECT_FALSE(b.rewinding());
    EXPECT_EQ(Cells(b, 71, 71), 1);  // the rewound board had no food: one placed
    // After the rewind a further wait of 0.3 s passes before the run is live again and the new
    // countdown begins.
    b.Advance(0.3f);
    EXPECT_FALSE(b.krajIgre);
    EXPECT_TRUE(b.matriceStanja.empty());
    EXPECT_EQ(b.tail, oldestTail);
    int hx = -1;
    // The snake has moved along row 9 alone, so scanning that row for a right-facing head finds
    // where the oldest state had it.
    for (int x = 0; x < 19; ++x)
        if (oldest[std::size_t(x)][9] % 60 == 1) hx = x;
    EXPECT_EQ(b.pozicijaGlaveX, hx);
    EXPECT_EQ(b.smerKretanja, SnakeBoard::Desno);
    EXPECT_TRUE(b.counting());
    b.Advance(1.31f);
    EXPECT_EQ(b.pozicijaGlaveX, (hx + 1) % 19);
}
