/*
 * Leaving this screen activates the kitchen, provided controlFlow is set.
 */
#include "dressup/KitchenDecorInterface.hpp"

#include "ui/ControlFlow.hpp"

void KitchenDecorInterface::Leave() {
    if (controlFlow) controlFlow->ActivateKitchen();
}
