/*
 * Plays the experience and level model in a small scene with a fake games service and recorded
 * analytics. Most scene tests set the stored level and experience with Progress, wake the model
 * with StartLevel, add experience and let Settle run the bar and star to rest. AddXP stores the
 * experience and starts the fill; a level-up is completed only when the fill ends, and then the
 * level, reward, growth, screen and save follow. The model works through PlayerPrefs and the
 * ConstSet statics, so both must hold the wanted values before it wakes.
 */
#include "core/LevelController.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/AchCounter.hpp"
#include "core/ConstSet.hpp"
#include "core/PresenceFlags.hpp"
#include "dressup/DressCharacter.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "platform/Analytics.hpp"
#include "services/Comunication.hpp"
#include "services/FirebaseSve.hpp"
#include "services/GPlayScript.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/engine/EngineTestSupport.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"

namespace {

using engine::PlayerPrefs;
using Strings = std::vector<std::string>;

constexpr double kFrame = 1.0 / 60.0;

// Every process-wide value a level test touches starts from its default.
struct FreshStatics {
    // ConstSet and interfaceText are static and would otherwise carry one test's level, size or
    // text function into the next.
    FreshStatics() {
        ConstSet::ResetToDefaults();
        LevelController::interfaceText = &LevelController::DefaultInterfaceText;
    }
    // Puts the default text function back, because a test may have installed its own.
    ~FreshStatics() { LevelController::interfaceText = &LevelController::DefaultInterfaceText; }
};

// The main scene's HUD and the objects the level model talks to.
class LevelScene : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse. The statics are therefore reset
    // before any component wakes, and the recorder and the fake service outlive the engine whose
    // components use them.
    FreshStatics fresh;
    enginetest::QuietLog quiet;
    std::shared_ptr<platform::AnalyticsRecorder> analytics = std::make_shared<platform::AnalyticsRecorder>();
    coretest::InstalledGames service;
    engine::Engine e;

    // These initialisers use `e`, so they have to stay below it. Tests switch single objects off
    // to see what the level model does without them.
    DialogController* dialogs = e.CreateObject("DialogController")->AddComponent<DialogController>();
    ControlFlow* flow = e.CreateObject("ControlFlow")->AddComponent<ControlFlow>();
    DressCharacter* wardrobe = e.CreateObject("DressUpCharacter")->AddComponent<DressCharacter>();
    GPlayScript* games = e.CreateObject("GooglePlay")->AddComponent<GPlayScript>();
    Comunication* hub = e.CreateObject("Comunication")->AddComponent<Comunication>();
    FirebaseSve* analyticsStarter = e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
    AchCounter* achievements = e.CreateObject("AchievementsCounter")->AddComponent<AchCounter>();
    engine::TextMesh* label1 = e.CreateObject("TextLevel")->AddComponent<engine::TextMesh>();
    engine::TextMesh* label2 = e.CreateObject("TextLevel2")->AddComponent<engine::TextMesh>();
    engine::TextMesh* xpLabel1 = e.CreateObject("TextXP")->AddComponent<engine::TextMesh>();
    engine::TextMesh* xpLabel2 = e.CreateObject("TextXP2")->AddComponent<engine::TextMesh>();
    engine::GameObject* mask = e.CreateObject("BarMask");
    engine::GameObject* starObject = e.CreateObject("Star");
    engine::Animator* starAnim = starObject->AddComponent<engine::Animator>();
    LevelController* lc = nullptr;

    LevelScene() {
        platform::Analytics::SetCurrent(analytics);
        flow->dialogController = dialogs;
        games->Logovan = true;
        // Most cases play under the current table; the conversion cases clear this.
        PresenceFlags::Mark("levelXPadjusted", "adj");
    }

    // Writes the prefs and the statics together. This scene has no ConstSet component that would
    // load one from the other, and the level model uses both.
    void Progress(int storedLevel, int xp) {
        PlayerPrefs::SetInt("level", storedLevel);
        PlayerPrefs::SetInt("experience", xp);
        ConstSet::level = storedLevel;
        ConstSet::xp = xp;
    }

    // Wakes the level model with every scene reference wired, and lets it start.
    LevelController* StartLevel() {
        engine::GameObject* g = e.CreateObject("LevelControler");
        // A component added to an active object wakes at once, before its references could be set.
        // Keeping the object inactive delays that until all the fields below are filled; the frame
        // afterwards runs the first check.
        g->SetActive(false);
        lc = g->AddComponent<LevelController>();
        lc->textLevel = label1;
        lc->textLevel_2 = label2;
        lc->textXP = xpLabel1;
        lc->textXP_2 = xpLabel2;
        lc->barMask = &mask->transform();
        lc->star = &starObject->transform();
        lc->controlFlow = flow;
        lc->DUCharacter = wardrobe;
        g->SetActive(true);
        e.Frame(kFrame);
        return lc;
    }

