/*
 * Holds the snake's rules on a grid of cell codes that wraps at its edges. Advance runs the
 * clocks; when the countdown or the step clock runs out it calls Move, which takes one step,
 * repaints the colours, stores a snapshot and sets the next delay. TurnNow steps at once, outside
 * that clock. After a death VratiZmiju plays the snapshots backwards and Revive resumes from the
 * oldest. The grid, the tail list and the head position describe one snake and have to change
 * together.
 */
#include "minigames/snake/SnakeBoard.hpp"

#include <string>
#include <algorithm>

SnakeBoard::SnakeBoard(int width, int height, Random random)
    : w_(width < 6 ? 6 : width), h_(height < 1 ? 1 : height), random_(std::move(random)) {
    matricaPolja.assign(std::size_t(w_), std::vector<int>(std::size_t(h_), 0));
    matricaBojenja = matricaPolja;
    pozicijaGlaveX = w_ / 2;
    pozicijaGlaveY = (h_ / 2 + 2) % h_;
    Set(pozicijaGlaveX, pozicijaGlaveY, 1);
    // With width 20 the head stands at x 10 and the tail fills 9 down to 5, the last as end code
    // 11. The least width allowed, 6, just holds head and tail in one row.
    for (int i = 1; i <= 5; ++i) {
        const int x = (pozicijaGlaveX - i + w_) % w_;
        Set(x, pozicijaGlaveY, i == 5 ? 11 : 21);
        tail.push_back({x, pozicijaGlaveY});
        bojeRepova.push_back(random_(0, 10));
    }
    // The history starts full of the opening position, so an early death can rewind too. These
    // snapshots predate the first food, which is one reason the rewind checks for food at its end.
    for (int i = 0; i < kHistory; ++i) {
        matriceStanja.push_back(matricaPolja);
        sviRepovi.push_back(tail);
    }
    PlaceFood();
    Repaint();
}

// Straight pieces are 21 to 24 by direction, corners 31 to 34. Each corner serves two turns, since
// Desno then Gore leaves the same shape as Dole then Levo, both 34.
int SnakeBoard::CornerCode(Smer oldDir, Smer newDir) {
    if (oldDir == newDir) return 21 + int(newDir);
    if ((oldDir == Gore && newDir == Desno) || (oldDir == Levo && newDir == Dole)) return 31;
    if ((oldDir == Dole && newDir == Desno) || (oldDir == Levo && newDir == Gore)) return 32;
    if ((oldDir == Desno && newDir == Dole) || (oldDir == Gore && newDir == Levo)) return 33;
    if ((oldDir == Desno && newDir == Gore) || (oldDir == Dole && newDir == Levo)) return 34;
    // A reverse never reaches here (turns onto the axis of the last step are refused);
    // drawn straight in the new direction.
    return 21 + int(newDir);
}

// Maps the codes onto picture indexes 0 to 33 without gaps or overlap: 21 gives 0, 1 gives 16, 76
// gives 33. An empty cell gives -1, which UkljuciDete ignores.
int SnakeBoard::PictureOf(int code) {
    if (code >= 1 && code <= 4) return 15 + code;
    if (code >= 11 && code <= 14) return 13 + code;
    if (code >= 21 && code <= 24) return code - 21;
    if (code >= 31 && code <= 34) return code - 27;
    if (code >= 41 && code <= 44) return code - 33;
    if (code >= 51 && code <= 54) return code - 39;
    if (code >= 61 && code <= 64) return code - 41;
    if (code >= 71 && code <= 76) return code - 43;
    return -1;
}

int SnakeBoard::ColourOf(int code, int bodyColour, int foodColour) {
    if (code == 71) return foodColour;
    if (code == 74) return -1;
    if (code >= 21 && code <= 54) return bodyColour;
    return 10;
}

std::string SnakeBoard::CounterText(int steps) {
    if (steps == -1) return "";
    return (steps <= 9 ? "0" : "") + std::to_string(steps);
}

int SnakeBoard::ColourAt(int x, int y) const {
    const int c = matricaBojenja[std::size_t(x)][std::size_t(y)];
    return ColourOf(At(x, y), c, trenutnaBoja);
}

