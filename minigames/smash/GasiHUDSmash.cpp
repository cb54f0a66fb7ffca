#include "minigames/smash/GasiHUDSmash.hpp"

#include "engine/Engine.hpp"

void GasiHUDSmash::OnEnable() {
    if (hudPauza) hudPauza->SetActive(false);
}

void GasiHUDSmash::OnDisable() {
    if (!hudPauza) return;
    // This runs also while the scene is taken down, when nothing may be shown:
    // the button comes back at the start of the next frame if it is still there.
    engine::Engine* e = &engine();
    const std::uint64_t id = hudPauza->id();
    e->mainThread().Post([e, id] {
        if (engine::GameObject* g = e->Lookup(id)) g->SetActive(true);
    });
}
