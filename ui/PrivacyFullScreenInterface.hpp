#pragma once
// Privacy (full screen 10): what the game does with the player's data. A row tap only
// clicks; back leads to the screen it is opened from.
#include "ui/InfoScreen.hpp"

class PrivacyFullScreenInterface : public InfoScreen {
protected:
    void Back() override;
};
