/*
 * Checks the functions that turn raw input into a direction, using plain tables of values with no
 * board or scene. Arrows and buttons may give no turn, which the tables write as -1, while taps
 * and swipes give a direction in each case. Where a turn results, it is at right angles to the
 * direction passed in, so the snake can neither reverse nor repeat its course.
 */
#include <gtest/gtest.h>

#include "minigames/snake/SnakeControls.hpp"

using S = SnakeBoard;
namespace C = SnakeControls;

TEST(SnakeControls, ArrowsInTheirOrderAndNeverOnTheLastAxis) {
    struct Case { bool r, d, l, u; S::Smer last; int want; };  // -1: no turn
    // Keys are looked at in the order right, down, left, up, and the first one held decides: with
    // down and left held while travelling right, the answer is down.
    const Case cases[] = {
        {true, false, false, false, S::Gore, S::Desno},
        {true, false, false, false, S::Levo, -1},
        {false, true, false, false, S::Desno, S::Dole},
        {false, false, true, false, S::Dole, S::Levo},
        {false, false, false, true, S::Levo, S::Gore},
        {false, false, false, true, S::Dole, -1},
        // Right comes first: on the axis it stops the look, up is not seen.
        {true, false, false, true, S::Desno, -1},
        {false, true, true, false, S::Desno, S::Dole},
        {true, true, true, true, S::Gore, S::Desno},
        {false, false, false, false, S::Gore, -1},
    };
    for (const auto& c : cases) {
        const auto got = C::FromArrows(c.r, c.d, c.l, c.u, c.last);
        EXPECT_EQ(got ? int(*got) : -1, c.want) << c.r << c.d << c.l << c.u << " last " << c.last;
    }
}

TEST(SnakeControls, ButtonsRefuseTheAxisJustTravelled) {
    struct Case { const char* name; S::Smer last; int want; };
    // A button is refused both for the direction travelled and for its opposite, and a name that
    // is no direction, such as PauzaDugme, gives no turn.
    const Case cases[] = {
        {"Desno", S::Gore, S::Desno}, {"Desno", S::Levo, -1}, {"Levo", S::Dole, S::Levo},
        {"Levo", S::Levo, -1},        {"Gore", S::Desno, S::Gore}, {"Gore", S::Dole, -1},
        {"Dole", S::Levo, S::Dole},   {"Dole", S::Gore, -1},  {"PauzaDugme", S::Gore, -1},
    };
    for (const auto& c : cases) {
        const auto got = C::FromButton(c.name, c.last);
        EXPECT_EQ(got ? int(*got) : -1, c.want) << c.name;
    }
}

TEST(SnakeControls, TapTurnsTowardTheSideOfTheHeadsCell) {
    struct Case { float x, y; S::Smer current; S::Smer want; };
    // Head cell centre at (1.0, 2.0).
    const Case cases[] = {
        {1.1f, 0.0f, S::Gore, S::Desno}, {0.9f, 5.0f, S::Gore, S::Levo}, {1.5f, 2.0f, S::Dole, S::Desno},
        {1.0f, 2.0f, S::Dole, S::Levo},  {0.0f, 2.1f, S::Desno, S::Gore}, {3.0f, 1.9f, S::Desno, S::Dole},
        {5.0f, 2.5f, S::Levo, S::Gore},  {-2.f, 1.0f, S::Levo, S::Dole},
    };
    for (const auto& c : cases) EXPECT_EQ(C::FromTap(c.x, c.y, 1.0f, 2.0f, c.current), c.want) << c.x << "," << c.y;
}

TEST(SnakeControls, SwipeTakesTheDominantAxisUnlessItReverses) {
    struct Case { float dx, dy; S::Smer last; S::Smer want; };
    // A swipe of (80, 30) while travelling left would reverse, so the smaller part decides and 30
    // upwards gives Gore. A swipe with no length still yields a turn: up when travelling right,
    // and right when travelling down.
    const Case cases[] = {
        {80, 10, S::Gore, S::Desno},   {-80, 10, S::Gore, S::Levo},  {5, 60, S::Desno, S::Gore},
        {5, -60, S::Desno, S::Dole},   {80, 30, S::Levo, S::Gore},   {80, -30, S::Levo, S::Dole},
        {20, -60, S::Gore, S::Desno},  {40, 40, S::Dole, S::Desno},  {0, 0, S::Desno, S::Gore},
        {0, 0, S::Dole, S::Desno},
    };
    for (const auto& c : cases) EXPECT_EQ(C::FromSwipe(c.dx, c.dy, c.last), c.want) << c.dx << "," << c.dy;
}
