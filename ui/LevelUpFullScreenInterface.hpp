#pragma once
// The level-up screen (full screen 2): the star flies from the HUD to the middle,
// the new level and its coin reward show, with up to three catalogue items the
// level unlocks. Leaving is allowed a while after the star lands and pays the
// reward; a rewarded video doubles it instead; an item opens its editor.
// The screen above the top level and the growth screen build on it.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Task.hpp"
#include "ui/PanelInput.hpp"
#include "services/TapPicker.hpp"
#include "ui/UnlockedItems.hpp"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class CoinsController;
class ControlFlow;
class FullScreenController;
class StarMoving;

class LevelUpFullScreenInterface : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr int kSlots = 3;
    static constexpr float kExitDelay = 4.5f;
    static constexpr float kSecondSoundDelay = 1.75f;

    LevelUpFullScreenInterface();

    // ---- scene data ----
    std::vector<engine::TextMesh*> lvlNo;
    std::vector<engine::TextMesh*> coinsCount;
    engine::GameObject* colliderForbid = nullptr;
    engine::GameObject* mainHudStar = nullptr;
    StarMoving* newLevelUpStar = nullptr;
    engine::GameObject* tempStar = nullptr;
    engine::Transform* AnimatorTransform = nullptr;
    // The catalogues' query of the items a level unlocks.
    UnlockedItemsQuery unlockedItems;
    std::array<engine::Transform*, kSlots> unlockObjects{};
    // Distance between the slots' centres: fewer items sit centred. 0 keeps the
    // slots where the scene put them.
    float slotSpacing = 0;
    // Shown above the slots while the level brings any item.
    engine::GameObject* itemsHeading = nullptr;
    // Offers the video that doubles the reward; shown while one is ready.
    engine::GameObject* doubleRewardButton = nullptr;
    ControlFlow* controlFlow = nullptr;
    FullScreenController* ControlFullScreenTransform = nullptr;
    CoinsController* ControlCoins = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;
    engine::Transform* tempTransform = nullptr;

    // ---- state ----
    bool exitAllowed = false;
    int numberOfElements = 0;
    int catIndexElement1 = -1, catIndexElement2 = -1, catIndexElement3 = -1;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void StartLevelUpAnimation();
    void SetIcons();
    void SetElement(int levelIndex, int dress, int catIndex, std::string elementName);
    void SetIconsFinished();
    virtual void XButtonClicked();
    virtual void BackButtonClicked();
    void DoubleReward();
    void WatchedDoubleRewardVideo();
    void OpenDress(int dressIndex);
    virtual void ButtonClicked(int buttonOrderNumber);
    // The group of the item in slot 0..2, -1 for an empty slot.
    int SlotGroup(int slot) const;

protected:
    virtual float ExitDelay() const { return kExitDelay; }
    virtual bool ListsItems() const { return true; }
    virtual engine::Task PlaySounds();
    // The steps every level-up screen opens with, before its own.
    void OpenCommon();
    void SetLevelTexts();
    void StartStarFlight();
    void RestartTask(const std::string& name, engine::Task task);
    void Pay();
    // To the panel the level-up interrupted, or to the current room.
    void GoBack();
    void AskInterstitial();
    void ClickSound();
    ControlFlow* Navigator();
    ui::PanelInput picker_;

private:
    engine::Task ActivateMainStarAfter(float seconds);
    void TapSlot(int slot);
};
