/*
 * Checks the coin wallet on two levels: the balance in ConstSet::coinsCount with its stored copy,
 * and the number on the counters, which follows the balance over several frames. StartWallet sets
 * both copies of the balance, connects two labels and a callback for the digit count, and runs the
 * first frame. Tests of gains and spends look at the balance right after the call, while the
 * counting tests run frames and compare the numbers shown. The rest covers resuming, refreshing,
 * messages and a tap on a button in the scene.
 */
#include "core/CoinsController.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using engine::PlayerPrefs;

constexpr double kFrame = 1.0 / 60.0;

// ConstSet is static and keeps its values from one test to the next. As the fixture's first
// member, this resets them before the engine and the labels are built.
struct FreshStatics {
    FreshStatics() { ConstSet::ResetToDefaults(); }
};

class Wallet : public ::testing::Test {
protected:
    FreshStatics fresh;
    enginetest::QuietLog quiet;
    engine::Engine e;
    engine::TextMesh* label1 = e.CreateObject("CoinsText")->AddComponent<engine::TextMesh>();
    engine::TextMesh* label2 = e.CreateObject("CoinsText2")->AddComponent<engine::TextMesh>();
    CoinsController* wallet = nullptr;
    std::vector<int> digitsSeen;

    // Both copies of the balance are set before the component exists, so start-up finds them
    // equal. The labels and the callback are in place before the first frame, so a digit report
    // made at start-up would land in digitsSeen as well.
    CoinsController* StartWallet(int balance) {
        ConstSet::coinsCount = balance;
        PlayerPrefs::SetInt("coinsCount", balance);
        wallet = e.CreateObject("ControlCoins")->AddComponent<CoinsController>();
        wallet->coinsTexts = {label1, label2};
        wallet->onDigitsChanged = [this](int digits) { digitsSeen.push_back(digits); };
        e.Frame(kFrame);
        return wallet;
    }

    // The numbers the counters show, frame after frame, until they rest on the balance.
    std::vector<int> CountedNumbers(double frameTime = kFrame) {
        std::vector<int> shown;
        // The limit of 5000 frames ends the loop if the counter never settles; the comparison with
        // the expected numbers then fails instead of the test hanging.
        for (int i = 0; i < 5000 && wallet->currentlyShownCoinsCount != ConstSet::coinsCount; ++i) {
            const int before = wallet->currentlyShownCoinsCount;
            e.Frame(frameTime);
            // Only changes are recorded, so frames in which no step was due leave no repeated
            // numbers.
            if (wallet->currentlyShownCoinsCount != before) shown.push_back(wallet->currentlyShownCoinsCount);
        }
        return shown;
    }
};

TEST_F(Wallet, StartShowsTheBalanceOnEveryCounter) {
    StartWallet(1234);
    EXPECT_EQ(wallet->currentlyShownCoinsCount, 1234);
    EXPECT_EQ(label1->text, "1234");
    EXPECT_EQ(label2->text, "1234");
    // pauza is true once the wallet has started and false before its first frame, as
    // ResumeBeforeStartUpLeavesTheBalance checks.
    EXPECT_TRUE(wallet->pauza);
}

// balance is the result after the limits are applied, and digits is the length of that number,
// expected as a single report through onDigitsChanged.
struct IncreaseCase {
    int start;
    int add;
    int balance;
    int digits;
};

class Increases : public Wallet, public ::testing::WithParamInterface<IncreaseCase> {};

TEST_P(Increases, AreCappedStoredFlushedAndResizeTheFrame) {
    const auto& c = GetParam();
    StartWallet(c.start);
    PlayerPrefs::SetInt("unrelated", 1);  // leaves a change waiting for a flush
    wallet->IncreaseCoins(c.add);
    EXPECT_EQ(ConstSet::coinsCount, c.balance);
    EXPECT_EQ(PlayerPrefs::GetInt("coinsCount"), c.balance);
    // The unrelated change was still waiting when IncreaseCoins was called, so with nothing
    // pending now the call must have flushed the store and not just written to it.
    EXPECT_FALSE(e.prefs().HasPendingChanges());
    EXPECT_EQ(digitsSeen, std::vector<int>{c.digits});
}

// The cap is 99999999. Adding 2147483647 to a full wallet would overflow a plain int sum, yet it
// must still end at the cap. A gain of -20 on 10 stops at 0, and 1000 to 2000 reports 4 digits
// although the length stays the same.
INSTANTIATE_TEST_SUITE_P(Balances, Increases,
                         ::testing::Values(IncreaseCase{99999999, 1, 99999999, 8}, IncreaseCase{99999990, 100, 99999999, 8},
                                           IncreaseCase{999, 1, 1000, 4}, IncreaseCase{0, 5, 5, 1},
                                           IncreaseCase{1000, 1000, 2000, 4}, IncreaseCase{10, -20, 0, 1},
                                           IncreaseCase{99999999, 2147483647, 99999999, 8}));

enum class Spend { Take, CheckAndTake };

// spent is the answer expected from CheckIsEnoughCoins; the Take rows do not use it.
struct SpendCase {
    Spend how;
    int start;
    int amount;
    int balance;
    bool spent;
};

