// The window's sums: the size and place it opens at on a display, the box the game
// keeps its shape in, and where a pointer in the window lands in the game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>

#include "engine/backend/sdl/WindowFit.hpp"

namespace {

using engine::sdl::FrameSizes;
using engine::sdl::PixelBox;
using engine::sdl::WindowFit;

std::string Text(const PixelBox& b) {
    return std::to_string(b.w) + "x" + std::to_string(b.h) + " at " + std::to_string(b.x) + "," + std::to_string(b.y);
}

struct Opening {
    const char* display;
    PixelBox usable;
    FrameSizes frame;
    PixelBox window;
};

const Opening kOpenings[] = {
    // The laptop screen the game once opened 52 pixels above: a whole window, full height.
    {"1366x768, no panel, no frame", {0, 0, 1366, 768}, {}, {467, 0, 432, 768}},
    {"1366x768, panel below, framed", {0, 0, 1366, 728}, {37, 1, 1, 1}, {489, 37, 388, 690}},
    {"1920x1080, top bar, frame drawn by the window", {0, 27, 1920, 1053}, {}, {664, 27, 592, 1053}},
    {"1280x1024, framed", {0, 0, 1280, 1024}, {30, 0, 0, 0}, {360, 30, 559, 994}},
    // A display turned upright, right of the first: exactly the game's shape, to the pixel.
    {"1080x1920 right of another", {1920, 0, 1080, 1920}, {}, {1920, 0, 1080, 1920}},
    {"3440x1440 ultrawide, framed", {0, 0, 3440, 1400}, {30, 2, 2, 2}, {1335, 30, 769, 1368}},
    // A usable area narrower than the shape: the width is the limit, centred down the height.
    {"a narrow strip", {100, 50, 300, 900}, {20, 0, 0, 0}, {100, 243, 300, 533}},
};

void PrintTo(const Opening& c, std::ostream* os) { *os << c.display; }

class WindowOpening : public ::testing::TestWithParam<Opening> {};

TEST_P(WindowOpening, IsTheLargestOfTheGamesShapeThatFitsWithItsFrame) {
    const Opening& c = GetParam();
    const PixelBox got = WindowFit::Opening(c.usable, c.frame);
    EXPECT_EQ(got, c.window) << c.display << ": " << Text(got);
    // The frame round it stays in the usable area on every side.
    EXPECT_GE(got.x - c.frame.left, c.usable.x);
    EXPECT_GE(got.y - c.frame.top, c.usable.y);
    EXPECT_LE(got.x + got.w + c.frame.right, c.usable.x + c.usable.w);
    EXPECT_LE(got.y + got.h + c.frame.bottom, c.usable.y + c.usable.h);
    // The shape within a pixel, and no larger window of it would fit.
    EXPECT_LE(std::abs(got.w * 960 - got.h * 540), 960);
    const bool widthFull = got.w == c.usable.w - c.frame.left - c.frame.right;
    const bool heightFull = got.h == c.usable.h - c.frame.top - c.frame.bottom;
    EXPECT_TRUE(widthFull || heightFull) << c.display << ": " << Text(got) << " could be larger";
}

INSTANTIATE_TEST_SUITE_P(Displays, WindowOpening, ::testing::ValuesIn(kOpenings));

TEST(WindowPlacement, AWindowOfAGivenSizeIsCentredAndKeepsItsTitleBarOnTheScreen) {
    // Smaller than the area: centred in it, inside the frame.
    EXPECT_EQ(WindowFit::Placed({0, 0, 1366, 768}, {30, 0, 0, 0}, 400, 600), (PixelBox{483, 99, 400, 600}));
    // Taller than the area: its top (and the title bar above it) on the area's top edge.
    EXPECT_EQ(WindowFit::Placed({0, 27, 1366, 741}, {30, 0, 0, 0}, 400, 900), (PixelBox{483, 57, 400, 900}));
    // Wider than the area: held on its left edge.
    EXPECT_EQ(WindowFit::Placed({10, 0, 800, 600}, {}, 1000, 200), (PixelBox{10, 200, 1000, 200}));
}

struct Box {
    int w, h;
    PixelBox game;
};

// Any window size: the game's box keeps 540:960 (rounded down to whole pixels), centred.
const Box kBoxes[] = {
    {540, 960, {0, 0, 540, 960}},      // the phone's own size: no bar
    {400, 900, {0, 94, 400, 711}},     // narrow: bars above and below
    {900, 600, {281, 0, 337, 600}},    // wide: bars at the sides
    {541, 960, {0, 0, 540, 960}},      // a pixel too wide: the spare pixel is a bar on the right
    {1080, 1920, {0, 0, 1080, 1920}},  // twice the size, exactly
    {0, 0, {0, 0, 1, 1}},              // a window shrunk to nothing still draws a pixel
};

void PrintTo(const Box& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class GameBox : public ::testing::TestWithParam<Box> {};

TEST_P(GameBox, KeepsTheGamesShapeCentredWithBars) {
    const Box& c = GetParam();
    EXPECT_EQ(WindowFit::Fit(c.w, c.h), c.game) << c.w << "x" << c.h << ": " << Text(WindowFit::Fit(c.w, c.h));
}

INSTANTIATE_TEST_SUITE_P(Windows, GameBox, ::testing::ValuesIn(kBoxes));

struct Pointer {
    const char* where;
    float x, y, pixelsPerPoint;
    PixelBox view;
    bool inside;
    float gameX, gameY;
};

const Pointer kPointers[] = {
    {"no bars: the window's point, y from the bottom", 100, 200, 1, {0, 0, 540, 960}, true, 100, 760},
    {"below the top bar", 10, 100, 1, {0, 94, 400, 711}, true, 10, 705},
    {"on the top bar: held to the game's top edge", 10, 50, 1, {0, 94, 400, 711}, false, 10, 711},
    {"on the bottom bar: held to the bottom edge", 10, 850, 1, {0, 94, 400, 711}, false, 10, 0},
    {"beside the game, left bar", 100, 300, 1, {281, 0, 337, 600}, false, 0, 300},
    {"inside, right of the left bar", 300, 300, 1, {281, 0, 337, 600}, true, 19, 300},
    {"the right edge belongs to the bar", 618, 300, 1, {281, 0, 337, 600}, false, 337, 300},
    {"a drawing of twice the window's points", 100, 100, 2, {0, 188, 800, 1422}, true, 200, 1410},
};

void PrintTo(const Pointer& c, std::ostream* os) { *os << c.where; }

class PointerMapping : public ::testing::TestWithParam<Pointer> {};

TEST_P(PointerMapping, LandsOnTheGamePointUnderIt) {
    const Pointer& c = GetParam();
    const auto got = WindowFit::ToGame(c.x, c.y, c.pixelsPerPoint, c.pixelsPerPoint, c.view);
    EXPECT_EQ(got.inside, c.inside) << c.where;
    EXPECT_FLOAT_EQ(got.at.x, c.gameX) << c.where;
    EXPECT_FLOAT_EQ(got.at.y, c.gameY) << c.where;
}

INSTANTIATE_TEST_SUITE_P(Windows, PointerMapping, ::testing::ValuesIn(kPointers));

}  // namespace
