#include "rooms/RoomFrame.hpp"

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/NeedModel.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "services/Comunication.hpp"
#include "services/CallByName.hpp"

void RoomFrame::OnEnable() {
    HideAllBubbles();
    checkHeld_ = false;
    if (RearmBubblesOnShow()) checkTimeForBubbles = 0;
    if (ControlRoomDecor) ui::CallByName(&ControlRoomDecor->gameObject(), "SetNewElementsBadgeMainInterface");
}

void RoomFrame::Update() {
    BackKey();
    Taps();
    if (!BubblesSuspended()) BubbleTimer();
}

void RoomFrame::ShowBubble(int bubbleType) {
    if (!ControlBubbles) return;
    if (auto* b = ControlBubbles->gameObject().GetComponent<::ControlBubbles>())
        switch (b->Request(bubbleType)) {
            case ::ControlBubbles::Answer::Listening: refusedForListening_ = true; break;
            // A check held back while the pet listened waits on through the recording
            // and the talking back; one that finds the pet already recording is spent.
            case ::ControlBubbles::Answer::Recording: refusedForListening_ = checkHeld_; break;
            default: refusedForListening_ = false; break;
        }
}

void RoomFrame::HideAllBubbles() {
    if (!ControlBubbles) return;
    if (auto* b = ControlBubbles->gameObject().GetComponent<::ControlBubbles>()) b->HideAllBubbles();
}

void RoomFrame::BackKey() {
    if (!engine::Input::GetKeyUp(engine::KeyCode::Escape)) return;
    if (Comunication::Chartboost) {
        engine().SendMessageTo("Comunication", "SkloniChartboost");
        return;
    }
    // With a dialog open the dialog has the key.
    if (ConstSet::dialogActive) return;
    if (EnergyControllerTrans)
        if (auto* energy = EnergyControllerTrans->gameObject().GetComponent<NeedModel>()) energy->StoreOnBackKey();
    if (Comunication::cs) engine().RequestBackground();
}

void RoomFrame::Taps() {
    engine::GameObject* g = picker_.Poll([this](engine::GameObject* o) { return IsTapTarget(o); });
    tempTransform = picker_.pressed() ? &picker_.pressed()->transform() : nullptr;
    if (!g) return;
    if (!SilentTap(g) && SoundController::sc) SoundController::sc->PlaySound(0);
    Tapped(g);
}

void RoomFrame::BubbleTimer() {
    const float now = engine::Time::time();
    if (!(checkTimeForBubbles < now)) return;
    if (checkTimeForBubbles == 0) {
        checkTimeForBubbles = now + kFirstCheckDelay;
        return;
    }
    refusedForListening_ = false;
    ChooseBubble();
    // A pet that only listens for a voice takes no bubble yet, but the check is not
    // spent: it is made again on the next frame, so the bubble comes as the cycle ends.
    checkHeld_ = refusedForListening_;
    checkTimeForBubbles = checkHeld_ ? now : now + stepForBubblesCheck;
}
