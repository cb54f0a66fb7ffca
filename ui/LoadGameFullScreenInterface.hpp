#pragma once
// The load screen (full screen 13): a tap on a used slot asks first (dialog 13);
// its OK has the saver restore that slot's own file and restart the house.
#include "ui/SlotScreen.hpp"

class LoadGameFullScreenInterface : public SlotScreen {
public:
    static constexpr const char* kObjectName = "Full Screen (13) - Load Game";

    LoadGameFullScreenInterface();

    int pommmm = 0;  // the slot chosen

    void ButtonClicked(int row);
    void UcitajProgresss();
};
