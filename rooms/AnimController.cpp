/*
 * Turns requests for pet clips into values of the animator's "idAnim", and falls back to a default
 * clip chosen from the need flags. Most requests go through ActivateObjectsForAnimations, whose
 * task may pass through a blank state before PlayRealAnimaciju sets the clip, its sound and its
 * return timer. When that timer ends, Wait clears the blocking flags and asks for the default
 * again, which closes the loop. blockDefaultAnim holds back default choices, playingNonDefaultAnim
 * holds back basic rows, and timeForSuccessiveAnims spaces out the need clips. Starting a named
 * task first stops the one before it, so the newest request wins.
 */
#include "rooms/AnimController.hpp"

#include <algorithm>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "services/Comunication.hpp"
#include "ui/MediatorAnimatorController.hpp"

AnimController* AnimController::AnimCtrl = nullptr;

namespace {
constexpr std::size_t kStartedLimit = 512;
constexpr float kSleepFallDelay = 2;
constexpr double kRestartGap = 0.001;

float Now() { return engine::Time::time(); }

const Animacija& MissingRow() {
    static const Animacija row = [] {
        Animacija a;
        a.animName = "missing";
        a.basicStateAnim = true;
        return a;
    }();
    return row;
}
}  // namespace

AnimController::AnimController() {
    Expose("ResetAnim", &AnimController::ResetAnim);
    Expose("PlayDefaultAnimation", &AnimController::PlayDefaultAnimation);
    Expose("PlayDefaultAnimationFromListening", &AnimController::PlayDefaultAnimationFromListening);
    Expose("PlaySleepAnimation", &AnimController::PlaySleepAnimation);
    Expose("ForbidListening", &AnimController::ForbidListening);
    Expose("StopWaiting", &AnimController::StopWaiting);
    Expose("ActivateListenBubble", &AnimController::ActivateListenBubble);
    Expose("DeactivateListenBubble", &AnimController::DeactivateListenBubble);
    Expose("PlayEatAnimation", &AnimController::PlayEatAnimation);
    Expose("PlayNotHungryAnimation", &AnimController::PlayNotHungryAnimation);
    Expose("PlayShitAnimation", &AnimController::PlayShitAnimation);
    Expose("StopShitAnimation", &AnimController::StopShitAnimation);
    Expose("PlayWinkLeft", &AnimController::PlayWinkLeft);
    Expose("PlayWinkRight", &AnimController::PlayWinkRight);
    Expose("PlayWinkSleepLeft", &AnimController::PlayWinkSleepLeft);
    Expose("PlayWinkSleepRight", &AnimController::PlayWinkSleepRight);
    Expose("PlayHitAnim", &AnimController::PlayHitAnim);
    Expose("PlayPissedOffAnim", &AnimController::PlayPissedOffAnim);
    Expose("PlaySpringAnim", &AnimController::PlaySpringAnim);
    Expose("PlayLaughterAnim", &AnimController::PlayLaughterAnim);
    Expose("PlayLaughterAnim1", &AnimController::PlayLaughterAnim1);
    Expose("PlayLaughterAnim2", &AnimController::PlayLaughterAnim2);
    Expose("StopLaughter", &AnimController::StopLaughter);
    Expose("PlayAnimation", &AnimController::PlayAnimation);
}

// ------------------------------------------------------------------ lifecycle

void AnimController::Awake() {
    // A second driver removes itself and returns before it touches AnimCtrl, so the first one
    // stays in charge.
    if (AnimCtrl && AnimCtrl != this) {
        engine().Destroy(&gameObject());
        return;
    }
    AnimCtrl = this;
    if (int(animArray.size()) < PetAnimationTable::kRequiredRows) {
        engine::Log::Warning("pet animation driver: the table has ", animArray.size(), " rows of ",
                             PetAnimationTable::kRequiredRows, "; idle rows stand in for the rest");
        for (int i = int(animArray.size()); i < PetAnimationTable::kRequiredRows; ++i) {
            Animacija a = MissingRow();
            a.animIndex = i;
            animArray.push_back(a);
        }
    }
}

