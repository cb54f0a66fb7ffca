#pragma once
// The pet is too sick to play: each of its five icons takes it to the dentist.
#include <array>

#include "ui/DialogBase.hpp"

class TooSickDialog : public DialogBase {
public:
    static constexpr int kDentistScene = 2;
    static constexpr double kDentistDelay = 0.5;

    TooSickDialog();
    std::array<engine::Transform*, 5> sickIcons{};  // sickIcon1 to sickIcon5

    void GoToDentist();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {sickIcons.begin(), sickIcons.end()}; }
    void ButtonClicked(engine::Transform*) override { GoToDentist(); }

private:
    engine::Task LoadDentist();
};
