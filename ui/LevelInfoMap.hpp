#pragma once
// The level map: a path of level buttons (0 to 67) on a swipe list that never
// snaps. Levels below the pet's show as passed, its own as current, the rest as
// locked. A small figure of the pet stands on its level and walks button by button
// to a level the player taps, while a lower panel slides in with the items that
// level unlocks; the same panel carries the field that renames the pet.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "engine/Task.hpp"
#include "services/TapPicker.hpp"
#include "ui/UnlockedItems.hpp"

namespace engine {
class Animator;
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class LevelInfoMapButton;
class NameInputField;
class SliderClicker;

class LevelInfoMap : public engine::Component {
public:
    static constexpr int kLastLevel = 67;
    static constexpr int kSlots = 3;
    static constexpr float kMoveSeconds = 0.8f;
    static constexpr float kMinGap = 0.5f;
    static constexpr float kEditNameDelay = 0.7f;
    static constexpr float kFastSpeed = 0.1f;
    static constexpr float kSlowSpeed = 0.06f;
    static constexpr float kFigureLift = 0.3f;
    // The figure stands beside its button, on the side away from the next one, so it
    // covers neither number.
    static constexpr float kFigureSide = 0.8f;
    static constexpr const char* kNameKey = "ImeKaraktera";
    static constexpr const char* kDefaultName = "Vellop";
    // Interface entries of the caption.
    static constexpr int kReachLevelText = 17;
    static constexpr int kReachedText = 51;

    // The map content's local y that brings level n (1 to 67) into view; 3 otherwise.
    static float MapPosition(int level);

    LevelInfoMap();

    // ---- scene data ----
    std::vector<LevelInfoMapButton*> levels;
    engine::Transform* MapButtons = nullptr;
    engine::Transform* mapContent = nullptr;  // what the list moves
    SliderClicker* list = nullptr;
    engine::Transform* JumpingVellop = nullptr;
    float characterSpeed = kSlowSpeed;
    engine::GameObject* ElementsHolder = nullptr;
    engine::Transform* elementsHolderCollider = nullptr;
    engine::Transform* panel = nullptr;
    float panelOpenY = 1;                  // the caption part's local y with the panel open
    engine::Vec3 closedPlace{};            // the lower panel's place when closed at once
    engine::GameObject* buttonsHolder = nullptr;
    engine::TextMesh* unlockText = nullptr;
    std::array<engine::Transform*, kSlots> elements{};
    float slotSpacing = 0;  // between the slots' centres; fewer items sit centred
    NameInputField* nameField = nullptr;
    engine::TextMesh* PlaceholderName = nullptr;
    UnlockedItemsQuery unlockedItems;

    // ---- state ----
    int _level = 1;
    int currentCharPosIndex = 0;
    int paramLvlForMoving = 0;
    engine::Vec3 toPosition{};
    bool characterMoving = false;
    bool pauseMovingCauseAnim = false;
    int elementArrayIndex = 0;
    double time = 0;
    bool showelementsbool = false;
    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    void ButtonClicked(int buttonIndex);
    void FingerDownMaydayMayday();
    void ShowUnlockOnThisLevel(int levelIndex);
    void ShowElements(int levelIndex);
    void RealSetElements(int levelIndex, bool positionCharacter);
    void SetElement(int levelIndex, int dress, int catIndex, std::string elementName);
    void HideElements();
    void HideElementsInstant();
    void ShowMenuWithoutElements();
    void DeactivateElements();
    void SetLevelColors();
    void SetLevelColorsWithClickedButton(int clickedLvl);
    void SetLevelText();
    void SetNameAndSize();
    void SetMapPositionOpenMenu(int lvl);
    void SetJumpingCharacterPositionInstant(int lvl);
    void SetJumpingCharacterPosition(int lvl);
    engine::Vec3 getLevelButtonPosition(int lvl) const;
    // Whether the lower panel is open ("param" of its animator).
    bool PanelOpen() const;
    // One frame of the figure's walk.
    void WalkStep();

private:
    engine::Animator* PanelAnimator() const;
    engine::Animator* FigureAnimator() const;
    void SetPanelY(float y);
    void ShowSlots(int count);
    void RestartTask(const std::string& name, engine::Task task);
    engine::Task PositionPanel();
    engine::Task ReturnPanel();
    engine::Task EditNameStart();
    engine::Task ShowElementsLater(int levelIndex);
    int filled_ = 0;
    ui::TapPicker picker_;
};