    // The level-up screens the navigator was asked for (it also opens rooms on its own).
    Strings LevelScreens() const {
        Strings out;
        // Searching backwards from position 0 can match only at the start of the text, so this
        // keeps the plain, Grow and AboveMax screens alike and drops room requests.
        for (const auto& r : flow->requests)
            if (r.rfind("FullScreenLevelUp", 0) == 0) out.push_back(r);
        return out;
    }

    // Runs frames until the bar and the star have come to rest.
    void Settle() {
        // A fill may be followed by a queued check that starts another one, so both conditions
        // must clear. The limit of 2000 frames, about 33 s of game time, turns a fill that never
        // ends into a failure instead of a hang.
        for (int i = 0; i < 2000 && (lc->animationRunning() || lc->checkWaiting()); ++i) e.Frame(kFrame);
        ASSERT_FALSE(lc->animationRunning());
    }
};

// ---------------------------------------------------------------- the table

struct StandingCase {
    int xp;
    int level;
    // Runs downwards: 1 means nothing earned in this level yet, and values near 0 mean almost
    // done. It is also the horizontal scale of the bar's mask.
    float shareToEarn;
};

class LevelTable : public ::testing::TestWithParam<StandingCase> {
protected:
    FreshStatics fresh;
    enginetest::QuietLog quiet;
    engine::Engine e;
};

TEST_P(LevelTable, ExperienceGivesLevelAndShareStillToEarn) {
    const auto& c = GetParam();
    auto* lc = e.CreateObject("LevelControler")->AddComponent<LevelController>();
    const auto s = lc->StandingFor(c.xp);
    EXPECT_EQ(s.level, c.level) << "xp " << c.xp;
    EXPECT_NEAR(s.shareToEarn, c.shareToEarn, 1e-5) << "xp " << c.xp;
}

// The values sit on both sides of level borders. At 19 one of level 1's 20 points is missing, 1 /
// 20 = 0.05, and at 20 level 2 begins at 1. Level 2 runs from 20 to 130, so 75 leaves 55 of 110,
// or 0.5. From 191640 on the level stays 211 and the share stays 1, however much is added.
INSTANTIATE_TEST_SUITE_P(
    Ranges, LevelTable,
    ::testing::Values(StandingCase{0, 1, 1.0f}, StandingCase{19, 1, 0.05f}, StandingCase{20, 2, 1.0f},
                      StandingCase{75, 2, 0.5f}, StandingCase{130, 3, 1.0f}, StandingCase{410, 5, 1.0f},
                      StandingCase{1380, 10, 1.0f}, StandingCase{1485, 10, 0.5f}, StandingCase{3680, 20, 1.0f},
                      StandingCase{5120, 25, 1.0f}, StandingCase{26090, 67, 1.0f}, StandingCase{58440, 100, 1.0f},
                      StandingCase{191639, 210, 1.0f / 1200.0f}, StandingCase{191640, 211, 1.0f},
                      StandingCase{5000000, 211, 1.0f}));

// An entry is the total experience at which its range of levels ends and the next one begins: 20
// is where level 2 starts, 3680 level 20, and 191640 the last level, 211. Entry 0 is the zero that
// the first range counts from.
TEST(LevelTableGaps, CumulativeExperienceEndsEveryRange) {
    FreshStatics fresh;
    engine::Engine e;
    auto* lc = e.CreateObject("LevelControler")->AddComponent<LevelController>();
    struct Gap {
        int range, cumulative;
    };
    for (const Gap g : {Gap{0, 0}, Gap{1, 20}, Gap{6, 750}, Gap{7, 2220}, Gap{9, 3680}, Gap{15, 14290},
                        Gap{21, 27690}, Gap{28, 57240}, Gap{29, 191640}})
        EXPECT_EQ(lc->xpGaps[std::size_t(g.range)], g.cumulative) << "range " << g.range;
}

// ---------------------------------------------------------------- one-time conversion

struct ConversionCase {
    int oldXp;
    int newXp;
};

class Conversion : public ::testing::TestWithParam<ConversionCase> {
protected:
    FreshStatics fresh;
    enginetest::QuietLog quiet;
    engine::Engine e;
};

