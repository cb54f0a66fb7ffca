/*
 * Forwards OK by name to the load screen; nothing loads here.
 */
#include "ui/AreYouSureToLoadDialog.hpp"

#include "engine/Engine.hpp"

void AreYouSureToLoadDialog::Ok() { engine().SendMessageTo("Full Screen (13) - Load Game", "UcitajProgresss"); }
