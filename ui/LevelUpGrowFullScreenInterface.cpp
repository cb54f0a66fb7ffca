/*
 * The growth screen runs in two phases on one timed task. OnEnable swaps the room's pet for its
 * copy, hides the decorations, shows the Grow part and starts StandardAnim, which after
 * kGrowSeconds undoes the swap, turns to the LevelUp part and sends the star off. Update handles
 * taps in both phases, and leaving by X goes through XButtonClicked. SetAvatar keeps a flag while
 * the copy is shown, so OnDisable can bring the pet back when the screen closes before the task
 * got that far.
 */
#include "ui/LevelUpGrowFullScreenInterface.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "services/Comunication.hpp"
#include "ui/Localization.hpp"

namespace {
constexpr const char* kGrowTask = "StandardAnim";
constexpr const char* kSoundsTask = "PlaySounds";

// Null and childless transforms both give null, so a walk down the children can end without
// further checks.
engine::Transform* FirstChild(engine::Transform* t) { return t && t->childCount() > 0 ? t->GetChild(0) : nullptr; }
}  // namespace

LevelUpGrowFullScreenInterface::LevelUpGrowFullScreenInterface() {
    Expose("SetAvatar", &LevelUpGrowFullScreenInterface::SetAvatar);
    Expose("CheckSizeText", &LevelUpGrowFullScreenInterface::CheckSizeText);
}

// The six names are the ConstSet strings that Localization::SetStaticStrings fills, so they follow
// the language last applied in the house. A size outside 1 to 6 gives the fixed English word.
std::string LevelUpGrowFullScreenInterface::StageName(int size) {
    switch (size) {
        case 1: return ConstSet::sizeBaby;
        case 2: return ConstSet::sizeKind;
        case 3: return ConstSet::sizeKid;
        case 4: return ConstSet::sizeTeen;
        case 5: return ConstSet::sizeStudent;
        case 6: return ConstSet::sizeAdult;
        default: return "Baby";
    }
}

void LevelUpGrowFullScreenInterface::CheckSizeText() {
    for (engine::TextMesh* t : sizeTexts)
        if (t) Localization::ShowOn(*t, StageName(ConstSet::size));
}

void LevelUpGrowFullScreenInterface::ShowDecorations(bool on) {
    if (sheetAndPillow) sheetAndPillow->SetActive(on);
    if (table) table->SetActive(on);
}

void LevelUpGrowFullScreenInterface::OnEnable() {
    ShowDecorations(false);
    OpenCommon();
    if (AnimatorTransform)
        if (auto* a = AnimatorTransform->gameObject().GetComponent<engine::Animator>()) a->SetBool("param", false);
    RestartTask(kSoundsTask, PlaySounds());
    SetIcons();
    SetAvatar(true);
    if (LevelUp) LevelUp->SetActive(false);
    if (Grow) Grow->SetActive(true);
    RestartTask(kGrowTask, StandardAnim());
    SetLevelTexts();
    CheckSizeText();
}

// When the object itself is being destroyed, the pet and the decorations are left untouched, since
// they may be going away in the same teardown.
void LevelUpGrowFullScreenInterface::OnDisable() {
    const bool leaving = gameObject().destroyed();
    if (!leaving) ShowDecorations(true);
    // The room's pet never stays hidden behind a growth cut short.
    if (!leaving && standingIn_) SetAvatar(false);
    LevelUpFullScreenInterface::OnDisable();
}

// Starting needs both avatars; if one is missing, nothing is hidden and the flag stays as it was.
// Ending can be repeated without harm, which matters because both StandardAnim and OnDisable may
// ask for it.
void LevelUpGrowFullScreenInterface::SetAvatar(bool start) {
    if (!start) {
        standingIn_ = false;
        if (mainAvatar) mainAvatar->SetActive(true);
        return;
    }
    if (!mainAvatar || !levelUpAvatar) return;
    mainAvatar->SetActive(false);
    standingIn_ = true;
    engine::Transform& copy = levelUpAvatar->transform();
    const engine::Transform& pet = mainAvatar->transform();
    const engine::Vec3 at = pet.position();
    // Only x and y follow the pet; the copy keeps its own z and so the depth the scene gave it on
    // this screen.
    copy.SetPosition({at.x, at.y, copy.position().z});
    copy.SetLocalScale(pet.localScale());
    engine::Transform* from = FirstChild(&mainAvatar->transform());
    engine::Transform* to = FirstChild(&copy);
    // The pose is copied down the chain of first children, at most three levels, and stops early
    // where either chain ends. Siblings are not touched.
    for (int depth = 0; depth < 3 && from && to; ++depth) {
        to->SetLocalPosition(from->localPosition());
        to->SetLocalScale(from->localScale());
        from = FirstChild(from);
        to = FirstChild(to);
    }
}

