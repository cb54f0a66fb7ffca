#pragma once
// Shows the coins the player has earned and pays them as it closes: a mini-game
// pool first, then a watched video's reward, else the default reward.
#include "ui/DialogBase.hpp"

namespace engine {
class TextMesh;
}
class CoinsController;

class RewardDialog : public DialogBase {
public:
    static constexpr int kRewardSound = 30;

    RewardDialog();
    engine::Transform* bckCollider = nullptr;
    CoinsController* coinsController = nullptr;
    engine::TextMesh* coinsAmount = nullptr;
    engine::TextMesh* coinsAmountUI = nullptr;
    int reward = 0;
    bool applicationFocused = true;

    // The amount the dialog shows now, consuming the flags that chose it.
    static int TakeReward();

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void XButtonClicked() override;

protected:
    std::vector<engine::Transform*> Buttons() const override { return {bckCollider}; }
    void ButtonClicked(engine::Transform*) override { XButtonClicked(); }
    // The payout plays the click itself.
    bool ClickFirst() const override { return false; }

private:
    engine::Task PlayRewardSound();
};
