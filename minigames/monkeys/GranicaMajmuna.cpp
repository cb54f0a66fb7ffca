/*
 * Turns contacts with a side into a halt for the first arrival and a release for the other monkey,
 * using the prviUdario flag that both monkeys share through the controller.
 */
#include "minigames/monkeys/GranicaMajmuna.hpp"

#include <string>

#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "minigames/monkeys/KretanjeMajmuna.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"

namespace {
void Stani(KretanjeMajmuna* m, bool on) {
    if (m && !m->DrugaVarijanta) m->stani = on;
}
}  // namespace

void GranicaMajmuna::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!glavna) return;
    const std::string& ime = other.gameObject().name();
    if (!glavna->prviUdario) {
        glavna->prviUdario = true;
        if (ime.find("MajmunGore") != std::string::npos) Stani(majmunGore, true);
        else if (ime.find("MajmunDole") != std::string::npos) Stani(majmunDole, true);
    }
    // Runs for the first contact too: when the top monkey arrives first, its own stani is set and
    // the bottom one's is cleared.
    Stani(ime == "MajmunGore" ? majmunDole : majmunGore, false);
}
