#pragma once
// The level-up screen past the levels that unlock items (full screen 12): the star,
// the level and the reward as on the level-up screen, no items, a shorter wait
// before leaving, and an advert in place of the rating request.
#include "ui/LevelUpFullScreenInterface.hpp"

class LevelUpAboveMaxFullScreenInterface : public LevelUpFullScreenInterface {
public:
    static constexpr float kExitDelay = 3.5f;

    void XButtonClicked() override;

protected:
    float ExitDelay() const override { return kExitDelay; }
    bool ListsItems() const override { return false; }
};
