/*
 * Takes x from screen column 0 once at start, keeps y and z, and does nothing without a camera.
 */
#include "minigames/smash/zalepiLevoSmash.hpp"
#include "engine/Engine.hpp"

void zalepiLevoSmash::Start() {
    engine::Camera* cam = GlavnaKamera ? GlavnaKamera : engine::Camera::main();
    if (!cam) return;
    engine::Vec3 p = transform().position();
    p.x = cam->ScreenToWorldPoint({0, 0, 0}).x;
    transform().SetPosition(p);
}
