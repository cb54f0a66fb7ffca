/*
 * Leads back to the settings screen, relying on BackButtonClicked having tested Flow() first.
 */
#include "ui/HowToPlayFullScreenInterface.hpp"

#include "ui/ControlFlow.hpp"

void HowToPlayFullScreenInterface::Back() { Flow()->FullScreenSettings(); }