// The level and the fraction earned within it are carried from the old table to the new one, and
// the mark keeps a second start from converting the result again.
TEST_P(Conversion, OldExperienceMovesToTheStartOfTheSameLevelOnce) {
    const auto& c = GetParam();
    PlayerPrefs::SetInt("experience", c.oldXp);
    // The ConstSet component has to come first, since the level model converts ConstSet::xp as
    // soon as it wakes. The assertion below confirms that the old value was loaded before that.
    e.CreateObject("ConstSet")->AddComponent<ConstSet>();  // reads "experience" as the game does
    ASSERT_EQ(ConstSet::xp, c.oldXp);

    auto* first = e.CreateObject("LevelControler")->AddComponent<LevelController>();
    EXPECT_EQ(ConstSet::xp, c.newXp);
    EXPECT_EQ(PlayerPrefs::GetInt("experience", -1), c.newXp);
    EXPECT_TRUE(PlayerPrefs::HasKey("levelXPadjusted"));
    EXPECT_EQ(PlayerPrefs::GetString("levelXPadjusted"), "adj");

    // The next start of the scene finds the mark and leaves the experience alone.
    e.Destroy(&first->gameObject());
    e.Frame(kFrame);
    e.CreateObject("LevelControler")->AddComponent<LevelController>();
    EXPECT_EQ(ConstSet::xp, c.newXp);
    EXPECT_EQ(PlayerPrefs::GetInt("experience", -1), c.newXp);
}

// Old 730 is 10 points, a sixteenth, into level 9; the new level 9 starts at 1170 and a sixteenth
// of 210 adds 13 whole points, giving 1183. Old 495 is half-way into level 7: the step from 570 to
// 750 is 180, so half adds 90 and gives 840. Totals past the old end land on the start of the last
// level.
INSTANTIATE_TEST_SUITE_P(OldTable, Conversion,
                         ::testing::Values(ConversionCase{720, 1170},      // old level 9, no fraction
                                           ConversionCase{730, 1183},      // 1/16 into old level 9
                                           // half-way into old level 7 scales by the step into level 7
                                           ConversionCase{495, 840},
                                           ConversionCase{19, 19},         // level 1 keeps its experience
                                           ConversionCase{0, 0},
                                           ConversionCase{20, 20},         // old level 2 begins at 20 in both
                                           ConversionCase{190400, 191640}, // the old last level
                                           ConversionCase{20000000, 191640}));

// Without the mark, 720 would be taken for an old total and become 1170. The fixture sets the mark
// in its constructor.
TEST_F(LevelScene, ConversionIsSkippedWhenTheMarkExists) {
    Progress(9, 720);
    StartLevel();
    EXPECT_EQ(ConstSet::xp, 720);
    EXPECT_EQ(PlayerPrefs::GetInt("experience"), 720);
}

// ---------------------------------------------------------------- the first check

TEST_F(LevelScene, FirstCheckDrawsTheLevelAndNeverLevelsUp) {
    Progress(1, 1385);  // level 10 by experience, stored level 1
    StartLevel();
    Settle();
    // The label follows the experience, not the stored level 1. The stored level stays behind, and
    // that difference is what lets the next AddXP announce level 10.
    EXPECT_EQ(label1->text, "Level 10");
    EXPECT_EQ(label2->text, "Level 10");
    EXPECT_FALSE(xpLabel1->gameObject().activeSelf());
    EXPECT_FALSE(xpLabel2->gameObject().activeSelf());
    EXPECT_FALSE(ConstSet::levelUpActive);
    EXPECT_TRUE(LevelScreens().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 1);
    EXPECT_EQ(service.AutoSaves(), 0);

    // The level reached before this scene is announced with the next experience.
    lc->AddXP(1);
    Settle();
    // One screen covers the whole jump from 1 to 10, chosen by the level reached; 10 is a growth
    // level.
    EXPECT_EQ(LevelScreens(), Strings{"FullScreenLevelUpGrow"});
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 10);
    EXPECT_EQ(ConstSet::level, 10);
}

// At 19 of 20 points the mask keeps 1 / 20 of its width. The newer bar is placed by the earned
// share instead: 0.95 * 200 - 730 = -540.
TEST_F(LevelScene, FirstCheckDrawsTheBarAtTheShareStillToEarn) {
    Progress(1, 19);
    StartLevel();
    EXPECT_EQ(label1->text, "Level 1");
    EXPECT_NEAR(mask->transform().localScale().x, 0.05f, 1e-5);
    EXPECT_NEAR(lc->UI_bar_new.offsetMax.x, 0.95f * 200.0f - 730.0f, 1e-3);
}

// The size comes from its own key and is not worked out from the level. The statics were reset
// before, so 4 can only have been read from the prefs.
TEST_F(LevelScene, StartReadsTheGrowthStage) {
    PlayerPrefs::SetInt("characterSize", 4);
    Progress(16, 2700);
    StartLevel();
    EXPECT_EQ(ConstSet::size, 4);
}