SnakeBoard::Polje SnakeBoard::Next(int x, int y, Smer d) const {
    switch (d) {
        case Desno: x = (x + 1) % w_; break;
        case Levo: x = (x - 1 + w_) % w_; break;
        case Gore: y = (y + 1) % h_; break;
        case Dole: y = (y - 1 + h_) % h_; break;
    }
    return {x, y};
}

std::optional<SnakeBoard::Polje> SnakeBoard::FindEmpty() {
    // A pick among the free cells themselves, so a crowded board still gets its
    // food as long as one cell is free.
    std::vector<Polje> free;
    for (int x = 0; x < w_; ++x)
        for (int y = 0; y < h_; ++y)
            if (At(x, y) == 0) free.push_back({x, y});
    if (free.empty()) return std::nullopt;
    // The upper bound of random_ has to be exclusive, or this index could run one past the end.
    return free[std::size_t(random_(0, int(free.size())))];
}

void SnakeBoard::PlaceFood() {
    // brzinaZmije is the delay between steps, so less is faster. pravaBrzina shrinks along with
    // it, so that the end of a timed special does not undo the speed gained from food.
    if (brzinaZmije > 0.12f) {
        brzinaZmije -= 0.005f;
        pravaBrzina -= 0.005f;
    }
    const auto cell = FindEmpty();
    if (!cell) return;
    trenutnaBoja = random_(0, 10);
    Set(cell->x, cell->y, 71);
}

void SnakeBoard::PlaceSpecial() {
    trenutnaSpecijalkaX = trenutnaSpecijalkaY = -1;
    const auto cell = FindEmpty();
    if (!cell) return;
    specijalkaAktivna = true;
    const int k = random_(0, 5);
    Set(cell->x, cell->y, 72 + k);
    trenutnaSpecijalkaX = cell->x;
    trenutnaSpecijalkaY = cell->y;
    brojKorakaSpecijalka = kSpecialSteps;
    indicator = k;
}

void SnakeBoard::RemoveSpecial() {
    if (specijalkaAktivna && trenutnaSpecijalkaX >= 0 && trenutnaSpecijalkaY >= 0)
        Set(trenutnaSpecijalkaX, trenutnaSpecijalkaY, 0);
    brojKorakaSpecijalka = -1;
    trenutnaSpecijalkaX = trenutnaSpecijalkaY = -1;
    specijalkaAktivna = false;
    indicator = -1;
}

// Shortens the tail by one cell. A straight piece keeps its direction digit, so 43 becomes end 13.
// A corner needs the old end's code c to tell its two turns apart: at 31, an end 12 came by Levo
// and goes on by Dole, giving 14; otherwise the new end is 11.
bool SnakeBoard::MoveTailEnd() {
    // The cell before the tail end becomes the new end; with a single tail entry
    // that would be the head, so such a tail stays as it is.
    if (tail.size() < 2) return false;
    const Polje e = tail.back();
    const Polje p = tail[tail.size() - 2];
    const int c = At(e.x, e.y);
    const int q = At(p.x, p.y);
    Set(e.x, e.y, 0);
    int end;
    switch (q) {
        case 31: case 51: end = c == 12 ? 14 : 11; break;
        case 32: case 52: end = c == 12 ? 13 : 11; break;
        case 33: case 53: end = c == 11 ? 14 : 12; break;
        case 34: case 54: end = c == 11 ? 13 : 12; break;
        default: end = 10 + q % 10; break;
    }
    Set(p.x, p.y, end);
    tail.pop_back();
    return true;
}

void SnakeBoard::AdvanceHead(Smer d) {
    const Polje n = Next(pozicijaGlaveX, pozicijaGlaveY, d);
    pozicijaGlaveX = n.x;
    pozicijaGlaveY = n.y;
    const Polje ahead = Next(n.x, n.y, d);
    // The head takes 61 to 64 when the cell ahead holds food or a special, else 1 to 4; Revive
    // reads the direction back from either.
    Set(n.x, n.y, At(ahead.x, ahead.y) >= 71 ? int(d) + 61 : int(d) + 1);
}

