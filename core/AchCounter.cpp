/*
 * Counts achievement steps in one array of slots and passes each step on to the games service.
 * Gameplay code calls the named methods, which map an event to one or more slots and end in
 * PovecajProgres for counted progress or Unlock for one-off achievements. Steps change only
 * memory; the array reaches the preferences when the component is disabled, the app pauses or it
 * quits. Awake decides which copy is the live one and must run before counting, since it also
 * loads the stored array. A discarded copy stores nothing and forwards late calls to the live
 * counter.
 */
#include "core/AchCounter.hpp"

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "core/PrefsArrays.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "services/GPlayScript.hpp"

AchCounter* AchCounter::instance = nullptr;

namespace {
// Slots of the games service's achievements.
constexpr int kFlappy = 0, kIksOks = 1, kWatchOut = 2, kJump = 3, kSpikes = 4, kSnake = 5, kBanana = 6;
constexpr int kToddler = 16, kKid = 22, kTeen = 23, kStudent = 26, kAdult = 31, kBackToBaby = 33, kDentist = 34;
// One event advances every slot in its list, so a single energy potion adds 1 to each of slots 17
// to 21. The numbers index the stored array as well as naming the service's slots, so changing one
// detaches the progress already saved.
constexpr std::initializer_list<int> kEnergyPotionSlots{17, 18, 19, 20, 21};
constexpr std::initializer_list<int> kHungryPotionSlots{24, 25, 27, 28};
constexpr std::initializer_list<int> kBathSlots{29, 30, 32};
constexpr std::initializer_list<int> kSleepSlots{35, 36, 37, 38, 39};
}  // namespace

// These strings are how the methods are found by name, so a renamed method must keep its old
// string as long as callers use it.
AchCounter::AchCounter() {
    Expose("PovecajAchZa1", &AchCounter::PovecajAchZa1);
    Expose("PopioEnergyPotion", &AchCounter::PopioEnergyPotion);
    Expose("PopioHungryPotion", &AchCounter::PopioHungryPotion);
    Expose("PopioHealthPotion", &AchCounter::PopioHealthPotion);
    Expose("OkupaoZecicu", &AchCounter::OkupaoZecicu);
    Expose("OtisaoKodZubara", &AchCounter::OtisaoKodZubara);
    Expose("StavioGaDaSpava", &AchCounter::StavioGaDaSpava);
    Expose("PovecajFlappy", &AchCounter::PovecajFlappy);
    Expose("PovecajIksOks", &AchCounter::PovecajIksOks);
    Expose("PovecajWatchOut", &AchCounter::PovecajWatchOut);
    Expose("PovecajJump", &AchCounter::PovecajJump);
    Expose("PovecajSpikes", &AchCounter::PovecajSpikes);
    Expose("PovecajSnake", &AchCounter::PovecajSnake);
    Expose("PovecajBanana", &AchCounter::PovecajBanana);
    Expose("ToddlerAch", &AchCounter::ToddlerAch);
    Expose("KidAch", &AchCounter::KidAch);
    Expose("TeenAch", &AchCounter::TeenAch);
    Expose("StudentAch", &AchCounter::StudentAch);
    Expose("AdultAch", &AchCounter::AdultAch);
    Expose("BackToBabyAch", &AchCounter::BackToBabyAch);
}

void AchCounter::Awake() {
    if (instance && instance != this) {
        if (instance->isActiveAndEnabled()) {
            // Set before Destroy, so that the callbacks that follow cannot store this copy's
            // untouched zeros over the live counter's progress.
            discarded_ = true;
            engine().Destroy(&gameObject());
            return;
        }
        // The live counter was switched off (a save restore does that after it has
        // stored its array, then reloads the scene): it will never count again, so
        // this copy takes over and reads what the restore wrote.
        engine::Log::Info("AchCounter: the switched-off counter is replaced by the new scene's copy");
        engine().Destroy(&instance->gameObject());
    }
    // Assigned after the old counter is marked for destruction: whenever its OnDestroy runs, the
    // pointer ends up on this copy, because OnDestroy clears it only if it still points to itself.
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());
    Load();
}

void AchCounter::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void AchCounter::OnDisable() { Store(); }

void AchCounter::OnApplicationPause(bool paused) {
    // The system may end a paused app without another callback.
    if (paused) Store();
}

void AchCounter::OnApplicationQuit() { Store(); }

