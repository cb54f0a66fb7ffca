/*
 * Releases zombies from a pool on a timetable. Update advances timer, and Baci, which reschedules
 * itself by name, finds the phase for that time, draws a lane code and has Pokreni place hidden
 * pool children in those lanes. The phase also sets the pace and the part of the pool in use. The
 * timetable repeats, and the static lap flags select the faster intervals from the second lap on.
 */
#include "minigames/smash/PustajZombije.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "minigames/smash/glavnaKontrola.hpp"

bool PustajZombije::drugiKrug = false;
bool PustajZombije::treciKrug = false;

namespace {
struct Phase {
    float from, to;  // open window: above `from`, below `to`
    float interval, fasterInterval;
    bool pairs;
    int min, max;
};
constexpr Phase kPhases[] = {
    {-1e9f, 8, 0.8f, 0.8f, true, 0, 15},   {10, 16, 0.65f, 0.65f, false, 15, 25},
    {17, 26, 0.6f, 0.6f, true, 25, 40},    {28, 35, 0.65f, 0.65f, false, 40, 50},
    {37, 47, 0.5f, 0.4f, true, 50, 70},    {50, 63, 0.45f, 0.4f, true, 65, 84},
};
}  // namespace

PustajZombije::PustajZombije() {
    Expose("Baci", &PustajZombije::Baci);
    Expose("Pokreni", &PustajZombije::Pokreni);
    Expose("NastaviSaPustanjem", &PustajZombije::NastaviSaPustanjem);
    Expose("TreciKrug", &PustajZombije::ToLapThree);
    Expose("PodigniStop", &PustajZombije::RaiseStop);
    // The upper bound is exclusive, and an empty range gives a instead of an invalid distribution.
    randomInt = [this](int a, int b) {
        if (b <= a) return a;
        return std::uniform_int_distribution<int>(a, b - 1)(rng_);
    };
}

// Phases count from 1 and 0 means a gap. Both bounds are exclusive: 7.9 is phase 1, 8 to 10 is a
// gap, 10.1 is phase 2.
int PustajZombije::PhaseAt(float t) {
    for (int i = 0; i < 6; ++i)
        if (t > kPhases[i].from && t < kPhases[i].to) return i + 1;
    return 0;
}

// Codes 1 to 5 are single lanes and 6 to 15 are pairs; code 9 gives lanes 3 and 4.
std::vector<int> PustajZombije::LanesOf(int code) {
    static const std::vector<int> lanes[] = {{0}, {1}, {2}, {3}, {4}, {0, 1}, {1, 2}, {2, 3},
                                             {3, 4}, {0, 4}, {1, 3}, {0, 3}, {1, 4}, {2, 4}, {0, 2}};
    if (code < 1 || code > 15) return {};
    return lanes[code - 1];
}

void PustajZombije::Start() {
    DvaURedu = false;
    // Statics outlive the scene, so a new run has to clear them.
    drugiKrug = treciKrug = false;
    if (engine::Camera* cam = engine::Camera::main()) {
        sirinaLevo = cam->ScreenToWorldPoint({0, 0, 0}).x;
        sirinaDesno = cam->ScreenToWorldPoint({float(engine().screenWidth()), 0, 0}).x;
    }
    razmak = (sirinaDesno - sirinaLevo) / 5;
    brzinaPadanja = 0.85f;
    max = 15;
    Invoke("Baci", 0.85);
}

void PustajZombije::Update() {
    if (glavnaKontrola::KrajIgre || glavnaKontrola::upaljenaPauza) return;
    timer += float(engine().time().deltaTime);
    if (timer > kTimetable) {
        timer = 0;
        // Only the first wrap opens lap two; later ones just restart the timetable.
        if (jednomDrugiKrug) {
            jednomDrugiKrug = false;
            drugiKrug = true;
        }
    }
}

void PustajZombije::ToLapThree() {
    stopPustanje = false;
    drugiKrug = false;
    treciKrug = true;
}

void PustajZombije::RaiseStop() { stopPustanje = true; }

void PustajZombije::Baci() {
    const int phase = PhaseAt(timer);
    if (phase) {
        const Phase& p = kPhases[phase - 1];
        DvaURedu = p.pairs;
        brzinaPadanja = (drugiKrug || treciKrug) ? p.fasterInterval : p.interval;
        min = p.min;
        max = p.max;
        stopPustanje = false;
        // Lap three is scheduled once, from the first release in phase 6.
        if (phase == 6 && jednom) {
            jednom = false;
            Invoke("PodigniStop", kLapThreeWait - 4);
            Invoke("TreciKrug", kLapThreeWait);
        }
        // The division spreads the draw evenly: a pair draw of 137 gives 6 + 6 = 12, lanes 0 and
        // 3; a single draw of 99 gives 1 + 4 = 5, lane 4.
        const int code = DvaURedu ? 6 + randomInt(0, 200) / 20 : 1 + randomInt(0, 100) / 20;
        Pokreni(code);
    }
    // Returning without rescheduling is what ends the chain. In a gap the chain goes on at the
    // last interval, so the next phase is noticed.
    if (glavnaKontrola::KrajIgre) {
        CancelInvoke("Baci");
        return;
    }
    NastaviSaPustanjem();
}

void PustajZombije::NastaviSaPustanjem() { Invoke("Baci", brzinaPadanja); }

void PustajZombije::Pokreni(int code) {
    if (!obicniHolder) return;
    pomocniNiz.clear();
    for (int i = 0; i < max && i < obicniHolder->childCount(); ++i)
        if (!obicniHolder->GetChild(i)->gameObject().activeSelf()) pomocniNiz.push_back(i);
    const engine::Vec3 pool = obicniHolder->position();
    for (int lane : LanesOf(code)) {
        // Too many of the low range still walking leave no place at or above
        // `min`: that lane stays empty this time.
        if (int(pomocniNiz.size()) <= min) continue;
        // min counts places in the list of free children, not child indices: with 22 free and min
        // 15, p is 15 to 21.
        const int p = randomInt(min, int(pomocniNiz.size()));
        engine::GameObject& z = obicniHolder->GetChild(pomocniNiz[std::size_t(p)])->gameObject();
        // The free list is not rebuilt between lanes, so a pair can draw the same zombie twice;
        // the second lane then stays empty.
        if (z.activeSelf()) continue;
        // Placed before it is activated, so it never appears at its old spot.
        z.transform().SetPosition({LaneX(lane), pool.y, pool.z});
        z.SetActive(true);
    }
}
