#pragma once
// Asks for a rating with yes and no; OK opens the game's store page.
#include "ui/DialogBase.hpp"

class Rate2Dialog : public DialogBase {
public:
    Rate2Dialog();
    engine::Transform* okButton = nullptr;
    engine::Transform* noButton = nullptr;
    engine::GameObject* wouldYouLikeToRateAndroid = nullptr;
    engine::GameObject* wouldYouLikeToRateiOS = nullptr;
    engine::GameObject* wouldYouLikeToRateWindows = nullptr;

    void OnEnable() override;
    void XButtonClicked() override;
    void OkClicked();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {okButton, noButton}; }
    void ButtonClicked(engine::Transform* b) override;
};
