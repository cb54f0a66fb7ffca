/*
 * Puts the pet to sleep and wakes it by way of the lamps. TurnOffLight and TurnOnLight are the two
 * ends of a night: they switch the darkness, the sleep flags in ConstSet and the stored date
 * VremeBudjenja, which holds the wake-up moment. A potion, a skip or closing the dialog ends the
 * house's countdown early by saving the present time there. In the tutorial scene the lamp, the
 * dialog and the potion button take separate branches that work on the tutorial's model and leave
 * that date alone.
 */
#include "rooms/BedRoomMain.hpp"

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/EnergyController.hpp"
#include "core/PrefsArrays.hpp"
#include "core/PresenceFlags.hpp"
#include "core/SoundController.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "engine/Log.hpp"
#include "engine/TextMesh.hpp"
#include "platform/Permissions.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "core/NeedModel.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "services/Comunication.hpp"
#include "services/CallByName.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/Localization.hpp"

using engine::PlayerPrefs;

namespace {
constexpr const char* kPotionsKey = "kolicinaNamirnicaPotions";
constexpr int kEnergyPotion = int(ConstSet::Potions::SkipSleep);

void Play(int s) {
    if (SoundController::sc) SoundController::sc->PlaySound(s);
}
void StopLoop(int s) {
    if (SoundController::sc) SoundController::sc->StopLoopSound(s);
}
AnimController* Anim() { return AnimController::AnimCtrl; }
// The tutorial's need model and steps, reached by name (they live in the tutorial scene).
void Tell(engine::Transform* model, const char* op) {
    // A missing model is passed over in silence; the warning is only for a model that does not
    // take the call.
    static const engine::MessageArg kNone{};
    if (model && !ui::CallByName(&model->gameObject(), op, kNone))
        engine::Log::Warning("bedroom: nothing in the tutorial took ", op);
}
// The result has exactly four entries, padded with zeros if fewer are stored, so the callers can
// index it without a check.
std::vector<int> Potions() {
    std::vector<int> p = PrefsArrays::GetIntArray(kPotionsKey, 0, 4);
    p.resize(4, 0);
    return p;
}
}  // namespace

// The strings are the names other objects call, so they have to stay the same even if a method is
// renamed.
BedRoomMain::BedRoomMain() {
    Expose("TurnOffLight", &BedRoomMain::TurnOffLight);
    Expose("TurnOnLight", &BedRoomMain::TurnOnLight);
    Expose("ActivateSkipSleepDialog", &BedRoomMain::ActivateSkipSleepDialog);
    Expose("DrinkEnergyPotion", &BedRoomMain::DrinkEnergyPotion);
    Expose("SkippedSleep", &BedRoomMain::SkippedSleep);
    Expose("SetPotionsButton", &BedRoomMain::SetPotionsButton);
    Expose("SkipSleepTutorial", &BedRoomMain::SkipSleepTutorial);
}

bool BedRoomMain::InTutorial() const { return engine().activeScene() == kTutorialScene; }

NeedModel* BedRoomMain::Need() const {
    return EnergyControllerTrans ? EnergyControllerTrans->gameObject().GetComponent<NeedModel>() : nullptr;
}

EnergyControllerTutorial* BedRoomMain::Tutorial() const {
    return EnergyControllerTrans ? EnergyControllerTrans->gameObject().GetComponent<EnergyControllerTutorial>()
                                 : nullptr;
}

::ControlFlow* BedRoomMain::Navigator() const {
    return ControlFlow ? ControlFlow->gameObject().GetComponent<::ControlFlow>() : nullptr;
}

// Each missing point costs a fixed time: a bar at 40 with 30 seconds per point gives 60 * 30 =
// 1800. The clamp keeps the result from going negative, and the cast comes before the
// multiplication so that it cannot overflow an int.
long long BedRoomMain::SleepSeconds(int sleepBar, int secondsPerPoint) {
    return (long long)secondsPerPoint * (100 - std::clamp(sleepBar, 0, 100));
}

// Tells about the room, not the pet: a pet that refuses to sleep leaves the room dark while
// isSleeping is false.
bool BedRoomMain::LightIsOff() const { return Darkness && Darkness->gameObject().activeSelf(); }

void BedRoomMain::ShowNight(bool on) {
    if (Darkness) Darkness->gameObject().SetActive(on);
    if (DarknessEffect) DarknessEffect->gameObject().SetActive(on);
}

void BedRoomMain::OnEnable() {
    RoomFrame::OnEnable();
    const bool firstShowing = !shownBefore_;
    shownBefore_ = true;
    if (ConstSet::isSleeping) {
        // Coming back to a sleeping pet: the night and the countdown as they were,
        // not a new lights-off (that would move the wake-up time and count the
        // achievement, the permission and the advert again).
        Play(kSleepingLoop);
        ShowNight(true);
        if (Anim()) Anim()->PlaySleepAnimation();
        if (SkipSleepDijalog) SkipSleepDijalog->SetActive(true);
    } else {
        TurnOnLight();
    }
    if (!EnergyControllerTutorial::isTutorial) SetPotionsButton();
    // Only the first showing looks at LeftToSleep. A value of 1 puts an awake pet to bed, with
    // false passed so that no advert follows; any other value turns the light on.
    if (firstShowing) {
        if (PlayerPrefs::GetInt("LeftToSleep", 0) == 1) {
            if (!ConstSet::isSleeping) TurnOffLight(false);
        } else {
            TurnOnLight();
        }
    }
}

