#pragma once
// The need model of the main scene (object "EnergyControler"): the pet's six needs,
// their one-second decay, the need flags, the HUD bars and labels, dirt and flies,
// the catch-up for the time the game was away, storing on exit and the reminder
// hand-off. Rooms change needs only through the change operations and potions here.
#include <cstdint>
#include <string>

#include "engine/Component.hpp"
#include "engine/Gradient.hpp"
#include "core/NeedModel.hpp"

namespace engine {
class Transform;
class GameObject;
}
class LevelController;
class ControlFlow;
class ControlNotifications;

class EnergyController : public engine::Component, public NeedModel {
public:
    EnergyController();

    // Needs: fun, food, sleep and health 0..100; toilet and cleanliness 0..50.
    int m_livingRoomEnergy = 100;
    int m_kitchenEnergy = 100;
    int m_bathRoomEnergy = 50;
    int m_cleannesEnergy = 50;
    int m_bedRoomEnergy = 100;
    int m_healthEnergy = 100;
    // Seconds per point.
    int t_downLivingE = 20, t_downKitchenE = 20, t_downBathE = 20, t_downBedE = 20, t_upBedE = 20;
    int t_counterLiving = 0, t_counterKitchen = 0, t_counterBath = 0, t_counterBed = 0;
    bool cleannessOrBathRoom = false;
    int tempLiving = 100, tempKitchen = 100, tempBath = 100, tempBed = 100;
    bool gameStarting = true;
    std::int64_t timeDiffSeconds = 0;  // time away at the last catch-up

    // Scene references; any may be missing.
    LevelController* lc = nullptr;
    engine::Transform* ControlFlow = nullptr;
    engine::Transform *IconAnimLiving = nullptr, *IconAnimKitchen = nullptr, *IconAnimBathroom = nullptr,
                      *IconAnimBedroom = nullptr;
    engine::Transform *BarLiving = nullptr, *BarKitchen = nullptr, *BarBathroom = nullptr, *BarBedroom = nullptr;
    engine::Gradient grad;
    engine::Transform *waveLivingRoom = nullptr, *waveKitchen = nullptr, *waveBathroom = nullptr,
                      *waveBedroom = nullptr;
    engine::GameObject* fliesHolder = nullptr;
    engine::Transform* DirtyHolder = nullptr;
    engine::Transform* ControlNotif = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    // Flag evaluation.
    void CheckAll();
    void CheckLiving();
    void CheckKitchen();
    void CheckBathroom();
    void CheckBedroom();
    void CheckHealth();
    void CheckCleanness();
    void SetPercLiving();
    void SetPercKitchen();
    void SetPercBathroom();
    void SetPercBedroom();
    void ShowPercentages(int roomType);
    void Timer();
    void ShowAfterShowerVideoDialog();

    // Change operations: clamped; real rises of fun, food, toilet and cleanliness
    // become experience.
    void ChangeEnergyLivingRoom(int amount);
    void ChangeEnergyKitchen(int amount);
    void ChangeEnergyBathroom(int amount);
    void ChangeEnergyCleanness(int amount);
    void ChangeEnergyBedroom(int amount);
    void ChangeEnergyHealth(int amount);
    void ShitTaken();
    void PopioPotionEnergijaSpavanje();
    void PopioPotionHungry();
    void PopioPotionMax();
    void PopioPotionSize();

    // Catch-up and persistence.
    void CheckAfterBreak();
    void SaveEnergies();
    void SaveOnExit();
    void ScheduleNotifications();
    void StoreOnBackKey() override;

    int getLivingRoomEnergy() const { return m_livingRoomEnergy; }
    int getKitchenEnergy() const { return m_kitchenEnergy; }
    int getBathRoomEnergy() const { return m_bathRoomEnergy; }
    int getCleannessEnergy() const { return m_cleannesEnergy; }
    int getBedRoomEnergy() const { return m_bedRoomEnergy; }

private:
    std::string labelsLanguage_;  // the language the percentages were last written in
    // Adds to a bar with a top of `max`; returns the real rise.
    int Raise(int& bar, int amount, int max);
    void GiveXp(int amount);
    // Moves the stored wake-up time with the clock when the outstanding set-back changed.
    void FollowClockMove(std::int64_t setBackChange);
    void SetLabels(engine::Transform* icon, int value);
    void StartBarFill(engine::Transform* bar, const std::string& task, float target);
    void PlayWave(engine::Transform* wave, const std::string& task);
    void ShowPotionEffect(int potion);
    ::ControlFlow* Navigator() const;
    engine::Task FillBar(engine::Transform* bar, float target);
    engine::Task Wave(engine::Transform* wave);
    engine::Task HidePercentages(engine::Transform* icon);
};
