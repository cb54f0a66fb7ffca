#include "dressup/BathroomDecorInterface.hpp"

#include "ui/ControlFlow.hpp"

BathroomDecorInterface::BathroomDecorInterface() {
    // The colour wheel hands its colour over by this name.
    Expose("ColorStuff", &BathroomDecorInterface::ColorStuff);
}

void BathroomDecorInterface::Leave() {
    if (controlFlow) controlFlow->ActivateBathRoom();
}
