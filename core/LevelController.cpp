/*
 * Turns experience points into a level, animates the level bar and runs the level-up. AddXP stores
 * the points and calls CheckLevel, which locates the level in the range tables and compares it
 * with the stored one. FillLevel then moves the bar and, for a new level, LevelUp stores it
 * through GrowUp or Reward, which open a screen. ConstSet::levelUpActive blocks further points
 * meanwhile, and levelUpInFlight_ records that this class still has to clear it. Awake must run
 * before the first CheckLevel, because it converts older experience and rebuilds the range sums.
 */
#include "core/LevelController.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>

#include "core/ConstSet.hpp"
#include "core/PresenceFlags.hpp"
#include "dressup/DressCharacter.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "platform/Analytics.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

namespace {

// Entry i here is the cost of one level in range i, and entry i of kTableALevels is how many
// levels cost that much. After six single levels, for example, seven levels cost 210 each. The two
// arrays must stay aligned.
constexpr std::array<int, LevelController::kRanges> kTableAPerLevel{
    0, 20, 110, 130, 150, 160, 180, 210, 240, 260, 280, 320, 350, 400, 420,
    450, 500, 550, 600, 700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200};
constexpr std::array<int, LevelController::kRanges> kTableALevels{
    0, 1, 1, 1, 1, 1, 1, 7, 5, 1, 4, 9, 3, 4, 3, 6, 5, 1, 3, 1, 3, 7, 3, 7, 4, 6, 4, 4, 2, 112};
// This table has one range more than the other, but both add up to 210 levels, so a level found in
// one also exists in the other.
constexpr std::array<int, LevelController::kOldRanges> kTableBPerLevel{
    0, 20, 40, 60, 80, 100, 120, 150, 160, 200, 220, 250, 300, 350, 400, 420,
    450, 500, 550, 600, 700, 750, 800, 850, 900, 950, 1000, 1050, 1100, 1150, 1200};
constexpr std::array<int, LevelController::kOldRanges> kTableBLevels{
    0, 1, 1, 1, 1, 1, 1, 2, 5, 5, 1, 4, 9, 3, 4, 3, 6, 5, 1, 3, 1, 3, 7, 3, 7, 4, 6, 4, 4, 2, 112};

constexpr const char* kAdjustedMark = "levelXPadjusted";
constexpr float kBarStep = 0.01f;
constexpr int kFillSteps = 50;

// Tables come from scene data; a negative entry would break the walk below.
template <std::size_t N> std::array<int, N> NonNegative(const std::array<int, N>& in, const char* what) {
    std::array<int, N> out = in;
    for (auto& v : out)
        if (v < 0) {
            engine::Log::Warning("LevelController: negative entry ", v, " in ", what, ", using 0");
            v = 0;
        }
    return out;
}

// Running totals: gaps[i] is the experience at which range i ends. The first table gives 0, 20,
// 130, 260, 410, 570, 750, 2220 and so on. The sum is kept in 64 bits and capped at INT_MAX, so
// large table values cannot wrap to a negative end.
template <std::size_t N> std::array<int, N> Cumulative(const std::array<int, N>& per, const std::array<int, N>& count) {
    std::array<int, N> gaps{};
    std::int64_t sum = 0;
    for (std::size_t i = 0; i < N; ++i) {
        sum += std::int64_t(per[i]) * count[i];
        gaps[i] = int(std::min<std::int64_t>(sum, INT_MAX));
    }
    return gaps;
}

// The walk over the ranges that both the level check and the conversion use:
// the first range whose end lies above x holds the level.
template <std::size_t N>
LevelController::Standing Locate(int x, const std::array<int, N>& per, const std::array<int, N>& count,
                                 const std::array<int, N>& gaps) {
    // With the first table, x = 1065 falls in the range that ends at 2220. The range before it
    // ends at 750, so rest is 315; six levels precede it and 315 / 210 adds one, giving level 8
    // with 105 of 210 points earned and a share of 0.5 still to earn.
    LevelController::Standing s;
    int levelsBefore = 0;
    int lastSpan = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // Remembers the last non-zero cost, so that experience past the end of the table still
        // reports a usable span. Ranges that cost 0 are also kept out of the division below.
        if (per[i] > 0) lastSpan = per[i];
        if (x < gaps[i] && per[i] > 0) {
            const int rest = x - (i == 0 ? 0 : gaps[i - 1]);
            s.level = 1 + levelsBefore + rest / per[i];
            s.intoLevel = rest % per[i];
            s.levelSpan = per[i];
            s.shareToEarn = s.intoLevel == 0 ? 1.0f : 1.0f - float(s.intoLevel) / float(per[i]);
            return s;
        }
        levelsBefore += count[i];
    }
    // Past the last range the level stops at one more than the table's total, 211 for the built-in
    // tables, and the bar stays empty however much experience is added.
    s.level = 1 + levelsBefore;
    s.intoLevel = 0;
    s.levelSpan = lastSpan;
    s.shareToEarn = 1;
    return s;
}

