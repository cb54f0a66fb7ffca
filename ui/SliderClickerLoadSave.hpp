#pragma once
// The swipe list of the save and load slot screens: taller rows.
#include "ui/SliderClicker.hpp"

class SliderClickerLoadSave : public SliderClicker {
public:
    SliderClickerLoadSave() { c_korak = 1.5f; }
};
