#pragma once
// Shows the other games to try: X, a tap on its background and the back key close it.
#include "ui/DialogBase.hpp"

class TryTheseDialog : public DialogBase {
public:
    engine::Transform* colliderBack = nullptr;

protected:
    std::vector<engine::Transform*> Buttons() const override { return {colliderBack}; }
    void ButtonClicked(engine::Transform*) override { XButtonClicked(); }
};
