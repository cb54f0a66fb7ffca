/*
 * Returns from this screen to the bedroom through controlFlow, when set.
 */
#include "dressup/BedroomDecorInterface.hpp"

#include "ui/ControlFlow.hpp"

void BedroomDecorInterface::Leave() {
    if (controlFlow) controlFlow->ActivateBedRoom();
}
