/*
 * Presents a new level with its star, sounds, unlocked items and coin reward, and pays that reward
 * on the way out. OnEnable resets the screen and fills it, and StartLevelUpAnimation then starts
 * the wait after which exitAllowed lets the player leave. The X button, the back button and a
 * tapped item each call Pay and then move on to another screen or room. The doubled reward takes
 * its own route: DoubleReward notes the amount and requests a video, and WatchedDoubleRewardVideo
 * hands that amount to a dialog. Subclasses change the wait, the item list and the X action
 * through virtual methods.
 */
#include "ui/LevelUpFullScreenInterface.hpp"

#include <algorithm>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/LevelUpItemsInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/StarMoving.hpp"

namespace {
constexpr const char* kSource = "LevelUp";
constexpr const char* kSoundsTask = "PlaySounds";
constexpr const char* kStarTask = "ActivateMainStarAfter";
}  // namespace

LevelUpFullScreenInterface::LevelUpFullScreenInterface() {
    Expose("StartLevelUpAnimation", &LevelUpFullScreenInterface::StartLevelUpAnimation);
    Expose("SetIcons", &LevelUpFullScreenInterface::SetIcons);
    Expose("SetIconsFinished", &LevelUpFullScreenInterface::SetIconsFinished);
    Expose("XButtonClicked", &LevelUpFullScreenInterface::XButtonClicked);
    Expose("BackButtonClicked", &LevelUpFullScreenInterface::BackButtonClicked);
    Expose("DoubleReward", &LevelUpFullScreenInterface::DoubleReward);
    Expose("WatchedDoubleRewardVideo", &LevelUpFullScreenInterface::WatchedDoubleRewardVideo);
    Expose("OpenDress", &LevelUpFullScreenInterface::OpenDress);
    Expose("ButtonClicked", &LevelUpFullScreenInterface::ButtonClicked);
}

ControlFlow* LevelUpFullScreenInterface::Navigator() {
    // Searched for on first use and then kept. It can still be null, so callers test it.
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    return controlFlow;
}

void LevelUpFullScreenInterface::ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

void LevelUpFullScreenInterface::RestartTask(const std::string& name, engine::Task task) {
    // The old run is stopped first, so reopening the screen does not leave two runs of the same
    // task going.
    StopTask(name);
    StartTask(name, std::move(task));
}

void LevelUpFullScreenInterface::OpenCommon() {
    picker_.Clear();
    // Stays false until ActivateMainStarAfter has finished its wait, which holds back the X
    // button, the back button and colliderForbid.
    exitAllowed = false;
    if (engine().FindNeeded("Comunication", "ProveriVideoReklame"))
        engine().SendMessageTo("Comunication", "ProveriVideoReklame", std::string(kSource));
    if (colliderForbid) colliderForbid->SetActive(true);
    // Marks the level-up as on show for code outside this screen; OnDisable clears it again.
    ConstSet::levelUpActive = true;
    if (engine().Find("ControlBubbles")) engine().SendMessageTo("ControlBubbles", "HideAllBubbles");
}

void LevelUpFullScreenInterface::StartStarFlight() {
    // The flight needs all three objects. If one is missing it is left out, and the rest of the
    // screen still opens.
    if (!newLevelUpStar || !mainHudStar || !tempStar) return;
    newLevelUpStar->InitializeStar(mainHudStar->transform().position(), tempStar->transform().position(),
                                   mainHudStar->transform().localRotation(), tempStar->transform().localRotation());
}

void LevelUpFullScreenInterface::SetLevelTexts() {
    for (engine::TextMesh* t : lvlNo)
        if (t) Localization::ShowOn(*t, std::to_string(ConstSet::level));
    for (engine::TextMesh* t : coinsCount)
        if (t) Localization::ShowOn(*t, "+" + std::to_string(ConstSet::coinsForNextLevel));
}

