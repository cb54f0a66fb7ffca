#pragma once
// The rules of the three-in-a-row board and the computer's play at its four
// levels, kept apart from the scene so each choice can be checked on its own.
#include <array>
#include <functional>

namespace iksoks {

constexpr int kPrazno = -1, kX = 0, kO = 1;
using Tabla = std::array<int, 9>;

// The eight lines in the order their pictures are listed: rows, columns, diagonals.
constexpr std::array<std::array<int, 3>, 8> kLinije{{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                                    {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}}};

enum class Nivo { Easy = 1, Medium = 2, Hard = 3, Expert = 4 };
// The name a level's statistics keys end in.
const char* ImeNivoa(int tezina);

// A number from 0 to n-1.
using Slucajno = std::function<int(int n)>;

// The index of the first line (in picture order) all three of whose cells hold
// `znak`, or -1.
int PrvaLinija(const Tabla& t, int znak);
int BrojZnakova(const Tabla& t);

// The cell the computer takes at level `tezina`, drawing from `rnd` exactly as
// many numbers as the level's steps ask for; -1 on a full board.
int PotezKompjutera(const Tabla& t, int tezina, const Slucajno& rnd);

}  // namespace iksoks
