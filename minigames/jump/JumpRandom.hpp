#pragma once
// The jump game's draws. Every choice the generator makes goes through one of
// these, so a test can seed it or script it and see exactly what was laid.
#include <cstdint>
#include <random>

class JumpRandom {
public:
    virtual ~JumpRandom() = default;
    // A uniform whole number from a to b - 1 (a when the range is empty).
    virtual int Range(int a, int b) = 0;
    // A uniform float from a to b.
    virtual float RangeF(float a, float b) = 0;
};

class SeededJumpRandom final : public JumpRandom {
public:
    explicit SeededJumpRandom(std::uint32_t seed) : engine_(seed) {}
    int Range(int a, int b) override;
    float RangeF(float a, float b) override;

private:
    std::mt19937 engine_;
};