void LevelUpFullScreenInterface::OnEnable() {
    OpenCommon();
    // The HUD's star is hidden while this screen shows its own. Its transform is still read for
    // the flight on the next line.
    if (mainHudStar) mainHudStar->SetActive(false);
    StartStarFlight();
    // Resets the flag from an earlier opening. Left true, it would make StartLevelUpAnimation
    // return at once, and the exit would stay locked.
    if (AnimatorTransform)
        if (auto* a = AnimatorTransform->gameObject().GetComponent<engine::Animator>()) a->SetBool("param", false);
    RestartTask(kSoundsTask, PlaySounds());
    // Without items, SetIconsFinished runs alone with a count of 0, which hides all the slots and
    // the heading.
    if (ListsItems()) SetIcons();
    else SetIconsFinished();
    SetLevelTexts();
}

void LevelUpFullScreenInterface::OnDisable() {
    // Cleared before the early return below, so the flag does not stay set when the scene goes.
    ConstSet::levelUpActive = false;
    // Going with the scene, the HUD may already be gone.
    if (gameObject().destroyed()) return;
    // Needed when the screen closes before the timed task has shown the star, as a tapped item can
    // do.
    if (mainHudStar) mainHudStar->SetActive(true);
}

engine::Task LevelUpFullScreenInterface::PlaySounds() {
    if (SoundController::sc) SoundController::sc->PlaySound(33);
    co_await engine::WaitSeconds(kSecondSoundDelay);
    if (SoundController::sc) SoundController::sc->PlaySound(34);
}

void LevelUpFullScreenInterface::StartLevelUpAnimation() {
    engine::Animator* a =
        AnimatorTransform ? AnimatorTransform->gameObject().GetComponent<engine::Animator>() : nullptr;
    // A repeated call while the animation is on does not restart the wait. Without an animator
    // there is no such guard, and each call starts the wait again.
    if (a && a->GetBool("param")) return;
    if (a) a->SetBool("param", true);
    // ExitDelay is virtual: the screen past the item levels returns 3.5 s here.
    RestartTask(kStarTask, ActivateMainStarAfter(ExitDelay()));
}

engine::Task LevelUpFullScreenInterface::ActivateMainStarAfter(float seconds) {
    co_await engine::WaitSeconds(seconds);
    // The HUD's star returns at the same moment as leaving becomes possible.
    if (mainHudStar) mainHudStar->SetActive(true);
    exitAllowed = true;
}

// ------------------------------------------------------------------ items

void LevelUpFullScreenInterface::SetIcons() {
    numberOfElements = 0;
    // -1 stands for a slot without an item, and TapSlot ignores such a slot.
    catIndexElement1 = catIndexElement2 = catIndexElement3 = -1;
    if (unlockedItems) {
        for (const UnlockedItem& item : unlockedItems(ConstSet::level)) {
            // Read before SetElement raises the count, so that the picture goes to the same slot
            // as the icon and the name.
            const int slot = numberOfElements;
            SetElement(0, item.group, item.category, item.name);
            // Two items of one category are told apart by their own pictures.
            if (slot < kSlots)
                if (engine::Transform* t = unlockObjects[std::size_t(slot)])
                    if (auto* s = t->gameObject().GetComponent<LevelUpItemsInterface>()) s->SetPicture(item.picture);
        }
    } else {
        engine::Log::Warning("level-up screen: no catalogue to list the level's items from");
    }
    // Runs without a catalogue too, so that slots from an earlier level are cleared.
    SetIconsFinished();
}

void LevelUpFullScreenInterface::SetElement(int /*levelIndex*/, int dress, int catIndex, std::string elementName) {
    // Only as many items as there are slots can show; the rest are left out.
    if (numberOfElements >= kSlots) {
        // Logged once per level. With five items, the fourth finds the count at 3 and logs, while
        // the fifth finds it at 4 and is only counted.
        if (numberOfElements == kSlots)
            engine::Log::Info("level-up screen: level ", ConstSet::level, " unlocks more items than the slots show");
        ++numberOfElements;
        return;
    }
    const int icon = UnlockedItemIcon(dress, catIndex);
    // These fields keep the item's group, not its category, because OpenDress picks its
    // destination by group.
    if (numberOfElements == 0) catIndexElement1 = dress;
    if (numberOfElements == 1) catIndexElement2 = dress;
    if (numberOfElements == 2) catIndexElement3 = dress;
    if (engine::Transform* slot = unlockObjects[std::size_t(numberOfElements)])
        if (auto* s = slot->gameObject().GetComponent<LevelUpItemsInterface>()) s->SetElement(icon, std::move(elementName));
    ++numberOfElements;
}

