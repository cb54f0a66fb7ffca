#pragma once
// A colour gradient over 0..1 with colour keys, evaluated by linear blending.
#include <algorithm>
#include <vector>

#include "engine/Math.hpp"

namespace engine {

struct Gradient {
    struct Key {
        float time;
        Color color;
    };
    std::vector<Key> keys;  // in increasing time

    Color Evaluate(float t) const {
        if (keys.empty()) return Color::White();
        t = std::clamp(t, 0.0f, 1.0f);
        if (t <= keys.front().time) return keys.front().color;
        for (std::size_t i = 1; i < keys.size(); ++i) {
            if (t <= keys[i].time) {
                float span = keys[i].time - keys[i - 1].time;
                float f = span > 0 ? (t - keys[i - 1].time) / span : 1.0f;
                return Color::Lerp(keys[i - 1].color, keys[i].color, f);
            }
        }
        return keys.back().color;
    }
};

}  // namespace engine
