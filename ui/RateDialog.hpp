#pragma once
// Asks whether the player likes the game, with three faces. Only the happy face
// leads to the store's review; every other way out offers an advert instead.
#include "ui/DialogBase.hpp"

class RateDialog : public DialogBase {
public:
    RateDialog();
    engine::Transform* SmileySad = nullptr;
    engine::Transform* SmileyNeutral = nullptr;
    engine::Transform* SmileyHappy = nullptr;

    void OnEnable() override;
    void XButtonClicked() override;
    virtual void Happy();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {SmileySad, SmileyNeutral, SmileyHappy}; }
    void ButtonClicked(engine::Transform* b) override;
};
