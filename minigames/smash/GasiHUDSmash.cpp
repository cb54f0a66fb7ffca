#include "minigames/smash/GasiHUDSmash.hpp"

#include "engine/Engine.hpp"

void GasiHUDSmash::OnEnable() {
    if (hudPauza) hudPauza->SetActive(false);
}

void GasiHUDSmash::OnDisable() {
    if (hudPauza) hudPauza->SetActive(true);
}
