#pragma once
// What the rooms, the pet's touch and the HUD ask of a need model. The house's
// model (EnergyController) and the tutorial's (EnergyControllerTutorial) both offer
// it, so the same room controllers serve the main game and the tutorial.
class NeedModel {
public:
    virtual ~NeedModel() = default;

    virtual void ChangeEnergyLivingRoom(int amount) = 0;
    virtual void ChangeEnergyKitchen(int amount) = 0;
    virtual void ChangeEnergyBathroom(int amount) = 0;
    virtual void ChangeEnergyCleanness(int amount) = 0;
    virtual void ChangeEnergyBedroom(int amount) = 0;
    virtual void ChangeEnergyHealth(int amount) = 0;
    virtual void ShitTaken() = 0;
    virtual void PopioPotionEnergijaSpavanje() = 0;
    virtual void PopioPotionHungry() = 0;
    virtual void PopioPotionMax() = 0;
    virtual void PopioPotionSize() = 0;

    virtual void CheckAll() = 0;
    virtual void CheckBedroom() = 0;
    virtual void SetPercBedroom() = 0;
    virtual void ShowPercentages(int roomType) = 0;

    virtual int getLivingRoomEnergy() const = 0;
    virtual int getKitchenEnergy() const = 0;
    virtual int getBathRoomEnergy() const = 0;
    virtual int getCleannessEnergy() const = 0;
    virtual int getBedRoomEnergy() const = 0;

    // The room's back key, before the game goes to the background: the house stores
    // its bars and plans the reminders; the tutorial keeps nothing.
    virtual void StoreOnBackKey() = 0;
};
