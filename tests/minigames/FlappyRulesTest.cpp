/*
 * Pins down the flying game's rules without a scene: posts recycled in a ring of ten, one revive
 * per run, the payout, the rest between two scores of one gap, and a smoothed follow. The tests
 * call in the game's order: Arrange lays out the row, PovecajBroj reports each passed gap and
 * KrajIgre a hit, then OdgledaoFlappyVideo resumes the run or GameOver settles it. FlappyRules
 * keeps its state between those calls, so their order matters.
 */
#include <gtest/gtest.h>

#include "minigames/flappy/FlappyRules.hpp"

namespace {

// Heights come from a counter so a recycled post shows it got a fresh one.
struct CountingDraw {
    int* calls;
    float operator()(float a, float b) const {
        ++*calls;
        EXPECT_FLOAT_EQ(a, -0.6f);
        EXPECT_FLOAT_EQ(b, 3.0f);
        return static_cast<float>(*calls) / 100.0f;
    }
};

std::array<float, FlappyRules::kPosts> Row() {
    std::array<float, FlappyRules::kPosts> xs{};
    // The posts run from 5.0 to 36.5 in steps of 3.5. Ten steps make a ring of 35, which is how
    // far a recycled post moves so that it lands one step behind the last one.
    for (int i = 0; i < FlappyRules::kPosts; ++i) xs[i] = 5.0f + 3.5f * static_cast<float>(i);
    return xs;
}

TEST(FlappyRules, FlapGivesNoImpulseFromTheCeilingUp) {
    const struct {
        float height;
        float impulse;
    } table[] = {{-3.0f, 13.0f}, {5.19f, 13.0f}, {5.2f, 0.0f}, {9.0f, 0.0f}};
    for (const auto& row : table) EXPECT_FLOAT_EQ(FlappyRules::FlapImpulse(row.height), row.impulse) << row.height;
}

TEST(FlappyRules, RiseIsCappedAtMaxSpeedAndFallIsNot) {
    FlappyRules rules;
    // A flap of 13 is itself above the cap, so it ends as 6.
    EXPECT_FLOAT_EQ(rules.CapRise(13.0f), 6.0f);
    EXPECT_FLOAT_EQ(rules.CapRise(6.0f), 6.0f);
    EXPECT_FLOAT_EQ(rules.CapRise(2.5f), 2.5f);
    EXPECT_FLOAT_EQ(rules.CapRise(-30.0f), -30.0f);
}

TEST(FlappyRules, FirstThreeGapsRecycleNothingThenEachRecyclesTheNextPostOfTheRing) {
    int calls = 0;
    FlappyRules rules(CountingDraw{&calls});
    rules.Arrange(Row());
    // Arrange draws one height for each post, so the counter already stands at 10 before any
    // recycling.
    EXPECT_EQ(calls, 10);
    for (int gap = 1; gap <= 3; ++gap) EXPECT_EQ(rules.PovecajBroj(), -1) << gap;
    std::vector<int> recycled;
    for (int gap = 4; gap <= 15; ++gap) recycled.push_back(rules.PovecajBroj());
    EXPECT_EQ(recycled, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}));
    EXPECT_EQ(rules.Predjeni, 15);
    // Post 0 went round twice, 35 each time; post 2 once.
    EXPECT_FLOAT_EQ(rules.postX[0], 5.0f + 70.0f);
    EXPECT_FLOAT_EQ(rules.postX[2], 12.0f + 35.0f);
    EXPECT_FLOAT_EQ(rules.postX[9], 36.5f + 35.0f);
    // Post 1 gets draw 2 in Arrange, draw 12 at gap 5 and draw 22 at gap 15, hence 0.22.
    EXPECT_FLOAT_EQ(rules.postY[1], 22.0f / 100.0f);  // the draw of its recycling, not its first
}

TEST(FlappyRules, ReviveRecyclesOnePerGapSinceTheLastPlusOneAtMostFour) {
    const struct {
        int gaps;
        int recycles;
    } table[] = {{0, 1}, {2, 3}, {3, 4}, {10, 4}};
    for (const auto& row : table) {
        FlappyRules rules([](float, float) { return 0.0f; });
        rules.Arrange(Row());
        rules.PoceoIgru = true;
        for (int i = 0; i < row.gaps; ++i) rules.PovecajBroj();
        const int before = rules.KojaBandera;
        ASSERT_EQ(rules.KrajIgre(true), FlappyRules::Hit::ReviveOffered);
        EXPECT_EQ(rules.OdgledaoFlappyVideo(), row.recycles) << row.gaps;
        // The ring index moves on by one per recycled post and wraps at ten: from 7, four recycles
        // end at 1.
        EXPECT_EQ(rules.KojaBandera, (before + row.recycles) % 10);
        EXPECT_EQ(rules.brojOdOzivljavanje, 0);
        EXPECT_EQ(rules.Predjeni, row.gaps);  // the score stays
    }
}