void LevelUpFullScreenInterface::SetIconsFinished() {
    // Slots past the items found are cleared, so no earlier level's item stays on show.
    const int filled = std::min(numberOfElements, kSlots);
    // The count may have run past the slots, so it is capped: five items give filled = 3.
    for (int i = 0; i < kSlots; ++i)
        if (engine::Transform* slot = unlockObjects[std::size_t(i)]) {
            slot->gameObject().SetActive(i < filled);
            if (slotSpacing > 0 && i < filled) {
                engine::Vec3 p = slot->localPosition();
                // Spreads the filled slots evenly around x = 0. With a spacing of 3, two slots
                // stand at -1.5 and 1.5, and a single one at 0.
                p.x = (float(i) - float(filled - 1) / 2) * slotSpacing;
                slot->SetLocalPosition(p);
            }
        }
    // Groups of slots past the filled ones are wiped, so they cannot lead to an earlier level's
    // item.
    if (filled < 1) catIndexElement1 = -1;
    if (filled < 2) catIndexElement2 = -1;
    if (filled < 3) catIndexElement3 = -1;
    if (itemsHeading) itemsHeading->SetActive(filled > 0);
    // Back to 0 for the next run, which OnEnable relies on when it calls this method without
    // SetIcons.
    numberOfElements = 0;
}

int LevelUpFullScreenInterface::SlotGroup(int slot) const {
    switch (slot) {
        case 0: return catIndexElement1;
        case 1: return catIndexElement2;
        case 2: return catIndexElement3;
        default: return -1;
    }
}

// ------------------------------------------------------------------ leaving

void LevelUpFullScreenInterface::Pay() {
    // Each call adds the reward again and nothing records that it was paid, so a way out must call
    // this exactly once.
    if (!ControlCoins) ControlCoins = engine().FindObjectOfType<CoinsController>(true);
    if (ControlCoins) ControlCoins->IncreaseCoins(ConstSet::coinsForNextLevel);
    else engine::Log::Warning("level-up screen: no wallet; the reward of ", ConstSet::coinsForNextLevel, " is lost");
}

void LevelUpFullScreenInterface::GoBack() {
    ControlFlow* nav = Navigator();
    if (!nav) {
        // Without a navigator the screen can only close itself.
        gameObject().SetActive(false);
        return;
    }
    // If the level-up came while another full screen was showing, the player returns to that one;
    // otherwise to the room.
    if (ConstSet::fullScreenActiveOnLevelUp) nav->ShowPreviousFullScreen();
    else nav->ActivateAppropriateRoom();
}

void LevelUpFullScreenInterface::AskInterstitial() {
    if (engine().FindNeeded("Comunication", "Reklame")) engine().SendMessageTo("Comunication", "Reklame", std::string(kSource));
}

void LevelUpFullScreenInterface::XButtonClicked() {
    // The rating request needs the "rate" setting, level 3 or higher and no earlier request. In
    // other cases an advert is asked for, so a pet at level 2 gets the advert even with "rate"
    // set.
    if (ConstSet::interstitial_or_rate == "rate" && !engine::PlayerPrefs::HasKey("rateDialogShown") &&
        ConstSet::level >= 3) {
        if (engine::GameObject* flow = engine().Find("ControlFlow")) {
            if (auto* nav = flow->GetComponent<ControlFlow>()) nav->DialogRate1();
            // Only the key's presence is tested above, not its text. If the ControlFlow object is
            // not found the key is not written, and the request can come at a later level.
            engine::PlayerPrefs::SetString("rateDialogShown", "asd");
        }
    } else {
        AskInterstitial();
    }
    Pay();
    GoBack();
}

void LevelUpFullScreenInterface::BackButtonClicked() {
    // Pays like the X button, but with neither an advert nor a rating request.
    Pay();
    GoBack();
}

