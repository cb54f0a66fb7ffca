#pragma once
// The bedroom (object "3 BedRoom"): the lamps turn the light off and on. Lights
// off puts a pet that is neither full of sleep nor sick to sleep until its wake-up
// time and shows the skip-sleep dialog, which counts down and lets the player wake
// the pet at once with a rewarded video or an energy potion.
#include "rooms/RoomFrame.hpp"

namespace engine {
class TextMesh;
}
class ControlFlow;
class EnergyControllerTutorial;
class NeedModel;

class BedRoomMain : public RoomFrame {
public:
    static constexpr int kTutorialScene = 11;
    static constexpr int kLightOnSound = 9, kLightOffSound = 8, kSleepingLoop = 20, kFallAsleepLoop = 23,
                         kShopSound = 28, kPotionSound = 57;
    static constexpr double kAdvertDelay = 0.5;
    static constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";

    BedRoomMain();

    engine::Transform* LapmsHolder = nullptr;
    engine::Transform* Darkness = nullptr;
    engine::Transform* DarknessEffect = nullptr;
    engine::Transform* ControlFlow = nullptr;
    engine::Transform* PotionsButton = nullptr;
    engine::TextMesh* potionsAmount = nullptr;
    engine::GameObject* SkipSleepDijalog = nullptr;

    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void TurnOffLight(bool reklame);
    void TurnOnLight();
    void ActivateSkipSleepDialog(bool enabled);
    void DrinkEnergyPotion();
    void SkippedSleep();
    void SetPotionsButton();
    void SkipSleepTutorial();

    bool LightIsOff() const;
    // Seconds the pet sleeps to fill the bar from `sleepBar`, at `secondsPerPoint`.
    static long long SleepSeconds(int sleepBar, int secondsPerPoint);

protected:
    void ChooseBubble() override;
    bool IsTapTarget(engine::GameObject* g) const override;
    void Tapped(engine::GameObject* g) override;
    bool SilentTap(engine::GameObject*) const override { return true; }

private:
    bool InTutorial() const;
    NeedModel* Need() const;
    EnergyControllerTutorial* Tutorial() const;
    void FallAsleep();
    void ShowNight(bool on);
    ::ControlFlow* Navigator() const;
    engine::Task SleepAdvert();

    bool shownBefore_ = false;
};