TEST(FlappyRules, AfterARevivTheFirstThreeGapsRecycleNothingAgain) {
    FlappyRules rules([](float, float) { return 0.0f; });
    rules.Arrange(Row());
    // Gaps 4 to 6 recycle already, so the -1 results below can only come from the revive setting
    // its gap count back to zero.
    for (int i = 0; i < 6; ++i) rules.PovecajBroj();
    rules.KrajIgre(true);
    rules.OdgledaoFlappyVideo();
    for (int gap = 1; gap <= 3; ++gap) EXPECT_EQ(rules.PovecajBroj(), -1);
    EXPECT_NE(rules.PovecajBroj(), -1);
}

TEST(FlappyRules, ReviveHoldsTheHitHandlerUntilTheVideoAndIsOfferedOncePerRun) {
    FlappyRules rules;
    rules.PoceoIgru = true;
    // No fresh video: straight to game over.
    FlappyRules noVideo;
    EXPECT_EQ(noVideo.KrajIgre(false), FlappyRules::Hit::GameOver);

    EXPECT_EQ(rules.KrajIgre(true), FlappyRules::Hit::ReviveOffered);
    EXPECT_FALSE(rules.PoceoIgru);
    EXPECT_FALSE(rules.jednomUpaliReviev);
    // While the offer is up, further contacts do nothing.
    EXPECT_EQ(rules.KrajIgre(true), FlappyRules::Hit::Ignored);
    rules.OdgledaoFlappyVideo();
    // The latch that made the second contact Ignored is open again, otherwise the revived run
    // could not die.
    EXPECT_TRUE(rules.jednomPozoviKrajIgre);
    // The revived run dies again: no second offer, even with a video.
    EXPECT_EQ(rules.KrajIgre(true), FlappyRules::Hit::GameOver);
}

TEST(FlappyRules, GameOverPaysOneCoinPerGapAndStoresOnlyABeatenHighScore) {
    const struct {
        int high;
        int gaps;
        int shown;
        bool store;
    } table[] = {{0, 0, 0, false}, {5, 5, 5, false}, {5, 7, 7, true}, {9, 3, 9, false}};
    for (const auto& row : table) {
        FlappyRules rules;
        rules.High = row.high;
        rules.Predjeni = row.gaps;
        FlappyRules::Tally tally;
        // The first call fills the tally and returns true. An equal score is not a new record, so
        // 5 gaps against a high of 5 store nothing.
        ASSERT_TRUE(rules.GameOver(&tally));
        EXPECT_EQ(tally.coins, row.gaps);
        EXPECT_EQ(tally.highScore, row.shown);
        EXPECT_EQ(tally.storeHigh, row.store);
        EXPECT_FALSE(rules.GameOver(&tally));  // once per run
    }
}

TEST(FlappyGap, ScoresOnceThenRestsOneAndAHalfSeconds) {
    FlappyGap gap;
    EXPECT_TRUE(gap.Enter(10.0));
    EXPECT_FALSE(gap.Enter(10.2));
    EXPECT_FALSE(gap.Enter(11.49));
    // The rest ends exactly at 10.0 + 1.5. The refused contacts at 10.2 and 11.49 do not prolong
    // it, or this one would be refused too.
    EXPECT_TRUE(gap.Enter(11.5));
}

TEST(SmoothFollow, ApproachesTheGoalWithoutPassingIt) {
    float velocity = 0.0f;
    float x = 0.0f;
    float last = x;
    for (int i = 0; i < 200; ++i) {
        // The velocity is state carried from step to step, so the same variable has to go into
        // each call. The 200 steps cover about 3.3 seconds.
        x = SmoothFollowStep(x, 8.0f, velocity, 0.3f, 1.0f / 60.0f);
        EXPECT_GE(x, last);
        EXPECT_LE(x, 8.0f);
        last = x;
    }
    EXPECT_NEAR(x, 8.0f, 1e-3);
    // A huge step lands on the goal and stops there.
    velocity = 0.0f;
    EXPECT_FLOAT_EQ(SmoothFollowStep(0.0f, -4.0f, velocity, 0.0f, 1.0f), -4.0f);
}

}  // namespace
