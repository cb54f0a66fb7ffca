#pragma once
// Releases zombies from the pool by a 67-second timetable of six phases that
// repeats; the second and third laps make them faster.
#include <functional>
#include <random>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Transform.hpp"

class PustajZombije : public engine::Component {
public:
    engine::Transform* obicniHolder = nullptr;
    float sirinaLevo = 0, sirinaDesno = 0, razmak = 1;
    float timer = 0;
    float brzinaPadanja = 0.85f;
    int min = 0, max = 15;
    bool DvaURedu = false;
    std::vector<int> pomocniNiz;
    bool jednom = true, jednomDrugiKrug = true;
    // Raised for the last seconds of the wait for lap 3; no spawn call reads it.
    bool stopPustanje = false;

    static bool drugiKrug;
    static bool treciKrug;

    static constexpr float kTimetable = 67;
    static constexpr double kLapThreeWait = 132;

    // An integer draw from a up to b - 1 (tests put their own in).
    std::function<int(int, int)> randomInt;

    PustajZombije();
    void Start() override;
    void Update() override;
    void Baci();
    void Pokreni(int code);
    void NastaviSaPustanjem();
    // The centre x of lane k (0 to 4 from the left).
    float LaneX(int k) const { return sirinaLevo + razmak / 2 + float(k) * razmak; }
    // Which phase (1 to 6) a time into the timetable falls in; 0 in the gaps.
    static int PhaseAt(float t);
    // The lanes of a spawn code (1 to 15); empty for any other code.
    static std::vector<int> LanesOf(int code);

private:
    void ToLapThree();
    void RaiseStop();
    std::mt19937 rng_{std::random_device{}()};
};
