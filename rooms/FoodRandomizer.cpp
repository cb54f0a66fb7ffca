/*
 * Hides the whole set before showing the drawn picture, so none from an earlier draw stays active.
 */
#include "rooms/FoodRandomizer.hpp"

#include "engine/GameObject.hpp"

void FoodRandomizer::OnEnable() {
    if (food.empty()) return;
    const std::size_t pick = std::uniform_int_distribution<std::size_t>(0, food.size() - 1)(rng_);
    for (engine::GameObject* g : food)
        if (g) g->SetActive(false);
    if (food[pick]) food[pick]->SetActive(true);
}
