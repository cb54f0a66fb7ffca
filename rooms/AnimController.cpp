#include "rooms/AnimController.hpp"

AnimController* AnimController::AnimCtrl = nullptr;

void AnimController::Awake() { AnimCtrl = this; }
void AnimController::OnDestroy() {
    if (AnimCtrl == this) AnimCtrl = nullptr;
}
void AnimController::PlayDefaultAnimation() { defaultAnimationRequests++; }
