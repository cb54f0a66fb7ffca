#pragma once
// Dialog 16: the game was saved. OK only closes.
#include "ui/SlotDialog.hpp"

class SuccessfulSaveDialog : public SlotDialog {};
