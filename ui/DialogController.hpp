#pragma once
// Shows at most one modal dialog. This first form only keeps the dialog flag and
// remembers what was asked; the dialogs themselves come with the navigator.
#include <string>
#include <vector>

#include "engine/Component.hpp"

class DialogController : public engine::Component {
public:
    DialogController();
    // Closes every dialog and gives the game its normal speed back.
    void DialogsOff();
    std::vector<std::string> requests;
};
