/*
 * Registers IdiGore by name; each call raises the object by raspon.
 */
#include "minigames/jump/Oblak.hpp"

#include "engine/Transform.hpp"

Oblak::Oblak() { Expose("IdiGore", &Oblak::IdiGore); }

void Oblak::IdiGore() {
    engine::Vec3 p = transform().position();
    p.y += raspon;
    transform().SetPosition(p);
}
