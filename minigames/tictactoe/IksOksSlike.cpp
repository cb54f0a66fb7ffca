/*
 * Mirrors a board's cells onto its pictures, skipping pictures that are not set. Iscrtaj leaves
 * the line pictures alone, so a new match needs Sakrij to clear the last winning line.
 */
#include "minigames/tictactoe/IksOksSlike.hpp"

#include "engine/GameObject.hpp"

namespace {
void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}
}  // namespace

void IksOksSlike::Iscrtaj(const iksoks::Tabla& stanje) const {
    for (std::size_t i = 0; i < 9; ++i) {
        Show(PoljaXPolja[i], stanje[i] == iksoks::kX);
        Show(PoljaYPolja[i], stanje[i] == iksoks::kO);
    }
}

void IksOksSlike::Sakrij() const {
    for (auto* g : PoljaXPolja) Show(g, false);
    for (auto* g : PoljaYPolja) Show(g, false);
    for (auto* g : Linije) Show(g, false);
}

bool IksOksSlike::ProveriLiniju(const iksoks::Tabla& stanje, int znak) const {
    const int l = iksoks::PrvaLinija(stanje, znak);
    if (l < 0) return false;
    // Linije must follow the order of kLinije, since the line's index picks its picture.
    Show(Linije[std::size_t(l)], true);
    return true;
}
