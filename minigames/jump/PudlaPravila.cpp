/*
 * Decides what a contact, a tilt or a climb means for the run, without touching the scene. Contact
 * compares positions and vertical speed, updates the score, coins and timers held here, and
 * returns an Effect for the caller to carry out; one whose counted is false asks for nothing.
 * Times are absolute game seconds passed in as now, so a timer is a stored moment compared with
 * it.
 */
#include "minigames/jump/PudlaPravila.hpp"

#include <algorithm>
#include <cmath>

void PudlaPravila::LoadDurations(int s, int m, int d, int e, int r) {
    // Level 0 gives 5 seconds and level 4 gives 9; a level outside 0..4 falls back to 5.
    const auto pick = [](int level) { return level >= 0 && level <= 4 ? 5.0f + static_cast<float>(level) : 5.0f; };
    DuzinaStit = pick(s);
    DuzinaMagnet = pick(m);
    DuzinaDupli = pick(d);
    DuzinaElisa = pick(e);
    DuzinaRaketa = pick(r);
}

bool PudlaPravila::Landed(float dx, float dy, float vy, float below, float side) {
    return vy < 0.0f && -dy > below && std::fabs(dx) < side;
}

bool PudlaPravila::BlinkVisible(double left) {
    // Above one second the visual is steadily on, and at zero or less it is off. With 0.85 left, t
    // is 0.15 and it shows; with 0.7 left, t is 0.3 and it is hidden.
    if (left <= 0.0 || left > 1.0) return left > 0.0;
    const double t = 1.0 - left;  // since the blinking began
    return (t >= 0.1 && t < 0.2) || (t >= 0.4 && t < 0.6) || t >= 0.8;
}

bool PudlaPravila::Dupli(double now) const {
    // Every pick-up schedules its own end; the first end after the period
    // began switches it off.
    if (dupliOd_ < 0.0 || now < dupliOd_) return false;
    for (double end : dupliEnds_)
        if (end > dupliOd_ && end <= now) return false;
    return true;
}

void PudlaPravila::DupliPokupljen(double now) {
    // A pick-up during a running period does not move its start. With 5 seconds, pick-ups at 0 and
    // 3 store ends 5 and 8: the bonus stops at 5, and one taken at 6 stops at 8.
    if (!Dupli(now)) dupliOd_ = now;
    dupliEnds_.push_back(now + DuzinaDupli);
}

float PudlaPravila::Steer(float tilt, float x, bool* turned) {
    if (!std::isfinite(tilt)) tilt = 0.0f;
    tilt = std::clamp(tilt, -1.0f, 1.0f);
    pommm = std::clamp(tilt / 6.0f, -0.8f, 0.8f);
    // Direction closes a fifth of the gap per step, and the 0.005 band around zero keeps small
    // tilts from flipping the picture back and forth.
    Direction += (pommm - Direction) * 0.2f;
    bool flipped = false;
    if (Direction < -0.005f && !Levo) {
        Levo = true;
        flipped = true;
    } else if (Direction > 0.005f && Levo) {
        Levo = false;
        flipped = true;
    }
    if (turned) *turned = flipped;
    x += pommm;
    // Granica is the negative left edge, so leaving on one side re-enters on the other.
    if (x < Granica) x = -Granica;
    else if (x > -Granica) x = Granica;
    return x;
}

bool PudlaPravila::HeightStep(float height, double now, float* previous) {
    if (height <= PozicijaZaPravljenje + 5.0f) return false;
    if (previous) *previous = PozicijaZaPravljenje;
    // The mark moves to the height reached, not by 5, so a fast climb scores once per call.
    PozicijaZaPravljenje = height;
    Add(kPoeniVisina, now);
    return true;
}