void SnakeBoard::Move() {
    if (zabraniMove) return;
    stepIn_.reset();
    const int hx = pozicijaGlaveX, hy = pozicijaGlaveY;
    const Polje np = Next(hx, hy, smerKretanja);
    const int n = At(np.x, np.y);
    // A cell left right after eating gets 20 more: corner 34 becomes 54, straight 23 becomes 43.
    const int leftCode = CornerCode(prethodniSmerKretanja, smerKretanja) + (pojeoUPrethodnomKoraku ? 20 : 0);
    bool ate = false;
    if (n == 0 || (n >= 11 && n <= 19 && !pojeoUPrethodnomKoraku)) {
        naSamrti = false;
        tail.insert(tail.begin(), {hx, hy});
        // Adding the old head cell and dropping the end keeps the length. With brojkaHrane at 3,
        // the next three plain steps keep the end and so grow the tail; the fourth reaches -1 and
        // moves it again.
        if (--brojkaHrane < 0) MoveTailEnd();
        else bojeRepova.insert(bojeRepova.begin(), trenutnaBoja);
        AdvanceHead(smerKretanja);
        Set(hx, hy, leftCode);
        if (specijalkaAktivna) {
            --brojKorakaSpecijalka;
            if (brojKorakaSpecijalka <= 0) RemoveSpecial();
        }
    } else if (n >= 71 && n <= 76) {
        naSamrti = false;
        AdvanceHead(smerKretanja);
        if (n == 71) {
            brojKoina += 1;
            trenutanScore += 5;
            if (onSound) onSound(5);
        } else {
            brojKoina += 2;
            trenutanScore += 30;
            int effect = n;
            if (effect == 75) {
                const int pick = random_(0, 4);
                // A 75 acts as one of the other kinds: picks 0 to 2 give 72 to 74, and 3 gives 76.
                effect = pick == 3 ? 76 : 72 + pick;
            }
            if (effect == 72) {
                brzinaZmije -= 0.04f;
                speedBackIn_ = kTimedSpecial;
            } else if (effect == 73) {
                brzinaZmije += 0.04f;
                speedBackIn_ = kTimedSpecial;
            } else if (effect == 74) {
                brojkaHrane = 3;
            } else if (effect == 76) {
                // The eaten cell still adds one tail entry below, so 5 entries drop to 2 and end
                // as 3.
                for (int i = 0; i < 3; ++i) MoveTailEnd();
            }
            // The special just eaten is gone (its cell holds the head now), so the
            // removal must not clear that cell.
            if (np.x == trenutnaSpecijalkaX && np.y == trenutnaSpecijalkaY)
                trenutnaSpecijalkaX = trenutnaSpecijalkaY = -1;
            specijalkaAktivna = false;
            brojKorakaSpecijalka = 0;
            RemoveSpecial();
            if (onSound) onSound(4);
        }
        Set(hx, hy, leftCode);
        tail.insert(tail.begin(), {hx, hy});
        bojeRepova.insert(bojeRepova.begin(), trenutnaBoja);
        if (n == 71) {
            ++brojPojedenih;
            if (brojPojedenih < 300 && brojPojedenih % 5 == 0) PlaceSpecial();
            PlaceFood();
        }
        ate = true;
    } else {
        // The first blocked step only sets naSamrti and leaves the head in place, giving the
        // player kGraceDelay to turn; a second blocked step in a row ends the run.
        if (naSamrti) {
            krajIgre = true;
        } else {
            naSamrti = true;
        }
    }
    // Stays at the last step actually made, so a turn during the grace delay still gets the right
    // corner.
    if (!naSamrti) prethodniSmerKretanja = smerKretanja;
    pojeoUPrethodnomKoraku = ate;
    Repaint();
    if (krajIgre) {
        if (onDeath) onDeath();
        return;
    }
    StoreHistory();
    if (naSamrti) stepIn_ = kGraceDelay;
    else if (prethodnoKliknuo) stepIn_ = brzinaZmije + kTurnExtra;
    else stepIn_ = brzinaZmije;
    prethodnoKliknuo = false;
}

// Newest first. Both lists gain and lose entries together, as the rewind reads them by one index.
void SnakeBoard::StoreHistory() {
    matriceStanja.insert(matriceStanja.begin(), matricaPolja);
    sviRepovi.insert(sviRepovi.begin(), tail);
    if (matriceStanja.size() > std::size_t(kHistory)) {
        matriceStanja.pop_back();
        sviRepovi.pop_back();
    }
}

// bojeRepova goes by distance from the head, not by cell, so the colours travel with the snake: a
// plain step leaves that list alone, and growth adds one at the front.
void SnakeBoard::Repaint() {
    for (auto& col : matricaBojenja) std::fill(col.begin(), col.end(), 10);
    for (std::size_t i = 0; i < tail.size() && i < bojeRepova.size(); ++i)
        matricaBojenja[std::size_t(tail[i].x)][std::size_t(tail[i].y)] = bojeRepova[i];
}

