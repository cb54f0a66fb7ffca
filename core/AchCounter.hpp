#pragma once
// Progress towards the games-service achievements (object "AchievementsCounter").
// One instance lives for the whole process so that a single array is counted and
// stored; every step is also handed to the games service, which counts it only
// while the player is signed in.
#include <vector>

#include "engine/Component.hpp"

class GPlayScript;

class AchCounter : public engine::Component {
public:
    static constexpr int kSlots = 50;
    static constexpr const char* kPrefsKey = "progresiAchievementa";

    // The live counter, or null before the first one woke.
    static AchCounter* instance;

    AchCounter();

    std::vector<int> progresiAchievementa = std::vector<int>(kSlots, 0);

    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    void PovecajProgres(int redBrojAch, int kolicina);
    void PovecajAchZa1(int redBrojAch);

    void PopioEnergyPotion();
    void PopioHungryPotion();
    // The all-bars potion has no achievement of its own; the kitchen still reports it.
    void PopioHealthPotion();
    void OkupaoZecicu();
    void OtisaoKodZubara();
    void StavioGaDaSpava();
    void PovecajFlappy();
    void PovecajIksOks();
    void PovecajWatchOut();
    void PovecajJump();
    void PovecajSpikes();
    void PovecajSnake();
    void PovecajBanana();

    void ToddlerAch();
    void KidAch();
    void TeenAch();
    void StudentAch();
    void AdultAch();
    void BackToBabyAch();

    void Load();
    void Store() const;

    // The one live games-service glue, else null (recorded as a miss).
    GPlayScript* gPlay() const;

private:
    void Unlock(int slot);
    // A copy that found a live counter at waking: it takes no part in anything.
    bool discarded_ = false;
};
