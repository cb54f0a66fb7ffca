/*
 * Keeps one deadline, negative when none is set: PostaoVidljiv sets it if armed, Nestani uses it
 * up and disarms, and PostaoNevidljiv cancels both.
 */
#include "minigames/jump/NestajanjeSprite.hpp"

void NestajanjeSprite::PostaoVidljiv(double now, JumpRandom& random) {
    if (UgasiSe) nestaniAt_ = now + static_cast<double>(random.RangeF(1.0f, 4.0f));
}

bool NestajanjeSprite::Nestani(double now) {
    if (nestaniAt_ < 0.0 || now < nestaniAt_) return false;
    nestaniAt_ = -1.0;
    if (!UgasiSe) return false;
    UgasiSe = false;
    return true;
}

bool NestajanjeSprite::PostaoNevidljiv(bool mrtav, bool belowCamera) {
    if (mrtav || !belowCamera) return false;
    UgasiSe = false;
    nestaniAt_ = -1.0;
    return true;
}
