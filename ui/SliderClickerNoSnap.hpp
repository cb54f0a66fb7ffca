#pragma once
// The level map's swipe list: it never snaps to rows, keeps the position the scene
// gave it, and reports a tap on its background to the owner as
// "FingerDownMaydayMayday".
#include "ui/SliderClicker.hpp"

class SliderClickerNoSnap : public SliderClicker {
public:
    static constexpr float kTopEnd = 3;

protected:
    float TopEnd() const override { return kTopEnd; }
    bool MovesToTopAtSetUp() const override { return false; }
    bool Snaps() const override { return false; }
    bool MeasuresShownRows() const override { return false; }
    void BackgroundTapped() override;
};