class Spending : public Wallet, public ::testing::WithParamInterface<SpendCase> {};

TEST_P(Spending, FloorsAtZeroRefusesWhatIsNotCoveredAndNeverResizes) {
    const auto& c = GetParam();
    StartWallet(c.start);
    PlayerPrefs::SetInt("unrelated", 1);
    if (c.how == Spend::Take) {
        wallet->SmanjiBrojKoina(c.amount);
    } else {
        EXPECT_EQ(wallet->CheckIsEnoughCoins(c.amount), c.spent);
    }
    EXPECT_EQ(ConstSet::coinsCount, c.balance);
    EXPECT_EQ(PlayerPrefs::GetInt("coinsCount"), c.balance);
    // A refused spend changes nothing and so need not flush, which is why the pending check is
    // made only when the balance moved.
    if (c.balance != c.start) {
        EXPECT_FALSE(e.prefs().HasPendingChanges());
    }
    // Unlike a gain, a spend sends no digit report, even when the number gets shorter, as from
    // 1000 to 999.
    EXPECT_TRUE(digitsSeen.empty());
}

// Taking 300 from 200 ends at 0 with Take, but is refused and leaves 200 with CheckAndTake. An
// amount of -50 changes nothing either way, so a spend cannot be used to add coins.
INSTANTIATE_TEST_SUITE_P(Amounts, Spending,
                         ::testing::Values(SpendCase{Spend::Take, 200, 300, 0, true},
                                           SpendCase{Spend::Take, 500, 300, 200, true},
                                           SpendCase{Spend::Take, 200, -50, 200, false},
                                           SpendCase{Spend::CheckAndTake, 200, 300, 200, false},
                                           SpendCase{Spend::CheckAndTake, 300, 300, 0, true},
                                           SpendCase{Spend::CheckAndTake, 1000, 1, 999, true},
                                           SpendCase{Spend::CheckAndTake, 200, -50, 200, false}));

TEST_F(Wallet, AGainOfAThousandCountsUpInShrinkingSteps) {
    StartWallet(0);
    wallet->IncreaseCoins(1000);
    // The step depends on what is left: 400 with 1000 and 600 left, 10 from 200, 5 from 100 and 1
    // from 10, so the count lands exactly on 1000.
    std::vector<int> expected{400, 800};
    for (int v = 810; v <= 900; v += 10) expected.push_back(v);  // from 200 left
    for (int v = 905; v <= 990; v += 5) expected.push_back(v);   // from 100 left
    for (int v = 991; v <= 1000; ++v) expected.push_back(v);     // from 10 left
    EXPECT_EQ(CountedNumbers(), expected);
    EXPECT_EQ(label1->text, "1000");
    EXPECT_EQ(label2->text, "1000");
}

TEST_F(Wallet, ASpendOfThreeOvershootsByOneAndCountsBackUp) {
    StartWallet(100);
    wallet->SmanjiBrojKoina(3);
    // The smallest step down is 2, so 100 goes to 98 and 96 and passes 97; the smallest step up is
    // 1, which brings it back. The idle frames after this show that it then rests.
    EXPECT_EQ(CountedNumbers(), (std::vector<int>{98, 96, 97}));
    for (int i = 0; i < 5; ++i) e.Frame(kFrame);
    EXPECT_EQ(wallet->currentlyShownCoinsCount, 97);
    EXPECT_EQ(label1->text, "97");
}

TEST_F(Wallet, ASpendOfAHundredAndTwentyCountsDownInShrinkingSteps) {
    StartWallet(120);
    wallet->SmanjiBrojKoina(120);
    // The step is 11 with 120 and 109 left, 6 from 98 down to 14 left, and 2 from 8 left. As 8 is
    // even, the count meets 0 without passing it.
    EXPECT_EQ(CountedNumbers(), (std::vector<int>{109, 98, 92, 86, 80, 74, 68, 62, 56, 50, 44, 38, 32, 26, 20, 14,
                                                  8, 6, 4, 2, 0}));
}

TEST_F(Wallet, ALargeSpendFallsFiftyOneAStepWhileMoreThanFiveHundredIsLeft) {
    StartWallet(720);
    wallet->SmanjiBrojKoina(720);
    const auto shown = CountedNumbers();
    // Without six entries, begin() + 6 below would run past the end of the vector, so the test
    // stops here.
    ASSERT_GE(shown.size(), 6u);
    // With 516 left the step is still 51, giving 465; with 465 left it drops to 11, giving 454.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 6), (std::vector<int>{669, 618, 567, 516, 465, 454}));
    EXPECT_EQ(shown.back(), 0);
}

