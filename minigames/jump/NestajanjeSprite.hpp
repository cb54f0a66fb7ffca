#pragma once
// The picture of a vanishing platform. Armed, it makes the platform vanish
// by itself 1 to 4 s of game time after it comes into view.
#include "minigames/jump/JumpRandom.hpp"

class NestajanjeSprite {
public:
    bool UgasiSe = false;

    void PotvrdiGashenje() { UgasiSe = true; }
    // The picture came into view: an armed one schedules its vanishing.
    void PostaoVidljiv(double now, JumpRandom& random);
    // True once, when the scheduled time has come: the platform's animator
    // then gets the trigger "UgasiSe".
    bool Nestani(double now);
    // The picture left the view; true when the platform must be switched off
    // (it fell below the camera while the jumper lives).
    bool PostaoNevidljiv(bool mrtav, bool belowCamera);

private:
    double nestaniAt_ = -1.0;
};
