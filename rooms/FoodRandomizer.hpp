#pragma once
// Shows one picture of its set, drawn at random each time its object is shown.
#include <random>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class FoodRandomizer : public engine::Component {
public:
    std::vector<engine::GameObject*> food;
    void OnEnable() override;
    void SeedRandom(unsigned seed) { rng_.seed(seed); }

private:
    std::mt19937 rng_{std::random_device{}()};
};
