/*
 * Keeps the state of a watch-out run and decides what taps and crossings do to it, without
 * touching the scene. An approach opens both sides for one tap each, PassCheck turns positions
 * into points and speed, and GameOver closes the run.
 */
#include "minigames/watchout/WatchOutRules.hpp"

// At least one colour, because PromeniBoju divides by this count.
WatchOutRules::WatchOutRules(std::size_t colours) : colours_(colours == 0 ? 1 : colours) {}

void WatchOutRules::StartApproach(bool leftBig) { LevoVeliki = leftBig; }

float WatchOutRules::WaitBeforeNext(int score) {
    if (score < 5) return 0.5f;
    if (score < 10) return 0.4f;
    if (score < 20) return 0.3f;
    return 0.2f;
}

void WatchOutRules::NextApproach(bool leftBig) {
    BrojKlikaLevo = 0;
    BrojKlikaDesno = 0;
    StartApproach(leftBig);
}

bool WatchOutRules::TakesTaps(bool pauseShown, bool nativeAdUp) const {
    const bool bothUsed = BrojKlikaLevo != 0 && BrojKlikaDesno != 0;
    return !bothUsed && !Kraj && !pauseShown && !nativeAdUp;
}

WatchOutRules::Side WatchOutRules::Tap(float worldX) {
    if (worldX < 0.0f) {
        if (BrojKlikaLevo != 0) return Side::None;
        BrojKlikaLevo = 1;
        return Side::Left;
    }
    if (BrojKlikaDesno != 0) return Side::None;
    BrojKlikaDesno = 1;
    return Side::Right;
}

bool WatchOutRules::PassCheck(float leftX, float rightX, bool* colourChanged) {
    if (colourChanged) *colourChanged = false;
    if (Kraj || !(leftX > rightX)) return false;
    broj += kPointsPerPass;
    // The score grows by 2, so this holds at 10, 20, 30: every fifth pass.
    if (broj % 5 == 0) {
        PromeniBoju();
        if (colourChanged) *colourChanged = true;
    }
    // The first four passes add 0.003, later ones 0.002. One pass gives 0.063 * 50 = 3.15 units
    // per second.
    Brzina += broj <= 9 ? 0.003f : 0.002f;
    return true;
}

void WatchOutRules::PromeniBoju() {
    // Long runs pass the end of the list; they start it over rather than read past it.
    BojaPoRedu = static_cast<int>((static_cast<std::size_t>(BojaPoRedu) + 1) % colours_);
}

WatchOutRules::Tally WatchOutRules::GameOver(std::optional<int> storedHigh) {
    Kraj = true;
    Tally tally;
    tally.coins = broj;
    // A tie keeps the stored score. With nothing stored, even 0 is saved.
    if (storedHigh && *storedHigh >= broj) {
        tally.highScore = *storedHigh;
    } else {
        tally.highScore = broj;
        tally.storeHigh = true;
    }
    return tally;
}
