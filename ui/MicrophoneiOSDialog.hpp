#pragma once
// The microphone notices (allowed, and turned off in the settings): OK and X close
// them; the back key is left alone so the player reads the notice.
#include "ui/DialogBase.hpp"

class MicrophoneiOSDialog : public DialogBase {
public:
    engine::Transform* okButton = nullptr;

protected:
    std::vector<engine::Transform*> Buttons() const override { return {okButton}; }
    void ButtonClicked(engine::Transform*) override { XButtonClicked(); }
    bool IgnoresBackKey() const override { return true; }
};
