/*
 * Drives the level map: it colours and numbers the buttons, scrolls the list to a level, walks the
 * figure there and slides the lower panel in and out. A tapped button goes through
 * ShowUnlockOnThisLevel to ShowElements, which fills the slots and either walks the figure at once
 * or opens the panel first. While the panel moves, pauseMovingCauseAnim holds the figure, and a
 * named task ends the move after kMoveSeconds and lets it walk. The time field, shared by opening
 * for items and closing, keeps those moves more than kMinGap apart.
 */
#include "ui/LevelInfoMap.hpp"

#include <algorithm>
#include <cmath>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "ui/ElementsToUnlockInterface.hpp"
#include "ui/LevelInfoMapButton.hpp"
#include "ui/Localization.hpp"
#include "ui/NameInputField.hpp"
#include "ui/SliderClicker.hpp"

namespace {

// Entry 0 belongs to level 1 and entry 66 to level 67. The values mostly fall but not strictly, as
// 64.5 is followed by 65.0, so a level cannot be searched for by position. A list with too few
// numbers would still compile and leave zeros at its end.
constexpr float kMapPositions[LevelInfoMap::kLastLevel] = {
    67.0f, 67.0f, 67.0f, 65.5f, 64.5f, 65.0f, 63.0f, 61.0f, 61.0f, 59.5f, 59.0f, 57.5f, 56.5f, 55.5f,
    56.0f, 54.2f, 52.3f, 52.2f, 50.8f, 49.8f, 48.8f, 47.5f, 47.0f, 46.3f, 44.3f, 43.6f, 42.0f, 40.3f,
    39.5f, 40.0f, 38.4f, 37.8f, 38.0f, 36.4f, 35.3f, 34.8f, 33.4f, 31.5f, 30.0f, 29.7f, 30.3f, 28.0f,
    27.2f, 27.6f, 25.7f, 23.7f, 23.7f, 22.1f, 21.0f, 20.2f, 18.9f, 18.5f, 17.6f, 15.8f, 15.0f, 13.6f,
    12.0f, 11.0f, 11.3f, 9.8f, 9.3f, 9.4f, 7.8f, 6.8f, 6.2f, 4.8f, 3.2f};

// Task names: starting, stopping and restarting a delayed step must use the same one, or an old
// step stays pending.
constexpr const char* kPositionPanel = "PositionPanel";
constexpr const char* kReturnPanel = "ReturnPanel";
constexpr const char* kEditNameStart = "EditNameStart";
constexpr const char* kShowLater = "ShowElementsLater";

void ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

}  // namespace

float LevelInfoMap::MapPosition(int level) {
    // Level 0 has a button but no table entry, so it also gets 3.
    if (level < 1 || level > kLastLevel) return 3.0f;
    return kMapPositions[level - 1];
}

LevelInfoMap::LevelInfoMap() {
    Expose("ButtonClicked", &LevelInfoMap::ButtonClicked);
    Expose("FingerDownMaydayMayday", &LevelInfoMap::FingerDownMaydayMayday);
    Expose("ShowUnlockOnThisLevel", &LevelInfoMap::ShowUnlockOnThisLevel);
    Expose("HideElements", &LevelInfoMap::HideElements);
    Expose("ShowMenuWithoutElements", &LevelInfoMap::ShowMenuWithoutElements);
}

