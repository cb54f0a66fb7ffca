#include "dressup/LivingRoomDecorInterface.hpp"

#include "ui/ControlFlow.hpp"

LivingRoomDecorInterface::LivingRoomDecorInterface() {
    // The colour wheel hands its colour over by this name.
    Expose("ColorStuff", &LivingRoomDecorInterface::ColorStuff);
}

void LivingRoomDecorInterface::Leave() {
    if (controlFlow) controlFlow->ActivateLivingRoom();
}
