#pragma once
// Dialog 14: the game could not be saved. OK only closes.
#include "ui/SlotDialog.hpp"

class ErrorSavingGameDialog : public SlotDialog {};
