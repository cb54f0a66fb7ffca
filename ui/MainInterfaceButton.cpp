/*
 * Turns a press and release on the same object into a delayed action. Update detects the tap and
 * calls Button, which starts the Clicked task; that plays the sound, waits and calls
 * ButtonClicked, where MainIButton selects the action. Navigation goes to the ControlFlow found on
 * ControlFlowTransform, most other requests to the Controller object. The level-up flag and the
 * current room are read when the action runs, not at the tap.
 */
#include "ui/MainInterfaceButton.hpp"

#include "core/EnergyController.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "core/NeedModel.hpp"
#include "services/Comunication.hpp"
#include "services/CallByName.hpp"
#include "ui/ControlFlow.hpp"
#include "services/TapPicker.hpp"

using B = ConstSet::MainIButtons;

MainInterfaceButton::MainInterfaceButton() {
    Expose("ButtonClicked", &MainInterfaceButton::ButtonClicked);
    Expose("Button", &MainInterfaceButton::Button);
}

void MainInterfaceButton::Update() {
    if (engine::Input::GetMouseButtonDown(0)) {
        engine::GameObject* g = ui::ObjectUnderPointer();
        tempTransform = g == &gameObject() ? &transform() : nullptr;
    }
    // A press that began elsewhere leaves tempTransform null, so releasing it here does nothing;
    // releasing elsewhere drops the press without a click.
    if (engine::Input::GetMouseButtonUp(0) && tempTransform) {
        engine::GameObject* g = ui::ObjectUnderPointer();
        tempTransform = nullptr;
        if (g == &gameObject()) Button();
    }
}

void MainInterfaceButton::Button() {
    // Stopping the pending task restarts the wait: taps at 0 s and 0.1 s give one action, at about
    // 0.3 s.
    StopTask("Button");
    StartTask("Button", Clicked());
}

engine::Task MainInterfaceButton::Clicked() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
    co_await engine::WaitSeconds(kDelay);
    ButtonClicked();
}

void MainInterfaceButton::ButtonClicked() {
    if (ConstSet::levelUpActive) {
        engine::Log::Info("!!! LEVEL UP AKTIVAN NEMA KLIK !!!");
        return;
    }
    ControlFlow* cf = ControlFlowTransform ? ControlFlowTransform->gameObject().GetComponent<ControlFlow>() : nullptr;
    engine::GameObject* controller = Controller ? &Controller->gameObject() : nullptr;
    const int room = ConstSet::activeRoomIndex;

    if (EnergyControllerTutorial::isTutorial) {
        // The tutorial lets the player on only one room at a time, in house order.
        switch (MainIButton) {
            case B::KitchenBut:
                // Each tutorial step requires the room just before its target: the kitchen is room
                // 1, so only room 0 passes.
                if (room != 0) return;
                if (cf) cf->ActivateKitchen();
                ui::CallByName(controller, "MovedToKitchen");
                break;
            case B::BathBut:
                if (room != 1) return;
                if (cf) cf->ActivateBathRoom();
                ui::CallByName(controller, "MovedToBathroom");
                break;
            case B::BedBut:
                if (room != 2) return;
                if (cf) cf->ActivateBedRoom();
                ui::CallByName(controller, "MovedToBedroom");
                break;
            case B::SkipTutorialBut: ui::CallByName(controller, "TutorialSkiped"); break;
            default: break;
        }
        // Returning here keeps the remaining kinds, such as the shop and settings buttons, inert
        // during the tutorial.
        return;
    }

    auto roomButton = [&](int target, void (ControlFlow::*open)()) {
        // The current room is not opened again, but its percentages are still shown: in room 2,
        // BathBut skips ActivateBathRoom and calls ShowPercentages(2).
        if (room != target && cf) (cf->*open)();
        if (controller)
            if (auto* energy = controller->GetComponent<NeedModel>()) energy->ShowPercentages(target);
    };
    auto coinsShop = [&] {
        if (Comunication::cs) Comunication::cs->LogujFirebase("shop_btn_home_click");
        if (cf) cf->FullScreenCoinsShop();
    };
    switch (MainIButton) {
        case B::LivingBut: roomButton(0, &ControlFlow::ActivateLivingRoom); break;
        case B::KitchenBut: roomButton(1, &ControlFlow::ActivateKitchen); break;
        case B::BathBut: roomButton(2, &ControlFlow::ActivateBathRoom); break;
        case B::BedBut: roomButton(3, &ControlFlow::ActivateBedRoom); break;
        case B::RoomDecorBut:
            if (cf) cf->ActivateAppropriateRoomDecor();
            break;
        case B::DressUpBut:
            if (cf) cf->ActivateAvatarDressUp();
            break;
        case B::SettingsBut:
            if (cf) cf->FullScreenSettings();
            break;
        case B::LevelBut:
            if (cf) cf->FullScreenLevelInfo();
            break;
        case B::ScreenshotBut: ui::CallByName(controller, "TakePicture"); break;
        case B::CoinsBut:
        case B::BuyShopBut:
        case B::FreeShopBut: coinsShop(); break;
        case B::RecordVideosBut: engine().SendMessageTo("EveryPlayControll", "SnimanjeDugme"); break;
        case B::DiscountBut:
        case B::WatchVideosBut:
        case B::SkipTutorialBut: break;
    }
}
