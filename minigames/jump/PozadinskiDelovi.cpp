/*
 * Sends IdiGore to the parent once per departure, on the frame the picture's top edge first lies
 * below the camera's bottom edge.
 */
#include "minigames/jump/PozadinskiDelovi.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"

void PozadinskiDelovi::Update() {
    engine::Camera* cam = engine::Camera::main();
    engine::GameObject* parent = gameObject().parent();
    if (!cam || !parent) return;
    const float bottom = cam->gameObject().transform().position().y - cam->orthographicSize;
    const bool below = transform().position().y + visina / 2 < bottom;
    if (below && !videnIspod_) parent->SendMessage("IdiGore");
    videnIspod_ = below;
}
