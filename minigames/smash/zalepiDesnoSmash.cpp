/*
 * Moves x once at start to the world point under the last screen column, keeping y and z; without
 * a camera nothing moves.
 */
#include "minigames/smash/zalepiDesnoSmash.hpp"

#include "engine/Engine.hpp"

void zalepiDesnoSmash::Start() {
    engine::Camera* cam = GlavnaKameran ? GlavnaKameran : engine::Camera::main();
    if (!cam) return;
    engine::Vec3 p = transform().position();
    p.x = cam->ScreenToWorldPoint({float(engine().screenWidth()), 0, 0}).x;
    transform().SetPosition(p);
}
