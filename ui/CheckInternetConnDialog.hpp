#pragma once
// The notice that the connection is missing: OK, X and the back key all close it.
#include "ui/DialogBase.hpp"

class CheckInternetConnDialog : public DialogBase {
public:
    engine::Transform* okButton = nullptr;

protected:
    std::vector<engine::Transform*> Buttons() const override { return {okButton}; }
    void ButtonClicked(engine::Transform*) override { XButtonClicked(); }
};
