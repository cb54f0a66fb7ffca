#pragma once
// Asks whether the game may send reminders. Closed over the bedroom, it hands
// over to the bedroom's skip-sleep offer; OK also means it is not asked again.
#include "ui/DialogBase.hpp"

class NotifPermDialog : public DialogBase {
public:
    static constexpr const char* kShownKey = "NotifDialogShown";

    NotifPermDialog();
    engine::Transform* okButton = nullptr;

    void XButtonClicked() override;
    void OkClicked();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {okButton}; }
    void ButtonClicked(engine::Transform*) override { OkClicked(); }
};