PudlaPravila::Effect PudlaPravila::Contact(const std::string& name, At jumper, At object, float vy, double now,
                                           bool viaMagnet) {
    const float dx = object.x - jumper.x;
    const float dy = object.y - jumper.y;
    Effect e;
    if (viaMagnet && !MagnetReaches(name)) return e;
    const bool landing = Landed(dx, dy, vy);
    if (name == "PlatformaDete" || name == "PlatformaDeteLevo" || name == "PlatformaDeteGore" ||
        name == "PlatformaDeteNestaje" || name == "PlatformaPrekidac") {
        if (!landing) return e;
        e.counted = true;
        e.setVy = true;
        e.vy = kBounce;
        e.sound = 3;
        // Only a platform more than 2 units above the last scored one pays: after 10, one at 11.5
        // gives nothing and one at 12.5 becomes the new mark.
        if (object.y - 2.0f > PozicijaPrethodnaPlatforma) {
            PozicijaPrethodnaPlatforma = object.y;
            Add(kPoeniNovaPlatforma, now);
        }
        if (name == "PlatformaPrekidac") {
            Add(kPoeniPrekidac, now);
            e.message = "PromeniStanje";
        } else if (name == "PlatformaDeteNestaje") {
            e.message = "UgasiSeSkocio";
        }
        return e;
    }
    if (name == "PlatformaLazna") {
        if (!landing) return e;
        e.counted = true;
        e.message = "Pukni";
        e.sound = 7;
        return e;
    }
    if (name == "Feder" || name == "Odskocna") {
        if (Leti(now) || !landing) return e;
        const bool feder = name == "Feder";
        Add(feder ? kPoeniFeder : kPoeniOdskocna, now);
        (feder ? federDo_ : odskocnaDo_) = now + (feder ? 1.1 : 1.5);
        e.counted = true;
        e.setVy = true;
        e.vy = feder ? kFederSpeed : kOdskocnaSpeed;
        e.message = "Skocio";
        e.sound = feder ? 1 : 4;
        return e;
    }
    if (name == "CoinJedan") {
        ++coins;
        e.counted = true;
        e.switchOff = true;
        return e;
    }
    if (name == "Raketa" || name == "Elisa") {
        // A pick-up met during a flight is left uncounted, so flights neither stack nor extend.
        if (RaketaAktivna(now) || ElisaUkljucena(now)) return e;
        // The flag outlives the flight by the visual's closing flicker.
        if (name == "Raketa") raketaDo_ = now + DuzinaRaketa + kRaketaGasenje;
        else elisaDo_ = now + DuzinaElisa + kElisaGasenje;
        e.counted = true;
        e.switchOff = true;
        e.setVy = true;
        e.vy = name == "Raketa" ? 25.0f : 15.0f;
        e.sound = name == "Raketa" ? 2 : 0;
        return e;
    }
    if (name == "KrajIgre") {
        // The revived jumper starts inside the end line it fell into.
        if (Mrtav || Ozivljavanje(now)) return e;
        UbioGaMonster = false;
        e.counted = true;
        e.died = true;
        e.sound = 6;
        return e;
    }
    if (name == "Koska") {
        Add(kPoeniKoska, now);
        e.counted = true;
        if (std::fabs(dy) < 1.0f || std::fabs(dx) < 1.0f) e.switchOff = true;
        else e.message = "PokupioTe";
        return e;
    }
    if (name == "Monster") {
        if (Leti(now)) return e;
        // The landing test precedes the shield test, so a shielded jumper falling onto a monster
        // still bounces and removes it; a shielded touch from elsewhere scores and leaves it
        // standing.
        if (Landed(dx, dy, vy, 0.05f, 0.7f)) {
            Add(kPoeniMonsterOdozgo, now);
            e.counted = true;
            e.setVy = true;
            e.vy = kBounce;
            e.switchOff = true;
        } else if (Zasticen(now)) {
            Add(kPoeniMonsterStit, now);
            e.counted = true;
        } else if (!Mrtav) {
            UbioGaMonster = true;
            e.counted = true;
            e.died = true;
            e.sound = 6;
        }
        return e;
    }
    if (name == "MegaSize") {
        if (Leti(now)) return e;
        Add(kPoeniPomoc, now);
        e.counted = true;
        e.switchOff = true;
        return e;
    }
    if (name == "Stit" || name == "Magnet" || name == "DupliPoeni") {
        Add(kPoeniPomoc, now);
        if (name == "Stit") StitPokupljen(now);
        else if (name == "Magnet") MagnetPokupljen(now);
        else DupliPokupljen(now);
        e.counted = true;
        e.switchOff = true;
        return e;
    }
    return e;
}
