#pragma once
// On every pooled object of the jump game: which pool and slot it stands for,
// so a touch on it (or on a part of it) finds the slot to free.
#include "engine/Component.hpp"

class JumpClan : public engine::Component {
public:
    int vrsta = 0;  // KontrolaPlatformiNaSceni::Vrsta
    int index = 0;
};
