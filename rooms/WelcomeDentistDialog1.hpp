#pragma once
// The second page of the dentist's welcome: closing it switches the office's
// controller on, which then points at the first tool.
#include "rooms/WelcomeDentistDialog.hpp"

class DentistController;

class WelcomeDentistDialog1 : public WelcomeDentistDialog {
public:
    DentistController* controller = nullptr;
    void XButtonClicked() override;
};
