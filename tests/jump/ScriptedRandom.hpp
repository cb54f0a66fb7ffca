#pragma once
// A draw that hands out prepared numbers (clamped into the asked range, the
// low end once the script runs out) and records every range asked for.
#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

#include "minigames/jump/JumpRandom.hpp"

class ScriptedRandom final : public JumpRandom {
public:
    std::deque<int> ints;
    std::deque<float> floats;
    std::vector<std::pair<int, int>> asked;

    int Range(int a, int b) override {
        asked.emplace_back(a, b);
        if (ints.empty()) return a;
        const int v = ints.front();
        ints.pop_front();
        return std::clamp(v, a, std::max(a, b - 1));
    }
    float RangeF(float a, float b) override {
        if (floats.empty()) return a;
        const float v = floats.front();
        floats.pop_front();
        return std::clamp(v, a, b);
    }
};
