#pragma once
// The pet is too tired to play: an energy potion wakes it rested (and starts the
// game the player chose in the mini-games menu); without one, the potions shop.
#include <array>

#include "ui/DialogBase.hpp"

namespace engine {
class TextMesh;
}

class TooTiredDialog : public DialogBase {
public:
    static constexpr const char* kPotionsKey = "kolicinaNamirnicaPotions";

    TooTiredDialog();
    engine::Transform* potionsButton = nullptr;
    engine::TextMesh* energyPotionsAmount = nullptr;
    std::array<int, 4> kolicinaNamirnicaPotions{};
    engine::Transform* EnergyControllerTrans = nullptr;
    engine::Transform* ControlFlow = nullptr;
    engine::Transform* MinigamesFullScreen = nullptr;

    void OnEnable() override;
    void PotionClicked();

protected:
    std::vector<engine::Transform*> Buttons() const override { return {potionsButton}; }
    void ButtonClicked(engine::Transform*) override { PotionClicked(); }

private:
    void ReadPotions();
    void ShowCount();
};
