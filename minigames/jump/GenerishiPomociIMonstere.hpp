#pragma once
// Puts pick-ups and monsters on ordinary platforms, from pools of their own.
#include "minigames/jump/JumpRandom.hpp"
#include "minigames/jump/PlatformPool.hpp"

class GenerishiPomociIMonstere {
public:
    // What a pool holds when the scene is made; it takes more only when a
    // climb has every one of them in view at once.
    static constexpr int kFederi = 18;
    static constexpr int kTrampoline = 20;
    static constexpr int kElise = 6;
    static constexpr int kRakete = 6;
    static constexpr int kMonsteri = 8;
    static constexpr int kKoske = 16;

    explicit GenerishiPomociIMonstere(JumpRandom& random);

    PlatformPool FederiSve{"FederiHolder1", kFederi};
    PlatformPool TrampolineSve{"TrampolineHolder1", kTrampoline};
    PlatformPool EliseSve{"EliseHolder1", kElise};
    PlatformPool RaketeSve{"RaketeHolder1", kRakete};
    PlatformPool MonsteriSve{"MonsteriHolder1", kMonsteri};
    PlatformPool KoskeSve{"KoskeHolder", kKoske};

    // The pick-up a platform's code asks for, at the platform's place.
    void PoKodu(int code, float x, float y);
    // The general draw by height.
    void PostaviNesto(float x, float y);
    // One kind with a chance that grows rarer with height.
    void PostaviTacnoProcenat(int kind, float x, float y);
    void PostaviTacno(int kind, float x, float y) { PostaviTacnoProcenat(kind, x, y); }

    // A trampoline one time in five; true when it placed one.
    bool PostaviKosku(float x, float y);
    void PostaviFeder(float x, float y);
    void PostaviTrampolinu(float x, float y);
    void PostaviElisu(float x, float y);
    void PostaviRaketu(float x, float y);
    void PostaviMonstera(float x, float y);

    static int GeneralDrawCeiling(float height);
    static int ChanceCeiling(float height);

    void ReleaseBelow(float height);

private:
    JumpRandom& random_;
};
