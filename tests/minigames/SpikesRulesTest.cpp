/*
 * Checks the rules of the spikes game as plain calculations, without an engine or a scene. Most
 * tests set the public state of a SpikesRules by hand, make one or two bounces and compare both
 * the returned values and the state left behind. Draws can be replaced by a function given to the
 * constructor, so a random choice becomes a fixed one. The last test drives the background colour
 * blend, which keeps its own indices and clock.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "minigames/spikes/SpikesRules.hpp"

namespace {

// The fish bounces the way it flies: right wall first, then left, and so on.
SpikesRules::Bounce NextBounce(SpikesRules& rules) {
    // okrenutLevo is false in a new object and each bounce turns it, so repeated calls alternate
    // the walls. The height passed is 0, above the level where the stronger lift applies.
    return rules.okrenutLevo ? rules.BounceLeft(0.0f) : rules.BounceRight(0.0f);
}

// The rows sit on both edges of each band: score 25 still flies at 3.0 while 26 gives 3.25, and 75
// gives 3.75 while 76 gives 4.0.
TEST(SpikesRules, SpikeAndSpeedTable) {
    const struct {
        int score;
        int spikesA;
        int spikesB;  // the other count of an even-chance row
        float speed;
    } table[] = {{0, 1, 1, 3.0f},   {1, 1, 1, 3.0f},   {2, 2, 2, 3.0f},   {5, 2, 2, 3.0f},   {6, 3, 3, 3.0f},
                 {10, 3, 3, 3.0f},  {11, 4, 4, 3.0f},  {15, 4, 4, 3.0f},  {16, 5, 6, 3.0f},  {25, 5, 6, 3.0f},
                 {26, 6, 6, 3.25f}, {30, 6, 6, 3.25f}, {31, 7, 7, 3.5f},  {50, 7, 7, 3.5f},  {51, 8, 8, 3.75f},
                 {75, 8, 8, 3.75f}, {76, 8, 8, 4.0f},  {500, 8, 8, 4.0f}};
    // The whole table runs once with every draw 0 and once with every draw 1. Only scores 16 to 25
    // differ, 5 spikes or 6; elsewhere both columns are equal, so the draw must not matter there.
    for (int draw = 0; draw < 2; ++draw) {
        SpikesRules rules({}, [draw](int a, int b) {
            EXPECT_EQ(a, 0);
            EXPECT_EQ(b, 2);
            return draw;
        });
        for (const auto& row : table) {
            const auto c = rules.Choose(row.score);
            EXPECT_EQ(c.spikes, draw == 0 ? row.spikesA : row.spikesB) << row.score;
            EXPECT_FLOAT_EQ(c.speed, row.speed) << row.score;
        }
    }
}

TEST(SpikesRules, ASpeedChosenAtOneBounceIsFlownFromTheNext) {
    SpikesRules rules;
    rules.progress = 75;  // the next right bounce makes 76: speed 4 is chosen
    rules.okrenutLevo = false;
    rules.brzXosa = 3.75f;
    // The bounce returns the speed stored before it and only then stores the new choice. The sign
    // carries the direction: -3.75 flies left now, and -4.0 waits for the left wall, which turns
    // it to +4.0.
    auto right = rules.BounceRight(0.0f);
    EXPECT_EQ(rules.progress, 76);
    EXPECT_FLOAT_EQ(right.vx, -3.75f);  // still the speed chosen before
    EXPECT_FLOAT_EQ(rules.brzXosa, -4.0f);
    auto left = rules.BounceLeft(0.0f);
    EXPECT_FLOAT_EQ(left.vx, 4.0f);  // now the new speed, flying right
    EXPECT_FLOAT_EQ(rules.brzXosa, 4.0f);
    EXPECT_EQ(rules.progress, 77);
}

TEST(SpikesRules, FirstWallScoresOneAndArmsTheOtherWithOneSpike) {
    SpikesRules rules;
    auto b = NextBounce(rules);
    EXPECT_EQ(rules.progress, 1);
    EXPECT_EQ(b.spikes, 1);
    EXPECT_FLOAT_EQ(b.vx, -3.0f);
    EXPECT_TRUE(rules.okrenutLevo);
    // Score 7 is made on the right wall; its choice and the next left one's both use 7.
    SpikesRules later;
    // The right bounce counts first, making 7, and then chooses; the left bounce chooses before it
    // counts, so it still sees 7 and leaves 8.
    later.progress = 6;
    auto r = later.BounceRight(0.0f);
    auto l = later.BounceLeft(0.0f);
    EXPECT_EQ(r.spikes, 3);
    EXPECT_EQ(l.spikes, 3);
    EXPECT_EQ(later.progress, 8);
}

TEST(SpikesRules, BounceLiftsMoreWhenLowAndChangesColourEveryFivePoints) {
    SpikesRules rules;
    EXPECT_FLOAT_EQ(rules.BounceRight(-2.5f).vy, 2.0f);
    EXPECT_FLOAT_EQ(rules.BounceLeft(-2.0f).vy, 1.0f);
    std::vector<int> colourAt;
    // The two bounces above already made the score 2 and turned the fish back to the right, so 18
    // more end at exactly 20.
    for (int i = 0; i < 18; ++i)
        if (NextBounce(rules).colourChange) colourAt.push_back(rules.progress);
    EXPECT_EQ(colourAt, (std::vector<int>{5, 10, 15, 20}));
}

TEST(SpikesRules, SweetsLandBesideTheWallAheadWithinTheirBounds) {
    // Takes the larger or smaller bound whichever way round they are passed. On the left side the
    // high draw is therefore -1.5, the end nearer the middle.
    struct Draw {
        bool high;
        float operator()(float a, float b) const { return high ? std::max(a, b) : std::min(a, b); }
    };
    for (bool high : {false, true}) {
        SpikesRules rules(Draw{high});
        const auto right = rules.SweetPlace(true);
        const auto left = rules.SweetPlace(false);
        EXPECT_FLOAT_EQ(right.x, high ? 1.9f : 1.5f);
        EXPECT_FLOAT_EQ(left.x, high ? -1.5f : -1.9f);
        EXPECT_FLOAT_EQ(right.y, high ? 3.5f : -2.5f);
    }
    // With the default draw the exact place is unknown, so 500 sweets on alternating sides are
    // only held to their bounds and to the sign of x.
    SpikesRules real;
    for (int i = 0; i < 500; ++i) {
        const auto p = real.SweetPlace(i % 2 == 0);
        EXPECT_GE(std::abs(p.x), 1.5f);
        EXPECT_LE(std::abs(p.x), 1.9f);
        EXPECT_EQ(p.x > 0.0f, i % 2 == 0);
        EXPECT_GE(p.y, -2.5f);
        EXPECT_LE(p.y, 3.5f);
    }
}

// Between TakeSweet and SweetDone a second touch returns false and leaves the count alone, so one
// sweet cannot be counted twice.
TEST(SpikesRules, ASweetIsTakenOnceUntilItsTextHasGone) {
    SpikesRules rules;
    EXPECT_TRUE(rules.TakeSweet());
    EXPECT_FALSE(rules.TakeSweet());
    EXPECT_EQ(rules.sweets, 1);
    rules.SweetDone();
    EXPECT_TRUE(rules.TakeSweet());
    EXPECT_EQ(rules.sweets, 2);
}

TEST(SpikesRules, ShuffleGivesEverySlotOnce) {
    SpikesRules rules;
    for (int round = 0; round < 20; ++round) {
        auto order = rules.Shuffle();
        // Sorted, a complete set of slots must read 0, 1, 2 and so on; a repeated or lost slot
        // would shift some entry.
        std::sort(order.begin(), order.end());
        for (int i = 0; i < SpikesRules::kSlots; ++i) EXPECT_EQ(order[i], i);
    }
    // Always the first left: the slots come in order.
    SpikesRules first({}, [](int a, int) { return a; });
    const auto order = first.Shuffle();
    for (int i = 0; i < SpikesRules::kSlots; ++i) EXPECT_EQ(order[i], i);
}

TEST(SpikesRules, ReviveOnceOnAFreshVideoAndResumeTheWayTheFishFlew) {
    SpikesRules rules;
    // The first death with a video ready offers a revive and holds further deaths back. Once the
    // video is watched and play resumes, the offer is spent, so the next death ends the game even
    // with a video ready.
    EXPECT_EQ(rules.Krajigre(true), SpikesRules::Death::ReviveOffered);
    EXPECT_EQ(rules.Krajigre(true), SpikesRules::Death::Ignored);  // handler held until the video
    rules.OdgledaoVideoSpikes();
    rules.brzXosa = -3.5f;
    EXPECT_FLOAT_EQ(rules.Resume(), -3.5f);
    EXPECT_TRUE(rules.pocniIgru);
    EXPECT_EQ(rules.Krajigre(true), SpikesRules::Death::GameOver);
    SpikesRules stale;
    EXPECT_EQ(stale.Krajigre(false), SpikesRules::Death::GameOver);
}

TEST(SpikesRules, GameOverStoresTheRunAndPaysTheSweets) {
    // An equal score does not count as a record: stored 4 and score 4 shows 4 and writes nothing,
    // while score 9 is both shown and written.
    const struct {
        int stored;
        int score;
        int shown;
        bool store;
    } table[] = {{0, 0, 0, false}, {4, 4, 4, false}, {4, 9, 9, true}, {12, 3, 12, false}};
    for (const auto& row : table) {
        SpikesRules rules;
        rules.progress = row.score;
        rules.sweets = 2;
        SpikesRules::Tally tally;
        ASSERT_TRUE(rules.GameOver(row.stored, &tally));
        EXPECT_EQ(tally.score, row.score);
        EXPECT_EQ(tally.highScore, row.shown);
        EXPECT_EQ(tally.storeHigh, row.store);
        EXPECT_EQ(tally.coins, 2);
        // A second call is refused, so one run cannot pay its sweets twice.
        EXPECT_FALSE(rules.GameOver(row.stored, &tally));
    }
}

TEST(SpikesColours, IndicesWrapSoThe24thChangeStartsOverAndBlendsRunOneSecond) {
    SpikesColours colours;
    // Both indices move together, brojac1 one ahead: change 23 gives 23 and 24, change 24 gives 0
    // and 1. Fifty changes go round twice.
    for (int k = 1; k <= 50; ++k) {
        colours.Change();
        EXPECT_EQ(colours.brojac, k % 24) << k;
        EXPECT_EQ(colours.brojac1, k % 24 + 1) << k;
    }
    std::array<SpikesColours::Colour, SpikesRules::kColours> list{};
    for (int i = 0; i < SpikesRules::kColours; ++i) list[i] = {static_cast<float>(i) / 24.0f, 0, 0, 1};
    colours.Reset();
    colours.Change();  // 1 -> 2
    // Step returns the colour for the time before adding its own 0.5 s. The three calls thus show
    // the blend at 0, 0.5 and 1: red 1/24, 1.5/24 and 2/24.
    auto c = colours.Step(list, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 1.0f / 24.0f);
    c = colours.Step(list, 0.5f);
    EXPECT_FLOAT_EQ(c.r, 1.5f / 24.0f);
    c = colours.Step(list, 0.5f);
    // The frame that shows the last colour in full ends the blend.
    EXPECT_FLOAT_EQ(c.r, 2.0f / 24.0f);
    EXPECT_FALSE(colours.running);
    EXPECT_FLOAT_EQ(colours.t, 0.0f);
}

}  // namespace