// Cost of the step from `level` to the next one.
template <std::size_t N> int StepCost(int level, const std::array<int, N>& per, const std::array<int, N>& count) {
    // Level 7 in the first table: six levels lie before the range of seven, 7 is not above 6 + 7,
    // so the step costs 210.
    int levelsBefore = 0;
    int lastSpan = 0;
    for (std::size_t i = 0; i < N; ++i) {
        if (per[i] > 0) lastSpan = per[i];
        if (level <= levelsBefore + count[i]) return per[i];
        levelsBefore += count[i];
    }
    return lastSpan;
}

// Experience at which `level` begins.
template <std::size_t N> int LevelStart(int level, const std::array<int, N>& per, const std::array<int, N>& count) {
    std::int64_t xp = 0;
    int levelsBefore = 0;
    for (std::size_t i = 0; i < N; ++i) {
        // Takes from each range only the levels completed before `level`. For level 8 in the first
        // table that is all six single levels, 750 points, plus one of the seven at 210, so it
        // begins at 960.
        const int inRange = std::clamp(level - 1 - levelsBefore, 0, count[i]);
        xp += std::int64_t(inRange) * per[i];
        levelsBefore += count[i];
    }
    return int(std::min<std::int64_t>(xp, INT_MAX));
}

// Only the returned value is corrected; the stored one stays as it is, so the warning comes back
// on each read until something writes the key.
int ReadClamped(const char* key, int fallback, int lo, int hi) {
    const int raw = PlayerPrefs::GetInt(key, fallback);
    const int v = std::clamp(raw, lo, hi);
    if (v != raw) engine::Log::Warning("LevelController: stored \"", key, "\" = ", raw, " is out of range, using ", v);
    return v;
}

int StoredLevel() { return ReadClamped("level", 1, 1, LevelController::kLastLevel); }

}  // namespace

std::function<std::string(int)> LevelController::interfaceText = &LevelController::DefaultInterfaceText;

std::string LevelController::DefaultInterfaceText(int index) { return index == kLevelTextIndex ? "Level" : ""; }

LevelController::LevelController()
    : xpDiffBetweenLevels(kTableAPerLevel),
      levelsCountInRanges(kTableALevels),
      xpDiffBetweenLevelsNEW(kTableAPerLevel),
      levelsCountInRangesNEW(kTableALevels),
      xpDiffBetweenLevelsOLD(kTableBPerLevel),
      levelsCountInRangesOLD(kTableBLevels) {
    BuildXpGaps();
    Expose("AddXP", &LevelController::AddXP);
    Expose("CheckLevel", &LevelController::CheckLevel);
    Expose("SetLevelText", &LevelController::SetLevelText);
    Expose("AutoSave", &LevelController::AutoSave);
}

void LevelController::Awake() {
    AdjustXpLevel();
    // The constructor has already summed the built-in tables. This second pass picks up tables
    // that were replaced between construction and Awake.
    BuildXpGaps();
}

void LevelController::Start() {
    ConstSet::size = ReadClamped("characterSize", 1, 1, kMaxSize);
    CheckLevel();
}

