#pragma once
// Touches on the pet: a quick tap on an eye makes it wink, a tap on the body hits
// it (four quick hits make it cross), holding a finger on it tickles it (laughter
// and fun) and a quick upward swipe makes it spring (fun). A tired or sick pet
// answers tickles and swipes with a thought bubble instead. In the tutorial the
// same gestures report petting to the tutorial controller.
#include <functional>

#include "engine/Component.hpp"
#include "engine/Math.hpp"

namespace engine {
class GameObject;
}
class ControlBubbles;

class AvatarHitDetector : public engine::Component {
public:
    static constexpr float kTapSeconds = 0.2f;
    static constexpr float kTapRise = 0.5f;
    static constexpr float kHitSeriesSeconds = 2;
    static constexpr int kCrossHits = 4;
    static constexpr float kTickleSeconds = 0.5f;
    static constexpr float kTutorialTickleSeconds = 0.2f;
    static constexpr float kTickleFunEvery = 1;
    static constexpr int kTickleFun = 2;
    static constexpr int kTutorialTickleFun = 35;
    static constexpr int kTutorialTickleEndFun = 85;
    static constexpr float kSwipeRise = 0.5f;
    static constexpr float kSwipeMinSeconds = 0.1f;
    static constexpr float kSwipeMaxSeconds = 0.7f;
    static constexpr int kSwipeFun = 5;
    static constexpr float kTouchDepth = 10;

    AvatarHitDetector();

    // The object with the need model (main scene) or the tutorial controller.
    engine::GameObject* EnergyController = nullptr;
    ControlBubbles* BubbleControler = nullptr;
    engine::GameObject* ColliderEyeL = nullptr;
    engine::GameObject* ColliderEyeR = nullptr;
    engine::GameObject* ColliderBody = nullptr;
    // Whether the tutorial is at its first step, where every held frame pets.
    std::function<bool()> tutorialPetMePlease;

    float time = 0;
    engine::Vec3 posClickDown{};
    float hittime = 0;
    int hitcounter = 0;
    float tickleStartTime = 0;
    bool oneBubbleAtATime = true;
    bool fingerDown = false;
    bool tickleStart = false;
    engine::GameObject* tempTransform = nullptr;

    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    void ClickedUpEyeL();
    void ClickedUpEyeR();
    void ClickedUpBody(float x, float y, float z);
    void TickleStart();
    void EndTickle();
    void FingerUp(float x, float y, float z);
    void ClickDownEyeL();
    void ClickDownEyeR();
    void ClickDownBody();

private:
    void Press();
    void Release();
    void Hold();
    engine::GameObject* AreaUnderPointer() const;
    engine::Vec3 PointerInWorld() const;
    bool PetMePlease() const;
    void NeedBubble();
    void ChangeFun(int amount);
    void TutorialCall(const char* method, int amount = 0, bool withAmount = false);
    engine::Task PissOff();
};
