#pragma once
// The first-time tutorial of scene 11 (object "EnergyControler"): a fixed run of
// care steps (pet, feed, toilet, sleep and wake) with the pet's speech bubbles and
// pointing hands, the HUD's room buttons opened one at a time, the step events, the
// one-time reward and the skip. It is also the scene's need model: the bars live
// in memory only, nothing decays, nothing is stored on pause or exit.
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "engine/Gradient.hpp"
#include "core/NeedModel.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ControlFlow;

class EnergyControllerTutorial : public engine::Component, public NeedModel {
public:
    enum class StateOfTutorial {
        PetMePlease = 0,
        CurrentlyPetting = 1,
        ImHungry = 2,
        DragFood = 3,
        ToiletTime = 4,
        DragToToilet = 5,
        OnToilet = 6,
        ImSleepy = 7,
        InBedroomSleppy = 8,
        Sleeping = 9,
        TurnOnTheLight = 10,
        Completed = 11,
        Skipped = 12,
    };
    static constexpr int kStates = 13;
    static constexpr int kReward = 100;
    static constexpr int kCoinsWhenNone = 500;
    static constexpr double kHandDelay = 0.3;

    // Read by the rooms, the pet, the bubbles and the HUD to take their tutorial path.
    static bool isTutorial;
    // Set by the loader when it brings a first-time player here (it uses up the
    // first-time mark on the way), so the first-time funnel is still sent here.
    static bool firstTimeRun;
    // Whether the first-time funnel events go out now.
    static bool FirstTimeUser();
    // A first-time funnel event: sent once per install, and only for a first-time player.
    static void FirstTimeEvent(const std::string& name);
    // The same for an event with a parameter, guarded by a key of its own.
    static void FirstTimeEvent(const std::string& key, const std::string& name, const std::string& value);
    static const char* StateName(StateOfTutorial s);

    EnergyControllerTutorial();

    StateOfTutorial currentState = StateOfTutorial::PetMePlease;
    int step = 0;

    std::array<engine::GameObject*, 9> Hands{};
    std::array<engine::GameObject*, 7> speechMessages{};
    engine::GameObject *kitchenRoomButton = nullptr, *bathRoomButton = nullptr, *bedRoomButton = nullptr,
                       *livingRoomButton = nullptr;
    engine::GameObject *tutorialRewardScreen = nullptr, *nameYourPetScreen = nullptr, *loader = nullptr;
    engine::Transform* ControlFlow = nullptr;

    // The need values (fun, food, sleep, health 0..100; toilet and cleanness 0..50).
    int m_livingRoomEnergy = 100;
    int m_kitchenEnergy = 100;
    int m_bathRoomEnergy = 50;
    int m_cleannesEnergy = 50;
    int m_bedRoomEnergy = 100;
    int m_healthEnergy = 100;
    // Kept for the rooms that read them; no timer runs here.
    int t_downLivingE = 20, t_downKitchenE = 20, t_downBathE = 20, t_downBedE = 20, t_upBedE = 20;
    // The last drawn values; fun starts off so the first frame draws it and runs the checks.
    int tempLiving = 1, tempKitchen = 100, tempBath = 100, tempBed = 100;

    engine::Transform *BarLiving = nullptr, *BarKitchen = nullptr, *BarBathroom = nullptr, *BarBedroom = nullptr;
    engine::Gradient grad;
    engine::Transform *waveLivingRoom = nullptr, *waveKitchen = nullptr, *waveBathroom = nullptr,
                      *waveBedroom = nullptr;
    engine::Transform *IconAnimLiving = nullptr, *IconAnimKitchen = nullptr, *IconAnimBathroom = nullptr,
                      *IconAnimBedroom = nullptr;
    engine::Transform* DirtyHolder = nullptr;
    engine::GameObject* fliesHolder = nullptr;
    engine::Transform* ControlCharacterPositionAndScale = nullptr;
    engine::Transform* ControlNotif = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // ---- the steps: each acts only in its own state
    void PettingStarted();
    void PettingEnded();
    void MovedToKitchen();
    void HeAteFood();
    void MovedToBathroom();
    void DragedToToilet();
    void FinishedToilet();
    void MovedToBedroom();
    void LightIsOff();
    void HeFinishedSleeping();
    void LightIsOn();
    void TutorialSkiped();

    void SetStateOfTutorial(StateOfTutorial state);
    void LogujFirebaseTutorial(StateOfTutorial state);
    void ClickedDown();
    void ClickedUp();
    void ClickedUpAgain();
    void TurnAllOff();

    // ---- the need model
    void ChangeEnergyLivingRoom(int amount) override;
    void ChangeEnergyKitchen(int amount) override;
    void ChangeEnergyBathroom(int amount) override;
    void ChangeEnergyCleanness(int amount) override;
    void ChangeEnergyBedroom(int amount) override;
    void ChangeEnergyHealth(int amount) override;
    void ShitTaken() override;
    void PopioPotionEnergijaSpavanje() override;
    void PopioPotionHungry() override;
    void PopioPotionMax() override;
    void PopioPotionSize() override;
    void CheckAll() override;
    void CheckLiving();
    void CheckKitchen();
    void CheckBathroom();
    void CheckBedroom() override;
    void CheckHealth();
    void CheckCleanness();
    void SetPercLiving();
    void SetPercKitchen();
    void SetPercBathroom();
    void SetPercBedroom() override;
    void ShowPercentages(int roomType) override;
    void SetLivingInstantly();
    void SetBarLevelLiving();
    void SetBarLevelKitchen();
    void SetBarLevelBathroom();
    void SetBarLevelBedroom();
    void GrowthAnimLiving();
    void GrowthAnimKitchen();
    void GrowthAnimBathroom();
    void GrowthAnimBedroom();
    void SleepAnimation();
    void CancelNotifications();
    void ScheduleNotifications() {}
    void CheckAfterBreak() {}
    void Timer() {}
    void StoreOnBackKey() override;

    int getLivingRoomEnergy() const override { return m_livingRoomEnergy; }
    int getKitchenEnergy() const override { return m_kitchenEnergy; }
    int getBathRoomEnergy() const override { return m_bathRoomEnergy; }
    int getCleannessEnergy() const override { return m_cleannesEnergy; }
    int getBedRoomEnergy() const override { return m_bedRoomEnergy; }

private:
    void Show(engine::GameObject* g, bool on);
    void Bubble(int i, bool on);
    void Hand(int i, bool on);
    void ShowLoader();
    ::ControlFlow* Navigator() const;
    void SetLabels(engine::Transform* icon, int value);
    void StartBarFill(engine::Transform* bar, const char* task, float target);
    void PlayWave(engine::Transform* wave, const char* task);
    void PlaceBar(engine::Transform* bar, float y);
    engine::Task FillBar(engine::Transform* bar, float target);
    engine::Task Wave(engine::Transform* wave);
    engine::Task HandTask();
    engine::Task HidePercentages(engine::Transform* icon);
    engine::Task SleepFill();
};
