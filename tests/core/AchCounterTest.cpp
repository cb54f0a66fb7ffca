/*
 * Checks how AchCounter turns named messages into slot counts, what it forwards to the games
 * service and when its counts reach the preferences. The fixture builds a bare engine with a
 * GPlayScript object; a test sets Logovan or switches that object off, and then StartCounter adds
 * the counter and runs one frame. Live counts are read from progresiAchievementa, forwarded calls
 * from the service fake and stored counts through PrefsArrays. The last tests load whole scenes,
 * to show when the first counter stays and when a new one takes its place.
 */
#include "core/AchCounter.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/PrefsArrays.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "services/GPlayScript.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using Steps = std::vector<std::pair<int, int>>;

constexpr double kFrame = 1.0 / 60.0;

// Builds a full array from a few pairs: Slots({{7, 2}, {15, 1}}) is zero everywhere but at 7 and
// 15. The slot is used as an index without a check, so it must lie between 0 and kSlots - 1.
std::vector<int> Slots(std::initializer_list<std::pair<int, int>> set) {
    std::vector<int> v(AchCounter::kSlots, 0);
    for (auto [slot, count] : set) v[std::size_t(slot)] = count;
    return v;
}

class Achievements : public ::testing::Test {
protected:
    // The declaration order matters: games is created through e, so e must come before it. Members
    // are destroyed in reverse, so the log and service helpers outlive the engine.
    enginetest::QuietLog quiet;
    coretest::InstalledGames service;
    engine::Engine e;
    GPlayScript* games = e.CreateObject("GooglePlay")->AddComponent<GPlayScript>();
    AchCounter* counter = nullptr;

    // Whatever the counter is to find at start-up, such as stored counts or a switched-off games
    // object, has to be set before this call, because the frame run here lets the component start.
    AchCounter* StartCounter() {
        counter = e.CreateObject("AchievementsCounter")->AddComponent<AchCounter>();
        e.Frame(kFrame);
        return counter;
    }
    // Reads the array afresh from the preferences, so it lags behind the live counts until the
    // counter stores them.
    std::vector<int> StoredSlots() const { return PrefsArrays::GetIntArray(AchCounter::kPrefsKey); }
};

struct IncrementCase {
    const char* message;
    std::vector<int> slots;  // in the order they are reported
};

class Increments : public Achievements, public ::testing::WithParamInterface<IncrementCase> {};

// Each listed slot must rise by exactly one and go out as its own step, in the listed order:
// PopioEnergyPotion gives (17, 1), (18, 1) and so on up to (21, 1). Nothing may be unlocked on the
// way.
TEST_P(Increments, RaiseTheirSlotsAndForwardEachStep) {
    const auto& c = GetParam();
    games->Logovan = true;
    StartCounter();
    ASSERT_TRUE(e.SendMessageTo("AchievementsCounter", c.message));
    std::vector<int> expected(AchCounter::kSlots, 0);
    Steps sent;
    for (int s : c.slots) {
        expected[std::size_t(s)] = 1;
        sent.emplace_back(s, 1);
    }
    EXPECT_EQ(counter->progresiAchievementa, expected);
    EXPECT_EQ(service.Increments(*games), sent);
    EXPECT_TRUE(service.Unlocked(*games).empty());
}

// The PopioHealthPotion row has no slots but still needs a receiver, since the test asserts that
// the message is delivered before it expects no count and no step.
INSTANTIATE_TEST_SUITE_P(
    Messages, Increments,
    ::testing::Values(IncrementCase{"PovecajFlappy", {0}}, IncrementCase{"PovecajIksOks", {1}},
                      IncrementCase{"PovecajWatchOut", {2}}, IncrementCase{"PovecajJump", {3}},
                      IncrementCase{"PovecajSpikes", {4}}, IncrementCase{"PovecajSnake", {5}},
                      IncrementCase{"PovecajBanana", {6}}, IncrementCase{"PopioEnergyPotion", {17, 18, 19, 20, 21}},
                      IncrementCase{"PopioHungryPotion", {24, 25, 27, 28}}, IncrementCase{"OkupaoZecicu", {29, 30, 32}},
                      IncrementCase{"OtisaoKodZubara", {34}}, IncrementCase{"StavioGaDaSpava", {35, 36, 37, 38, 39}},
                      IncrementCase{"PopioHealthPotion", {}}));

TEST_F(Achievements, FoodsCountInTheSlotTheKitchenNames) {
    games->Logovan = true;
    StartCounter();
    // Slot 7 comes twice, to show that the local count adds up to 2 while the service gets two
    // separate steps of 1 and not a running total.
    for (int slot : {7, 15, 7}) ASSERT_TRUE(e.SendMessageTo("AchievementsCounter", "PovecajAchZa1", slot));
    EXPECT_EQ(counter->progresiAchievementa, Slots({{7, 2}, {15, 1}}));
    EXPECT_EQ(service.Increments(*games), (Steps{{7, 1}, {15, 1}, {7, 1}}));
}

