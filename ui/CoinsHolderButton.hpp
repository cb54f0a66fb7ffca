#pragma once
// The HUD coin counter's frame: one of five widths by the number of digits.
#include <array>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
class Transform;
}

class CoinsHolderButton : public engine::Component {
public:
    static constexpr int kMaxShown = 100000000;
    struct Frame {
        int index;  // 0..4 for graphics1..graphics5, -1: none
        float x;    // local x of the amount holder
    };

    CoinsHolderButton();

    std::array<engine::GameObject*, 5> graphics{};  // graphics1 .. graphics5
    engine::Transform* coinsSaldoHolder = nullptr;

    void OnEnable() override;
    // Sizes the frame for ConstSet::coinsCount.
    void ChangeCoinsNumber();
    void setButtonSize(int saldo);
    static Frame FrameFor(int saldo);
};
