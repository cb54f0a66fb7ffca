/*
 * Checks when a platform sprite disappears: by timer once armed, or by dropping out of the view.
 * The tests use a fresh sprite and a scripted random source, and pass clock times in by hand, so
 * no frame loop runs. PostaoVidljiv starts the timer, so it comes after arming with
 * PotvrdiGashenje and before Nestani or PostaoNevidljiv.
 */
#include <gtest/gtest.h>

#include "minigames/jump/NestajanjeSprite.hpp"
#include "tests/jump/ScriptedRandom.hpp"

namespace {

TEST(VanishingPlatform, ArmedOneVanishesByItselfAtTheDrawnTimeAfterComingIntoView) {
    const struct {
        float delay;
    } table[] = {{1.0f}, {2.5f}, {4.0f}, {9.0f}};  // 9 is cut to the 4 s end of the range
    for (const auto& row : table) {
        ScriptedRandom random;
        random.floats = {row.delay};
        NestajanjeSprite s;
        s.PotvrdiGashenje();
        s.PostaoVidljiv(10.0, random);
        // The delay counts from becoming visible at 10.0, so a draw of 2.5 is due at 12.5 and a
        // draw of 9 at 14.0.
        const double due = 10.0 + (row.delay > 4.0f ? 4.0 : row.delay);
        EXPECT_FALSE(s.Nestani(due - 0.01)) << row.delay;
        EXPECT_TRUE(s.Nestani(due)) << row.delay;
        EXPECT_FALSE(s.UgasiSe) << "disarmed";
        EXPECT_FALSE(s.Nestani(due + 1.0)) << "only once";
    }
}

TEST(VanishingPlatform, UnarmedOneNeverVanishesByItself) {
    ScriptedRandom random;
    NestajanjeSprite s;
    s.PostaoVidljiv(0.0, random);
    for (double t = 0.0; t < 20.0; t += 0.5) EXPECT_FALSE(s.Nestani(t));
}

TEST(VanishingPlatform, LeavingTheViewBelowSwitchesOffOnlyWhileTheJumperLives) {
    const struct {
        bool mrtav, below, off;
    } table[] = {{false, true, true}, {true, true, false}, {false, false, false}};
    for (const auto& row : table) {
        ScriptedRandom random;
        NestajanjeSprite s;
        s.PotvrdiGashenje();
        s.PostaoVidljiv(0.0, random);
        EXPECT_EQ(s.PostaoNevidljiv(row.mrtav, row.below), row.off);
        EXPECT_EQ(s.UgasiSe, !row.off) << "switched off means disarmed";
    }
}

}  // namespace