TEST_F(Achievements, ProgressAddsTheAmountAndIgnoresSlotsOutOfRange) {
    games->Logovan = true;
    StartCounter();
    // An amount of 3 is sent as the single step (12, 3), not as three steps of one.
    counter->PovecajProgres(12, 3);
    // The slots run from 0 to 49, so 50 and -1 are the nearest indexes outside them. Neither may
    // change a count or reach the service.
    counter->PovecajProgres(50, 1);
    counter->PovecajProgres(-1, 1);
    EXPECT_EQ(counter->progresiAchievementa, Slots({{12, 3}}));
    EXPECT_EQ(service.Increments(*games), (Steps{{12, 3}}));
}

struct UnlockCase {
    const char* message;
    int slot;
};

class Unlocks : public Achievements, public ::testing::WithParamInterface<UnlockCase> {};

// An unlock takes another path than an increment: the service gets one unlock for the slot, and
// neither a count nor a step is made.
TEST_P(Unlocks, GoToTheGamesServiceAndLeaveTheCounts) {
    games->Logovan = true;
    StartCounter();
    ASSERT_TRUE(e.SendMessageTo("AchievementsCounter", GetParam().message));
    EXPECT_EQ(service.Unlocked(*games), std::vector<int>{GetParam().slot});
    EXPECT_EQ(counter->progresiAchievementa, std::vector<int>(AchCounter::kSlots, 0));
    EXPECT_TRUE(service.Increments(*games).empty());
}

INSTANTIATE_TEST_SUITE_P(Sizes, Unlocks,
                         ::testing::Values(UnlockCase{"ToddlerAch", 16}, UnlockCase{"KidAch", 22},
                                           UnlockCase{"TeenAch", 23}, UnlockCase{"StudentAch", 26},
                                           UnlockCase{"AdultAch", 31}, UnlockCase{"BackToBabyAch", 33}));

TEST_F(Achievements, SignedOutCountsStillRiseAndPersistButAreNeverSentLater) {
    games->Logovan = false;
    StartCounter();
    e.SendMessageTo("AchievementsCounter", "OkupaoZecicu");
    e.SendMessageTo("AchievementsCounter", "OkupaoZecicu");
    // Nothing keeps an unlock made while signed out: it leaves no count behind, and the check
    // after signing in finds that it was not sent.
    e.SendMessageTo("AchievementsCounter", "AdultAch");
    EXPECT_EQ(counter->progresiAchievementa, Slots({{29, 2}, {30, 2}, {32, 2}}));

    counter->gameObject().SetActive(false);  // stores as it is switched off
    EXPECT_EQ(StoredSlots(), Slots({{29, 2}, {30, 2}, {32, 2}}));

    // Signing in and switching the counter back on must not replay the missed steps. The frame
    // gives a late send the chance to show up before the checks.
    games->Logovan = true;
    counter->gameObject().SetActive(true);
    e.Frame(kFrame);
    EXPECT_TRUE(service.Increments(*games).empty());
    EXPECT_TRUE(service.Unlocked(*games).empty());
}

TEST_F(Achievements, WithoutTheGamesServiceCountsAreKeptLocally) {
    // The object is switched off before the counter starts but not destroyed, so the games pointer
    // can still be used in the checks below.
    games->gameObject().SetActive(false);
    StartCounter();
    e.SendMessageTo("AchievementsCounter", "PovecajFlappy");
    e.SendMessageTo("AchievementsCounter", "ToddlerAch");
    EXPECT_EQ(counter->progresiAchievementa, Slots({{0, 1}}));
    EXPECT_TRUE(service.Increments(*games).empty());
    EXPECT_TRUE(service.Unlocked(*games).empty());
}

struct StoredCase {
    std::vector<int> stored;
    std::vector<int> loaded;
};

class StoredArrays : public Achievements, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredArrays, AreReadAsFiftySlots) {
    PrefsArrays::SetIntArray(AchCounter::kPrefsKey, GetParam().stored);
    StartCounter();
    EXPECT_EQ(counter->progresiAchievementa, GetParam().loaded);
}

// The values 1 to n all differ, so an array loaded with its slots shifted would not compare equal.
std::vector<int> Counting(int n) {
    std::vector<int> v;
    for (int i = 1; i <= n; ++i) v.push_back(i);
    return v;
}

