#pragma once
// The hint to turn the sound up: OK, X and the back key all close it.
#include "ui/DialogBase.hpp"

class VolumeDialog : public DialogBase {
public:
    engine::Transform* okButton = nullptr;

protected:
    std::vector<engine::Transform*> Buttons() const override { return {okButton}; }
    void ButtonClicked(engine::Transform*) override { XButtonClicked(); }
};
