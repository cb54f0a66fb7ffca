#pragma once
// Lays the jump game's platforms: a group 15 units above each trigger, its
// family picked by height and by the family laid last, every platform taken
// from the pool of its kind.
#include <string>
#include <vector>

#include "minigames/jump/GenerishiPomociIMonstere.hpp"
#include "minigames/jump/HolderPrekidaciPlatforme.hpp"
#include "minigames/jump/JumpRandom.hpp"
#include "minigames/jump/PlatformPool.hpp"

class KontrolaPlatformi {
public:
    static constexpr float Pozicije16_9[6] = {-2.342651f, -1.405591f, -0.468530f, 0.468530f, 1.405591f, 2.342651f};
    static constexpr int kStartRows = 24;

    struct Spot {
        float x;
        float y;
    };
    // The first game's own layout, from the start up to the first group.
    static const std::vector<Spot>& TutorijalLayout();

    explicit KontrolaPlatformi(JumpRandom& random);

    // Each pool starts with as many as the longest runs of its kind kept in view
    // at once over a thousand seeded climbs to height 3000; a climb that needs
    // more makes them then.
    PlatformPool Obicne{"HolderObicnePlatforme", 72};
    PlatformPool LevoDesno{"HolderLevoDesnoPlatforme", 40};
    PlatformPool LevoDesno2{"HolderLevoDesno2Platforme", 14};
    PlatformPool Lazne{"HolderLaznePlatforme", 20};
    PlatformPool Lazne2{"HolderLazne2", 8};
    PlatformPool GoreDole{"HolderGoreDolePlatforme", 32};
    PlatformPool Nestajajuce{"HolderNestajajuceplatforme", 60};
    PlatformPool Prekidaci{"HolderPrekidaciPlatforme", 18};
    PlatformPool Tutorijal{"Tutorijal", 16};
    GenerishiPomociIMonstere PomociIMonsteriHolder;
    HolderPrekidaciPlatforme PrekidaciStanje;

    float PozicijeX[6] = {};
    double vreme = 0.0;
    int PrethodnaPlatforma = 0;
    // The pattern laid by the last accepted step, for the log and the tests.
    std::string PoslednjiUzorak;

    // Scene start. tutorijalSeen: the "Tutorijal" mark exists. Returns true
    // when this is the first game and the mark must now be written.
    bool Start(bool tutorijalSeen);

    // The jumper climbed five more units; height is the previous trigger.
    // flying: propeller, rocket, spring or trampoline window, or reviving.
    void Presao5Metra(float height, double now, bool flying);

    // Candidate family for a trigger height, before the family memory.
    int Kandidat(float height);

    // Everything lying below the camera's lower edge goes back to its pool.
    void ReleaseBelow(float height);

    void GenerishiGusteObicnePocetak();
    void GenerishiObicneDokLeti(float B);
    void GenerishiObicne(float B);
    void GenerishiLazne(float B);
    void GenerishiPrekidaci(float B);
    void GenerishiGoreDole(float B);
    void GenerishiLevoDesno(float B);
    void GenerishiLevoDesno2(float B);
    void GenerishiNestajajuce(float B);

private:
    float X(int column) const { return PozicijeX[column]; }
    float XR(int from, int to) { return PozicijeX[random_.Range(from, to + 1)]; }
    void O(float x, float y, int code);
    void F(float x, float y) { Lazne.NamestiNaPoziciji(x, y); }
    void F2(float x, float y) { SpeedUp(Lazne2, Lazne2.NamestiNaPoziciji(x, y)); }
    void L(float x, float y) { LevoDesno.NamestiNaPoziciji(x, y); }
    void L2(float x, float y) { SpeedUp(LevoDesno2, LevoDesno2.NamestiNaPoziciji(x, y)); }
    void U(float x, float y) { GoreDole.NamestiNaPoziciji(x, y); }
    void V(float x, float y, bool armed = false);
    void S(float x, float y) { Prekidaci.NamestiNaPoziciji(x, y); }
    void SpeedUp(PlatformPool& pool, int index);
    void Specijalke(float B);

    JumpRandom& random_;
};
