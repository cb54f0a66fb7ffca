/*
 * Settles the amount once as the dialog is enabled, shows it, and credits that same stored amount
 * when the dialog is closed. TakeReward clears the flag it acts on, so the payout must use the
 * stored reward and not ask again.
 */
#include "ui/RewardDialog.hpp"

#include <string>

#include "core/CoinsController.hpp"
#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/TextMesh.hpp"
#include "ui/Localization.hpp"

RewardDialog::RewardDialog() {}

// One call uses one source and clears only that source's flag. With 40 mini-game coins and a
// watched video both pending, this call returns 40 and the video's reward waits for the next call.
int RewardDialog::TakeReward() {
    if (ConstSet::miniGamesReward) {
        const int amount = ConstSet::coinsfromminigames;
        ConstSet::coinsfromminigames = 0;
        ConstSet::miniGamesReward = false;
        return amount;
    }
    if (ConstSet::watchedVideoReward) {
        ConstSet::watchedVideoReward = false;
        return ConstSet::watchedVideoCoinsReward;
    }
    return ConstSet::defaultReward;
}

void RewardDialog::OnEnable() {
    reward = TakeReward();
    const std::string shown = "+" + std::to_string(reward);
    if (coinsAmount) Localization::ShowOn(*coinsAmount, shown);
    if (coinsAmountUI) Localization::ShowOn(*coinsAmountUI, shown);
    // Enabling the dialog again before the sound has played must not leave two sound tasks
    // running.
    StopTask("PlayRewardSound");
    StartTask("PlayRewardSound", PlayRewardSound());
}

engine::Task RewardDialog::PlayRewardSound() {
    co_await engine::NextFrame();
    // In the background the sound waits for the end of a frame once more.
    if (!applicationFocused) co_await engine::EndOfFrame();
    if (SoundController::sc) SoundController::sc->PlaySound(kRewardSound);
}

void RewardDialog::OnApplicationPause(bool paused) { applicationFocused = !paused; }

void RewardDialog::XButtonClicked() {
    Click();
    // Coins are credited only here, as the player takes them.
    CoinsController* wallet = coinsController;
    if (!wallet)
        if (auto* g = engine().FindNeeded("ControlCoins", "the reward dialog's coins")) wallet = g->GetComponent<CoinsController>();
    if (wallet) wallet->IncreaseCoins(reward);
    Close();
}
