#pragma once
// The pet's level (object "LevelControler", main and tutorial scenes): turns total
// experience into a level through a table of ranges, draws the level labels and the
// animated bar on the HUD, and performs the level-up (reward, growth, the level-up
// screen, the cloud auto-save). Experience arrives only through AddXP.
#include <array>
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Task.hpp"

namespace engine {
class TextMesh;
class Transform;
}  // namespace engine
class ControlFlow;
class DressCharacter;

class LevelController : public engine::Component {
public:
    static constexpr int kRanges = 30;
    static constexpr int kOldRanges = 31;
    static constexpr int kLastLevel = 211;
    static constexpr int kMaxSize = 6;
    static constexpr int kTutorialScene = 11;
    // Where the star rests after every animation (and, in the HUD, before the first).
    static constexpr float kStarRestScale = 0.4561501f;
    static constexpr float kStarRestRotation = 5.9f;
    // Index of the word "Level" among the interface texts.
    static constexpr int kLevelTextIndex = 123;

    // What one total of experience means for the HUD.
    struct Standing {
        int level = 1;
        int intoLevel = 0;       // experience earned inside the level
        int levelSpan = 0;       // experience from this level to the next
        float shareToEarn = 1;   // share of the level still to earn; 1 is an empty bar
    };

    // The engine has no interface rectangles yet: the bar's right and top offsets
    // live here for the HUD to draw from.
    struct BarRect {
        engine::Vec2 offsetMax{-730, 0};
    };

    LevelController();

    // Interface texts by index. The text service installs its own getter; until then
    // index 123 is the English word "Level" and every other index is empty.
    static std::function<std::string(int)> interfaceText;
    static std::string DefaultInterfaceText(int index);

    // Tuning: the scene may override any of these before the object wakes.
    std::array<int, kRanges> xpDiffBetweenLevels{};
    std::array<int, kRanges> levelsCountInRanges{};
    std::array<int, kRanges> xpDiffBetweenLevelsNEW{};
    std::array<int, kRanges> levelsCountInRangesNEW{};
    std::array<int, kOldRanges> xpDiffBetweenLevelsOLD{};
    std::array<int, kOldRanges> levelsCountInRangesOLD{};
    std::array<int, kRanges> xpGaps{};
    std::array<int, 5> growthArray{5, 10, 15, 20, 25};
    std::array<int, 13> coinsForLevelUp{20, 30, 40, 50, 60, 70, 80, 90, 100, 120, 150, 180, 200};
    int maxXp = 9999999;
    int maxLvl = 67;
    bool start = true;

    // Scene references; any of them may be missing, and the step that needs it is skipped.
    engine::TextMesh* textLevel = nullptr;
    engine::TextMesh* textLevel_2 = nullptr;
    engine::TextMesh* textXP = nullptr;
    engine::TextMesh* textXP_2 = nullptr;
    engine::Transform* barMask = nullptr;
    BarRect UI_bar_new;
    engine::Transform* star = nullptr;  // carries an engine::Animator
    ControlFlow* controlFlow = nullptr;
    DressCharacter* DUCharacter = nullptr;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void AddXP(int koliko);
    void CheckLevel();
    void SetLevelText();
    void ShowLevelAndXPInstant(int currentLevel, float percentage, int rest_xp, int diffbetweenlvls_xp);
    void SetLevelBar(float percentage);
    void LevelUp(int lvl);
    void GrowUp(int nivo);
    void Reward(int nivo);
    void SetCoinsForLevelUp(int lvl);
    void AutoSave();
    void LogujLevel(int level);

    // The level-up reward for a level.
    int CoinsForLevel(int lvl) const;
    // Where a total of experience stands in the current table.
    Standing StandingFor(int xp) const;
    // The one-time move of experience from the previous table to the current one.
    void AdjustXpLevel();
    void BuildXpGaps();
    // The analytics name of a completed level, empty when that level sends none.
    static std::string LevelEventName(int completedLevel);

    bool animationRunning() const { return animationRunning_; }
    bool checkWaiting() const { return checkWaiting_; }

private:
    engine::Task FillLevel(Standing s, bool levelUpPending);
    engine::Task FinishStarAnim();
    // The cloud auto-save of a level-up waits until its screen (and a reward dialog
    // after it) has paid the level's coins, so the saved pet has them.
    engine::Task AutoSaveAfterReward();
    void ShowLevelAndXP(const Standing& s, bool levelUpPending);
    float ShownShareToEarn() const;
    // Closes the level-up when no screen opened to close it later.
    void EndLevelUpWithoutScreen();
    void DrawLevelLabels(const std::string& text);

    bool animationRunning_ = false;
    bool checkWaiting_ = false;
    // A fill that will end in a level-up is under way.
    bool levelUpInFlight_ = false;
    float barShare_ = 1;
};
