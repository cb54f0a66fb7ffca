/*
 * Walks one monkey along its row each physics step, with speed and stop conditions read from the
 * shared MajmuniIgra. Trigger contacts only change the direction, which the next step uses. The
 * top monkey has two extra duties: it clears prviUdario at the middle and runs the stop-and-go
 * roll, whose flag halts both rows.
 */
#include "minigames/monkeys/KretanjeMajmuna.hpp"

#include <string>

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/Transform.hpp"
#include "minigames/monkeys/MajmuniIgra.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"

KretanjeMajmuna::KretanjeMajmuna(bool gore) : gore_(gore) {
    Expose("ProveriStartStop", &KretanjeMajmuna::ProveriStartStop);
    Expose("KrajStartStop", &KretanjeMajmuna::KrajStartStop);
}

void KretanjeMajmuna::Awake() {
    if (!majmun) majmun = &gameObject();
    pozY = majmun->transform().localPosition().y;
}

void KretanjeMajmuna::Start() {
    // When both flags are equal neither branch runs and smer keeps its value. As desno starts
    // true, a monkey that sets out left needs levo true and desno false.
    if (levo && !desno) smer = -1;
    else if (desno && !levo) smer = 1;
    if (!glavna)
        if (auto* g = engine().Find("GamePlay")) glavna = g->GetComponent<kontrolaMajmuni>();
}

void KretanjeMajmuna::FixedUpdate() {
    if (!glavna || !glavna->igra || !majmun) return;
    const MajmuniIgra& g = *glavna->igra;
    const float dt = float(engine().time().fixedDeltaTime);
    engine::Vec3 p = majmun->transform().localPosition();
    // The old x is kept for the crossing test below: a step from -0.3 to 0.2 lands outside the
    // band -0.1..0.1, yet still clears prviUdario.
    const float pre = p.x;
    p.y = pozY;
    p.z = 0;
    const float brzina = gore_ ? g.brzinaMajmunaGore : g.brzinaMajmunaDole;
    if (g.KretanjeMajmuna && g.gamePlay && !g.krajIgre && !g.pauza && !stani && !g.zastaniStartStop)
        p.x += float(smer) * brzina * korigovanjeBrzine * dt;
    // Never adds to the walk above, which requires krajIgre to be false. The run-off has a fixed 6
    // units per second and ignores stani and the row's speed.
    if (g.krajIgre && glavna->animacijaZaKrajIgre()) p.x += float(smer) * 6 * dt;
    majmun->transform().SetLocalPosition(p);
    // Crossing the middle in one step counts as passing through it.
    if (gore_ && ((pre < -0.1f) != (p.x < -0.1f) || (p.x >= -0.1f && p.x <= 0.1f))) glavna->prviUdario = false;
}

void KretanjeMajmuna::OnTriggerEnter2D(engine::Collider2D& other) {
    const std::string& ime = other.gameObject().name();
    if (ime.find("KolGranicaLevo") != std::string::npos) {
        smer = 1;
        if (gore_ && glavna && glavna->igra && glavna->igra->StartStopNivo) {
            // Drops a roll still waiting, so no more than one is pending. A draw of 30 gives a
            // delay of 0.7 s.
            CancelInvoke("ProveriStartStop");
            Invoke("ProveriStartStop", 0.4 + double(glavna->slucajno(61)) / 100);
        }
    } else if (ime.find("KolGranicaDesno") != std::string::npos) {
        smer = -1;
    }
}

void KretanjeMajmuna::ProveriStartStop() {
    if (!glavna || !glavna->igra) return;
    MajmuniIgra& g = *glavna->igra;
    // Draws 0 to 9 halt the monkeys, ten chances in a hundred when the draw is 0..99.
    if (glavna->slucajno(100) <= 9) {
        g.zastaniStartStop = true;
        // Restarts the 1.5 s count, so an earlier timer can't cut this halt short.
        CancelInvoke("KrajStartStop");
        Invoke("KrajStartStop", 1.5);
    } else {
        g.zastaniStartStop = false;
    }
}

void KretanjeMajmuna::KrajStartStop() {
    if (glavna && glavna->igra) glavna->igra->zastaniStartStop = false;
}
