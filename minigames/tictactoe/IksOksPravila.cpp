/*
 * Decides the computer's move from the board alone, with all chance coming through the caller's
 * rnd. PotezKompjutera tries to win, then to block, then, at higher levels, the centre and a
 * corner or edge reply. Each step may be skipped by its draw, and a random empty cell is the
 * fallback.
 */
#include "minigames/tictactoe/IksOksPravila.hpp"

#include <vector>

namespace iksoks {

namespace {

// Lines as the attack and defence steps scan them: each row followed by its column.
constexpr std::array<int, 8> kRedPretrage{0, 3, 1, 4, 2, 5, 6, 7};

// The empty cell of the first line holding two of `znak` and nothing of the other mark.
int DvaUNizu(const Tabla& t, int znak) {
    for (int li : kRedPretrage) {
        // Own marks add 1 and the other's subtract 1, so 2 with an empty cell means two own marks
        // and a gap: O, empty, O on cells 0 to 2 returns 1.
        int score = 0, empty = -1;
        for (int c : kLinije[std::size_t(li)]) {
            const int v = t[std::size_t(c)];
            if (v == kPrazno) empty = c;
            else score += v == znak ? 1 : -1;
        }
        if (score == 2 && empty >= 0) return empty;
    }
    return -1;
}

int PrvaPraznaIvica(const Tabla& t) {
    for (int c : {1, 3, 5, 7})
        if (t[std::size_t(c)] == kPrazno) return c;
    return -1;
}

int PravilougaoUgao(const Tabla& t) {
    // Cell 8 is passed over when X holds its neighbour 5, and is not tried again below, so -1 is
    // possible while 8 is still empty.
    if (t[8] == kPrazno && t[5] != kX) return 8;
    for (int c : {2, 6, 0})
        if (t[std::size_t(c)] == kPrazno) return c;
    return -1;
}

int Dijagonala(const Tabla& t, int r) {
    // Reuses the draw that let the step run: with X in opposite corners, 31 and up takes an edge,
    // lower draws a corner.
    if (t[0] == kX && t[8] == kX) return r >= 31 ? PrvaPraznaIvica(t) : PravilougaoUgao(t);
    if (t[2] == kX && t[6] == kX && r >= 31) return PrvaPraznaIvica(t);
    return PravilougaoUgao(t);
}

enum class Korak { Napad, Odbrana, Centar, Dijagonala };

// The highest draw that skips a step at a level; -1: never skipped.
int Preskok(Korak k, int tezina) {
    switch (k) {
        case Korak::Napad:
        // The bound itself is skipped too, so 39 drops 40 of the 100 draws at level 1.
        case Korak::Odbrana: return tezina == 1 ? 39 : tezina == 2 ? 19 : tezina == 3 ? 9 : -1;
        case Korak::Centar: return tezina == 1 ? 59 : tezina == 2 ? 29 : 9;
        case Korak::Dijagonala: return tezina == 3 ? 9 : -1;
    }
    return -1;
}

}  // namespace

const char* ImeNivoa(int tezina) {
    switch (tezina) {
        // These names are part of the stored statistics keys, so changing one detaches the counts
        // already saved.
        case 2: return "Medium";
        case 3: return "Hard";
        case 4: return "Expert";
        default: return "Easy";
    }
}

int PrvaLinija(const Tabla& t, int znak) {
    for (std::size_t i = 0; i < kLinije.size(); ++i) {
        const auto& l = kLinije[i];
        if (t[std::size_t(l[0])] == znak && t[std::size_t(l[1])] == znak && t[std::size_t(l[2])] == znak) return int(i);
    }
    return -1;
}

int BrojZnakova(const Tabla& t) {
    int n = 0;
    for (int v : t) n += v != kPrazno;
    return n;
}

int PotezKompjutera(const Tabla& t, int tezina, const Slucajno& rnd) {
    std::vector<Korak> koraci{Korak::Napad, Korak::Odbrana};
    if (tezina >= 2) koraci.push_back(Korak::Centar);
    if (tezina >= 3) koraci.push_back(Korak::Dijagonala);
    for (Korak k : koraci) {
        // Drawn even when the step then finds no cell, so a scripted rnd must supply a number for
        // each step reached, plus one for the fallback.
        const int r = rnd(100);
        if (r <= Preskok(k, tezina)) continue;
        int c = -1;
        switch (k) {
            case Korak::Napad: c = DvaUNizu(t, kO); break;
            case Korak::Odbrana: c = DvaUNizu(t, kX); break;
            case Korak::Centar: c = t[4] == kPrazno ? 4 : -1; break;
            case Korak::Dijagonala: c = Dijagonala(t, r); break;
        }
        if (c >= 0) return c;
    }
    std::vector<int> prazna;
    for (int c = 0; c < 9; ++c)
        if (t[std::size_t(c)] == kPrazno) prazna.push_back(c);
    // Returns before rnd would be asked for a number out of zero.
    if (prazna.empty()) return -1;
    return prazna[std::size_t(rnd(int(prazna.size())))];
}

}  // namespace iksoks
