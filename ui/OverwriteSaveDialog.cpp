/*
 * Passes OK on to the save screen, addressed by object and method name.
 */
#include "ui/OverwriteSaveDialog.hpp"

#include "engine/Engine.hpp"

void OverwriteSaveDialog::Ok() { engine().SendMessageTo("Full Screen (14) - Save Game", "OverWrajtuj"); }