// Only the sounds and the animation stop. The sleep flags stay set, which is how OnEnable knows to
// resume the night.
void BedRoomMain::OnDisable() {
    StopLoop(kFallAsleepLoop);
    StopLoop(kSleepingLoop);
    if (Anim()) Anim()->ResetAnim();
}

void BedRoomMain::OnApplicationPause(bool paused) {
    // The field holds a moment in game time, so a value this small is already past and the next
    // bubble check is due right after the return.
    if (!paused && ConstSet::isSleeping) checkTimeForBubbles = 0.1f;
}

// Only direct children of LapmsHolder count as lamps; an object deeper inside one is not a target.
bool BedRoomMain::IsTapTarget(engine::GameObject* g) const {
    if (PotionsButton && g == &PotionsButton->gameObject()) return true;
    return LapmsHolder && g->transform().parent() == LapmsHolder;
}

void BedRoomMain::Tapped(engine::GameObject* g) {
    // The potion is spent only for a press that began on its button too.
    if (PotionsButton && g == &PotionsButton->gameObject()) {
        DrinkEnergyPotion();
        return;
    }
    // Goes by the darkness and not by isSleeping, so a tap also brings back the light after the
    // pet refused to sleep.
    if (LightIsOff()) {
        Play(kLightOnSound);
        TurnOnLight();
        return;
    }
    // The tutorial's last step waits for the light to come on: a lit lamp stays lit.
    if (InTutorial())
        if (auto* t = Tutorial(); t && t->currentState == EnergyControllerTutorial::StateOfTutorial::TurnOnTheLight)
            return;
    Play(kLightOffSound);
    TurnOffLight(true);
}

void BedRoomMain::FallAsleep() {
    if (Anim()) {
        Anim()->StopWaiting();
        Anim()->ForbidListening();
    }
    if (SoundController::sc) SoundController::sc->PlayLoopSound(kFallAsleepLoop);
    ConstSet::goneToSleep = true;
    ConstSet::isSleeping = true;
}

// The room goes dark in every case, but the pet falls asleep only in the tutorial or when it is
// healthy and its bedroom energy is below 100. Otherwise it stays awake in the dark and the dialog
// is closed.
void BedRoomMain::TurnOffLight(bool reklame) {
    ShowNight(true);
    EnergyController* energy =
        EnergyControllerTrans ? EnergyControllerTrans->gameObject().GetComponent<EnergyController>() : nullptr;
    if (InTutorial()) {
        FallAsleep();
        Tell(EnergyControllerTrans, "LightIsOff");
        if (Anim()) Anim()->PlaySleepAnimation();
        ActivateSkipSleepDialog(true);
    } else if (!energy || energy->getBedRoomEnergy() >= 100 || ConstSet::isSick) {
        if (ConstSet::isSick) {
            // The bubble is shown at once, so the timed check moves a full step ahead to keep a
            // second one from following straight away.
            checkTimeForBubbles = engine::Time::time() + stepForBubblesCheck;
            ShowBubble(int(ControlBubbles::type::Sick));
        }
        ActivateSkipSleepDialog(false);
    } else {
        FallAsleep();
        if (Anim()) Anim()->PlaySleepAnimation();
        // The wake-up moment is fixed when the light goes out: energy 70 at 60 seconds per point
        // saves a time 30 * 60 = 1800 seconds from now.
        StoredDate::Save("VremeBudjenja", engine::Clock::Now().AddSeconds(
                                              double(SleepSeconds(energy->getBedRoomEnergy(), energy->t_upBedE))));
        engine().SendMessageTo("AchievementsCounter", "StavioGaDaSpava");
        if (reklame) {
            StopTask("SleepAdvert");
            StartTask("SleepAdvert", SleepAdvert());
        }
        ActivateSkipSleepDialog(true);
        // A refused permission changes nothing here.
        platform::Permissions& permissions = platform::Permissions::Current();
        if (!permissions.IsGranted(kNotificationPermission))
            permissions.Request(kNotificationPermission, [](platform::PermissionAnswer) {});
    }
    if (Anim()) Anim()->ResetAnim();
}

engine::Task BedRoomMain::SleepAdvert() {
    co_await engine::WaitSeconds(kAdvertDelay);
    engine().SendMessageTo("Comunication", "Reklame", std::string("Sleep"));
}

