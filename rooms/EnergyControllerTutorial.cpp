#include "rooms/EnergyControllerTutorial.hpp"

bool EnergyControllerTutorial::isTutorial = false;
