/*
 * Keeps the rig at least half a unit above Kuche and shifts Paralax by half of each change, in the
 * opposite direction.
 */
#include "minigames/jump/Prati.hpp"

void Prati::Start() { prethodnaPoz = transform().position().y; }

void Prati::LateUpdate() {
    if (!Kuche) return;
    engine::Vec3 p = transform().position();
    const float want = Kuche->position().y + 0.5f;
    if (p.y < want) {
        p.y = want;
        transform().SetPosition(p);
    }
    if (Paralax) {
        engine::Vec3 q = Paralax->position();
        q.y += (prethodnaPoz - p.y) * 0.5f;
        Paralax->SetPosition(q);
    }
    prethodnaPoz = p.y;
}