TEST_F(LevelScene, TheTutorialSceneDrawsNothingOnTheFirstCheck) {
    // The model must be created while the tutorial scene is the current one, so the builder does
    // it during the load and hands the pointer back through `lc`. It stays null if the builder
    // does not run.
    e.sceneTable().Register(LevelController::kTutorialScene, "Tutorial", [this](engine::Engine& en) {
        lc = en.CreateObject("LevelControler")->AddComponent<LevelController>();
        lc->textLevel = en.CreateObject("TextLevel")->AddComponent<engine::TextMesh>();
    });
    Progress(1, 410);
    e.LoadSceneNow(LevelController::kTutorialScene);
    e.Frame(kFrame);
    ASSERT_NE(lc, nullptr);
    EXPECT_EQ(lc->textLevel->text, "");
    // The first check is used up even though it drew nothing.
    EXPECT_FALSE(lc->start);
}

// ---------------------------------------------------------------- stored values out of range

struct StoredCase {
    const char* key;
    int stored;
    int used;
    friend std::ostream& operator<<(std::ostream& o, const StoredCase& c) {
        return o << c.key << " stored as " << c.stored;
    }
};

// LevelScene is already a gtest Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StoredValues : public LevelScene, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, AreClampedWhereTheyAreRead) {
    const auto& c = GetParam();
    Progress(1, 0);
    // Comes after Progress, which has just written the level key itself. ConstSet::level stays at
    // 1, so a clamped 999 in the label must come from the prefs.
    PlayerPrefs::SetInt(c.key, c.stored);
    StartLevel();
    if (std::string(c.key) == "characterSize") {
        EXPECT_EQ(ConstSet::size, c.used);
    } else {
        // The first check has drawn level 1 from zero experience; this call redraws the label from
        // the stored level.
        lc->SetLevelText();
        EXPECT_EQ(label1->text, "Level " + std::to_string(c.used));
    }
}

// Sizes are kept within 1 to 6 and levels within 1 to 211. The last case, 42, shows that a value
// in range passes unchanged.
INSTANTIATE_TEST_SUITE_P(Clamps, StoredValues,
                         ::testing::Values(StoredCase{"characterSize", 9, 6}, StoredCase{"characterSize", 0, 1},
                                           StoredCase{"characterSize", -3, 1}, StoredCase{"level", 999, 211},
                                           StoredCase{"level", -7, 1}, StoredCase{"level", 42, 42}));

TEST_F(LevelScene, ANegativeStoredPotionLevelLeavesTheGrowthLevelsInPlace) {
    PlayerPrefs::SetInt("sizePotionDrankOnLvl", -1);  // unclamped, growth would move to 4, 9, ...
    Progress(4, 409);
    StartLevel();
    lc->AddXP(1);
    Settle();
    EXPECT_EQ(LevelScreens(), Strings{"FullScreenLevelUpGrow"});
}

// The total is held at zero both in memory and in the prefs, so a later start does not find a
// negative amount.
TEST_F(LevelScene, NegativeExperienceCountsAsNone) {
    Progress(1, 0);
    StartLevel();
    lc->AddXP(-50);
    Settle();
    EXPECT_EQ(ConstSet::xp, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("experience"), 0);
    EXPECT_EQ(label1->text, "Level 1");
}

// ---------------------------------------------------------------- level-ups

struct LevelUpCase {
    // The level at which a size potion was last drunk, 0 for none. Growth levels are counted from
    // it in steps of five.
    int potionLevel;
    int sizeBefore;
    int from;
    int xpBefore;  // one short of the next level
    int to;
    int sizeAfter;
    int unlockedSlot;  // -1: none
    const char* screen;
    int coins;
    friend std::ostream& operator<<(std::ostream& o, const LevelUpCase& c) {
        return o << "level " << c.from << " to " << c.to << " (size potion at " << c.potionLevel << ")";
    }
};

class LevelUps : public LevelScene, public ::testing::WithParamInterface<LevelUpCase> {};

// Follows one level-up through everything it touches. The stored experience is one point short, so
// AddXP(1) lands exactly on the next level, and the results are read only after the fill has
// ended.
TEST_P(LevelUps, RewardGrowthAndScreenFollowTheLevelReached) {
    const auto& c = GetParam();
    PlayerPrefs::SetInt("characterSize", c.sizeBefore);
    PlayerPrefs::SetInt("sizePotionDrankOnLvl", c.potionLevel);
    Progress(c.from, c.xpBefore);
    StartLevel();
    lc->AddXP(1);
    EXPECT_TRUE(ConstSet::levelUpActive) << "set while the bar fills";
    Settle();

    EXPECT_EQ(ConstSet::level, c.to);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), c.to);
    EXPECT_EQ(ConstSet::size, c.sizeAfter);
    EXPECT_EQ(PlayerPrefs::GetInt("characterSize", 1), c.sizeAfter);
    EXPECT_EQ(ConstSet::coinsForNextLevel, c.coins);
    EXPECT_EQ(LevelScreens(), Strings{c.screen});
    // Open dialogs are told to close once, and the wardrobe badge and the save below also happen
    // once for the level-up, not once a frame.
    EXPECT_EQ(dialogs->requests, Strings{"DialogsOff"});
    EXPECT_EQ(wardrobe->badgeRecounts, 1);
    EXPECT_EQ(service.AutoSaves(), 1);
    EXPECT_EQ(service.Unlocked(*games), c.unlockedSlot < 0 ? std::vector<int>{} : std::vector<int>{c.unlockedSlot});
    EXPECT_EQ(label1->text, "Level " + std::to_string(c.to));
}

