#pragma once
// The pictures of one board: an X and an O for each cell and the eight line
// pictures, shown from the board's cells.
#include <array>

#include "minigames/tictactoe/IksOksPravila.hpp"

namespace engine {
class GameObject;
}

struct IksOksSlike {
    std::array<engine::GameObject*, 9> PoljaXPolja{};
    std::array<engine::GameObject*, 9> PoljaYPolja{};
    std::array<engine::GameObject*, 8> Linije{};

    // Every cell shows its X or O picture, or neither when empty.
    void Iscrtaj(const iksoks::Tabla& stanje) const;
    // Hides every mark and line.
    void Sakrij() const;
    // Shows the first completed line of `znak`; whether there was one.
    bool ProveriLiniju(const iksoks::Tabla& stanje, int znak) const;
};