void LevelController::OnDisable() {
    // The engine has ended the fill and star tasks; a level-up they were leading to
    // will not open its screen, so nothing would ever clear the flag.
    animationRunning_ = false;
    checkWaiting_ = false;
    EndLevelUpWithoutScreen();
}

void LevelController::BuildXpGaps() {
    xpDiffBetweenLevels = NonNegative(xpDiffBetweenLevels, "xpDiffBetweenLevels");
    levelsCountInRanges = NonNegative(levelsCountInRanges, "levelsCountInRanges");
    xpGaps = Cumulative(xpDiffBetweenLevels, levelsCountInRanges);
}

void LevelController::AdjustXpLevel() {
    if (PresenceFlags::Has(kAdjustedMark)) return;
    // Marked first: a run that stops half-way must not convert a second time.
    PresenceFlags::Mark(kAdjustedMark, "adj");

    const auto oldPer = NonNegative(xpDiffBetweenLevelsOLD, "xpDiffBetweenLevelsOLD");
    const auto oldCount = NonNegative(levelsCountInRangesOLD, "levelsCountInRangesOLD");
    const auto newPer = NonNegative(xpDiffBetweenLevelsNEW, "xpDiffBetweenLevelsNEW");
    const auto newCount = NonNegative(levelsCountInRangesNEW, "levelsCountInRangesNEW");
    const auto oldGaps = Cumulative(oldPer, oldCount);

    int x = ConstSet::xp;
    if (x < 0) {
        engine::Log::Warning("LevelController: negative experience ", x, " before conversion, using 0");
        x = 0;
    }
    // Experience above the cap is moved to the end of the older table, which Locate reports as the
    // level after its last step.
    if (x > maxXp) x = oldGaps.back();
    const Standing old = Locate(x, oldPer, oldCount, oldGaps);
    // Level 1 needs no conversion, as its step costs 20 in both tables. The stored experience is
    // left untouched.
    if (old.level < 2) return;
    const double fraction = old.levelSpan > 0 ? double(old.intoLevel) / double(old.levelSpan) : 0.0;
    // The level is kept and its starting point is taken from the newer table: 100 points are level
    // 3 in the older table, and level 3 begins at 130 in the newer one.
    const int converted =
        LevelStart(old.level, newPer, newCount) + int(fraction * double(StepCost(old.level - 1, newPer, newCount)));
    engine::Log::Info("LevelController: experience ", ConstSet::xp, " moved to the current level table as ", converted);
    ConstSet::xp = converted;
    PlayerPrefs::SetInt("experience", converted);
}

LevelController::Standing LevelController::StandingFor(int xp) const {
    return Locate(std::max(xp, 0), xpDiffBetweenLevels, levelsCountInRanges, xpGaps);
}

void LevelController::AddXP(int koliko) {
    // Points that arrive during a level-up are dropped, not queued for later.
    if (ConstSet::levelUpActive) return;
    // Added in 64 bits so a large gain stops at INT_MAX instead of overflowing. A negative amount
    // stops at 0, and it cannot lower the stored level, which LevelUp only raises.
    const std::int64_t sum = std::int64_t(ConstSet::xp) + koliko;
    ConstSet::xp = int(std::clamp<std::int64_t>(sum, 0, INT_MAX));
    PlayerPrefs::SetInt("experience", ConstSet::xp);
    CheckLevel();
}

void LevelController::CheckLevel() {
    if (ConstSet::xp >= maxXp) return;
    const Standing s = StandingFor(ConstSet::xp);
    // Only a level above the stored one is news: a stored level ahead of the
    // experience (a restored save, an older table) must not replay a level-up.
    const bool pending = s.level > StoredLevel();
    if (pending) {
        // Raised before the bar starts to move, so AddXP cannot change the experience while the
        // animation is heading for this level.
        ConstSet::levelUpActive = true;
        levelUpInFlight_ = true;
    }
    // The first check only draws the bar. A pending level is not announced here and its flags are
    // taken back; since the stored level stays unchanged, the next check finds it again.
    if (start) {
        start = false;
        ConstSet::levelUpActive = false;
        levelUpInFlight_ = false;
        if (engine().activeScene() != kTutorialScene)
            ShowLevelAndXPInstant(s.level, s.shareToEarn, s.intoLevel, s.levelSpan);
        return;
    }
    ShowLevelAndXP(s, pending);
}