void AnimController::Start() {
    // The id is taken while the bubble is known to exist; LiveListenBubble later uses it to tell
    // whether the object is still there.
    if (listenBubble) listenBubbleId_ = listenBubble->id();
    auto* holder = MediatorAnimatorController::Find();
    if (!animChar && holder) animChar = holder->anim;
    if (!obj4Listening && transform().childCount() > 0) obj4Listening = &transform().GetChild(0)->gameObject();
}

void AnimController::OnDestroy() {
    // A duplicate destroyed by Awake also ends up here and must not clear the pointer to the
    // surviving driver.
    if (AnimCtrl == this) AnimCtrl = nullptr;
}

// ------------------------------------------------------------------ helpers

const Animacija& AnimController::Row(int i) const {
    if (i < 0 || i >= int(animArray.size())) return MissingRow();
    return animArray[std::size_t(i)];
}

void AnimController::SetId(int i) {
    if (animChar) animChar->SetInteger("idAnim", i);
}

// Without an animator the answer is -1, which equals no clip number, so comparisons with a clip
// simply fail.
int AnimController::CurrentId() const { return animChar ? animChar->GetInteger("idAnim") : -1; }

bool AnimController::PetShown() const { return animChar && animChar->gameObject().activeInHierarchy(); }

// ------------------------------------------------------------------ default choice

bool AnimController::CheckSuccessiveAnims() {
    if (!animChar) return false;
    // Besides comparing, this copies the animator's value into momentaryAnim when it differs from
    // momentaryIndex. That picks up values written straight through SetId, so PlayAnimationEnum
    // can tell whether the next clip is a repeat.
    int v = animChar->GetInteger("idAnim");
    if (v == momentaryIndex) return true;
    momentaryAnim = v;
    return false;
}

void AnimController::PlayDefaultAnimation() {
    // A blocked call leaves everything as it is, the listening flags included.
    if (blockDefaultAnim) return;
    if (!CheckSuccessiveAnims()) {
        // Sleep and sickness ignore the gate; the other needs wait for it, in the order hungry,
        // dirty, tired, bored. While it is closed a hungry pet falls through to the idle branch,
        // and its cycle does not advance.
        bool gateOpen = timeForSuccessiveAnims < Now();
        if (ConstSet::isSleeping) {
            PlaySleepAnimation();
        } else if (ConstSet::isSick) {
            StopTask("Sleep");
            ActivateObjectsForAnimations(Sick);
        } else if (ConstSet::isHungry && gateOpen) {
            HungryStep();
        } else if (ConstSet::isDirty && gateOpen) {
            NeedStep(Neutral, Neutral);
        } else if (ConstSet::isTired && gateOpen) {
            TiredStep();
        } else if (ConstSet::isBored && gateOpen) {
            BoredStep();
        } else {
            engine::Log::Debug("Pusta Animaciju 0");
            StopTask("Sleep");
            // Neutral is written at once, because the task for Idle may wait several frames if
            // Idle was already the current clip.
            SetId(Neutral);
            ActivateObjectsForAnimations(Idle);
        }
    }
    // The step reads both flags, so they are cleared only afterwards. A ForbidListening made by a
    // reaction therefore lasts until the next default choice that is not blocked.
    ListeningStep();
    fromListening = false;
    blockListening = false;
}

// The clip shown and the row that times it can differ: NeedStep(Neutral, Bored1) shows Neutral but
// keeps the gate closed for the length of Bored1.
void AnimController::NeedStep(int clip, int timerRow) {
    StopTask("Sleep");
    ActivateObjectsForAnimations(clip);
    timeForSuccessiveAnims = Now() + Row(timerRow).animLength;
}

// Ten steps: index 1 plays Hungry1, index 6 plays Hungry2, the rest are Neutral, and 9 wraps to 0.
// The index lives in ConstSet and moves on before the clip is requested. A value outside 0 to 9
// starts nothing and stays put.
void AnimController::HungryStep() {
    int& p = ConstSet::hungryAnimIndex;
    switch (p) {
        case 0: p = 1; NeedStep(Neutral, Neutral); break;
        case 1: p = 2; NeedStep(Hungry1, Hungry1); break;
        case 2: case 3: case 4: case 5: case 7: case 8: p += 1; NeedStep(Neutral, Neutral); break;
        case 6: p = 7; NeedStep(Hungry2, Hungry2); break;
        case 9: p = 0; NeedStep(Neutral, Neutral); break;
        default: break;
    }
}

