#pragma once
// A board cell's number, 0 to 8 row by row; the board acts on the cell by its name.
#include "engine/Component.hpp"

class Polje : public engine::Component {
public:
    int BrojPolja = 0;
};