// A short array is filled up with zeros and a long one is cut after slot 49. A negative count
// reads as 0 and leaves its neighbours alone: {4, -9, 5} loads as 4, 0, 5.
INSTANTIATE_TEST_SUITE_P(Lengths, StoredArrays,
                         ::testing::Values(StoredCase{{1, 2, 3}, Slots({{0, 1}, {1, 2}, {2, 3}})},
                                           StoredCase{{}, Slots({})}, StoredCase{Counting(50), Counting(50)},
                                           StoredCase{Counting(60), Counting(50)},
                                           StoredCase{{4, -9, 5}, Slots({{0, 4}, {2, 5}})}));

TEST_F(Achievements, AMalformedStoredValueReadsAsZeros) {
    // Written as a plain string and not through SetIntArray, so that the reader meets a value it
    // cannot parse.
    engine::PlayerPrefs::SetString(AchCounter::kPrefsKey, "not an array");
    StartCounter();
    EXPECT_EQ(counter->progresiAchievementa, Slots({}));
}

TEST_F(Achievements, QuitAndPauseStoreTheCounts) {
    StartCounter();
    counter->PovecajFlappy();
    e.ApplicationPause(true);
    EXPECT_EQ(StoredSlots(), Slots({{0, 1}}));
    e.ApplicationPause(false);
    // The count rises again between the two events, so the stored 2 must have been written after
    // the pause and cannot be left over from it.
    counter->PovecajFlappy();
    e.ApplicationQuit();
    EXPECT_EQ(StoredSlots(), Slots({{0, 2}}));
}

// Two scenes that each carry a counter, as the game's scenes do.
class CounterAcrossScenes : public Achievements {
protected:
    // The builder runs on every load, so loading either scene brings a new counter object, even
    // when an earlier counter is still alive.
    CounterAcrossScenes() {
        for (int scene : {0, 1})
            e.sceneTable().Register(scene, "Scene" + std::to_string(scene), [](engine::Engine& en) {
                en.CreateObject("AchievementsCounter")->AddComponent<AchCounter>();
            });
    }
    // Roots already marked destroyed are left out, so a copy on its way out does not count as a
    // second counter.
    int CounterObjects() const {
        int n = 0;
        for (auto* r : e.Roots())
            if (r->name() == "AchievementsCounter" && !r->destroyed()) n++;
        return n;
    }
};

TEST_F(CounterAcrossScenes, TheFirstCounterLivesOnAndLaterCopiesGo) {
    e.LoadSceneNow(0);
    e.Frame(kFrame);
    AchCounter* first = AchCounter::instance;
    ASSERT_NE(first, nullptr);
    e.SendMessageTo("AchievementsCounter", "PovecajJump");

    e.LoadSceneNow(1);
    e.Frame(kFrame);
    // The copy from scene 1 must not take over the instance. The message sent by name must reach
    // the survivor too, whose slot 3 then goes from 1 to 2.
    EXPECT_EQ(AchCounter::instance, first);
    EXPECT_EQ(CounterObjects(), 1);
    e.SendMessageTo("AchievementsCounter", "PovecajJump");
    EXPECT_EQ(first->progresiAchievementa, Slots({{3, 2}}));

    // The discarded copy went without storing its own empty array.
    EXPECT_TRUE(StoredSlots().empty());
}

TEST_F(CounterAcrossScenes, ACounterSwitchedOffByARestoreIsReplacedWithTheRestoredCounts) {
    e.LoadSceneNow(0);
    e.Frame(kFrame);
    e.SendMessageTo("AchievementsCounter", "PovecajSnake");
    AchCounter* old = AchCounter::instance;

    // The save restore: the counter stores as it is switched off, then the store is
    // overwritten with the restored record and the scene is loaded again.
    e.Find("AchievementsCounter")->SetActive(false);
    EXPECT_EQ(StoredSlots(), Slots({{5, 1}}));
    PrefsArrays::SetIntArray(AchCounter::kPrefsKey, Slots({{5, 7}, {34, 2}}));
    e.LoadSceneNow(0);
    e.Frame(kFrame);

    ASSERT_NE(AchCounter::instance, nullptr);
    // The old pointer is only compared and not followed, because its counter may have been
    // destroyed by the load.
    EXPECT_NE(AchCounter::instance, old);
    EXPECT_EQ(CounterObjects(), 1);
    // Slot 5 must hold the restored 7 and not the 1 stored at the switch-off. The message below
    // then raises slot 34 from 2 to 3, so the new counter also receives.
    EXPECT_EQ(AchCounter::instance->progresiAchievementa, Slots({{5, 7}, {34, 2}}));
    EXPECT_TRUE(e.SendMessageTo("AchievementsCounter", "OtisaoKodZubara"));
    EXPECT_EQ(AchCounter::instance->progresiAchievementa, Slots({{5, 7}, {34, 3}}));
}

}  // namespace