// Works on a local vector and moves it in at the end, so the member always has kSlots entries and
// none below zero. A stored array of 40 gains ten zeros, and one of 60 loses its last ten.
void AchCounter::Load() {
    std::vector<int> stored = PrefsArrays::GetIntArray(kPrefsKey, 0, kSlots);
    if (stored.size() != std::size_t(kSlots)) {
        engine::Log::Warning("AchCounter: stored \"", kPrefsKey, "\" has ", stored.size(), " slots, using ", kSlots);
        stored.resize(std::size_t(kSlots), 0);
    }
    for (int& v : stored)
        if (v < 0) {
            engine::Log::Warning("AchCounter: negative progress ", v, " read as 0");
            v = 0;
        }
    progresiAchievementa = std::move(stored);
}

void AchCounter::Store() const {
    if (discarded_) return;
    PrefsArrays::SetIntArray(kPrefsKey, progresiAchievementa);
}

GPlayScript* AchCounter::gPlay() const {
    // The glue lives as long as this counter does; without it a step never reaches the
    // service, so a missing one is recorded as a miss.
    if (!GPlayScript::instance) engine().RecordMissedCall("no lookup", "GooglePlay", "PodesiProgress");
    return GPlayScript::instance;
}

// Adds to the local slot first and then reports the same step to the service. The service is given
// the step, not the new total, and a missing service does not undo the local count.
void AchCounter::PovecajProgres(int redBrojAch, int kolicina) {
    if (discarded_) {
        // A message that reached this copy before it went still counts once.
        if (instance && instance != this) instance->PovecajProgres(redBrojAch, kolicina);
        return;
    }
    if (redBrojAch < 0 || redBrojAch >= kSlots) {
        engine::Log::Warning("AchCounter: no achievement slot ", redBrojAch);
        return;
    }
    auto& slot = progresiAchievementa[std::size_t(redBrojAch)];
    // The sum is made in 64 bits so it cannot overflow before clamping: a slot at 2 with -5
    // becomes 0, and one near INT_MAX stops there.
    slot = int(std::clamp<long long>((long long)slot + kolicina, 0, INT_MAX));
    if (GPlayScript* g = gPlay()) g->PodesiProgress(redBrojAch, kolicina);
}

// Leaves the local array alone, so an unlock exists only at the service and is lost to it when the
// glue is missing.
void AchCounter::Unlock(int slot) {
    if (discarded_) {
        if (instance && instance != this) instance->Unlock(slot);
        return;
    }
    if (GPlayScript* g = gPlay()) g->OtkljucajAch(slot);
}

void AchCounter::PovecajAchZa1(int redBrojAch) { PovecajProgres(redBrojAch, 1); }

void AchCounter::PopioEnergyPotion() {
    for (int s : kEnergyPotionSlots) PovecajProgres(s, 1);
}
void AchCounter::PopioHungryPotion() {
    for (int s : kHungryPotionSlots) PovecajProgres(s, 1);
}
void AchCounter::PopioHealthPotion() {}
void AchCounter::OkupaoZecicu() {
    for (int s : kBathSlots) PovecajProgres(s, 1);
}
void AchCounter::OtisaoKodZubara() { PovecajProgres(kDentist, 1); }
void AchCounter::StavioGaDaSpava() {
    for (int s : kSleepSlots) PovecajProgres(s, 1);
}
void AchCounter::PovecajFlappy() { PovecajProgres(kFlappy, 1); }
void AchCounter::PovecajIksOks() { PovecajProgres(kIksOks, 1); }
void AchCounter::PovecajWatchOut() { PovecajProgres(kWatchOut, 1); }
void AchCounter::PovecajJump() { PovecajProgres(kJump, 1); }
void AchCounter::PovecajSpikes() { PovecajProgres(kSpikes, 1); }
void AchCounter::PovecajSnake() { PovecajProgres(kSnake, 1); }
void AchCounter::PovecajBanana() { PovecajProgres(kBanana, 1); }

void AchCounter::ToddlerAch() { Unlock(kToddler); }
void AchCounter::KidAch() { Unlock(kKid); }
void AchCounter::TeenAch() { Unlock(kTeen); }
void AchCounter::StudentAch() { Unlock(kStudent); }
void AchCounter::AdultAch() { Unlock(kAdult); }
void AchCounter::BackToBabyAch() { Unlock(kBackToBaby); }
