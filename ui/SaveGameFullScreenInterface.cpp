/*
 * Turns a tapped list row into a slot number and either asks before overwriting or saves at once.
 * The chosen slot is kept in kojiSlot, which links the tap to the later OverWrajtuj call and tells
 * SaveSlot where to write. The list is laid out again only after a successful save or on an
 * outside request.
 */
#include "ui/SaveGameFullScreenInterface.hpp"

#include "core/SaveGame.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "ui/DialogController.hpp"

SaveGameFullScreenInterface::SaveGameFullScreenInterface() {
    Expose("ButtonClicked", &SaveGameFullScreenInterface::ButtonClicked);
    Expose("OverWrajtuj", &SaveGameFullScreenInterface::OverWrajtuj);
    Expose("OsveziEkran", &SaveGameFullScreenInterface::OsveziEkran);
}

// The index counts from 0, unlike kojiSlot, and is not range-checked here, so it must stay within
// 0..kSlots - 1.
void SaveGameFullScreenInterface::ShowEmptyRow(int slot0, bool on) {
    if (engine::GameObject* g = SlotoviPrazni[std::size_t(slot0)]) g->SetActive(on);
}

void SaveGameFullScreenInterface::OsveziEkran() { Layout(); }

void SaveGameFullScreenInterface::ButtonClicked(int row) {
    ClickSound();
    const int used = UsedSlots();
    if (row >= 1 && row <= kSlots) {
        if (row > used) {
            engine::Log::Warning("save screen: row ", row, " is not a used slot");
            return;
        }
        // Nothing is written yet; the slot is only remembered until OverWrajtuj is called.
        kojiSlot = row;
        if (Dialogs()) Dialogs()->ShowDialog(int(DialogController::type::Overwrite));
        return;
    }
    // With 2 slots used, row 16 gives slot 3 and is accepted, while row 17 gives slot 4 and is
    // refused. When all slots are used, the limit kSlots refuses the next one too.
    const int slot = row - kEmptyRowOffset;
    // Only the row after the used ones is shown; any other would leave a gap in the count.
    if (slot != used + 1 || slot > kSlots) {
        engine::Log::Warning("save screen: row ", row, " is not the next empty slot");
        return;
    }
    kojiSlot = slot;
    if (SaveSlot()) {
        // The new slot is the used count plus one, so its number is also the new count. Storing it
        // before the save succeeded would list a slot without a file.
        engine::PlayerPrefs::SetInt(kCountKey, slot);
        Layout();
    }
}

void SaveGameFullScreenInterface::OverWrajtuj() {
    // Checked again because this call arrives separately from the tap that chose the slot; the
    // initial 0 is refused here as well.
    if (kojiSlot < 1 || kojiSlot > UsedSlots()) {
        engine::Log::Warning("save screen: no used slot ", kojiSlot, " to overwrite");
        return;
    }
    if (SaveSlot()) Layout();
}

// Needs kojiSlot set beforehand. A missing saver is only logged, while a failed write also opens
// the error dialog.
bool SaveGameFullScreenInterface::SaveSlot() {
    SaveGame* saver = Saver();
    if (!saver) {
        engine::Log::Warning("save screen: no saver in the scene; slot ", kojiSlot, " not saved");
        return false;
    }
    if (saver->Save(kojiSlot)) return true;
    engine::Log::Warning("save screen: slot ", kojiSlot, " could not be saved");
    if (Dialogs()) Dialogs()->ShowDialog(int(DialogController::type::ErrorSavingGame));
    return false;
}
