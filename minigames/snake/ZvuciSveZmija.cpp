/*
 * Restarts a sound from its beginning by id, ignoring ids out of range and empty slots.
 */
#include "minigames/snake/ZvuciSveZmija.hpp"

ZvuciSveZmija::ZvuciSveZmija() { Expose("PustiZvuk", &ZvuciSveZmija::PustiZvuk); }

void ZvuciSveZmija::PustiZvuk(int id) {
    if (id < 0 || id >= int(zvuciSvi.size()) || !zvuciSvi[std::size_t(id)]) return;
    zvuciSvi[std::size_t(id)]->Stop();
    zvuciSvi[std::size_t(id)]->Play();
}