TEST_F(Wallet, StepsAreAtLeastAHundredthOfASecondApart) {
    StartWallet(0);
    wallet->IncreaseCoins(30);
    std::vector<double> stepTimes;
    for (int i = 0; i < 500 && wallet->currentlyShownCoinsCount != 30; ++i) {
        const int before = wallet->currentlyShownCoinsCount;
        // Frames of 4 ms are shorter than the 0.01 s gap, so a wallet that stepped on every frame
        // would fail. At this rate three frames, 12 ms, lie between steps at the least.
        e.Frame(0.004);
        if (wallet->currentlyShownCoinsCount != before) stepTimes.push_back(e.time().time);
    }
    ASSERT_EQ(wallet->currentlyShownCoinsCount, 30);
    for (std::size_t i = 1; i < stepTimes.size(); ++i)
        EXPECT_GT(stepTimes[i] - stepTimes[i - 1], 0.01 - 1e-6) << "step " << i;
}

struct ResumeCase {
    bool stored;
    int value;
    int balance;
};

class Resume : public Wallet, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(Resume, RereadsTheStoreAndJumpsTheCounters) {
    const auto& c = GetParam();
    StartWallet(800);
    if (c.stored) {
        PlayerPrefs::SetInt("coinsCount", c.value);
    } else {
        PlayerPrefs::DeleteKey("coinsCount");
    }
    // The store was changed while the game ran, so the 800 seen after the pause shows that only
    // the resume reads it again.
    e.ApplicationPause(true);
    EXPECT_EQ(ConstSet::coinsCount, 800) << "pausing changes nothing";
    e.ApplicationPause(false);
    EXPECT_EQ(ConstSet::coinsCount, c.balance);
    // No frame is run after the resume, so the counters must jump to the balance at once instead
    // of counting towards it.
    EXPECT_EQ(wallet->currentlyShownCoinsCount, c.balance);
    EXPECT_EQ(label1->text, std::to_string(c.balance));
}

// A missing key gives the default of 500, -5 is raised to 0, and 200000000 is cut to the cap of
// 99999999.
INSTANTIATE_TEST_SUITE_P(Stored, Resume,
                         ::testing::Values(ResumeCase{true, 4321, 4321}, ResumeCase{false, 0, 500},
                                           ResumeCase{true, -5, 0}, ResumeCase{true, 200000000, 99999999}));

TEST_F(Wallet, ResumeBeforeStartUpLeavesTheBalance) {
    ConstSet::coinsCount = 800;
    PlayerPrefs::SetInt("coinsCount", 4321);
    wallet = e.CreateObject("ControlCoins")->AddComponent<CoinsController>();
    // No frame has run since the component was added, so the wallet has not started, and the
    // resume must not replace 800 with the stored 4321.
    e.ApplicationPause(false);
    EXPECT_EQ(ConstSet::coinsCount, 800);
    EXPECT_FALSE(wallet->pauza);
}

TEST_F(Wallet, RefreshReadsTheStoreWithItsOwnDefault) {
    StartWallet(800);
    PlayerPrefs::SetInt("coinsCount", 650);
    wallet->RefreshCoinsCount();
    EXPECT_EQ(ConstSet::coinsCount, 650);
    PlayerPrefs::DeleteKey("coinsCount");
    wallet->RefreshCoinsCount();
    EXPECT_EQ(ConstSet::coinsCount, 500);
}

TEST_F(Wallet, OtherPartsPayByMessage) {
    StartWallet(10);
    EXPECT_TRUE(e.SendMessageTo("ControlCoins", "IncreaseCoins", 15));
    EXPECT_EQ(ConstSet::coinsCount, 25);
    EXPECT_TRUE(e.SendMessageTo("ControlCoins", "SmanjiBrojKoina", 5));
    EXPECT_EQ(ConstSet::coinsCount, 20);
}

struct ButtonCase {
    const char* name;
    float depth;
    bool withCamera;
    int gain;
};

class DeveloperButton : public Wallet, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(DeveloperButton, PaysOnlyForAReleaseOverItWithinReach) {
    const auto& c = GetParam();
    StartWallet(100);
    auto* cameraObject = e.CreateObject("HudCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    // The camera is in the scene in every row; without this assignment the wallet has no
    // HudCamera, and the tap must pay nothing.
    if (c.withCamera) wallet->HudCamera = camera;
    auto* button = e.CreateObject(c.name);
    button->transform().SetPosition({0, 0, c.depth});
    button->AddComponent<engine::BoxCollider>()->size = {2, 2, 1};

    const engine::Vec2 centre{float(e.screenWidth()) / 2, float(e.screenHeight()) / 2};
    // The press and the release go into separate frames, so that the balance can be checked
    // between them.
    e.input().QueuePress(centre);
    e.Frame(kFrame);
    EXPECT_EQ(ConstSet::coinsCount, 100) << "a press alone pays nothing";
    e.input().QueueRelease(centre);
    e.Frame(kFrame);
    EXPECT_EQ(ConstSet::coinsCount, 100 + c.gain);
}

// Each row that pays nothing differs from the paying one in a single point: a depth of 40 instead
// of 10, another name, or no camera.
INSTANTIATE_TEST_SUITE_P(Taps, DeveloperButton,
                         ::testing::Values(ButtonCase{"PareDugme", 10, true, 1000},
                                           ButtonCase{"PareDugme", 40, true, 0},
                                           ButtonCase{"OtherButton", 10, true, 0},
                                           ButtonCase{"PareDugme", 10, false, 0}));

}  // namespace
