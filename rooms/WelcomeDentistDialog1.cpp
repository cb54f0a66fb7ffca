/*
 * Replaces only the closing step: the controller's object is activated before DialogOff is called
 * on it.
 */
#include "rooms/WelcomeDentistDialog1.hpp"

#include "engine/GameObject.hpp"
#include "rooms/DentistController.hpp"

void WelcomeDentistDialog1::XButtonClicked() {
    if (controller) {
        controller->gameObject().SetActive(true);
        controller->DialogOff();
    }
    gameObject().SetActive(false);
}