void AnimController::TiredStep() {
    int& p = ConstSet::tiredAnimIndex;
    switch (p) {
        case 0: p = 1; NeedStep(TiredClip, TiredClip); break;
        case 1: p = 2; NeedStep(Neutral, Neutral); break;
        case 2: p = 0; NeedStep(Neutral, Neutral); break;
        default: break;
    }
}

// Six steps with the two bored clips at indexes 1 and 4. The Neutral steps between them borrow the
// lengths of other rows as pauses.
void AnimController::BoredStep() {
    int& p = ConstSet::boredAnimIndex;
    switch (p) {
        case 0: p = 1; NeedStep(Neutral, Bored1); break;
        case 1: p = 2; NeedStep(Bored1, TiredClip); break;
        case 2: p = 3; NeedStep(Neutral, TiredClip); break;
        case 3: p = 4; NeedStep(Neutral, Bored2); break;
        case 4: p = 5; NeedStep(Bored2, TiredClip); break;
        case 5: p = 0; NeedStep(Neutral, TiredClip); break;
        default: break;
    }
}

void AnimController::ListeningStep() {
    // A choice that came from listening must not switch listening on again straight away.
    if (ConstSet::isSleeping || fromListening) return;
    if (ConstSet::fullScreenActive || ConstSet::dialogActive || ConstSet::activeRoomIndex > 3) {
        engine::Log::Debug("no listening: full screen ", ConstSet::fullScreenActive, ", dialog ",
                           ConstSet::dialogActive, ", room ", ConstSet::activeRoomIndex);
        return;
    }
    if (blockListening) return;
    // A rewarded video has the sound; the pet would only hear the advert.
    if (Comunication::blockListeningVideo) return;
    // A missing sound controller counts as silence, whereas an unset micPermission counts as a
    // refusal.
    bool soundPlaying = SoundController::sc && SoundController::sc->soundOn();
    if (!EnergyControllerTutorial::isTutorial && !soundPlaying && PetShown() && micPermission && micPermission() &&
        obj4Listening)
        obj4Listening->SetActive(true);
}

// ------------------------------------------------------------------ requests

void AnimController::ActivateObjectsForAnimations(int i) {
    // Stopping the old task also drops a request still waiting in its blank state, which would
    // otherwise set its clip over the new one.
    StopTask("PlayAnimationEnum");
    StartTask("PlayAnimationEnum", PlayAnimationEnum(i));
}

engine::Task AnimController::PlayAnimationEnum(int i) {
    const Animacija& row = Row(i);
    // A basic clip gives way to a running reaction, while a reaction may replace another. The flag
    // has to be cleared, as Wait and StopShitAnimation do, before a basic row gets through again.
    if (playingNonDefaultAnim && row.basicStateAnim) co_return;
    playingNonDefaultAnim = !row.basicStateAnim;
    if (i == momentaryAnim) {
        // The same state again would not restart: pass through the blank state first.
        co_await engine::EndOfFrame();
        co_await engine::EndOfFrame();
        SetId(Blank);
        co_await engine::WaitSeconds(kRestartGap);
        // The animator must have entered the blank state before the clip comes back.
        if (animChar && animChar->controller && animChar->currentState() != PetAnimationTable::StateName(Blank))
            co_await engine::NextFrame();
    }
    momentaryAnim = i;
    PlayRealAnimaciju(i);
}

void AnimController::PlayRealAnimaciju(int i) {
    const Animacija& row = Row(i);
    clickBlockBool = row.blockClick;
    // The timer restarts only for clips that return to idle. Other clips stay until something else
    // is requested, and they leave an earlier timer running.
    if (row.returningToIdle) {
        StopTask("Wait");
        StartTask("Wait", Wait(row.animLength));
    }
    // A delayed sound of the previous clip must not start over this one, even when this one is
    // silent.
    StopTask("PlaySoundWithLatency");
    if (row.gotSound) {
        soundLatency = row.soundLatency;
        StartTask("PlaySoundWithLatency", PlaySoundWithLatency(i));
    }
    engine::Log::Debug("setuje id na animatoru : ", i);
    SetId(i);
    // At 512 entries the oldest 256 go in one step, so the list stays bounded without shifting on
    // every clip.
    if (started_.size() >= kStartedLimit) started_.erase(started_.begin(), started_.begin() + kStartedLimit / 2);
    started_.push_back(i);
}