// With no potion the size grows at 5, 10 and so on up to 25: 410 points reach level 5, and size 1
// becomes 2. After a potion at 12 level 10 no longer grows the pet, but 12 + 5 = 17 does. The slot
// goes with the new size, not the level: size 3 unlocks 22 at level 10 and at level 22. Level 66
// still has the plain screen, 67 the AboveMax one.
INSTANTIATE_TEST_SUITE_P(
    Levels, LevelUps,
    ::testing::Values(LevelUpCase{0, 1, 4, 409, 5, 2, 16, "FullScreenLevelUpGrow", 30},
                      LevelUpCase{0, 2, 5, 569, 6, 2, -1, "FullScreenLevelUp", 30},
                      LevelUpCase{0, 2, 9, 1379, 10, 3, 22, "FullScreenLevelUpGrow", 40},
                      LevelUpCase{0, 3, 1, 19, 2, 3, -1, "FullScreenLevelUp", 20},
                      LevelUpCase{0, 5, 24, 5119, 25, 6, 31, "FullScreenLevelUpGrow", 70},
                      // a size potion at 12 moves growth to 17, 22, 27, ...
                      LevelUpCase{12, 1, 9, 1379, 10, 1, -1, "FullScreenLevelUp", 40},
                      LevelUpCase{12, 1, 16, 2939, 17, 2, 16, "FullScreenLevelUpGrow", 50},
                      LevelUpCase{12, 2, 21, 4239, 22, 3, 22, "FullScreenLevelUpGrow", 60},
                      LevelUpCase{12, 3, 26, 5759, 27, 4, 23, "FullScreenLevelUpGrow", 70},
                      LevelUpCase{0, 6, 59, 20589, 60, 6, -1, "FullScreenLevelUp", 200},
                      LevelUpCase{0, 6, 65, 25289, 66, 6, -1, "FullScreenLevelUp", 200},
                      LevelUpCase{0, 6, 66, 26089, 67, 6, -1, "FullScreenLevelUpAboveMax", 200}));

struct RewardCase {
    int level;
    int coins;
};

class Rewards : public ::testing::TestWithParam<RewardCase> {
protected:
    FreshStatics fresh;
    engine::Engine e;
};

TEST_P(Rewards, ComeInBandsOfFiveLevels) {
    auto* lc = e.CreateObject("LevelControler")->AddComponent<LevelController>();
    lc->SetCoinsForLevelUp(GetParam().level);
    EXPECT_EQ(ConstSet::coinsForNextLevel, GetParam().coins) << "level " << GetParam().level;
}

// Both ends of several bands are tested: 5 and 9 pay 30, 55 and 59 pay 180. The steps between
// bands are uneven, 54 to 55 adding 30 and 59 to 60 adding 20, and the reward stays at 200 from
// level 60 to the last level.
INSTANTIATE_TEST_SUITE_P(Bands, Rewards,
                         ::testing::Values(RewardCase{2, 20}, RewardCase{4, 20}, RewardCase{5, 30}, RewardCase{9, 30},
                                           RewardCase{10, 40}, RewardCase{24, 60}, RewardCase{45, 120},
                                           RewardCase{54, 150}, RewardCase{55, 180}, RewardCase{59, 180},
                                           RewardCase{60, 200}, RewardCase{67, 200}, RewardCase{211, 200}));

// Only a level above the stored one is announced. Since 5 is below 10, levelUpActive stays down
// and experience is not blocked during the fill: 409 + 1 + 2 = 412, and 5 more give 417.
TEST_F(LevelScene, AStoredLevelAheadOfTheExperienceIsNotAnnouncedAgain) {
    Progress(10, 409);  // experience says level 4
    StartLevel();
    lc->AddXP(1);  // level 5 by experience, still behind the stored 10
    EXPECT_FALSE(ConstSet::levelUpActive) << "no level-up is pending";
    lc->AddXP(2);  // so experience during the fill still counts
    EXPECT_EQ(ConstSet::xp, 412);
    Settle();
    EXPECT_FALSE(ConstSet::levelUpActive);
    EXPECT_TRUE(LevelScreens().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 10);
    EXPECT_EQ(service.AutoSaves(), 0);
    lc->AddXP(5);
    EXPECT_EQ(ConstSet::xp, 417);
}

