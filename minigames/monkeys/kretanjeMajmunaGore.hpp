#pragma once
// The monkey of the top row: it also clears the side-border mark as it crosses
// the middle, and it is the one that arms stop-and-go at the left limit.
#include "minigames/monkeys/KretanjeMajmuna.hpp"

class kretanjeMajmunaGore : public KretanjeMajmuna {
public:
    kretanjeMajmunaGore() : KretanjeMajmuna(true) {}
};