engine::Task AnimController::Wait(float length) {
    // Ends strictly after the need gate that was set with the same length, so a
    // finished need clip always finds its gate open.
    float until = Now() + length;
    co_await engine::WaitSeconds(length);
    while (!(Now() > until)) co_await engine::NextFrame();
    // The flags are cleared first, or PlayDefaultAnimation would return at once and a basic row
    // would be refused. The call comes last because it may start a new task named "Wait" in place
    // of this one.
    playingNonDefaultAnim = false;
    startedWinkSleep = false;
    blockDefaultAnim = false;
    PlayDefaultAnimation();
}

engine::Task AnimController::PlaySoundWithLatency(int i) {
    // This reference into animArray is held across the delay, so the table must not be resized or
    // replaced while a sound is pending.
    const Animacija& row = Row(i);
    if (row.soundLatency > 0) co_await engine::WaitSeconds(row.soundLatency);
    soundLatency = 0;
    SoundController* sc = SoundController::sc;
    if (!sc) co_return;
    if (i == Laughter1 || i == Laughter2) {
        if (!PetShown()) co_return;
        sc->StopCharacterSounds();
        bool play = true;
        if (i == Laughter1 && EnergyControllerTutorial::isTutorial) {
            // In the tutorial the first laugh is used with every other sound: the flag starts
            // true, so the first request is heard, the second is silent and the third is heard.
            play = zakrpa_da_ne_rove_stalno_u_tut;
            zakrpa_da_ne_rove_stalno_u_tut = !zakrpa_da_ne_rove_stalno_u_tut;
        }
        // StopLaughter ends the loop by kLaughterLoopSound, so the laughter rows need that same
        // sound index.
        if (play) sc->PlayLoopSound(row.soundIndex);
    } else if (i == TiredClip) {
        // The counter starts at 6, so the first tired clip is heard; six silent ones follow before
        // the next.
        if (++counterforSleepyAnim < 7) co_return;
        counterforSleepyAnim = 0;
        if (PetShown()) sc->PlaySound(row.soundIndex);
    } else if (PetShown()) {
        sc->PlaySound(row.soundIndex);
    }
}

engine::Task AnimController::Sleep() {
    ActivateObjectsForAnimations(FallAsleep);
    co_await engine::WaitSeconds(kSleepFallDelay);
    ActivateObjectsForAnimations(Sleeping);
}

// ------------------------------------------------------------------ operations

void AnimController::ResetAnim() {
    engine::Log::Debug("Reset Animation");
    momentaryIndex = -1;
    blockDefaultAnim = false;
    PlayDefaultAnimation();
}

void AnimController::PlayDefaultAnimationFromListening() {
    fromListening = true;
    PlayDefaultAnimation();
}

void AnimController::PlaySleepAnimation() {
    ForbidListening();
    // goneToSleep is used up here, so falling asleep plays once. Later calls write Sleeping
    // directly, unless it is already set or a sleeping wink still has to finish.
    if (ConstSet::goneToSleep) {
        ConstSet::goneToSleep = false;
        StopTask("Sleep");
        StartTask("Sleep", Sleep());
    } else if (CurrentId() != Sleeping && !startedWinkSleep) {
        SetId(Sleeping);
    }
}

void AnimController::ForbidListening() {
    blockListening = true;
    if (obj4Listening) obj4Listening->SetActive(false);
}

// Cancels only the timed return. The flags that Wait would have cleared keep their values.
void AnimController::StopWaiting() { StopTask("Wait"); }