void LevelController::ShowLevelAndXP(const Standing& s, bool levelUpPending) {
    if (animationRunning_) {
        // One flag is enough for several requests, because the repeated CheckLevel reads the
        // current experience afresh.
        checkWaiting_ = true;
        return;
    }
    if (!gameObject().activeInHierarchy()) {
        // No task can run on a hidden object; the level still moves on.
        ShowLevelAndXPInstant(s.level, s.shareToEarn, s.intoLevel, s.levelSpan);
        if (levelUpPending) LevelUp(s.level);
        return;
    }
    animationRunning_ = true;
    StartTask("FillLevel", FillLevel(s, levelUpPending));
}

float LevelController::ShownShareToEarn() const { return barMask ? barMask->localScale().x : barShare_; }

// The standing is passed by value because the task outlives the call that started it. Bar values
// are shares still to earn: 1 is an empty bar and 0 a full one, so `filled` is the reverse of what
// SetLevelBar takes.
engine::Task LevelController::FillLevel(Standing s, bool levelUpPending) {
    animationRunning_ = true;
    engine::Animator* starAnim = star ? star->gameObject().GetComponent<engine::Animator>() : nullptr;
    if (starAnim) {
        starAnim->SetBool("exitAnim", false);
        starAnim->SetEnabled(true);
        starAnim->Play("StarZoomIn");
    }
    float filled = 1.0f - ShownShareToEarn();
    const float target = levelUpPending ? 1.0f : 1.0f - s.shareToEarn;
    for (int i = 0; i < kFillSteps; ++i) {
        // Each step closes 7% of the remaining distance. After 50 steps about 2.7% is left, which
        // the exact redraw at the end of the task removes.
        filled += (target - filled) * 0.07f;
        SetLevelBar(1.0f - filled);
        co_await engine::WaitSeconds(kBarStep);
    }
    if (levelUpPending) {
        if (s.intoLevel == 0) {
            co_await engine::WaitSeconds(0.1);
        } else {
            // Shows the new level number on a full bar first, then the loop below drains it from
            // empty towards the points already earned in that level. With fewer than 11 such
            // points it takes 10 larger steps instead of 50.
            ShowLevelAndXPInstant(s.level, 0, s.intoLevel, s.levelSpan);
            co_await engine::WaitSeconds(0.1);
            const bool few = s.intoLevel < 11;
            const int steps = few ? 10 : 50;
            const float q = few ? 0.2f : 0.07f;
            float shown = 1.0f;
            for (int i = 0; i < steps; ++i) {
                shown += (s.shareToEarn - shown) * q;
                SetLevelBar(shown);
                co_await engine::WaitSeconds(kBarStep);
            }
            co_await engine::WaitSeconds(0.1);
        }
    }
    ShowLevelAndXPInstant(s.level, s.shareToEarn, s.intoLevel, s.levelSpan);
    if (starAnim) starAnim->SetBool("exitAnim", true);
    // Restarted by name, so only one closing task is left to release animationRunning_.
    StopTask("FinishStarAnim");
    StartTask("FinishStarAnim", FinishStarAnim());
    if (levelUpPending) LevelUp(s.level);
}

engine::Task LevelController::FinishStarAnim() {
    co_await engine::WaitSeconds(0.25);
    if (star) {
        if (auto* a = star->gameObject().GetComponent<engine::Animator>()) a->SetEnabled(false);
        star->SetLocalScale({kStarRestScale, kStarRestScale, kStarRestScale});
        star->SetLocalEulerAngles({0, 0, kStarRestRotation});
    }
    // Released only after the star is back at rest, so a new fill cannot start while it is still
    // closing. A check requested in the meantime runs now; if LevelUp has stored the level by
    // then, it only redraws the bar.
    animationRunning_ = false;
    if (checkWaiting_) {
        checkWaiting_ = false;
        CheckLevel();
    }
}