// Calls LevelUp directly with the level already stored. It must still leave levelUpActive down,
// because AddXP ignores experience while that flag is up.
TEST_F(LevelScene, LevelUpToTheStoredLevelOpensNothingAndReleasesExperience) {
    Progress(7, 750);
    StartLevel();
    lc->LevelUp(7);
    EXPECT_FALSE(ConstSet::levelUpActive);
    EXPECT_TRUE(LevelScreens().empty());
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 7);
    EXPECT_EQ(ConstSet::level, 7);
}

// No screen can open without the navigator, so the flag has to drop as part of the level-up
// itself. If it stayed up, the 10 points would be lost and the total would remain at 130 instead
// of 140.
TEST_F(LevelScene, WithoutANavigatorTheLevelIsStoredAndExperienceFlowsOn) {
    Progress(2, 129);
    StartLevel();
    lc->controlFlow = nullptr;
    lc->AddXP(1);
    Settle();
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
    EXPECT_FALSE(ConstSet::levelUpActive);
    lc->AddXP(10);
    EXPECT_EQ(ConstSet::xp, 140);
}

// Hiding the object cuts the fill short before the level is stored. The experience, 130, is
// already kept and points to level 3 while the stored level is still 2, so nothing is lost: the
// next AddXP finds the difference and announces it.
TEST_F(LevelScene, HidingTheHudDuringALevelUpFillReleasesExperience) {
    Progress(2, 129);
    StartLevel();
    lc->AddXP(1);
    ASSERT_TRUE(ConstSet::levelUpActive);
    e.Frame(kFrame);
    lc->gameObject().SetActive(false);
    EXPECT_FALSE(ConstSet::levelUpActive);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);

    // Shown again, the next experience announces the level that was cut short.
    lc->gameObject().SetActive(true);
    lc->AddXP(1);
    Settle();
    EXPECT_EQ(LevelScreens(), Strings{"FullScreenLevelUp"});
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 3);
}

// Experience offered during a level-up is dropped, not saved for later: neither the static nor the
// pref moves, and no fill starts.
TEST_F(LevelScene, ExperienceIsIgnoredWhileALevelUpIsActive) {
    Progress(3, 200);
    StartLevel();
    ConstSet::levelUpActive = true;
    lc->AddXP(100);
    EXPECT_EQ(ConstSet::xp, 200);
    EXPECT_EQ(PlayerPrefs::GetInt("experience"), 200);
    EXPECT_FALSE(lc->animationRunning());
}

TEST_F(LevelScene, ExperienceDuringAFillWithALevelUpPendingIsIgnored) {
    Progress(1, 0);
    StartLevel();
    lc->AddXP(20);
    ASSERT_TRUE(lc->animationRunning());
    lc->AddXP(5);
    EXPECT_EQ(ConstSet::xp, 20);
    Settle();
    EXPECT_EQ(LevelScreens(), Strings{"FullScreenLevelUp"});
    // The 20 points are exactly the start of level 2. Had the extra 5 counted, the mask would
    // stand at 105 / 110, about 0.95.
    EXPECT_NEAR(mask->transform().localScale().x, 1.0f, 1e-5);  // level 2 with nothing earned
}

// With no level-up pending, experience added during a fill counts at once, and only its check
// waits. A single later check reads the whole total, 5 + 3 + 2 = 10, and takes the bar to half of
// level 1's 20 points.
TEST_F(LevelScene, ExperienceDuringAPlainFillIsCheckedOnceMoreAfterTheStar) {
    Progress(1, 0);
    StartLevel();
    lc->AddXP(5);
    ASSERT_TRUE(lc->animationRunning());
    for (int i = 0; i < 10; ++i) e.Frame(kFrame);
    lc->AddXP(3);
    lc->AddXP(2);
    EXPECT_EQ(ConstSet::xp, 10);
    EXPECT_TRUE(lc->checkWaiting());
    Settle();
    EXPECT_FALSE(lc->checkWaiting());
    EXPECT_NEAR(mask->transform().localScale().x, 0.5f, 1e-5);
    EXPECT_TRUE(LevelScreens().empty());

    // And a queued check that crosses a level still levels up.
    lc->AddXP(1);
    for (int i = 0; i < 5; ++i) e.Frame(kFrame);
    // The total goes from 11 to 20, the border of level 2. The running fill was started for 11 and
    // knows nothing of it, so the queued check has to find the level-up.
    lc->AddXP(9);
    Settle();
    EXPECT_EQ(LevelScreens(), Strings{"FullScreenLevelUp"});
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
}

