/*
 * Loads a saved slot in two steps: ButtonClicked remembers the row and opens the question, and
 * UcitajProgresss loads the remembered slot.
 */
#include "ui/LoadGameFullScreenInterface.hpp"

#include "core/SaveGame.hpp"
#include "engine/Log.hpp"
#include "ui/DialogController.hpp"

LoadGameFullScreenInterface::LoadGameFullScreenInterface() {
    Expose("ButtonClicked", &LoadGameFullScreenInterface::ButtonClicked);
    Expose("UcitajProgresss", &LoadGameFullScreenInterface::UcitajProgresss);
}

void LoadGameFullScreenInterface::ButtonClicked(int row) {
    ClickSound();
    // Rows count from 1. A refused row leaves the earlier choice in pommmm.
    if (row < 1 || row > UsedSlots()) {
        engine::Log::Warning("load screen: no used slot on row ", row);
        return;
    }
    // UcitajProgresss takes no argument, so the choice must be kept here.
    pommmm = row;
    if (Dialogs()) Dialogs()->ShowDialog(int(DialogController::type::AreYouSureToLoad));
}

void LoadGameFullScreenInterface::UcitajProgresss() {
    SaveGame* saver = Saver();
    if (!saver) {
        engine::Log::Warning("load screen: no saver in the scene; slot ", pommmm, " not loaded");
        return;
    }
    saver->Load(pommmm);
}
