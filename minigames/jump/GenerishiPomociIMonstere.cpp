/*
 * Turns a platform's code and height into at most one object placed just above it. PoKodu picks
 * the route: a general draw, a fixed kind or a kind drawn below the code. The draws take a ceiling
 * that grows with height while their thresholds stay put, so objects thin out as the climb goes
 * on.
 */
#include "minigames/jump/GenerishiPomociIMonstere.hpp"

GenerishiPomociIMonstere::GenerishiPomociIMonstere(JumpRandom& random) : random_(random) {}

void GenerishiPomociIMonstere::PoKodu(int code, float x, float y) {
    if (code == -1) return;
    if (code == 0) {
        PostaviNesto(x, y);
    } else if (code == -2) {
        PostaviFeder(x, y);
    } else if (code >= 21) {
        // Codes from 21 name a kind directly: 21 is kind 0, a PostaviKosku try, and 30 is kind 9,
        // a monster.
        PostaviTacno(code - 21, x, y);
    } else {
        // The upper bound is exclusive, so code 1 can give kind 0 alone, while code 5 draws from
        // kinds 0 to 4.
        PostaviTacnoProcenat(random_.Range(0, code), x, y);
    }
}

int GenerishiPomociIMonstere::GeneralDrawCeiling(float h) {
    if (h < 100) return 200;
    if (h < 200) return 250;
    if (h < 400) return 300;
    if (h < 600) return 450;
    if (h < 800) return 600;
    if (h < 1000) return 750;
    if (h < 1100) return 850;
    if (h < 1300) return 900;
    if (h < 1500) return 1000;
    return 1300;
}

int GenerishiPomociIMonstere::ChanceCeiling(float h) {
    if (h < 100) return 10;
    if (h < 200) return 15;
    if (h < 400) return 20;
    if (h < 600) return 30;
    if (h < 800) return 40;
    if (h < 1000) return 50;
    if (h < 1100) return 60;
    return 80;
}

void GenerishiPomociIMonstere::PostaviNesto(float x, float y) {
    // Below height 100 the draw runs from 0 to 199, so 100 and above, half the draws, leave the
    // platform bare. From 1500 the ceiling is 1300 and the lowest band shrinks from 30 in 200 to
    // 30 in 1300.
    const int r = random_.Range(0, GeneralDrawCeiling(y));
    if (r <= 29) {
        // The lowest band is where bones lie, on the platforms its trampoline draw leaves bare.
        if (!PostaviKosku(x, y)) KoskeSve.NamestiNaPoziciji(x, y + 0.3f);
    } else if (r <= 39) {
        PostaviFeder(x, y);
    } else if (r <= 47) {
        PostaviElisu(x, y);
    } else if (r <= 51) {
        PostaviTrampolinu(x, y);
    } else if (r <= 57) {
        PostaviRaketu(x, y);
    } else if (r <= 60) {
        // Double points come only where the scene itself puts them.
    } else if (r <= 67) {
    } else if (r <= 99) {
        PostaviTrampolinu(x, y);
    }
}

void GenerishiPomociIMonstere::PostaviTacnoProcenat(int kind, float x, float y) {
    // A threshold at or above the largest draw always passes. For kind 1 that holds below height
    // 400, where r is at most 19; below 600 it passes 25 times in 30, and from 1100 on 25 in 80.
    const int r = random_.Range(0, ChanceCeiling(y));
    switch (kind) {
        case 0:
            // The result is ignored here, so a failed trampoline draw leaves the platform bare
            // instead of laying a bone.
            if (r <= 59) PostaviKosku(x, y);
            break;
        case 1:
            if (r <= 24) PostaviFeder(x, y);
            break;
        case 2:
            if (r <= 4) PostaviTrampolinu(x, y);
            break;
        case 3:
            if (r <= 2) PostaviElisu(x, y);
            break;
        case 5:
            if (r <= 4) PostaviRaketu(x, y);
            break;
        case 9:
            if (r <= 24) PostaviMonstera(x, y);
            break;
        default:
            // Magnets, mega-size, double points and shields are the scene's own.
            break;
    }
}

bool GenerishiPomociIMonstere::PostaviKosku(float x, float y) {
    if (random_.Range(0, 100) > 19) return false;
    PostaviTrampolinu(x, y);
    return true;
}

// Callers pass the platform's own place; the added height in each of these lifts the object off
// it.
void GenerishiPomociIMonstere::PostaviFeder(float x, float y) { FederiSve.NamestiNaPoziciji(x, y + 0.2f); }
void GenerishiPomociIMonstere::PostaviTrampolinu(float x, float y) { TrampolineSve.NamestiNaPoziciji(x, y + 0.172f); }
void GenerishiPomociIMonstere::PostaviElisu(float x, float y) { EliseSve.NamestiNaPoziciji(x, y + 0.3f); }
void GenerishiPomociIMonstere::PostaviRaketu(float x, float y) { RaketeSve.NamestiNaPoziciji(x, y + 0.367f); }
void GenerishiPomociIMonstere::PostaviMonstera(float x, float y) { MonsteriSve.NamestiNaPoziciji(x, y + 0.563f); }

void GenerishiPomociIMonstere::ReleaseBelow(float height) {
    for (PlatformPool* p : {&FederiSve, &TrampolineSve, &EliseSve, &RaketeSve, &MonsteriSve, &KoskeSve})
        p->ReleaseBelow(height);
}
