#include "ui/SuccessfulSaveDialog.hpp"