void SnakeBoard::Odbrojavanje() {
    zabraniMove = false;
    mozeOdbrojavanje = false;
    countdownIn_ = kCountdown;
    if (onCountdownShown) onCountdownShown();
}

void SnakeBoard::NastaviIzPauze() {
    if (mozeOdbrojavanje) Odbrojavanje();
}

void SnakeBoard::Pause() {
    if (countdownIn_) {
        countdownIn_.reset();
        if (onCountdownHidden) onCountdownHidden();
    }
    stepIn_.reset();
    // A countdown in progress has set this to false, and without the reset NastaviIzPauze would do
    // nothing.
    mozeOdbrojavanje = true;
}

// Steps at once and drops the pending step, so the snake does not move twice. dir is not checked
// here: the caller must refuse a turn onto the axis of the last step.
void SnakeBoard::TurnNow(Smer dir) {
    zabraniMove = true;
    stepIn_.reset();
    smerKretanja = dir;
    prethodnoKliknuo = true;
    if (!krajIgre) {
        zabraniMove = false;
        Move();
    }
}

void SnakeBoard::VratiBrzinu() { brzinaZmije = pravaBrzina; }

void SnakeBoard::VratiZmiju() {
    stepIn_.reset();
    countdownIn_.reset();
    if (matriceStanja.empty()) {
        reviveIn_ = kGraceDelay;
        return;
    }
    rewinding_ = true;
    rewindIndex_ = 0;
    rewindIn_ = kRewindGap;
}

void SnakeBoard::Revive() {
    for (int x = 0; x < w_; ++x)
        for (int y = 0; y < h_; ++y) {
            const int c = At(x, y);
            if ((c >= 1 && c <= 4) || (c >= 61 && c <= 64)) {
                pozicijaGlaveX = x;
                pozicijaGlaveY = y;
                // The last digit is the direction plus one, so 3 and 63 both give 2.
                smerKretanja = Smer(c % 10 - 1);
                prethodniSmerKretanja = smerKretanja;
            }
        }
    if (!sviRepovi.empty()) tail = sviRepovi.back();
    // Emptied so that a later death cannot rewind past this revive.
    matriceStanja.clear();
    sviRepovi.clear();
    naSamrti = krajIgre = pojeoUPrethodnomKoraku = false;
    RemoveSpecial();
    Repaint();
    if (mozeOdbrojavanje) Odbrojavanje();
}

void SnakeBoard::Advance(float seconds) {
    // Each clock runs on its own; a step made by one may start or stop another.
    if (speedBackIn_) {
        *speedBackIn_ -= seconds;
        if (*speedBackIn_ <= 0) {
            speedBackIn_.reset();
            VratiBrzinu();
        }
    }
    if (countdownIn_) {
        *countdownIn_ -= seconds;
        if (*countdownIn_ <= 0) {
            countdownIn_.reset();
            if (onCountdownHidden) onCountdownHidden();
            Move();
            mozeOdbrojavanje = true;
            poceoIgru = true;
        }
    } else if (stepIn_) {
        *stepIn_ -= seconds;
        if (*stepIn_ <= 1e-6f) {
            stepIn_.reset();
            Move();
        }
    }
    if (rewinding_) {
        rewindIn_ -= seconds;
        while (rewinding_ && rewindIn_ <= 1e-6f) {
            matricaPolja = matriceStanja[rewindIndex_];
            tail = sviRepovi[rewindIndex_];
            Repaint();
            ++rewindIndex_;
            // Carries the overshoot over, so a long frame goes through several snapshots and the
            // rewind keeps its total time.
            rewindIn_ += kRewindGap;
            if (rewindIndex_ >= matriceStanja.size()) {
                rewinding_ = false;
                bool food = false;
                for (const auto& col : matricaPolja)
                    for (int c : col) food = food || c == 71;
                if (!food) PlaceFood();
                reviveIn_ = kGraceDelay;
            }
        }
    } else if (reviveIn_) {
        *reviveIn_ -= seconds;
        if (*reviveIn_ <= 1e-6f) {
            reviveIn_.reset();
            Revive();
        }
    }
}
