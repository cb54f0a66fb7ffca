/*
 * Holds one run's state and turns throws and contacts into speeds, coins and an outcome. Baci
 * blocks throwing and draws a number that the next contact uses to choose the following shot.
 * Dodir then pays coins or goes to Promasaj, which can offer the revive once and otherwise ends
 * the run. Dodir takes the thrown shot as an argument because the flags describing it are replaced
 * before the contact is judged.
 */
#include "minigames/monkeys/MajmuniIgra.hpp"

#include <utility>

MajmuniIgra::MajmuniIgra(Slucajno rnd, bool testmod) : rnd_(std::move(rnd)) {
    if (testmod) brojMetkova = 2;
}

bool MajmuniIgra::MozeDaBaci(bool pauzaEkranPrikazan, bool nativniOglasAktivan) const {
    return gamePlay && !pauza && !krajIgre && !tutorijal && !blokirajPucanje && !pauzaEkranPrikazan &&
           !nativniOglasAktivan;
}

MajmuniIgra::Hitac MajmuniIgra::napunjen() const {
    if (aktivnaBomba) return Hitac::Bomba;
    if (aktivnoSmanjivanje) return Hitac::Smanjivanje;
    return Hitac::Banana;
}

MajmuniIgra::Hitac MajmuniIgra::Baci() {
    blokirajPucanje = true;
    ++brojMetkova;
    // A point is earned by throwing, whatever the projectile later meets.
    ++scoreBroj;
    rand = rnd_(100);
    const Hitac h = napunjen();
    const int n = brojMetkova;
    // Throw 10 meets three of these conditions: pitch rises by 0.025, turning speeds up by 1.12
    // and the monkeys start walking at 1.8. Throw 20 leaves their speed alone, so throw 25 is the
    // first to raise it, from 1.8 to 1.98.
    if (n % 10 == 0) muzikaPitch += 0.025f;
    if (n % 5 == 0) brzinaOkretanja *= 1.12f;
    if (n == 10) {
        brzinaMajmunaGore = brzinaMajmunaDole = 1.8f;
        KretanjeMajmuna = true;
    }
    if (n > 20 && n % 5 == 0) {
        brzinaMajmunaGore *= 1.1f;
        brzinaMajmunaDole *= 1.1f;
    }
    return h;
}

void MajmuniIgra::SledeciHitac() {
    aktivnaBomba = aktivnoSmanjivanje = blokirajPucanje = false;
    // Uses the number drawn in Baci, so 0 to 9 loads a bomb. A bomb also overrides a shrink shot
    // drawn below, so at most one of the two is loaded.
    if (rand < kBombaProcenat) aktivnaBomba = true;
    if (brojMetkova > 12) {
        aktivnoSmanjivanje = rnd_(100) < kSmanjivanjeProcenat;
        StartStopNivo = rnd_(100) < kSmanjivanjeProcenat;
    }
    if (aktivnaBomba) aktivnoSmanjivanje = false;
}

MajmuniIgra::Ishod MajmuniIgra::Promasaj(const std::function<bool()>& imaVideo) {
    // An empty callback counts as no video. The callback is asked even when the revive has already
    // been offered.
    const bool video = imaVideo && imaVideo();
    if (video && jednomUpaliReviev) {
        jednomUpaliReviev = false;
        // Play itself waits only once the revive screen shows.
        blokirajPucanje = true;
        return Ishod::PonudaOzivlj;
    }
    return Kraj() ? Ishod::Kraj : Ishod::KrajVecTece;
}

MajmuniIgra::Ishod MajmuniIgra::Dodir(Hitac h, std::string_view ime, const std::function<bool()>& imaVideo) {
    const bool ivica = ime.find("Granica") != std::string_view::npos;
    const bool gore = ime.find("MajmunGore") != std::string_view::npos;
    const bool dole = !gore && ime.find("MajmunDole") != std::string_view::npos;
    if (!ivica && !gore && !dole) {
        // Only the edges and the monkeys decide a throw; anything else the projectile
        // meets must not leave the launcher blocked for the rest of the run.
        blokirajPucanje = false;
        return Ishod::Nista;
    }
    // Must come before the outcome: it opens throwing, and Promasaj may then block it again for
    // the revive. In the reverse order that block would be lost.
    SledeciHitac();
    if (ivica) {
        // For a bomb the edge is the good result, worth 2 coins, and a monkey is the miss; the
        // other shots work the other way round.
        if (h == Hitac::Bomba) {
            coinsBroj += 2;
            return Ishod::Novcici;
        }
        return Promasaj(imaVideo);
    }
    bool& mali = smanjen[gore ? 0 : 1];
    switch (h) {
        case Hitac::Bomba: return Promasaj(imaVideo);
        case Hitac::Smanjivanje:
            coinsBroj += 1;
            mali = true;
            return Ishod::Novcici;
        case Hitac::Banana:
            // A small monkey pays 2 and stops being small, so the next banana on it pays 1 again
            // unless another shrink shot lands first.
            coinsBroj += mali ? 2 : 1;
            mali = false;
            return Ishod::Novcici;
    }
    return Ishod::Nista;
}

void MajmuniIgra::Ozivljen() {
    pauza = false;
    blokirajPucanje = false;
    zastaniStartStop = false;
}

bool MajmuniIgra::Kraj() {
    // podesiEkran latches the end, so only the first call returns true.
    if (podesiEkran) return false;
    podesiEkran = true;
    krajIgre = true;
    return true;
}

int MajmuniIgra::Isplata() {
    if (isplaceno_) return 0;
    isplaceno_ = true;
    return coinsBroj;
}
