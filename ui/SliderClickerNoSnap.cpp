/*
 * A background tap goes out by message to transformSaSkriptom; with none set, it is only logged.
 */
#include "ui/SliderClickerNoSnap.hpp"

#include "engine/GameObject.hpp"
#include "engine/Log.hpp"

void SliderClickerNoSnap::BackgroundTapped() {
    if (transformSaSkriptom) transformSaSkriptom->SendMessage("FingerDownMaydayMayday");
    else engine::Log::Warning("swipe list \"", gameObject().name(), "\": no owner for a background tap");
}
