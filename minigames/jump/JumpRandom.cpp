/*
 * Draws seeded numbers, returning the lower bound without a draw when there is no choice.
 */
#include "minigames/jump/JumpRandom.hpp"

int SeededJumpRandom::Range(int a, int b) {
    if (b - 1 <= a) return a;
    return std::uniform_int_distribution<int>(a, b - 1)(engine_);
}

float SeededJumpRandom::RangeF(float a, float b) {
    if (b <= a) return a;
    return std::uniform_real_distribution<float>(a, b)(engine_);
}