void LevelUpFullScreenInterface::DoubleReward() {
    // Without both the service object and a ready video nothing changes, and the normal reward
    // stays payable.
    if (!engine().FindNeeded("Comunication", "PustiVideoReklame") || !ConstSet::hasVideo) return;
    // The kind and the amount are set before the message goes out, so they are in place whenever
    // the video finishes. A reward of 50 is noted as 100.
    ConstSet::videoType = ConstSet::VideoAdType::LevelUp;
    ConstSet::watchedVideoLevelUpReward = 2 * ConstSet::coinsForNextLevel;
    engine().SendMessageTo("Comunication", "PustiVideoReklame");
}

void LevelUpFullScreenInterface::WatchedDoubleRewardVideo() {
    // The dialog is opened after this copy, so the doubled amount is already in place. Pay is not
    // called on this route.
    ConstSet::watchedVideoCoinsReward = ConstSet::watchedVideoLevelUpReward;
    ControlFlow* nav = Navigator();
    if (!nav) return;
    // The room comes first and the reward dialog is then opened over it.
    nav->ActivateAppropriateRoomInstant();
    nav->DialogRewardFBVideoTWVK(kSource);
}

void LevelUpFullScreenInterface::OpenDress(int dressIndex) {
    AskInterstitial();
    // Paid before the checks below, so the reward is not lost when the group leads nowhere.
    Pay();
    ControlFlow* nav = Navigator();
    if (!nav || dressIndex < 0 || dressIndex > 4) return;
    // Group 0 opens the avatar's dressing screen. Groups 1 to 4 open the decoration of rooms 0 to
    // 3, so group 3 leads to room 2.
    if (dressIndex == 0) {
        nav->ActivateAvatarDressUp();
    } else {
        ConstSet::activeRoomIndex = dressIndex - 1;
        nav->ActivateAppropriateRoomDecor();
    }
    // The controller set in the scene is preferred, with the navigator's own as the fallback. Full
    // screens are switched off last, once the destination has been chosen.
    FullScreenController* panels = ControlFullScreenTransform ? ControlFullScreenTransform : nav->fullScreenController;
    if (panels) panels->FullScreenOff();
}

void LevelUpFullScreenInterface::ButtonClicked(int /*buttonOrderNumber*/) { ClickSound(); }

void LevelUpFullScreenInterface::TapSlot(int slot) {
    const int group = SlotGroup(slot);
    // An empty slot stays silent: no click, no advert request and no payment.
    if (group < 0) return;
    ClickSound();
    OpenDress(group);
}

void LevelUpFullScreenInterface::Update() {
    if (doubleRewardButton) {
        // Checked on each update, so the button appears as soon as a video becomes ready and goes
        // when there is none.
        const bool offer = ConstSet::hasVideo && engine().FindNeeded("Comunication", "double reward offer");
        if (doubleRewardButton->activeSelf() != offer) doubleRewardButton->SetActive(offer);
    }
    // Gives the index of the slot an object belongs to, or -1. Unset slots are skipped before
    // their object is taken.
    auto slotOf = [this](engine::GameObject* g) {
        for (int i = 0; i < kSlots; ++i)
            if (unlockObjects[std::size_t(i)] && g == &unlockObjects[std::size_t(i)]->gameObject()) return i;
        return -1;
    };
    engine::GameObject* tapped = picker_.Poll(
        engine(), exitAllowed,
        [this] {
            ClickSound();
            // This callback takes the X button's route, with its advert or rating request, and not
            // that of the on-screen back button.
            XButtonClicked();
        },
        [&](engine::GameObject* g) {
        return g == xButton || g == backButton || g == colliderForbid || g == doubleRewardButton || slotOf(g) >= 0;
    });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    // The video offer and the item slots are handled before the exitAllowed test, so they work
    // while the star's wait is still running.
    if (tapped == doubleRewardButton) {
        ClickSound();
        DoubleReward();
        return;
    }
    if (const int slot = slotOf(tapped); slot >= 0) {
        TapSlot(slot);
        return;
    }
    if (!exitAllowed) return;
    if (tapped == backButton) {
        ClickSound();
        BackButtonClicked();
    } else {
        // A tap on colliderForbid also ends up here. Once leaving is allowed it acts as the X
        // button, but without the click sound.
        if (tapped == xButton) ClickSound();
        XButtonClicked();
    }
}