engine::Animator* LevelInfoMap::PanelAnimator() const {
    if (!ElementsHolder || ElementsHolder->transform().childCount() < 1) return nullptr;
    return ElementsHolder->transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

engine::Animator* LevelInfoMap::FigureAnimator() const {
    if (!JumpingVellop || JumpingVellop->childCount() < 1) return nullptr;
    return JumpingVellop->GetChild(0)->gameObject().GetComponent<engine::Animator>();
}

// Reads the animator's flag, which is set when the slide begins. The panel therefore counts as
// open while it is still moving in, and as closed while it is still moving out.
bool LevelInfoMap::PanelOpen() const {
    const engine::Animator* a = PanelAnimator();
    return a && a->GetBool("param");
}

void LevelInfoMap::RestartTask(const std::string& name, engine::Task task) {
    // The pending run is dropped first, so the delay counts from the latest request.
    StopTask(name);
    StartTask(name, std::move(task));
}

void LevelInfoMap::SetPanelY(float y) {
    if (!panel) return;
    engine::Vec3 p = panel->localPosition();
    p.y = y;
    panel->SetLocalPosition(p);
    // Placing the panel also shows it again, which ends the hiding that ShowElements, HideElements
    // and ShowMenuWithoutElements do before a move.
    panel->gameObject().SetActive(true);
}

// ------------------------------------------------------------------ opening

void LevelInfoMap::OnEnable() {
    picker_.Clear();
    // Clamped first because the colours, the scroll position and the figure's place below all use
    // it. A pet at level 70 is treated as level 67.
    _level = std::clamp(ConstSet::level, 0, kLastLevel);
    // A move of the lower panel cut short by leaving the screen ended with its task:
    // each opening starts from the closed panel with its name part shown.
    showelementsbool = false;
    characterMoving = false;
    // Runs after _level is set, since it also puts the figure on that level's button.
    HideElementsInstant();
    SetLevelColors();
    SetLevelText();
    SetNameAndSize();
    SetMapPositionOpenMenu(_level);
    SetJumpingCharacterPositionInstant(_level);
    // Levels 0, 1 and 67 open with the panel closed. Levels 2 to 66 ask at once for the panel with
    // their own items.
    if (_level < 2 || _level > kLastLevel - 1) HideElementsInstant();
    else ShowUnlockOnThisLevel(_level);
}

void LevelInfoMap::SetLevelColors() {
    const int n = int(levels.size()) - 1;
    for (int i = 0; i <= n; ++i) {
        LevelInfoMapButton* b = levels[std::size_t(i)];
        if (!b) continue;
        // If the pet is at or past the last button, that button shows as current and the others as
        // passed. With 51 buttons (n = 50) and level 60, button 50 is the current one. An empty
        // list gives n = -1 and the loop does not run.
        if (_level >= n) {
            if (i < n) b->SetActiveButton();
            else b->SetCurrentButton();
        } else if (i < _level) {
            b->SetActiveButton();
        } else if (i == _level) {
            b->SetCurrentButton();
        } else {
            b->SetInactiveButton();
        }
    }
}

void LevelInfoMap::SetLevelColorsWithClickedButton(int clickedLvl) {
    // Repainting all the buttons first removes the tapped look from the one chosen before. Just a
    // level above the pet's gets that look: at level 5, tapping 9 marks it, while tapping 3
    // changes nothing.
    SetLevelColors();
    if (_level < clickedLvl && clickedLvl >= 0 && std::size_t(clickedLvl) < levels.size() && levels[std::size_t(clickedLvl)])
        levels[std::size_t(clickedLvl)]->SetClickedInactiveButton();
}

void LevelInfoMap::SetLevelText() {
    for (std::size_t i = 0; i < levels.size(); ++i)
        if (levels[i]) levels[i]->SetNumber(int(i));
}

void LevelInfoMap::SetNameAndSize() {
    if (nameField) nameField->SetText(engine::PlayerPrefs::GetString(kNameKey, kDefaultName));
    if (PlaceholderName) PlaceholderName->text.clear();
}

void LevelInfoMap::SetMapPositionOpenMenu(int lvl) {
    if (!mapContent) return;
    engine::Vec3 p = mapContent->localPosition();
    // Only y changes, so the list keeps its own x and z.
    p.y = MapPosition(lvl);
    mapContent->SetLocalPosition(p);
    // The list settles where it is now, not back where the finger last left it.
    if (list) {
        list->trenutna_pozicija_objekta_koji_se_pomera = p;
        list->pocetna_pozicija_objekta_koji_se_pomera = p;
        list->krajnja_pozicija_objekta_koji_se_pomera = p;
        list->brzina_kretanja = 0;
        list->bool_prst_gore = false;
    }
}

// ------------------------------------------------------------------ taps

void LevelInfoMap::ButtonClicked(int buttonIndex) {
    ClickSound();
    // The index passed in is one more than the level, so 6 means level 5.
    ShowUnlockOnThisLevel(buttonIndex - 1);
    SetLevelColorsWithClickedButton(buttonIndex - 1);
}

void LevelInfoMap::FingerDownMaydayMayday() { HideElements(); }

void LevelInfoMap::ShowUnlockOnThisLevel(int levelIndex) {
    // Levels 0 and 1 list no items, so they ask the panel to close instead of filling it.
    if (levelIndex > 1) {
        ShowElements(levelIndex);
        return;
    }
    if (engine::Animator* a = PanelAnimator()) a->SetEnabled(false);
    HideElements();
    if (buttonsHolder) buttonsHolder->SetActive(false);
}

// ------------------------------------------------------------------ the items

void LevelInfoMap::ShowElements(int levelIndex) {
    // There are three cases. An open panel is refilled in place and the figure sets off at once. A
    // closed one opens if the last move was more than 0.5 s ago. Otherwise one retry is scheduled,
    // and requests made while it waits are dropped, so the level asked for first is the one it
    // shows.
    engine::Animator* a = PanelAnimator();
    if (a && !a->enabled()) a->SetEnabled(true);
    elementArrayIndex = 0;
    const double now = engine::Time::time();
    if (PanelOpen()) {
        RealSetElements(levelIndex, true);
    } else if (now - time > kMinGap) {
        if (buttonsHolder) buttonsHolder->SetActive(false);
        // Filled before the slide starts. Passing false stores the level as the walk's target, and
        // PositionPanel starts the walk later.
        RealSetElements(levelIndex, false);
        if (a) a->SetBool("param", true);
        if (panel) panel->gameObject().SetActive(false);
        pauseMovingCauseAnim = true;
        RestartTask(kPositionPanel, PositionPanel());
        // A pending close would otherwise put the caption part back at y 0 and release the figure
        // in the middle of this opening.
        StopTask(kReturnPanel);
        time = now;
    } else if (!showelementsbool) {
        showelementsbool = true;
        StartTask(kShowLater, ShowElementsLater(levelIndex));
    }
}

engine::Task LevelInfoMap::ShowElementsLater(int levelIndex) {
    co_await engine::WaitSeconds(kMinGap);
    // Cleared before the retry, so that ShowElements can schedule another if the gap has still not
    // passed.
    showelementsbool = false;
    ShowElements(levelIndex);
}

engine::Task LevelInfoMap::PositionPanel() {
    // Waits for the slide, then shows the caption part at its open height. The walk's next step is
    // set up before the pause is lifted, so WalkStep resumes with a fresh target position.
    co_await engine::WaitSeconds(kMoveSeconds);
    SetPanelY(panelOpenY);
    SetJumpingCharacterPosition(paramLvlForMoving);
    pauseMovingCauseAnim = false;
}

engine::Task LevelInfoMap::ReturnPanel() {
    // The same wait for closing. The figure goes on to the level stored before the panel closed.
    co_await engine::WaitSeconds(kMoveSeconds);
    SetPanelY(0);
    SetJumpingCharacterPosition(paramLvlForMoving);
    pauseMovingCauseAnim = false;
}

void LevelInfoMap::RealSetElements(int levelIndex, bool positionCharacter) {
    filled_ = 0;
    elementArrayIndex = 0;
    if (unlockedItems) {
        for (const UnlockedItem& item : unlockedItems(levelIndex)) {
            // Taken before SetElement, which moves elementArrayIndex on; the picture must go to
            // the slot just filled.
            const int slot = elementArrayIndex;
            SetElement(levelIndex, item.group, item.category, item.name);
            // Two items of one category are told apart by their own pictures.
            if (levelIndex > 1 && slot < kSlots)
                if (engine::Transform* t = elements[std::size_t(slot)])
                    if (auto* s = t->gameObject().GetComponent<ElementsToUnlockInterface>()) s->SetPicture(item.picture);
        }
    }
    // Only the slots this level fills show: nothing of an earlier level stays.
    const int cap = levelIndex <= 1 || levelIndex >= kLastLevel ? 0 : levelIndex > 61 ? 2 : kSlots;
    // The cap is 0 up to level 1 and from level 67, 2 for levels 62 to 66, and 3 for the rest.
    // Three items at level 63 therefore show as min(3, 2) = 2.
    ShowSlots(std::min(filled_, cap));
    if (unlockText) {
        // With the pet at level 5, level 10 gets the first text followed by "10", while level 5
        // and those below get the second text with no number.
        Localization::ShowOn(*unlockText, _level < levelIndex
                                              ? Localization::GetText2(kReachLevelText) + " " + std::to_string(levelIndex)
                                              : Localization::GetText2(kReachedText));
    }
    SetMapPositionOpenMenu(levelIndex);
    if (positionCharacter) SetJumpingCharacterPosition(levelIndex);
    else paramLvlForMoving = levelIndex;
}

void LevelInfoMap::SetElement(int levelIndex, int dress, int catIndex, std::string elementName) {
    if (levelIndex > 1 && elementArrayIndex < kSlots) {
        if (engine::Transform* slot = elements[std::size_t(elementArrayIndex)])
            if (auto* s = slot->gameObject().GetComponent<ElementsToUnlockInterface>())
                s->SetElement(UnlockedItemIcon(dress, catIndex), std::move(elementName));
        // Stops at kSlots, while the index below also counts the items that find no slot.
        filled_ = elementArrayIndex + 1;
    }
    ++elementArrayIndex;
}

void LevelInfoMap::ShowSlots(int count) {
    for (int i = 0; i < kSlots; ++i)
        if (engine::Transform* slot = elements[std::size_t(i)]) {
            slot->gameObject().SetActive(i < count);
            if (slotSpacing > 0 && i < count) {
                engine::Vec3 p = slot->localPosition();
                // Centres the shown slots around x = 0. With a spacing of 2, two slots stand at -1
                // and 1, and three at -2, 0 and 2. A spacing of 0 leaves them where the scene put
                // them.
                p.x = (float(i) - float(count - 1) / 2) * slotSpacing;
                slot->SetLocalPosition(p);
            }
        }
}

void LevelInfoMap::DeactivateElements() { ShowSlots(0); }

// ------------------------------------------------------------------ the lower panel

void LevelInfoMap::HideElements() {
    const double now = engine::Time::time();
    // A panel that is already closed, or one that moved within the last 0.5 s, is left alone, so a
    // request can go unanswered.
    if (!PanelOpen() || now - time <= kMinGap) return;
    if (buttonsHolder) buttonsHolder->SetActive(false);
    if (panel) panel->gameObject().SetActive(false);
    pauseMovingCauseAnim = true;
    // An opening still waiting would otherwise lift the caption part and release the figure while
    // the panel slides out.
    StopTask(kPositionPanel);
    RestartTask(kReturnPanel, ReturnPanel());
    if (engine::Animator* a = PanelAnimator()) a->SetBool("param", false);
    time = now;
}

void LevelInfoMap::HideElementsInstant() {
    engine::Animator* a = PanelAnimator();
    if (a) {
        a->SetBool("param", false);
        // The animator is switched off because the holder's child is placed by hand below. The
        // methods that open the panel switch it on again.
        a->SetEnabled(false);
    }
    if (buttonsHolder) buttonsHolder->SetActive(false);
    SetPanelY(0);
    if (ElementsHolder && ElementsHolder->transform().childCount() > 0)
        ElementsHolder->transform().GetChild(0)->SetLocalPosition(closedPlace);
    SetJumpingCharacterPositionInstant(_level);
    pauseMovingCauseAnim = false;
}

void LevelInfoMap::ShowMenuWithoutElements() {
    engine::Animator* a = PanelAnimator();
    if (a && !a->enabled()) a->SetEnabled(true);
    elementArrayIndex = 0;
    // An open panel has no slide to wait for, so its items give way to the name field at once. A
    // closed one starts its slide here, and EditNameStart activates the field after 0.7 s.
    if (PanelOpen()) {
        if (unlockText) unlockText->text.clear();
        SetPanelY(panelOpenY);
        if (nameField) nameField->ActivateInputField();
        DeactivateElements();
        return;
    }
    if (panel) panel->gameObject().SetActive(false);
    if (buttonsHolder) buttonsHolder->SetActive(true);
    if (unlockText) unlockText->text.clear();
    if (a) a->SetBool("param", true);
    DeactivateElements();
    RestartTask(kEditNameStart, EditNameStart());
}

engine::Task LevelInfoMap::EditNameStart() {
    co_await engine::WaitSeconds(kEditNameDelay);
    SetPanelY(panelOpenY);
    if (nameField) nameField->ActivateInputField();
}

// ------------------------------------------------------------------ the figure

engine::Vec3 LevelInfoMap::getLevelButtonPosition(int lvl) const {
    // A level without a button gives the zero vector.
    if (!MapButtons || lvl < 0 || lvl >= MapButtons->childCount()) return {};
    const engine::Vec3 b = MapButtons->GetChild(lvl)->localPosition();
    // The last button has no next one and uses the one before it. A lone button is compared with
    // itself and gets the figure on its right.
    const int next = lvl + 1 < MapButtons->childCount() ? lvl + 1 : lvl - 1;
    const float nextX = next >= 0 ? MapButtons->GetChild(next)->localPosition().x : b.x;
    // With the button at x = 1 and its neighbour at x = 3, the figure stands at 1 - 0.8 = 0.2. If
    // the neighbour is to the left or straight above, it stands at 1.8.
    return {b.x + (nextX > b.x ? -kFigureSide : kFigureSide), b.y + kFigureLift, 0};
}

void LevelInfoMap::SetJumpingCharacterPositionInstant(int lvl) {
    // Recorded even when the figure cannot be placed, so later walks still count from this level.
    currentCharPosIndex = lvl;
    if (!JumpingVellop || !MapButtons || lvl < 0 || lvl >= MapButtons->childCount()) return;
    // The figure lives beside the buttons, in the same frame.
    const engine::Vec3 world = MapButtons->TransformPoint(getLevelButtonPosition(lvl));
    engine::Transform* parent = JumpingVellop->parent();
    engine::Vec3 local = parent ? parent->InverseTransformPoint(world) : world;
    // The figure keeps its own depth, because the button position carries z = 0.
    local.z = JumpingVellop->localPosition().z;
    JumpingVellop->SetLocalPosition(local);
}

void LevelInfoMap::SetJumpingCharacterPosition(int t) {
    // Sets up one step to a neighbouring button. WalkStep calls this again on each arrival, until
    // the target is reached.
    paramLvlForMoving = t;
    const int c = currentCharPosIndex;
    int next;
    float speed;
    // A long way is cut to its last ten buttons. From 5 to 30 the figure jumps to 20 and walks to
    // 21; from 40 to 5 it jumps to 15 and walks to 14.
    if (t > c + 10) {
        SetJumpingCharacterPositionInstant(t - 10);
        next = t - 9;
        speed = kFastSpeed;
    } else if (t < c - 10) {
        SetJumpingCharacterPositionInstant(t + 10);
        next = t + 9;
        speed = kFastSpeed;
    } else {
        const int d = t - c;
        // Arrival: the walk and its animation stop, and the figure is set exactly on its place.
        if (d == 0) {
            characterMoving = false;
            if (engine::Animator* a = FigureAnimator()) a->SetBool("moving", false);
            SetJumpingCharacterPositionInstant(t);
            return;
        }
        next = d > 0 ? c + 1 : c - 1;
        // Fast while more than three buttons remain, then slow. Going from 5 to 12, the steps
        // towards 6 to 9 are fast and those towards 10 to 12 slow.
        speed = std::abs(d) > 3 ? kFastSpeed : kSlowSpeed;
    }
    characterSpeed = speed;
    if (MapButtons && JumpingVellop) {
        const engine::Vec3 world = MapButtons->TransformPoint(getLevelButtonPosition(next));
        engine::Transform* parent = JumpingVellop->parent();
        // Kept in the frame of the figure's parent, since WalkStep compares it with the local
        // position.
        toPosition = parent ? parent->InverseTransformPoint(world) : world;
        toPosition.z = JumpingVellop->localPosition().z;
    }
    // Advanced on setting off, not on arrival. A new target chosen in mid-step is counted from the
    // button the figure is heading for.
    currentCharPosIndex = next;
    characterMoving = true;
    if (engine::Animator* a = FigureAnimator()) a->SetBool("moving", true);
}

void LevelInfoMap::WalkStep() {
    if (!characterMoving || pauseMovingCauseAnim || !JumpingVellop) return;
    const engine::Vec3 p = JumpingVellop->localPosition();
    const float f = std::clamp(characterSpeed, 0.0f, 1.0f);
    // Each call covers a fixed share of what is left, so the figure slows as it nears the button.
    // At 0.1, a distance of 1 becomes 0.9, then 0.81.
    const engine::Vec3 next = p + (toPosition - p) * f;
    // The shrinking steps would not reach the target by themselves, so the last bit is a snap.
    // From a distance of 1 this takes 27 calls at the fast speed and 46 at the slow one.
    if (engine::Vec3::Distance(next, toPosition) < 0.06f) {
        JumpingVellop->SetLocalPosition(toPosition);
        SetJumpingCharacterPosition(paramLvlForMoving);
    } else {
        JumpingVellop->SetLocalPosition(next);
    }
}

void LevelInfoMap::Update() {
    // Comes before the dialog test, so the figure keeps walking behind an open dialog.
    WalkStep();
    if (ConstSet::dialogActive) {
        picker_.Clear();
        return;
    }
    // The panel's own collider is the one object accepted here; a tap on it closes the panel.
    engine::GameObject* tapped = picker_.Poll(
        [this](engine::GameObject* g) { return elementsHolderCollider && g == &elementsHolderCollider->gameObject(); });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    HideElements();
}
