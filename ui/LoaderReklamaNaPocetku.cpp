/*
 * Adds each frame's seconds to the bar's x scale until it has reached kFull.
 */
#include "ui/LoaderReklamaNaPocetku.hpp"

#include "engine/Engine.hpp"

void LoaderReklamaNaPocetku::Update() {
    if (procenat >= kFull) return;
    procenat += engine::Time::deltaTime();
    if (loader_bar) {
        engine::Vec3 s = loader_bar->localScale();
        s.x = procenat;
        loader_bar->SetLocalScale(s);
    }
}