void BedRoomMain::TurnOnLight() {
    if (InTutorial()) {
        // The tutorial's pet wakes only once its sleep is full.
        if (NeedModel* need = Need(); need && need->getBedRoomEnergy() < 100) return;
        Tell(EnergyControllerTrans, "LightIsOn");
        if (Anim()) Anim()->ResetAnim();
    }
    StopLoop(kFallAsleepLoop);
    StopLoop(kSleepingLoop);
    ShowNight(false);
    ConstSet::isSleeping = false;
    ConstSet::goneToSleep = false;
    if (Anim()) Anim()->ResetAnim();
    // Light on ends the night: the countdown goes and the pet is awake from now on.
    if (!InTutorial() && SkipSleepDijalog && SkipSleepDijalog->activeSelf()) ActivateSkipSleepDialog(false);
    else if (!InTutorial()) StoredDate::Save("VremeBudjenja", engine::Clock::Now());
}

// In the house, closing means the night is over. In the tutorial, opening only refreshes the need,
// while closing fills it.
void BedRoomMain::ActivateSkipSleepDialog(bool enabled) {
    if (SkipSleepDijalog) SkipSleepDijalog->SetActive(enabled);
    if (!InTutorial()) {
        if (!enabled) {
            // Saved before CheckBedroom, so no wake-up time in the future is left when the need is
            // checked.
            StoredDate::Save("VremeBudjenja", engine::Clock::Now());
            if (NeedModel* e = Need()) e->CheckBedroom();
        }
        return;
    }
    NeedModel* need = Need();
    if (!need) return;
    if (enabled) {
        need->CheckBedroom();
        return;
    }
    // Closing the dialog is the tutorial's whole night: sleep fills at once.
    need->ChangeEnergyBedroom(100);
    need->SetPercBedroom();
    need->CheckBedroom();
    // Sent once the bar is full. The room stays dark here; the light comes on through TurnOnLight,
    // which refuses in the tutorial while the bar is below 100.
    Tell(EnergyControllerTrans, "HeFinishedSleeping");
    StopLoop(kFallAsleepLoop);
    StopLoop(kSleepingLoop);
    ConstSet::isSleeping = false;
    ConstSet::goneToSleep = false;
    if (Anim()) {
        Anim()->ResetAnim();
        Anim()->StopLaughter();
    }
}

void BedRoomMain::DrinkEnergyPotion() {
    // The tutorial's night ends on the tutorial's model alone: no potion is spent
    // and nothing of the house's sleep is written.
    if (InTutorial()) {
        if (SkipSleepDijalog && SkipSleepDijalog->activeSelf()) SkipSleepTutorial();
        return;
    }
    std::vector<int> potions = Potions();
    // With no potion left the tap opens the shop, and neither the wake-up time nor the dialog is
    // touched.
    if (potions[kEnergyPotion] <= 0) {
        if (auto* cf = Navigator()) cf->FullScreenFoodShop();
        Play(kShopSound);
    } else {
        StoredDate::Save("VremeBudjenja", engine::Clock::Now());
        Play(kPotionSound);
        if (NeedModel* e = Need()) e->PopioPotionEnergijaSpavanje();
        if (SkipSleepDijalog) SkipSleepDijalog->SetActive(false);
        potions[kEnergyPotion] -= 1;
        // Shows the lowered number from the local copy; SetPotionsButton would still read the old
        // one, since the array is stored only below.
        if (potionsAmount) Localization::ShowOn(*potionsAmount, std::to_string(potions[kEnergyPotion]));
    }
    PrefsArrays::SetIntArray(kPotionsKey, potions);
}

// Ends the night as the potion does, but takes nothing from the potion stock.
void BedRoomMain::SkippedSleep() {
    StoredDate::Save("VremeBudjenja", engine::Clock::Now());
    if (NeedModel* e = Need()) e->PopioPotionEnergijaSpavanje();
    if (SkipSleepDijalog) SkipSleepDijalog->SetActive(false);
}

void BedRoomMain::SetPotionsButton() {
    if (potionsAmount) Localization::ShowOn(*potionsAmount, std::to_string(Potions()[kEnergyPotion]));
}

void BedRoomMain::SkipSleepTutorial() {
    EnergyControllerTutorial::FirstTimeEvent("ftu1_22_tut_8_click");
    Play(0);
    // In the tutorial scene this call fills the sleep bar and reports the end of the night.
    ActivateSkipSleepDialog(false);
}

// A sleeping pet shows only the advert bubble, and none while another bubble is up. An awake pet
// shows only needs, so an advert chosen by NeedBubble is dropped.
void BedRoomMain::ChooseBubble() {
    if (ConstSet::isSleeping) {
        if (ConstSet::bubbleOn || !ControlBubbles) return;
        // Set before ShowBubble so that the bubble controller already has the bedroom mark when
        // the advert is asked for.
        if (auto* b = ControlBubbles->gameObject().GetComponent<::ControlBubbles>()) b->bedroomNativeAd = true;
        ShowBubble(int(ControlBubbles::type::NativeAd));
        return;
    }
    const int kind = LivingRoomMain::NeedBubble();
    if (kind != int(ControlBubbles::type::NativeAd)) ShowBubble(kind);
}
