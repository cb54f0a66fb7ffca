// The monkeys run without its scene: speed-ups by throw, the next shot from the
// rolls, what each contact scores, the revive block and the single payment.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <functional>
#include <vector>

#include "minigames/monkeys/MajmuniIgra.hpp"

namespace {

using H = MajmuniIgra::Hitac;
using I = MajmuniIgra::Ishod;

// The answer to whether a revive video is ready. With it, a fatal contact ends the run at once.
const std::function<bool()> kNoVideo = [] { return false; };

// Feeds the game scripted rolls from the front of the queue and ignores the bound it asks for. An
// empty queue gives 50, which loads neither a bomb nor a shrink banana and starts no stop-and-go.
// The returned function points back at this object, so it has to outlive the game; the tests
// declare it first for that reason.
struct Rolls {
    std::deque<int> left;
    MajmuniIgra::Slucajno Source() {
        return [this](int) {
            if (left.empty()) return 50;
            const int v = left.front();
            left.pop_front();
            return v;
        };
    }
};

// Throws and lands each projectile on the edge of the field as a bomb would be
// harmless: only the ramp is looked at.
void ThrowUntil(MajmuniIgra& g, int n) {
    while (g.brojMetkova < n) {
        g.Baci();
        // Baci blocks throwing until a contact is reported. Clearing the block by hand leaves out
        // Dodir, so no coins or contact results mix into the speed checks.
        g.blokirajPucanje = false;
    }
}

// The launcher gains 12 percent every fifth throw, the pitch 0.025 every tenth. The monkeys start
// walking at throw 10 with 1.8 and gain 10 percent at 25 and again at 30. At throw 30 that makes
// about 1.97 times the first launcher speed, 2.178 for the monkeys and a pitch of 1.075.
TEST(MonkeysRules, ThrowsSpeedUpTheLauncherAndTheMonkeys) {
    struct Case {
        int throws;
        float launcher, monkeys, pitch;
        bool walking;
    };
    const float l = MajmuniIgra::kPocetnaBrzinaOkretanja;
    const Case cases[] = {
        {4, l, 1, 1, false},
        {5, l * 1.12f, 1, 1, false},
        {9, l * 1.12f, 1, 1, false},
        {10, l * 1.12f * 1.12f, 1.8f, 1.025f, true},
        {20, l * std::pow(1.12f, 4), 1.8f, 1.05f, true},  // throw 20 leaves the monkeys alone
        {25, l * std::pow(1.12f, 5), 1.8f * 1.1f, 1.05f, true},
        {30, l * std::pow(1.12f, 6), 1.8f * 1.1f * 1.1f, 1.075f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.throws);
        Rolls r;
        MajmuniIgra g(r.Source());
        ThrowUntil(g, c.throws);
        EXPECT_NEAR(g.brzinaOkretanja, c.launcher, 0.01f);
        EXPECT_NEAR(g.brzinaMajmunaGore, c.monkeys, 1e-4f);
        EXPECT_NEAR(g.brzinaMajmunaDole, c.monkeys, 1e-4f);
        EXPECT_NEAR(g.muzikaPitch, c.pitch, 1e-4f);
        EXPECT_EQ(g.KretanjeMajmuna, c.walking);
        EXPECT_EQ(g.scoreBroj, c.throws);
    }
}

// The shrink and stop-and-go rolls count only from throw 13 on: with 11 throws before, two zeros
// change nothing. A bomb does not cancel the stop-and-go roll, as the last case shows.
TEST(MonkeysRules, TheNextShotFollowsTheRolls) {
    struct Case {
        const char* what;
        int throwsBefore;
        std::vector<int> rolls;  // the throw's roll, then the shrink and stop-and-go rolls
        H next;
        bool stopAndGo;
    };
    const Case cases[] = {
        {"a roll below 10 loads a bomb", 0, {9}, H::Bomba, false},
        {"a roll of 10 loads a banana", 0, {10}, H::Banana, false},
        {"no shrink banana up to throw 12", 11, {50, 0, 0}, H::Banana, false},
        {"after throw 13 a shrink roll below 15 loads one", 12, {50, 14, 50}, H::Smanjivanje, false},
        {"a shrink roll of 15 does not", 12, {50, 15, 14}, H::Banana, true},
        {"a bomb wins over a shrink banana", 12, {3, 0, 0}, H::Bomba, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rolls r;
        MajmuniIgra g(r.Source());
        ThrowUntil(g, c.throwsBefore);
        // Set only after the earlier throws, which ran on the default 50, so the first value here
        // belongs to the throw under test.
        r.left.assign(c.rolls.begin(), c.rolls.end());
        // Baci returns the shot that was already loaded, a banana in each case. The scripted rolls
        // decide the one after it, read from napunjen() below.
        EXPECT_EQ(g.Baci(), H::Banana);
        EXPECT_EQ(g.Dodir(H::Banana, "MajmunGore", kNoVideo), I::Novcici);
        EXPECT_EQ(g.napunjen(), c.next);
        EXPECT_EQ(g.StartStopNivo, c.stopAndGo);
        EXPECT_FALSE(g.blokirajPucanje);
    }
}

TEST(MonkeysRules, ContactsScoreByShotAndTarget) {
    struct Case {
        const char* what;
        H shot;
        const char* target;
        bool small;
        I outcome;
        int coins;
        bool smallAfter;
    };
    const Case cases[] = {
        {"banana on a monkey", H::Banana, "MajmunGore", false, I::Novcici, 1, false},
        {"banana restores a small monkey", H::Banana, "MajmunDole", true, I::Novcici, 2, false},
        {"shrink banana shrinks", H::Smanjivanje, "MajmunGore", false, I::Novcici, 1, true},
        {"shrink banana on a small one", H::Smanjivanje, "MajmunDole", true, I::Novcici, 1, true},
        {"bomb at the edge pays", H::Bomba, "GranicaGore", false, I::Novcici, 2, false},
        {"bomb on a monkey ends the run", H::Bomba, "MajmunGore", false, I::Kraj, 0, false},
        {"banana at the edge ends the run", H::Banana, "GranicaLevo", false, I::Kraj, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rolls r;
        MajmuniIgra g(r.Source());
        // Index 1 is the lower monkey and 0 the upper. Edge targets without "Dole" in their name
        // fall to 0 as well, which checks that an edge contact shrinks nobody.
        const int who = std::string_view(c.target).find("Dole") != std::string_view::npos ? 1 : 0;
        g.smanjen[who] = c.small;
        g.Baci();
        // The contact is scored by the shot passed in, so a bomb can be landed here although Baci
        // threw a banana.
        EXPECT_EQ(g.Dodir(c.shot, c.target, kNoVideo), c.outcome);
        EXPECT_EQ(g.coinsBroj, c.coins);
        EXPECT_EQ(g.smanjen[who], c.smallAfter);
        EXPECT_EQ(g.krajIgre, c.outcome == I::Kraj);
    }
}

TEST(MonkeysRules, AStrayContactOpensThrowingAgain) {
    Rolls r;
    MajmuniIgra g(r.Source());
    g.Baci();
    ASSERT_FALSE(g.MozeDaBaci(false, false));
    // A target that is neither monkey nor edge scores nothing but still lifts the block, otherwise
    // the game could never throw again.
    EXPECT_EQ(g.Dodir(H::Banana, "Lisce", kNoVideo), I::Nista);
    EXPECT_TRUE(g.MozeDaBaci(false, false));
    EXPECT_EQ(g.coinsBroj, 0);
    EXPECT_FALSE(g.krajIgre);
}

TEST(MonkeysRules, TapsAreRefusedWhileTheGameCannotThrow) {
    Rolls r;
    MajmuniIgra g(r.Source());
    EXPECT_TRUE(g.MozeDaBaci(false, false));
    EXPECT_FALSE(g.MozeDaBaci(true, false));   // the pause screen exists
    EXPECT_FALSE(g.MozeDaBaci(false, true));   // the native full-screen advert is up
    g.tutorijal = true;
    EXPECT_FALSE(g.MozeDaBaci(false, false));
}

TEST(MonkeysRules, TheReviveKeepsThrowingBlockedUntilAnswered) {
    Rolls r;
    MajmuniIgra g(r.Source());
    int checks = 0;
    // Counts how often the game asks for a video, so the test can tell which contacts ask at all.
    const std::function<bool()> video = [&checks] {
        ++checks;
        return true;
    };
    g.Baci();
    g.Dodir(H::Banana, "MajmunGore", video);
    EXPECT_EQ(checks, 0) << "a hit asks nothing";
    g.Baci();
    EXPECT_EQ(g.Dodir(H::Banana, "GranicaDole", video), I::PonudaOzivlj);
    EXPECT_EQ(checks, 1);
    // An ordinary contact lifts the block, but an open offer keeps it until Ozivljen, so no shot
    // can fly behind the revive screen.
    EXPECT_TRUE(g.blokirajPucanje);
    EXPECT_FALSE(g.MozeDaBaci(false, false));
    EXPECT_FALSE(g.krajIgre);
    g.Ozivljen();
    EXPECT_TRUE(g.MozeDaBaci(false, false));
    EXPECT_EQ(g.scoreBroj, 2);
    // The offer comes once a run: the next miss ends it, video or not (the hub is
    // asked all the same).
    g.Baci();
    EXPECT_EQ(g.Dodir(H::Banana, "GranicaDole", video), I::Kraj);
    EXPECT_EQ(checks, 2);
}

TEST(MonkeysRules, TheRunEndsOnceAndPaysOnce) {
    Rolls r;
    MajmuniIgra g(r.Source());
    g.Baci();
    g.Dodir(H::Banana, "MajmunGore", kNoVideo);
    g.Baci();
    g.Dodir(H::Bomba, "GranicaDesno", kNoVideo);
    // One coin for the monkey hit and two for the bomb at the edge. The fatal contact that follows
    // adds nothing.
    ASSERT_EQ(g.coinsBroj, 3);
    g.Baci();
    EXPECT_EQ(g.Dodir(H::Banana, "GranicaDesno", kNoVideo), I::Kraj);
    // The contact has already ended the run, so a second ending reports false. Isplata hands the
    // sum over on its first call and gives 0 after that, so the coins cannot be paid twice.
    EXPECT_FALSE(g.Kraj());
    EXPECT_EQ(g.Isplata(), 3);
    EXPECT_EQ(g.Isplata(), 0);
    // The record is the larger of the two values, so a weaker run of 3 leaves an old 5 standing.
    EXPECT_EQ(MajmuniIgra::Rekord(5, 3), 5);
    EXPECT_EQ(MajmuniIgra::Rekord(2, 3), 3);
}

}  // namespace
