#pragma once
// What the four care rooms share: hiding the bubbles and refreshing the room's
// new-items badge when the room is shown, the back key, press-and-release taps on
// the room's own objects, and the bubble checks (2 s after the room is shown,
// then every 10 s). Each room adds its own bubble choice and tap targets.
#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class Transform;
}

class RoomFrame : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    static constexpr float kFirstCheckDelay = 2;

    engine::Transform* ControlBubbles = nullptr;
    engine::Transform* ControlRoomDecor = nullptr;
    engine::Transform* EnergyControllerTrans = nullptr;
    float checkTimeForBubbles = 0;  // 0: not armed yet
    float stepForBubblesCheck = 10;
    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    // Thought-bubble service calls, skipped without one.
    void ShowBubble(int bubbleType);
    // Whether the last bubble request was refused only because the pet was listening
    // (or, after such a refusal, has gone on to record and talk back): the check is then
    // not spent but made again.
    bool refusedForListening() const { return refusedForListening_; }
    // Whether the bubble check now running is one held back for the listening pet.
    bool checkHeld() const { return checkHeld_; }
    void HideAllBubbles();

protected:
    // The room's own bubble choice.
    virtual void ChooseBubble() = 0;
    // Whether the bubble timer is held (while something is being dragged, say).
    virtual bool BubblesSuspended() const { return false; }
    // Whether this shown object is one of the room's tap targets.
    virtual bool IsTapTarget(engine::GameObject* g) const = 0;
    // The tap's action; the frame has played the click unless SilentTap says not to.
    virtual void Tapped(engine::GameObject* g) = 0;
    virtual bool SilentTap(engine::GameObject*) const { return false; }
    // The kitchen keeps its bubble timer running across showings.
    virtual bool RearmBubblesOnShow() const { return true; }
    // Back key: store, schedule the reminders, go to the background.
    void BackKey();
    void BubbleTimer();
    void Taps();

private:
    ui::TapPicker picker_;
    bool refusedForListening_ = false;
    bool checkHeld_ = false;  // the last check was refused for listening and comes again
};
