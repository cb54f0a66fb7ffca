/*
 * Checks the scoring, speed, tap and colour rules of the watch-out game on a plain rules object,
 * with no scene. An approach starts with StartApproach or NextApproach, which free both sides for
 * one jump each; PassCheck then scores once the runners are past each other. GameOver closes the
 * run: it settles coins and high score, and after it neither taps nor passes count.
 */
#include <gtest/gtest.h>

#include "minigames/watchout/WatchOutRules.hpp"

namespace {

// Crosses the runners once: both figures past each other.
bool Cross(WatchOutRules& rules, bool* colour = nullptr) { return rules.PassCheck(1.0f, -1.0f, colour); }

// Each pass scores 2. Brzina starts at 0.060 and gains 0.003 per pass up to score 8, then 0.002.
// RunnerSpeed is 50 times that: 3.0 at the start and 3.8 at score 12.
TEST(WatchOutRules, SpeedRisesByThreeThousandthsForTheFirstFourPassesThenTwo) {
    WatchOutRules rules;
    EXPECT_FLOAT_EQ(rules.RunnerSpeed(), 3.0f);
    const struct {
        int score;
        float speed;
    } steps[] = {{2, 0.063f}, {4, 0.066f}, {6, 0.069f}, {8, 0.072f}, {10, 0.074f}, {12, 0.076f}};
    for (const auto& step : steps) {
        ASSERT_TRUE(Cross(rules));
        EXPECT_EQ(rules.broj, step.score);
        EXPECT_NEAR(rules.Brzina, step.speed, 1e-6) << "at score " << step.score;
    }
    EXPECT_NEAR(rules.RunnerSpeed(), 0.076f * 50.0f, 1e-4);
}

TEST(WatchOutRules, PauseBetweenApproachesShortensWithTheScore) {
    // The rows stand on both sides of each step. The score moves by 2, so 4 and 6 are neighbours:
    // the pause is still 0.5 s at 4 and 0.4 s at 6.
    const struct {
        int score;
        float wait;
    } table[] = {{0, 0.5f}, {4, 0.5f}, {6, 0.4f}, {8, 0.4f}, {10, 0.3f}, {18, 0.3f}, {20, 0.2f}, {200, 0.2f}};
    for (const auto& row : table) EXPECT_FLOAT_EQ(WatchOutRules::WaitBeforeNext(row.score), row.wait) << row.score;
}

TEST(WatchOutRules, TapOnTheMiddleIsTheRightHalfAndEachSideJumpsOncePerApproach) {
    WatchOutRules rules;
    rules.StartApproach(true);
    EXPECT_EQ(rules.Tap(0.0f), WatchOutRules::Side::Right);
    EXPECT_TRUE(rules.FirstJumpOfApproach());
    // The right side has already jumped, so the tap gives None and the left side stays free for
    // its own jump.
    EXPECT_EQ(rules.Tap(0.5f), WatchOutRules::Side::None);
    EXPECT_EQ(rules.Tap(-0.001f), WatchOutRules::Side::Left);
    EXPECT_FALSE(rules.FirstJumpOfApproach());
    // Both sides used: no more taps until the next approach.
    EXPECT_FALSE(rules.TakesTaps(false, false));
    // Frees both sides again and takes over which side has the big runner, here not the left.
    rules.NextApproach(false);
    EXPECT_FALSE(rules.LevoVeliki);
    EXPECT_TRUE(rules.TakesTaps(false, false));
    EXPECT_EQ(rules.Tap(-3.0f), WatchOutRules::Side::Left);
}

TEST(WatchOutRules, TapsAreRefusedWhilePausedOverOrUnderTheNativeAdvert) {
    WatchOutRules rules;
    EXPECT_TRUE(rules.TakesTaps(false, false));
    // Either argument alone is enough to refuse a tap; the end of the game refuses it with both
    // false.
    EXPECT_FALSE(rules.TakesTaps(true, false));
    EXPECT_FALSE(rules.TakesTaps(false, true));
    rules.GameOver(std::nullopt);
    EXPECT_FALSE(rules.TakesTaps(false, false));
}

TEST(WatchOutRules, ScoresOnlyAfterTheRunnersHaveCrossed) {
    WatchOutRules rules;
    EXPECT_FALSE(rules.PassCheck(-1.0f, 1.0f));
    EXPECT_FALSE(rules.PassCheck(0.5f, 0.5f));  // side by side is not yet past
    EXPECT_EQ(rules.broj, 0);
    // A check that does not score leaves the speed alone as well, so calling it too early costs
    // nothing.
    EXPECT_FLOAT_EQ(rules.Brzina, WatchOutRules::kStartSpeed);
    // Both checks of one approach can score.
    EXPECT_TRUE(Cross(rules));
    EXPECT_TRUE(Cross(rules));
    EXPECT_EQ(rules.broj, 4);
    rules.GameOver(std::nullopt);
    EXPECT_FALSE(Cross(rules));
    EXPECT_EQ(rules.broj, 4);
}

// Draws 0 to 49 put the big runner on the left and 50 to 99 do not, an even chance.
TEST(WatchOutRules, ApproachSideFromTheDraw) {
    EXPECT_TRUE(WatchOutRules::LeftBigFromDraw(0));
    EXPECT_TRUE(WatchOutRules::LeftBigFromDraw(49));
    EXPECT_FALSE(WatchOutRules::LeftBigFromDraw(50));
    EXPECT_FALSE(WatchOutRules::LeftBigFromDraw(99));
}

TEST(WatchOutRules, ColourStepsEveryTenPointsAndWrapsAtTheEndOfTheList) {
    // A list of three colours is short enough to wrap within the test: 20 passes make 40 points
    // and so four colour steps.
    WatchOutRules rules(3);
    std::vector<int> changedAt;
    std::vector<std::size_t> indices;
    for (int pass = 0; pass < 20; ++pass) {
        bool changed = false;
        Cross(rules, &changed);
        if (changed) {
            changedAt.push_back(rules.broj);
            indices.push_back(rules.ColourIndex());
        }
    }
    EXPECT_EQ(changedAt, (std::vector<int>{10, 20, 30, 40}));
    // Three colours: 1, 2, then back to the first instead of past the end.
    EXPECT_EQ(indices, (std::vector<std::size_t>{1, 2, 0, 1}));
}

TEST(WatchOutRules, HighScoreKeepsTheStoredValueUnlessBeaten) {
    // With nothing stored even a score of 0 is written, so later runs find a value. An equal
    // score, 6 against 6, is not written again. The coins equal the score whatever the record.
    const struct {
        std::optional<int> stored;
        int score;
        int shown;
        bool store;
    } table[] = {{std::nullopt, 0, 0, true}, {std::nullopt, 6, 6, true}, {6, 6, 6, false}, {8, 6, 8, false}, {4, 6, 6, true}};
    for (const auto& row : table) {
        WatchOutRules rules;
        rules.broj = row.score;
        const auto tally = rules.GameOver(row.stored);
        EXPECT_TRUE(rules.Kraj);
        EXPECT_EQ(tally.coins, row.score);
        EXPECT_EQ(tally.highScore, row.shown);
        EXPECT_EQ(tally.storeHigh, row.store);
    }
}

}  // namespace
