/*
 * Leaves by asking for an advert, paying the reward and going back.
 */
#include "ui/LevelUpAboveMaxFullScreenInterface.hpp"

void LevelUpAboveMaxFullScreenInterface::XButtonClicked() {
    AskInterstitial();
    Pay();
    GoBack();
}
