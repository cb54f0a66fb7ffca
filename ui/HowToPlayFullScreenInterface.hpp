#pragma once
// How to play (full screen 1): the game's rules, one per row. A row tap only
// clicks; back leads to the screen it is opened from.
#include "ui/InfoScreen.hpp"

class HowToPlayFullScreenInterface : public InfoScreen {
protected:
    void Back() override;
};
