#pragma once
// The pet's animation driver, reached through AnimCtrl. Every clip is asked for by
// its row in the animation table and written to the animator's integer "idAnim".
// It picks the pet's default clip from the need flags, steps the hungry, tired
// and bored cycles on their timers, holds one-shot reactions until they return to
// idle, and at the end of each default choice may switch listening on.
#include <cstdint>
#include <functional>
#include <random>
#include <vector>

#include "engine/Component.hpp"
#include "rooms/PetAnimationTable.hpp"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

class AnimController : public engine::Component {
public:
    static AnimController* AnimCtrl;
    // Clip numbers the driver itself asks for.
    enum Clip {
        Idle = 0, Sick = 1, Bored1 = 2, Bored2 = 3, Eat = 4, Hit = 6, Hungry1 = 7, Hungry2 = 8, Laughter1 = 9,
        Laughter2 = 10, NotHungry = 11, PissedOff = 12, Toilet = 13, FallAsleep = 14, TiredClip = 15, WinkRight = 16,
        Spring = 17, Sleeping = 18, WinkLeft = 20, WinkSleepRight = 21, WinkSleepLeft = 22, Listening = 23,
        Blank = 24, Neutral = 25, Spring2 = 26, Spring3 = 27, SpringShapes = 28
    };
    static constexpr int kLaughterLoopSound = 10;

    AnimController();

    std::vector<Animacija> animArray;
    engine::Animator* animChar = nullptr;
    engine::GameObject* listenBubble = nullptr;
    engine::GameObject* obj4Listening = nullptr;
    // Whether the player allowed the microphone; listening never starts without it.
    std::function<bool()> micPermission;

    bool blockDefaultAnim = false;
    int momentaryIndex = -1;
    int momentaryAnim = 0;
    bool playingNonDefaultAnim = false;
    float timeForSuccessiveAnims = 0;
    bool blockListening = false;
    bool fromListening = false;
    bool startedWinkSleep = false;
    float soundLatency = 0;
    int counterforSleepyAnim = 6;
    bool zakrpa_da_ne_rove_stalno_u_tut = true;
    int laughterStartedindex = 0;
    bool clickBlockBool = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void ResetAnim();
    void PlayDefaultAnimation();
    void PlayDefaultAnimationFromListening();
    void PlaySleepAnimation();
    void ForbidListening();
    void StopWaiting();
    void ActivateListenBubble();
    void DeactivateListenBubble();
    void PlayEatAnimation();
    void PlayNotHungryAnimation();
    void PlayShitAnimation();
    void StopShitAnimation();
    void PlayWinkLeft();
    void PlayWinkRight();
    void PlayWinkSleepLeft();
    void PlayWinkSleepRight();
    void PlayHitAnim();
    void PlayPissedOffAnim();
    void PlaySpringAnim();
    void PlayLaughterAnim();
    void PlayLaughterAnim1();
    void PlayLaughterAnim2();
    void StopLaughter();
    void PlayAnimation(int animIndex);

    // The clips started, oldest first and bounded (what the player saw, in order).
    const std::vector<int>& startedClips() const { return started_; }
    void SeedRandom(unsigned seed) { rng_.seed(seed); }

private:
    engine::GameObject* LiveListenBubble();
    bool CheckSuccessiveAnims();
    void ActivateObjectsForAnimations(int i);
    void PlayRealAnimaciju(int i);
    void SetId(int i);
    int CurrentId() const;
    const Animacija& Row(int i) const;
    bool PetShown() const;
    void HungryStep();
    void TiredStep();
    void BoredStep();
    void NeedStep(int clip, int timerRow);
    void ListeningStep();
    engine::Task PlayAnimationEnum(int i);
    engine::Task Wait(float length);
    engine::Task PlaySoundWithLatency(int i);
    engine::Task Sleep();

    std::mt19937 rng_{0x5eedu};
    std::vector<int> started_;
    std::uint64_t listenBubbleId_ = 0;
};