engine::GameObject* AnimController::LiveListenBubble() {
    if (!listenBubble) return nullptr;
    // The bubble is an object of its own, which a scene change may take away before the
    // listening cycle ends; it is reached through its id so a gone one is never touched.
    if (listenBubbleId_ == 0) listenBubbleId_ = listenBubble->id();
    // Only pointer values are compared here; the bubble itself is not read until the lookup has
    // matched.
    if (engine().Lookup(listenBubbleId_) != listenBubble) {
        listenBubble = nullptr;
        return nullptr;
    }
    return listenBubble;
}

void AnimController::ActivateListenBubble() {
    engine::GameObject* bubbles = engine().Find("ControlBubbles");
    if (!bubbles) return;
    bubbles->SendMessage("HideAllBubbles");
    if (auto* b = LiveListenBubble()) b->SetActive(true);
}

void AnimController::DeactivateListenBubble() {
    if (auto* b = LiveListenBubble()) b->SetActive(false);
}

void AnimController::PlayEatAnimation() {
    engine::Log::Debug("PlayEatAnimation");
    // The block keeps default choices away until Wait lifts it, which happens only if the row
    // returns to idle. A clip without a timed return needs an explicit end, as in
    // StopShitAnimation or StopLaughter.
    blockDefaultAnim = true;
    ForbidListening();
    ActivateObjectsForAnimations(Eat);
}

void AnimController::PlayNotHungryAnimation() {
    // Unlike the neighbouring reactions, this one leaves listening as it is.
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(NotHungry);
}

void AnimController::PlayShitAnimation() {
    ForbidListening();
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(Toilet);
}

void AnimController::StopShitAnimation() {
    playingNonDefaultAnim = false;
    blockDefaultAnim = false;
    PlayDefaultAnimation();
}

void AnimController::PlayWinkLeft() {
    ForbidListening();
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(WinkLeft);
}

void AnimController::PlayWinkRight() {
    ForbidListening();
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(WinkRight);
}

void AnimController::PlayWinkSleepLeft() {
    ForbidListening();
    startedWinkSleep = true;
    // Going straight to PlayRealAnimaciju skips the basic-row check and the blank state.
    // blockDefaultAnim stays untouched, so startedWinkSleep is what keeps PlaySleepAnimation from
    // overwriting the wink until Wait clears it.
    PlayRealAnimaciju(WinkSleepLeft);
}

void AnimController::PlayWinkSleepRight() {
    ForbidListening();
    startedWinkSleep = true;
    PlayRealAnimaciju(WinkSleepRight);
}

void AnimController::PlayHitAnim() {
    ForbidListening();
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(Hit);
}

void AnimController::PlayPissedOffAnim() {
    ForbidListening();
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(PissedOff);
}

void AnimController::PlaySpringAnim() {
    ForbidListening();
    int shape = std::clamp(int(ConstSet::myRatio), 0, 4);
    // Three springs are shared and two depend on the shape: shape 2 gives 28 + 4 = 32 and 33. The
    // clamp keeps these numbers within 28 to 37, and each of the five choices is equally likely.
    const int choices[] = {Spring, Spring2, Spring3, SpringShapes + 2 * shape, SpringShapes + 2 * shape + 1};
    int pick = std::uniform_int_distribution<int>(0, 4)(rng_);
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(choices[pick]);
}

void AnimController::PlayLaughterAnim() {
    ForbidListening();
    if (std::uniform_int_distribution<int>(0, 1)(rng_) == 0) PlayLaughterAnim1();
    else PlayLaughterAnim2();
}

void AnimController::PlayLaughterAnim1() {
    // A held tickle asks again and again; without this check the same laugh would start over each
    // time.
    if (CurrentId() == Laughter1) return;
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(Laughter1);
}

void AnimController::PlayLaughterAnim2() {
    if (CurrentId() == Laughter2) return;
    blockDefaultAnim = true;
    ActivateObjectsForAnimations(Laughter2);
}

void AnimController::StopLaughter() {
    blockDefaultAnim = false;
    laughterStartedindex = 0;
    if (SoundController::sc) SoundController::sc->StopLoopSound(kLaughterLoopSound);
    // Written before ResetAnim so that its default choice reads Idle, not the laugh, as the
    // animator's current clip.
    SetId(Idle);
    ResetAnim();
    PlayDefaultAnimation();
}

void AnimController::PlayAnimation(int animIndex) { ActivateObjectsForAnimations(animIndex); }
