// Smash: the timetable and its laps, spawn codes to lanes, kills, misses, the
// end and what a run hands back.
#include <gtest/gtest.h>

#include <set>

#include "minigames/smash/SmashPool.hpp"
#include "tests/minigames/SmashFixture.hpp"

namespace {

using smashtest::Smash;
using engine::PlayerPrefs;

// The limits belong to the gaps: 7.9 is still phase 1 but 8 is not, and 10 is still a gap while
// 10.1 is phase 2. The start at 0 is the exception and counts as phase 1. A gap is reported as 0,
// also from 63 s to the end of the lap.
TEST(SmashTimetable, PhasesByTimeIntoTheTimetable) {
    struct Case {
        float t;
        int phase;
    } cases[] = {{0, 1},   {7.9f, 1}, {8, 0},   {9, 0},   {10, 0},   {10.1f, 2}, {15.9f, 2}, {16, 0},
                 {17, 0},  {17.1f, 3}, {25.9f, 3}, {26, 0}, {28, 0},  {28.5f, 4}, {35, 0},    {37, 0},
                 {37.1f, 5}, {46.9f, 5}, {47, 0}, {50, 0}, {50.1f, 6}, {62.9f, 6}, {63, 0},   {66.9f, 0}};
    for (const Case& c : cases) EXPECT_EQ(PustajZombije::PhaseAt(c.t), c.phase) << "at " << c.t << " s";
}

// Codes 1 to 5 name one lane each, codes 6 to 15 a pair. The spawner's own timed calls are stopped
// first, as a zombie released by them would be counted with those of the code under test.
TEST(SmashTimetable, SpawnCodesReleaseIntoTheirLanes) {
    Smash s;
    s.Play();
    s.Quiet();
    PustajZombije& sp = *s.spawner();
    // The visible width is 5.4 units, so a lane is 1.08 wide.
    EXPECT_NEAR(sp.razmak, 5.4f / 5, 1e-3f) << "five lanes across the screen";
    struct Case {
        int code;
        std::vector<int> lanes;
    } cases[] = {{1, {0}},     {3, {2}},     {5, {4}},     {6, {0, 1}},  {9, {3, 4}}, {10, {0, 4}},
                 {11, {1, 3}}, {12, {0, 3}}, {13, {1, 4}}, {14, {2, 4}}, {15, {0, 2}}};
    for (const Case& c : cases) {
        // The pool is cleared for every code, because the check below counts whatever is shown.
        for (int i = 0; i < s.pool().childCount(); ++i) s.zombie(i).SetActive(false);
        sp.min = 0;
        sp.max = 15;
        // The first lane of a code takes zombie 4 and the second zombie 9, both inside 0 to 14.
        // The queue is filled anew each time, since a code with one lane leaves the 9 unused.
        s.draws = {4, 9};
        sp.Pokreni(c.code);
        std::multiset<int> lanes;
        for (int i = 0; i < s.pool().childCount(); ++i)
            if (s.zombie(i).activeSelf()) {
                const float x = s.zombie(i).transform().position().x;
                // Turns a position back into a lane by cutting off the fraction: the centre of
                // lane 2 lies 2.7 from the left edge, 2.7 / 1.08 is 2.5, and that gives 2.
                const int lane = int((x - sp.sirinaLevo) / sp.razmak);
                EXPECT_NEAR(x, sp.LaneX(lane), 1e-4f) << "code " << c.code << " puts a zombie off a lane centre";
                lanes.insert(lane);
                EXPECT_LT(i, 15) << "code " << c.code << " took a zombie outside the phase's range";
            }
        // Multisets are compared, so two zombies stacked in one lane would not pass for one.
        EXPECT_EQ(lanes, std::multiset<int>(c.lanes.begin(), c.lanes.end())) << "code " << c.code;
    }
    // The second of a pair drawing the zombie the first one took leaves its lane empty.
    for (int i = 0; i < s.pool().childCount(); ++i) s.zombie(i).SetActive(false);
    // Both draws name zombie 4. It stays in lane 0, where the first draw put it, and must not be
    // moved to lane 4 by the second.
    s.draws = {4, 4};
    sp.Pokreni(10);
    int shown = 0;
    for (int i = 0; i < s.pool().childCount(); ++i) shown += s.zombie(i).activeSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_NEAR(s.zombie(4).transform().position().x, sp.LaneX(0), 1e-4f);
    // The codes just outside 1 to 15 release nothing.
    EXPECT_TRUE(PustajZombije::LanesOf(0).empty());
    EXPECT_TRUE(PustajZombije::LanesOf(16).empty());
}

TEST(SmashTimetable, ADrawWithNoFreePlaceAboveTheRangeLeavesTheLaneEmpty) {
    Smash s;
    s.Play();
    s.Quiet();
    PustajZombije& sp = *s.spawner();
    // Phase 2 draws from 15 up, but with its max at 25 and only ten places
    // free, nothing is left at or above 15 once the low range holds the screen.
    for (int i = 0; i < 15; ++i) s.zombie(i).SetActive(true);
    // Together the two loops show zombies 0 to 24, so all ten places from 15 to 24 are taken.
    for (int i = 15; i < 25; ++i) s.zombie(i).SetActive(true);
    sp.min = 15;
    sp.max = 25;
    sp.Pokreni(3);
    int shown = 0;
    for (int i = 0; i < s.pool().childCount(); ++i) shown += s.zombie(i).activeSelf();
    // Still 25: the pool goes on past 24, but those zombies lie outside the range and must not be
    // used to fill the lane.
    EXPECT_EQ(shown, 25);
}

// The steps build on each other: the probe at 55 s in lap 1 starts the count to lap 3, and the lap
// flags stay as the earlier steps left them. Moving a step changes what the later ones see.
TEST(SmashTimetable, PhasesSetIntervalsAndRangesAndLapsComeWithTime) {
    Smash s;
    s.Play();
    PustajZombije& sp = *s.spawner();
    EXPECT_FALSE(PustajZombije::drugiKrug);
    struct Probe {
        float t;
        float interval;
        int min, max;
        bool pairs;
    };
    // Sets the time, drops the waiting call and makes one by hand, so the fields read afterwards
    // come from exactly that time. At 12 s, for example, phase 2 gives an interval of 0.65 s,
    // zombies 15 to 24 and no pairs.
    auto check = [&](const Probe& p, const char* lap) {
        sp.timer = p.t;
        sp.CancelInvoke("Baci");
        sp.Baci();
        EXPECT_FLOAT_EQ(sp.brzinaPadanja, p.interval) << lap << " at " << p.t;
        EXPECT_EQ(sp.min, p.min) << lap << " at " << p.t;
        EXPECT_EQ(sp.max, p.max) << lap << " at " << p.t;
        EXPECT_EQ(sp.DvaURedu, p.pairs) << lap << " at " << p.t;
    };
    // The ranges of the last two phases overlap: zombies 65 to 69 can come in both.
    const Probe lapOne[] = {{1, 0.8f, 0, 15, true},    {12, 0.65f, 15, 25, false}, {20, 0.6f, 25, 40, true},
                            {30, 0.65f, 40, 50, false}, {40, 0.5f, 50, 70, true},  {55, 0.45f, 65, 84, true}};
    for (const Probe& p : lapOne) check(p, "lap 1");
    // The gaps release nothing and keep the last interval.
    sp.timer = 64;
    // Still in lap 1: 64 s lies in the last gap. The pool is cleared first, so that a single
    // release would show.
    sp.CancelInvoke("Baci");
    for (int i = 0; i < s.pool().childCount(); ++i) s.zombie(i).SetActive(false);
    sp.Baci();
    int shown = 0;
    for (int i = 0; i < s.pool().childCount(); ++i) shown += s.zombie(i).activeSelf();
    EXPECT_EQ(shown, 0);
    EXPECT_FLOAT_EQ(sp.brzinaPadanja, 0.45f);

    // The timetable wraps after 67 s of play: lap 2.
    sp.timer = 66.9f;
    // 66.9 and 0.2 make 67.1, just past the end of the timetable, so the time starts again near 0
    // and the second lap begins.
    s.Run(0.2);
    EXPECT_TRUE(PustajZombije::drugiKrug);
    EXPECT_LT(sp.timer, 1);
    // In lap 2 the zombies of these phases stay the same but come faster: 0.4 s in place of 0.5
    // and 0.45.
    for (const Probe& p : {Probe{40, 0.4f, 50, 70, true}, Probe{55, 0.4f, 65, 84, true}}) check(p, "lap 2");
    // A zombie released now walks 1.25 units per second faster.
    s.zombie(20).SetActive(false);
    // A zombie takes its extra speed when it is shown, so it is switched off first; one that was
    // already walking would keep the old value.
    s.zombie(20).SetActive(true);
    EXPECT_FLOAT_EQ(s.zombie(20).GetComponent<kretanjeZombija>()->ubrzanje, 1.25f);

    // Lap 3 comes 132 s after the first spawn call of phase 6 (made above).
    s.Quiet();
    sp.timer = 0;
    glavnaKontrola::upaljenaPauza = true;  // the timetable stands still; timed calls go on
    // With the 0.2 s run above, this makes 131.7 s since the probe at 55 s, just short of 132. The
    // further second reaches 132.7 and brings lap 3.
    s.Run(131.5);
    EXPECT_FALSE(PustajZombije::treciKrug);
    s.Run(1);
    EXPECT_TRUE(PustajZombije::treciKrug);
    // The lap flags replace each other, so the second must fall when the third rises.
    EXPECT_FALSE(PustajZombije::drugiKrug);
    // The pause flag is static and would otherwise stay up for whatever runs after this.
    glavnaKontrola::upaljenaPauza = false;
    s.zombie(21).SetActive(false);
    s.zombie(21).SetActive(true);
    EXPECT_FLOAT_EQ(s.zombie(21).GetComponent<kretanjeZombija>()->ubrzanje, 1.5f);
}

// The game reads a zombie's kind and number from its name, so a slip in the data changes play. In
// ZombiObican80 characters 0 to 4 are Zombi, 5 to 10 the kind and the rest from 11 the number,
// which must equal the place in the pool.
TEST(SmashPoolData, TheAuthoredPoolFollowsTheNamingRule) {
    const auto& pool = SmashPool::Entries();
    // The last phase draws up to zombie 83, so a smaller pool would leave it without some of its
    // zombies.
    ASSERT_GE(pool.size(), 84u);
    int coins = 0;
    for (std::size_t i = 0; i < pool.size(); ++i) {
        const auto& z = pool[i];
        ASSERT_EQ(z.name.rfind("Zombi", 0), 0u) << z.name;
        EXPECT_EQ(z.name.substr(11), std::to_string(i)) << "the number starts at character 11";
        const std::string kind = z.name.substr(5, 6);
        // Checked in both directions below: the name must give the kind, and no other kind may
        // carry that name.
        const bool pass = z.kind == SmashPool::Kind::PassThrough, two = z.kind == SmashPool::Kind::TwoTaps;
        EXPECT_EQ(kind == "Propus", pass) << z.name;
        EXPECT_EQ(kind == "DuploJ", two) << z.name;
        coins += glavnaKontrola::CoinsOf(z.name) > 0;
        EXPECT_EQ(z.coin, glavnaKontrola::CoinsOf(z.name) > 0) << z.name;
    }
    EXPECT_EQ(coins, 10) << "all ten coin zombies are in the pool by name";
    EXPECT_EQ(glavnaKontrola::CoinsOf("ZombiObican80"), 3);
    EXPECT_EQ(glavnaKontrola::CoinsOf("ZombiCikCak44"), 2);
    EXPECT_EQ(glavnaKontrola::CoinsOf("ZombiObican8"), 0);
}

TEST(SmashPlay, WhichZombiesReachingTheBottomAreMisses) {
    struct Case {
        const char* name;
        int n;
        int misses;
    } cases[] = {{"plain", 0, 1}, {"coin", 5, 0}, {"speeds up", 2, 1}, {"two taps", 28, 1}};
    // A new scene for each case, so the misses start from 0 and the figure in the table is the
    // whole count.
    for (const Case& c : cases) {
        Smash s;
        s.Play();
        s.Quiet();
        ASSERT_NE(s.zombie(c.n).name().find("Zombi"), std::string::npos);
        s.ToTheBottom(c.n);
        EXPECT_EQ(s.game().brojaPromasaja, c.misses) << c.name << " " << s.zombie(c.n).name();
        EXPECT_FALSE(s.zombie(c.n).activeSelf()) << c.name << ": parked in every case";
    }
    // A pass-through zombie is no miss either.
    Smash s;
    s.Play();
    s.Quiet();
    int pass = -1;
    // Takes the first pass-through zombie of the pool, so the test does not depend on its number.
    // If there is none, pass stays at -1 and the assertion stops the test before it is used as an
    // index.
    for (int i = 0; i < s.pool().childCount() && pass < 0; ++i)
        if (s.zombie(i).GetComponent<kretanjeZombija>()->Propusti) pass = i;
    ASSERT_GE(pass, 0);
    s.ToTheBottom(pass);
    EXPECT_EQ(s.game().brojaPromasaja, 0);
}

TEST(SmashPlay, TheFifthMissEndsTheGameAfterItsHeartsAndASixthChangesNothing) {
    Smash s;
    s.Play();
    s.Quiet();
    // Zombie 5 is left out because it carries coins and would be no miss; the four used here each
    // count as one.
    for (int n : {0, 1, 3, 4}) s.ToTheBottom(n);
    s.Run(1);
    EXPECT_FALSE(s.game().upalioKraj) << "four misses play on";
    s.ToTheBottom(6);  // the fifth (0.3 s of walking already passed)
    // The fifth miss falls within the 0.3 s walk, so at most 0.8 s have passed since, short of the
    // 0.85. The 0.1 s further on crosses it.
    s.Run(0.5);
    EXPECT_FALSE(s.game().upalioKraj) << "not before 0.85 s";
    // Must neither start the wait again nor end the run twice; the run count of 1 below shows the
    // second.
    s.game().PodesiBrojPromasaja();  // a sixth in between
    s.Run(0.1);
    EXPECT_TRUE(s.game().upalioKraj);
    EXPECT_TRUE(glavnaKontrola::KrajIgre);
    EXPECT_TRUE(s.game().krajEkran->activeSelf());
    EXPECT_EQ(ConstSet::miniGamesCounter, 1) << "one run, counted once";
    EXPECT_TRUE(ConstSet::finishedMiniGame);
    // The end also clears the field: no zombie stays to be tapped under the end screen.
    for (int i = 0; i < s.pool().childCount(); ++i) EXPECT_FALSE(s.zombie(i).activeSelf());
}

TEST(SmashPlay, TappingAPassThroughZombieCountsAKillAndEndsTheRunSoon) {
    Smash s;
    s.Play();
    s.Quiet();
    int pass = -1;
    for (int i = 0; i < s.pool().childCount() && pass < 0; ++i)
        if (s.zombie(i).GetComponent<kretanjeZombija>()->Propusti) pass = i;
    // Two lanes apart at the same height, so that a tap on one cannot touch the other.
    engine::GameObject& p = s.Release(pass, 1, 2);
    engine::GameObject& other = s.Release(0, 3, 2);
    s.Tap(p);
    EXPECT_EQ(s.game().brojaUbistva, 1);
    // KrajIgre rises with the tap and blocks further kills at once, while the end screen, told by
    // upalioKraj, follows only within 0.6 s.
    EXPECT_TRUE(glavnaKontrola::KrajIgre);
    EXPECT_FALSE(p.transform().GetChild(0)->gameObject().activeSelf()) << "its figure is gone";
    s.Tap(other);
    EXPECT_EQ(s.game().brojaUbistva, 1) << "no tap counts after it";
    EXPECT_FALSE(s.game().upalioKraj);
    s.Run(0.6);
    EXPECT_TRUE(s.game().upalioKraj);
}

TEST(SmashPlay, ATwoTapZombieGivesTwoKillsAndOneSplat) {
    Smash s;
    s.Play();
    s.Quiet();
    int two = -1;
    for (int i = 0; i < s.pool().childCount() && two < 0; ++i)
        if (s.zombie(i).GetComponent<kretanjeZombija>()->DuploJaci) two = i;
    engine::GameObject& z = s.Release(two, 2, 3);
    // Splats are loose objects at the root of the scene, so they are counted by the name that a
    // copy of the prefab gets.
    auto countSplats = [&] {
        int n = 0;
        for (auto* r : s.e.Roots()) n += r->name() == "fleka5(Clone)";
        return n;
    };
    s.Tap(z);
    // The first tap counts as a kill but leaves the zombie walking and unsplattered. The second
    // adds the other kill and the one splat, and the zombie is put away shortly after.
    EXPECT_TRUE(z.activeSelf());
    EXPECT_EQ(countSplats(), 0);
    s.Tap(z);
    EXPECT_EQ(s.game().brojaUbistva, 2);
    EXPECT_EQ(countSplats(), 1);
    s.Run(0.1);
    EXPECT_FALSE(z.activeSelf());
}

// The coins of a kill reach the run 0.5 s later; a game over in between used to
// write the pool without them.
TEST(SmashHandBack, CoinsOfTheLastKillsArePaidIntoThePool) {
    Smash s;
    // Four coins are there beforehand, so that adding to the pool can be told from overwriting it.
    PlayerPrefs::SetInt("brojKoina", 4);
    s.Play();
    s.Quiet();
    s.Tap(s.Release(80, 1, 2));  // 3 coins
    // Past the 0.5 s delay, so these 3 coins have landed and only the next 2 are still on their
    // way at the end.
    s.Run(0.6);
    EXPECT_EQ(s.game().brojNovcica, 3);
    s.Tap(s.Release(31, 2, 2));  // 2 coins, still on their way at the end
    s.game().UpaliKraj();
    // The end collects what is on its way: 3 and 2 make 5 for the run, and with the 4 from before
    // the pool holds 9.
    EXPECT_EQ(s.game().brojNovcica, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 9);
    EXPECT_EQ(s.game().krajCoinaTXT->text, "5");
    // Runs past the moment when the delayed 2 coins would have landed, had the end not taken them
    // over.
    s.Run(1);
    EXPECT_EQ(s.game().brojNovcica, 5) << "and not a second time";
}

// The three runs share one engine and one store and follow each other through the restart button,
// so static state left by one run would show in the next. Play is called once only, since a
// restart leads straight into play.
TEST(SmashHandBack, ThreeRunsCountThreeAndPoolTheirCoinsAndKeepTheBest) {
    Smash s;
    PlayerPrefs::SetInt("score", 500);  // another game's record, one letter apart
    struct Run {
        int coinZombie;  // -1: none
        int coins;
    } runs[] = {{80, 3}, {-1, 0}, {65, 2}};
    s.Play();
    for (int run = 0; run < 3; ++run) {
        if (run > 0) {
            EXPECT_FALSE(s.game().pocetniEkran->activeSelf()) << "a restart starts in play";
            EXPECT_TRUE(s.game().gameplayEkran->activeSelf());
            EXPECT_EQ(s.game().brojaUbistva, 0);
            EXPECT_EQ(s.game().brojNovcica, 0);
            EXPECT_EQ(s.game().brojaPromasaja, 0);
            EXPECT_FALSE(PustajZombije::drugiKrug);
            EXPECT_FALSE(glavnaKontrola::KrajIgre);
        }
        // Needed in every run, because the restarted scene brings a new spawner with its own timed
        // calls.
        s.Quiet();
        // The middle run has no kill, so it tests a run that hands back nothing.
        if (runs[run].coinZombie >= 0) s.Tap(s.Release(runs[run].coinZombie, 1, 2));
        s.game().UpaliKraj();
        EXPECT_EQ(s.game().krajCoinaTXT->text, std::to_string(runs[run].coins));
        s.Run(1.1);  // the end screen's buttons wait a second
        engine::GameObject* restart = nullptr;
        // Searched for beneath the end screen itself, so a button of that name on another screen
        // cannot be taken for it.
        for (int i = 0; i < s.game().krajEkran->transform().childCount(); ++i)
            if (s.game().krajEkran->transform().GetChild(i)->gameObject().name() == "RestartDugme")
                restart = &s.game().krajEkran->transform().GetChild(i)->gameObject();
        ASSERT_NE(restart, nullptr);
        s.Tap(*restart);
        s.Run(0.1);
    }
    EXPECT_EQ(ConstSet::miniGamesCounter, 3);
    EXPECT_TRUE(ConstSet::finishedMiniGame);
    // 3, 0 and 2 coins make 5. The best score is 1, as the runs had 1, 0 and 1 kills, and the
    // empty run in the middle must not lower it.
    EXPECT_EQ(PlayerPrefs::GetInt("brojKoina"), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("Score"), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("score"), 500) << "the store keeps the case of its keys";
}

TEST(SmashScreens, TheBackKeyStartsPlayPausesAndLeavesFromTheEnd) {
    Smash s;
    // Key down and key up in frames of their own, so that each call is one press and the next is
    // seen as a new one.
    auto back = [&] {
        s.e.input().QueueKey(engine::KeyCode::Escape, true);
        s.e.Frame(smashtest::kFrame);
        s.e.input().QueueKey(engine::KeyCode::Escape, false);
        s.e.Frame(smashtest::kFrame);
    };
    back();
    EXPECT_FALSE(s.game().pocetniEkran->activeSelf());
    EXPECT_TRUE(s.game().gameplayEkran->activeSelf());
    EXPECT_TRUE(s.e.Find("PauzaDugme"));
    back();
    EXPECT_TRUE(glavnaKontrola::upaljenaPauza);
    // Time stands still under the pause, yet frames go on, and so the next press can still end it.
    EXPECT_EQ(s.e.time().timeScale, 0);
    EXPECT_FALSE(s.e.Find("PauzaDugme")) << "no pause button over the pause screen";
    back();
    EXPECT_FALSE(glavnaKontrola::upaljenaPauza);
    EXPECT_EQ(s.e.time().timeScale, 1);
    EXPECT_TRUE(s.e.Find("PauzaDugme"));
    s.game().UpaliKraj();
    back();
    EXPECT_TRUE(s.game().Loader->activeSelf()) << "the end screen's back key leaves through the loader";
}

TEST(SmashScreens, TheEndScreenButtonsWaitASecond) {
    Smash s;
    s.Play();
    s.Quiet();
    s.game().UpaliKraj();
    engine::GameObject* quit = nullptr;
    for (int i = 0; i < s.game().krajEkran->transform().childCount(); ++i)
        if (s.game().krajEkran->transform().GetChild(i)->gameObject().name() == "QuitDugme")
            quit = &s.game().krajEkran->transform().GetChild(i)->gameObject();
    ASSERT_NE(quit, nullptr);
    // Tapped within two frames of the end, well inside the wait: a finger still busy with the
    // zombies must not leave the game by accident.
    s.Tap(*quit);
    EXPECT_FALSE(s.game().Loader->activeSelf());
    // One second, and the frames of the first tap on top of it, so the wait is over when the
    // second tap comes.
    s.Run(1);
    s.Tap(*quit);
    EXPECT_TRUE(s.game().Loader->activeSelf());
}

}  // namespace