TEST_F(LevelScene, TheFillEasesTowardsTheTargetAndTheStarComesToRest) {
    Progress(1, 0);
    StartLevel();
    ASSERT_NEAR(mask->transform().localScale().x, 1.0f, 1e-6);
    lc->AddXP(10);  // half of level 1
    // The star's animation starts in the same call as the fill, before any frame has run.
    EXPECT_EQ(starAnim->GetBool("exitAnim"), false);
    EXPECT_TRUE(starAnim->enabled());
    EXPECT_EQ(starAnim->currentState(), "StarZoomIn");
    // The first step moves 7 % of the way from empty to half full.
    EXPECT_NEAR(mask->transform().localScale().x, 1.0f - 0.5f * 0.07f, 1e-5);
    Settle();
    EXPECT_NEAR(mask->transform().localScale().x, 0.5f, 1e-6);
    EXPECT_TRUE(starAnim->GetBool("exitAnim"));
    // Once at rest the animator is off, so it no longer drives the star, and the scale and tilt
    // checked below are its resting pose.
    EXPECT_FALSE(starAnim->enabled());
    EXPECT_NEAR(starObject->transform().localScale().x, 0.4561501f, 1e-6);
    EXPECT_NEAR(starObject->transform().localScale().z, 0.4561501f, 1e-6);
    EXPECT_NEAR(starObject->transform().localEulerAngles().z, 5.9f, 1e-3);
}

// 15 + 60 = 75 points lie half-way through level 2, so the bar moves twice: it first fills up for
// level 1, then starts again from empty and stops at 0.5.
TEST_F(LevelScene, ALevelUpWithExperienceIntoTheNewLevelRefillsFromEmpty) {
    Progress(1, 15);
    StartLevel();
    lc->AddXP(60);  // level 2 and 55 of 110 into it
    bool sawFullBarOfNewLevel = false;
    for (int i = 0; i < 2000 && lc->animationRunning(); ++i) {
        e.Frame(kFrame);
        // A mask of width 0 is a full bar. The moment passes quickly, so each frame is checked;
        // comparing with exactly 0 works because the fill ends on its target instead of merely
        // coming near it.
        if (label1->text == "Level 2" && mask->transform().localScale().x == 0.0f) sawFullBarOfNewLevel = true;
    }
    EXPECT_TRUE(sawFullBarOfNewLevel);
    EXPECT_NEAR(mask->transform().localScale().x, 0.5f, 1e-6);
    EXPECT_EQ(LevelScreens(), Strings{"FullScreenLevelUp"});
}

// At 9999999 the checks stop altogether: even the first one draws no label, and AddXP starts no
// fill.
TEST_F(LevelScene, MaximumExperienceStopsEveryCheck) {
    Progress(211, 9999999);
    StartLevel();
    EXPECT_EQ(label1->text, "");
    lc->AddXP(1);
    EXPECT_FALSE(lc->animationRunning());
    EXPECT_FALSE(ConstSet::levelUpActive);
    EXPECT_TRUE(LevelScreens().empty());
}

// One point less is still handled as usual and shows the last level.
TEST_F(LevelScene, ExperienceJustBelowTheMaximumIsTheLastLevel) {
    Progress(211, 9999998);
    StartLevel();
    EXPECT_EQ(label1->text, "Level 211");
}

TEST_F(LevelScene, TheTextServiceSuppliesTheWordForLevel) {
    Progress(7, 750);
    StartLevel();
    // Swapped in after the start, so the label has to be written again to show it. Any index other
    // than the one for the level word gives "?", which would reveal a wrong lookup.
    LevelController::interfaceText = [](int i) { return i == LevelController::kLevelTextIndex ? "Nivo" : "?"; };
    e.SendMessageTo("LevelControler", "SetLevelText");
    EXPECT_EQ(label1->text, "Nivo 7");
    EXPECT_EQ(label2->text, "Nivo 7");
}

// The message is addressed by object name and method name, with the amount as its argument. The
// result is true when a receiver took it, and the total is stored as in a direct call.
TEST_F(LevelScene, ExperienceArrivesByMessageToo) {
    Progress(1, 0);
    StartLevel();
    EXPECT_TRUE(e.SendMessageTo("LevelControler", "AddXP", 7));
    EXPECT_EQ(ConstSet::xp, 7);
    EXPECT_EQ(PlayerPrefs::GetInt("experience"), 7);
}

