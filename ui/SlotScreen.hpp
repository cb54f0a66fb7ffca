#pragma once
// What the load and save slot screens share: up to ten slot rows with four
// captions each (device, save time, level, coins) in a swipe list, X to the room,
// back (0.2 s later) to the settings, and the device back key while no dialog is
// open — a dialog over the screen takes the key itself.
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "ui/BackKey.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class ControlFlow;
class DialogController;
class SaveGame;
class SliderClicker;

class SlotScreen : public engine::Component {
public:
    static constexpr int kSlots = 10;
    static constexpr const char* kCountKey = "brojSacuvanihProgresa";
    static constexpr const char* kBackTask = "BackWithLatency";
    static constexpr double kBackDelay = 0.2;

    SlotScreen();

    // ---- scene data ----
    std::array<engine::GameObject*, kSlots> Slotovi{};
    std::array<engine::TextMesh*, kSlots> imenaUredjaja{}, vreme{}, level{}, brojKoina{};
    DialogController* dialogController = nullptr;
    ControlFlow* controlFlow = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;
    SliderClicker* list = nullptr;
    // Shown while no slot is used (the load screen says it has nothing to load).
    engine::GameObject* noSlotsNote = nullptr;

    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    void XButtonClicked();
    void BackButtonClicked();

    // The stored count of used slots, bounded to the rows there are.
    static int UsedSlots();
    // The save-time caption: the stored date as the player reads it.
    static std::string TimeCaption(const std::string& stored);

protected:
    static void ClickSound();
    ControlFlow* Flow();
    DialogController* Dialogs();
    // The saver, when its object is in the scene.
    SaveGame* Saver();
    // Shows rows and captions for the stored count.
    void Layout();
    virtual void ShowEmptyRow(int /*slot0*/, bool /*on*/) {}

private:
    engine::Task BackWithLatency();
    ui::TapPicker picker_;
    ui::BackKey backKey_;
};
