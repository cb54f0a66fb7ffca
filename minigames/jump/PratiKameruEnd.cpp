/*
 * Raises the line when it lags, zeroing x and z, and never lowers it.
 */
#include "minigames/jump/PratiKameruEnd.hpp"

#include "minigames/jump/Pudla.hpp"

void PratiKameruEnd::Update() {
    if (!Kamera || Pudla::Mrtav) return;
    const float want = Kamera->position().y - 6.0f;
    if (transform().position().y < want) transform().SetPosition({0, want, 0});
}
