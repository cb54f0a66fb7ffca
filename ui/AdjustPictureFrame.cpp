/*
 * Places the frame's two sides symmetrically about the centre and scales its border, once, when
 * the object wakes.
 */
#include "ui/AdjustPictureFrame.hpp"

#include "engine/Engine.hpp"
#include "engine/Transform.hpp"
#include "ui/ScreenShotController.hpp"
#include "ui/SmallBehaviours.hpp"

float AdjustPictureFrame::SideFor(int screenWidth, int screenHeight) {
    // A height of 0 takes this branch too, which avoids dividing by it.
    if (FixIphoneXCamera::pomerioKameru || screenHeight <= 0) return ScreenShotController::kBandAspect * kSideFactor;
    // For 1080 by 1920 this gives 0.5625 * 2.87, about 1.61.
    return float(screenWidth) / float(screenHeight) * kSideFactor;
}

void AdjustPictureFrame::Awake() {
    const float x = SideFor(engine().screenWidth(), engine().screenHeight());
    if (leftFrame) leftFrame->SetLocalPosition({-x, 0, 0});
    if (rightFrame) rightFrame->SetLocalPosition({x, 0, 0});
    if (scalableFrame) scalableFrame->SetLocalScale({ScreenShotController::odnosShareSlika * 6, 6, 0.1f});
}