// Counted from the start, sound 55 plays at 0 s, 33 at 2.2 s and 34 at 2.2 + 1.75 = 3.95 s. The
// second one thus falls just after the growth ends at 2.1 s.
engine::Task LevelUpGrowFullScreenInterface::PlaySounds() {
    if (SoundController::sc) SoundController::sc->PlaySound(55);
    co_await engine::WaitSeconds(kFirstSoundDelay);
    if (SoundController::sc) SoundController::sc->PlaySound(33);
    co_await engine::WaitSeconds(kSecondSoundDelay);
    if (SoundController::sc) SoundController::sc->PlaySound(34);
}

engine::Task LevelUpGrowFullScreenInterface::StandardAnim() {
    if (growAnimator) growAnimator->SetInteger("idAnim", 1);
    if (sizeObj) sizeObj->SetActive(true);
    // Everything below happens 2.1 s in; the last block waits 5 s more and so runs at 7.1 s.
    co_await engine::WaitSeconds(kGrowSeconds);
    if (colliderForbid2) colliderForbid2->SetActive(false);
    // This also clears standingIn_, so closing the screen from here on no longer needs to restore
    // the pet.
    SetAvatar(false);
    if (mainHudStar) mainHudStar->SetActive(false);
    ShowDecorations(true);
    if (LevelUp) LevelUp->SetActive(true);
    if (Grow) Grow->SetActive(false);
    StartStarFlight();
    co_await engine::WaitSeconds(kBlockAfterGrowth);
    if (colliderForbid) colliderForbid->SetActive(true);
    if (colliderForbid2) colliderForbid2->SetActive(false);
}

void LevelUpGrowFullScreenInterface::XButtonClicked() {
    AskInterstitial();
    Pay();
    // Leaving comes last, after the reward has been handled.
    GoBack();
}

void LevelUpGrowFullScreenInterface::Update() {
    if (doubleRewardButton) {
        const bool offer = ConstSet::hasVideo && engine().FindNeeded("Comunication", "double reward offer");
        // The state is compared first, so SetActive is called only when the offer appears or goes,
        // not on every frame.
        if (doubleRewardButton->activeSelf() != offer) doubleRewardButton->SetActive(offer);
    }
    // Gives the slot 0 to 2 whose object was tapped, or -1; unset slots are skipped.
    auto slotOf = [this](engine::GameObject* g) {
        for (int i = 0; i < kSlots; ++i)
            if (unlockObjects[std::size_t(i)] && g == &unlockObjects[std::size_t(i)]->gameObject()) return i;
        return -1;
    };
    engine::GameObject* tapped = picker_.Poll(
        engine(), exitAllowed,
        [this] {
            ClickSound();
            XButtonClicked();
        },
        [&](engine::GameObject* g) {
        // The two colliders count as targets too, so a tap beside the buttons reaches the leaving
        // branch at the end.
        return g == xButton || g == backButton || g == BckGrndColl || g == colliderForbid ||
               g == doubleRewardButton || slotOf(g) >= 0;
    });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    if (tapped == doubleRewardButton) {
        ClickSound();
        DoubleReward();
        return;
    }
    if (const int slot = slotOf(tapped); slot >= 0) {
        // A tap on an empty slot is swallowed: no sound, and the screen stays open.
        if (SlotGroup(slot) < 0) return;
        ClickSound();
        OpenDress(SlotGroup(slot));
        return;
    }
    // What remains here is the X, the back button and the two colliders, and each of them leaves
    // once exitAllowed is set.
    if (!exitAllowed) return;
    ClickSound();
    XButtonClicked();
}
