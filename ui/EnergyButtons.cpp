/*
 * Places four buttons in a row between the screen's edges, converted to world x through HudCamera
 * or else the main camera. This happens at Start and whenever setButtonsPositions is called; the
 * active scene decides the right inset.
 */
#include "ui/EnergyButtons.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"

EnergyButtons::EnergyButtons() { Expose("setButtonsPositions", &EnergyButtons::setButtonsPositions); }

void EnergyButtons::Start() { setButtonsPositions(); }

std::array<float, 4> EnergyButtons::Positions(float leftEdge, float rightEdge, bool wide) {
    const float l = leftEdge + kLeftInset;
    const float r = rightEdge - (wide ? kWideRightInset : kRightInset);
    // With edges -5 and 5 and the normal inset, l is -4.43, r is 3.15 and step about 2.53, so the
    // buttons stand at -4.43, -1.90, 0.62 and 3.15.
    const float step = (r - l) / 3;
    return {l, l + step, r - step, r};
}

void EnergyButtons::setButtonsPositions() {
    const engine::Camera* cam = HudCamera ? HudCamera : engine::Camera::main();
    if (!cam) return;
    const float left = cam->ScreenToWorldPoint({0, 0, 0}).x;
    const float right = cam->ScreenToWorldPoint({float(engine().screenWidth()), 0, 0}).x;
    const auto xs = Positions(left, right, engine().activeScene() == WideScene());
    for (std::size_t i = 0; i < energyButtons.size(); ++i) {
        if (!energyButtons[i]) continue;
        engine::Vec3 p = energyButtons[i]->position();
        p.x = xs[i];
        energyButtons[i]->SetPosition(p);
    }
}