void LevelController::DrawLevelLabels(const std::string& text) {
    // Through the text service, so an Arabic label gets its digits and display order.
    for (engine::TextMesh* t : {textLevel, textLevel_2})
        if (t) Localization::ShowOn(*t, text);
}

void LevelController::SetLevelText() {
    const auto word = interfaceText ? interfaceText(kLevelTextIndex) : DefaultInterfaceText(kLevelTextIndex);
    // Prints the stored level, whereas ShowLevelAndXPInstant prints the level it is given, so the
    // two can differ while a level-up is pending.
    DrawLevelLabels(word + " " + std::to_string(StoredLevel()));
}

void LevelController::ShowLevelAndXPInstant(int currentLevel, float percentage, int /*rest_xp*/,
                                            int /*diffbetweenlvls_xp*/) {
    const auto word = interfaceText ? interfaceText(kLevelTextIndex) : DefaultInterfaceText(kLevelTextIndex);
    DrawLevelLabels(word + " " + std::to_string(currentLevel));
    for (engine::TextMesh* t : {textXP, textXP_2})
        if (t) t->gameObject().SetActive(false);
    SetLevelBar(percentage);
}

void LevelController::SetLevelBar(float percentage) {
    // Kept besides the mask's scale so that ShownShareToEarn can still tell where the bar stands
    // when no mask is set.
    barShare_ = percentage;
    // Maps the share to a right edge between -730 for an empty bar and -530 for a full one; 0.5
    // gives -630.
    UI_bar_new.offsetMax.x = (1.0f - percentage) * 200.0f - 730.0f;
    if (barMask) {
        auto scale = barMask->localScale();
        scale.x = percentage;
        barMask->SetLocalScale(scale);
    }
}

void LevelController::EndLevelUpWithoutScreen() {
    // Does nothing once a screen has taken over the flag, so hiding this object cannot clear a
    // level-up that the screen is still showing.
    if (!levelUpInFlight_) return;
    levelUpInFlight_ = false;
    ConstSet::levelUpActive = false;
}

void LevelController::LevelUp(int lvl) {
    ConstSet::levelUpActive = true;
    levelUpInFlight_ = true;
    const int potionLevel = ReadClamped("sizePotionDrankOnLvl", 0, 0, kLastLevel);
    const int stored = StoredLevel();
    if (lvl <= stored) {
        // Nothing new to announce; the stored level is never lowered.
        ConstSet::level = stored;
        PlayerPrefs::SetInt("level", stored);
        EndLevelUpWithoutScreen();
        return;
    }
    ConstSet::level = lvl;
    if (controlFlow && controlFlow->dialogController) controlFlow->dialogController->DialogsOff();
    // The level just completed is the one below the new one. A gain that crosses several levels
    // arrives here once, with the highest, so the levels skipped over are not logged.
    LogujLevel(lvl - 1);
    SetCoinsForLevelUp(lvl);
    // Growth is counted from the level stored with the size potion: with 12 stored, an entry of 5
    // would match level 17.
    const bool grows =
        std::any_of(growthArray.begin(), growthArray.end(), [&](int g) { return lvl == potionLevel + g; });
    if (grows) {
        GrowUp(lvl);
    } else {
        Reward(lvl);
    }
    // A level-up that follows quickly replaces the earlier wait, so one save is sent instead of
    // two.
    StopTask("AutoSaveAfterReward");
    StartTask("AutoSaveAfterReward", AutoSaveAfterReward());
}

engine::Task LevelController::AutoSaveAfterReward() {
    // Waits at least one frame, then until neither a level-up nor a dialog is active.
    do co_await engine::NextFrame();
    while (ConstSet::levelUpActive || ConstSet::dialogActive);
    AutoSave();
}

