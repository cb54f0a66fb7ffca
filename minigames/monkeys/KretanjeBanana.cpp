/*
 * Carries a projectile in a straight line while kreni is set and hands the name of the first thing
 * it touches to the controller. Start looks up whichever references were not assigned beforehand.
 */
#include "minigames/monkeys/KretanjeBanana.hpp"

#include <cmath>
#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/Transform.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"

void KretanjeBanana::Start() {
    // Replaces whatever Speed held before, including the default of 8.
    Speed = kontrolaMajmuni::kBrzinaHica;
    if (!upaliEkran)
        if (auto* g = engine().Find("Ekrani")) upaliEkran = g->GetComponent<kontrolaEkrana>();
    if (!glavna)
        if (auto* g = engine().Find("GamePlay")) glavna = g->GetComponent<kontrolaMajmuni>();
}

void KretanjeBanana::FixedUpdate() {
    if (!kreni) return;
    const float a = ugao * 3.14159265f / 180;
    const float dt = float(engine().time().fixedDeltaTime);
    engine::Vec3 p = transform().position();
    // The angle is measured from the positive x axis: 0 degrees flies right, 90 degrees straight
    // up.
    p.x += std::cos(a) * Speed * dt;
    p.y += std::sin(a) * Speed * dt;
    transform().SetPosition(p);
}

void KretanjeBanana::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!kreni) return;
    // Cleared before the report, so further triggers during the same flight are ignored and one
    // launch gives at most one Dodir.
    kreni = false;
    // The controller decides what the contact means and takes the projectile away.
    const std::string ime = other.gameObject().name();
    if (glavna) glavna->Dodir(ime);
}
