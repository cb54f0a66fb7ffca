#include "ui/ErrorSavingGameDialog.hpp"
