#pragma once
// One switch platform: slides its x toward the column the shared state picks.
class PrekidacPlatforma {
public:
    static constexpr float kSpeed = 12.0f;  // units per second

    float Pozicije[3] = {-2.0f, 0.0f, 2.0f};
    bool Kontra = false;

    float Target(int state) const;
    // The x after dt seconds of game time, moving at most kSpeed * dt.
    float Step(float x, int state, float dt) const;
};