// Switching the games object off removes only the save. The level-up itself still completes, and
// level 2 is stored.
TEST_F(LevelScene, AutoSaveNeedsTheGamesServiceObject) {
    Progress(1, 19);
    StartLevel();
    games->gameObject().SetActive(false);
    lc->AddXP(1);
    Settle();
    EXPECT_EQ(service.AutoSaves(), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("level"), 2);
}

// The pet still grows to size 2 at level 5, but with the counter object off slot 16 is not
// unlocked.
TEST_F(LevelScene, SizeAchievementsNeedTheCounterObject) {
    PlayerPrefs::SetInt("characterSize", 1);
    Progress(4, 409);
    StartLevel();
    achievements->gameObject().SetActive(false);
    lc->AddXP(1);
    Settle();
    EXPECT_EQ(ConstSet::size, 2);
    EXPECT_TRUE(service.Unlocked(*games).empty());
}

// ---------------------------------------------------------------- analytics

TEST(LevelEventNames, FollowTheThinningSchedule) {
    struct Case {
        int level;
        const char* name;
    };
    // Numbers are padded to three digits. Higher levels are reported less often, and an empty name
    // means no event: 21 is skipped but 22 is not, 62 is skipped but 64 is not, 82 is skipped but
    // 85 is not. 200 and 210 share one name, while 0 and 205 have none.
    for (const Case c : {Case{1, "Level_001_completed"}, Case{9, "Level_009_completed"},
                         Case{10, "Level_010_completed"}, Case{20, "Level_020_completed"}, Case{21, ""},
                         Case{22, "Level_022_completed"}, Case{39, ""}, Case{40, "Level_040_completed"},
                         Case{41, ""}, Case{42, "Level_042_completed"}, Case{60, "Level_060_completed"},
                         Case{62, ""}, Case{64, "Level_064_completed"}, Case{80, "Level_080_completed"},
                         Case{82, ""}, Case{85, "Level_085_completed"}, Case{99, ""},
                         Case{100, "Level_100_completed"}, Case{105, ""}, Case{190, "Level_190_completed"},
                         Case{199, ""}, Case{200, "Level_200+_completed"}, Case{205, ""},
                         Case{210, "Level_200+_completed"}, Case{0, ""}})
        EXPECT_EQ(LevelController::LevelEventName(c.level), c.name) << "level " << c.level;
}

struct AnalyticsCase {
    int completed;
    bool hubShown;
    Strings analytics;
    Strings attribution;
};

class LevelAnalytics : public LevelScene, public ::testing::WithParamInterface<AnalyticsCase> {};

TEST_P(LevelAnalytics, GoToAnalyticsAndAttribution) {
    const auto& c = GetParam();
    Progress(1, 0);
    StartLevel();
    hub->gameObject().SetActive(c.hubShown);
    // Drops whatever the start has sent, so the lists hold only the events of the call below.
    analytics->Clear();
    lc->LogujLevel(c.completed);
    EXPECT_EQ(analytics->Names("analytics"), c.analytics);
    EXPECT_EQ(analytics->Names("attribution"), c.attribution);
}

// Levels 1 and 10 have a fixed event of their own that goes to both channels, and for level 1 it
// is sent even with the hub switched off. The numbered names need the hub. Attribution receives
// them for 2 and 8, but no longer for 9 or 22.
INSTANTIATE_TEST_SUITE_P(
    Events, LevelAnalytics,
    ::testing::Values(AnalyticsCase{1, true, {"level_1_complete", "Level_001_completed"}, {"level_1_complete"}},
                      AnalyticsCase{2, true, {"Level_002_completed"}, {"Level_002_completed"}},
                      AnalyticsCase{8, true, {"Level_008_completed"}, {"Level_008_completed"}},
                      AnalyticsCase{9, true, {"Level_009_completed"}, {}},
                      AnalyticsCase{10, true, {"level_10_complete", "Level_010_completed"}, {"level_10_complete"}},
                      AnalyticsCase{21, true, {}, {}},
                      AnalyticsCase{22, true, {"Level_022_completed"}, {}},
                      AnalyticsCase{42, true, {"Level_042_completed"}, {}},
                      AnalyticsCase{100, true, {"Level_100_completed"}, {}},
                      AnalyticsCase{200, true, {"Level_200+_completed"}, {}},
                      AnalyticsCase{2, false, {}, {}},
                      AnalyticsCase{1, false, {"level_1_complete"}, {"level_1_complete"}}));

// Reaching level 2 reports level 1, the one just finished, so the number in the event is one below
// the new stored level.
TEST_F(LevelScene, ALevelUpReportsTheLevelJustCompleted) {
    Progress(1, 19);
    StartLevel();
    analytics->Clear();
    lc->AddXP(1);
    Settle();
    EXPECT_EQ(analytics->Names("analytics"), (Strings{"level_1_complete", "Level_001_completed"}));
}

}  // namespace
