/*
 * Reads the button's position only on enabling, so later moves of the button do not carry over
 * until the next time.
 */
#include "ui/PositionAccordingToButton.hpp"

#include "engine/Transform.hpp"

void PositionAccordingToButton::OnEnable() {
    if (button) transform().SetPosition(button->position() + offset);
}