void LevelController::GrowUp(int nivo) {
    static constexpr const char* kSizeAchievements[kMaxSize + 1] = {nullptr,   nullptr,     "ToddlerAch", "KidAch",
                                                                    "TeenAch", "StudentAch", "AdultAch"};
    // Storing the level before the screen opens makes the next CheckLevel treat it as reached, so
    // it is not announced twice.
    PlayerPrefs::SetInt("level", nivo);
    // At the largest size the value stays put, and the achievement for that size is sent again.
    // The clamp also keeps the index into kSizeAchievements within bounds.
    ConstSet::size = std::clamp(ConstSet::size + 1, 1, kMaxSize);
    PlayerPrefs::SetInt("characterSize", ConstSet::size);
    if (const char* ach = kSizeAchievements[ConstSet::size]) engine().SendMessageTo("AchievementsCounter", ach);
    if (DUCharacter) DUCharacter->SetNewElementsBadgeMainInterface();
    if (controlFlow) {
        // From here the grow screen owns the flag and clears it when it closes.
        levelUpInFlight_ = false;
        controlFlow->FullScreenLevelUpGrow();
    } else {
        EndLevelUpWithoutScreen();
    }
}

void LevelController::Reward(int nivo) {
    PlayerPrefs::SetInt("level", nivo);
    if (DUCharacter) DUCharacter->SetNewElementsBadgeMainInterface();
    if (controlFlow) {
        // Given up before the screen opens, as in GrowUp, so OnDisable leaves the flag to the
        // screen.
        levelUpInFlight_ = false;
        if (nivo < maxLvl) {
            controlFlow->FullScreenLevelUp();
        } else {
            controlFlow->FullScreenLevelUpAboveMax();
        }
    } else {
        EndLevelUpWithoutScreen();
    }
}

int LevelController::CoinsForLevel(int lvl) const {
    // Five levels share a band: levels 1 to 4 use entry 0, 5 to 9 entry 1, and level 12 entry 2.
    // Levels beyond the table use its last entry.
    const int band = std::clamp(lvl / 5, 0, int(coinsForLevelUp.size()) - 1);
    return coinsForLevelUp[std::size_t(band)];
}

void LevelController::SetCoinsForLevelUp(int lvl) { ConstSet::coinsForNextLevel = CoinsForLevel(lvl); }

void LevelController::AutoSave() { engine().SendMessageTo("GooglePlay", "AutoSave"); }

// Names get sparser as levels rise, and a level that is left out gives an empty string. Level 7
// gives Level_007_completed, 42 gives Level_042_completed, 43 gives nothing, and 210 falls into
// the shared Level_200+_completed.
std::string LevelController::LevelEventName(int L) {
    std::string p;
    if (L >= 1 && L <= 9) {
        p = "00" + std::to_string(L);
    } else if ((L >= 10 && L <= 20) || (L >= 21 && L <= 40 && L % 2 == 0) || (L >= 41 && L <= 60 && L % 3 == 0) ||
               (L >= 61 && L <= 80 && L % 4 == 0) || (L >= 81 && L <= 99 && L % 5 == 0)) {
        p = "0" + std::to_string(L);
    } else if (L >= 100 && L <= 199 && L % 10 == 0) {
        p = std::to_string(L);
    } else if (L >= 200 && L % 10 == 0) {
        p = "200+";
    } else {
        return {};
    }
    return "Level_" + p + "_completed";
}

// Expects the completed level, not the new one. The two milestones at 1 and 10 go to the analytics
// sink even when the Comunication object is missing; the remaining events need it and are dropped
// without it.
void LevelController::LogujLevel(int level) {
    if (level == 1 || level == 10) {
        const std::string name = level == 1 ? "level_1_complete" : "level_10_complete";
        auto& sink = platform::Analytics::Current();
        sink.Log({"analytics", name, "", ""});
        sink.Log({"attribution", name, "", ""});
    }
    const std::string event = LevelEventName(level);
    if (event.empty()) return;
    engine::GameObject* hubObject = engine().FindNeeded("Comunication", "LogujFirebase");
    Comunication* hub = hubObject ? hubObject->GetComponent<Comunication>() : nullptr;
    if (!hub) return;
    hub->LogujFirebase(event);
    if (level == 2 || level == 8) hub->LogujAppsFlyer(event);
}
