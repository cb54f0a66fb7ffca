#pragma once
// Legal and support (full screen 5): contact, privacy policy, credits and help.
// A row acts 0.2 s after its tap, with the click sound after the wait; a newer tap
// replaces a pending one. Back leads to the settings.
#include "ui/InfoScreen.hpp"

class LegalAndSupportFullScreenInterface : public InfoScreen {
public:
    static constexpr const char* kRowTask = "RowAction";
    static constexpr double kRowDelay = 0.2;

    void ButtonClicked(int row) override;

protected:
    void Back() override;

private:
    engine::Task RowAction(int row);
};
