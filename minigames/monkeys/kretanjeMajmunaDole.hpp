#pragma once
// The monkey of the bottom row.
#include "minigames/monkeys/KretanjeMajmuna.hpp"

class kretanjeMajmunaDole : public KretanjeMajmuna {
public:
    kretanjeMajmunaDole() : KretanjeMajmuna(false) {}
};
