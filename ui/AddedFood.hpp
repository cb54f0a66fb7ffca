#pragma once
// The pile of bought potions at the bottom of the potions tab: newest first, at
// most kMaxShown of them, each a little in front of the one bought before it.
#include "engine/Component.hpp"

class AddedFood : public engine::Component {
public:
    static constexpr int kMaxShown = 50;
    static constexpr float kDepthStep = 0.03f;

    AddedFood();
    // The pile starts empty each time the tab opens.
    void OnEnable() override;
    void DodataHrana();
};
