#pragma once
// The notice that an item unlocks at a higher level: its X and the back key close it.
#include "ui/DialogBase.hpp"

class LockedUntilLevelDialog : public DialogBase {
public:
};
