#pragma once
// The save screen (full screen 14): a used slot asks before it is overwritten
// (dialog 12); the empty row after the used ones saves into the next slot at once.
// Each slot has its own file, and the used-slot count grows only once the save
// has been written.
#include "ui/SlotScreen.hpp"

class SaveGameFullScreenInterface : public SlotScreen {
public:
    static constexpr const char* kObjectName = "Full Screen (14) - Save Game";
    // The name the saver calls the screen by.
    static constexpr const char* kSaverName = "14SaveGameEkran";
    // The empty row of slot k is list row k + kEmptyRowOffset.
    static constexpr int kEmptyRowOffset = 13;

    SaveGameFullScreenInterface();

    std::array<engine::GameObject*, kSlots> SlotoviPrazni{};
    int kojiSlot = 0;  // the slot chosen

    void ButtonClicked(int row);
    void OverWrajtuj();
    void OsveziEkran();

protected:
    void ShowEmptyRow(int slot0, bool on) override;
    bool BackOverDialogs() const override { return true; }

private:
    // Saves into kojiSlot; a failure is told to the player.
    bool SaveSlot();
};
