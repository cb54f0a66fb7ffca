/*
 * Forwards the refresh to the real screen and does nothing while none is set.
 */
#include "ui/SaveGameScreenAlias.hpp"

#include "ui/SaveGameFullScreenInterface.hpp"

SaveGameScreenAlias::SaveGameScreenAlias() { Expose("OsveziEkran", &SaveGameScreenAlias::OsveziEkran); }

void SaveGameScreenAlias::OsveziEkran() {
    if (screen) screen->OsveziEkran();
}
