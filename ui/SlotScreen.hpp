#pragma once
// What the load and save slot screens share: up to ten slot rows with four
// captions each (device, save time, level, coins) in a swipe list, X to the room,
// back (0.2 s later) to the settings, and the device back key: on the load screen
// while no dialog is open (a dialog over it takes the key itself), on the save screen
// also over its dialogs, which it then closes.
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "ui/PanelInput.hpp"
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
    int KeyLayer() const override {
        return BackOverDialogs() ? engine::KeyLayers::Dialog + 1 : engine::KeyLayers::Screen;
    }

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
    // Whether the device back key leaves also while a dialog is open over the screen.
    virtual bool BackOverDialogs() const { return false; }

private:
    engine::Task BackWithLatency();
    ui::PanelInput picker_;
};
