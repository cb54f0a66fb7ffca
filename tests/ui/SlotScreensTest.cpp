/*
 * Plays the save and load screens over their slots. A slot lives in two places: PlayerPrefs holds
 * the count and the captions, and a numbered playerInfo file holds the saved game. StoreSlots
 * fills only the first, so a file that turns up later was written by the save under test. Tapping
 * the empty row saves at once and then raises the count, while a used slot goes through a dialog,
 * for saving over it as for loading it. The stored count must be set before a screen is opened,
 * since the rows are laid out from it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/SaveGame.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "tests/ui/ScreensFixture.hpp"
#include "ui/LoadGameFullScreenInterface.hpp"
#include "ui/SaveGameFullScreenInterface.hpp"
#include "ui/SliderClicker.hpp"

namespace {

using engine::PlayerPrefs;

constexpr const char* kSave = "Full Screen (14) - Save Game";
constexpr const char* kLoad = "Full Screen (13) - Load Game";

std::string Row(const char* screen, const std::string& name) {
    return std::string(screen) + "/ListFrame/Content/Rows/" + name;
}
// Slots count from 1 in object names, keys and files, while the screens' arrays start at 0, so
// slot k is element k - 1.
std::string Slot(int k) { return "Slot (" + std::to_string(k) + ")"; }
std::string Empty(int k) { return "EmptySlot (" + std::to_string(k) + ")"; }

struct Slots : screenstest::House {
    // With false the house has nowhere to write, which is how a failing save is brought about.
    explicit Slots(bool withData = true) : House(withData) {}
    SaveGameFullScreenInterface* save() { return panels().Panel(14)->GetComponent<SaveGameFullScreenInterface>(); }
    LoadGameFullScreenInterface* load() { return panels().Panel(13)->GetComponent<LoadGameFullScreenInterface>(); }
    // Slots 1..n stored as used, each with captions naming its number.
    void StoreSlots(int n) {
        // The count is stored as given, even out of range: -2 writes no captions, and 11 writes
        // one set more than the screens have rows. For slot 2 the captions are "device 2", "12"
        // and "200".
        PlayerPrefs::SetInt("brojSacuvanihProgresa", n);
        for (int k = 1; k <= n; ++k) {
            const std::string s = std::to_string(k);
            PlayerPrefs::SetString("imeUredjaja" + s, "device " + s);
            PlayerPrefs::SetString("TrenutniLevelZaLoadSave" + s, std::to_string(10 + k));
            PlayerPrefs::SetString("brojKoinaZaLoadSave" + s, std::to_string(100 * k));
        }
    }
    // Takes the base type so that one count serves both screens; each activeSelf adds 0 or 1.
    int ShownSlots(SlotScreen* screen) {
        int n = 0;
        for (auto* g : screen->Slotovi) n += g->activeSelf();
        return n;
    }
    // Gives the empty row's number from 1, 0 when none is shown, and -1 when more than one is, so
    // a doubled row cannot pass for a right one.
    int ShownEmptyRow() {
        int found = 0;
        for (int k = 0; k < SlotScreen::kSlots; ++k)
            if (save()->SlotoviPrazni[std::size_t(k)]->activeSelf()) found = found ? -1 : k + 1;
        return found;
    }
};

TEST(SlotScreens, RowsFollowTheStoredCountBoundedToTenWithCaptions) {
    struct Case {
        int stored, rows, emptyRow, listRows;
        bool drag;
    };
    // The empty row follows the last used one until all ten are taken. The list's row count is not
    // the number of rows shown: with three slots it stays 13 and dragging is off, with six it is
    // 10, and from nine on 13, both with dragging on.
    const Case cases[] = {{0, 0, 1, 13, false}, {3, 3, 4, 13, false}, {5, 5, 6, 13, false}, {6, 6, 7, 10, true},
                          {9, 9, 10, 13, true}, {10, 10, 0, 13, true}, {11, 10, 0, 13, true}, {-2, 0, 1, 13, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Slots s;
        s.StoreSlots(c.stored);
        s.nav().FullScreenSaveGame();
        s.Seconds(0.1);
        EXPECT_EQ(s.ShownSlots(s.save()), c.rows);
        EXPECT_EQ(s.ShownEmptyRow(), c.emptyRow);
        EXPECT_EQ(s.save()->list->brojElemenata, c.listRows);
        EXPECT_EQ(s.save()->list->dozvoljenSwipe, c.drag);
        // The first and last used rows stand for the rest; without used rows, rows - 1 would index
        // before the array. With 11 stored, the last is row 10, reading "Level 20" and "1000".
        if (c.rows > 0) {
            EXPECT_EQ(s.save()->imenaUredjaja[0]->text, "device 1");
            EXPECT_EQ(s.save()->level[std::size_t(c.rows - 1)]->text, "Level " + std::to_string(10 + c.rows));
            EXPECT_EQ(s.save()->brojKoina[std::size_t(c.rows - 1)]->text, std::to_string(100 * c.rows));
        }
        s.nav().FullScreenLoadGame();
        s.Seconds(0.1);
        EXPECT_EQ(s.ShownSlots(s.load()), c.rows);
        EXPECT_EQ(s.load()->noSlotsNote->activeSelf(), c.rows == 0);
    }
}

TEST(SlotScreens, TheEmptyRowSavesIntoItsOwnFileAndCountsOnlyAfterTheSave) {
    Slots s;
    s.nav().FullScreenSaveGame();
    s.Seconds(0.1);
    s.TapObject(Row(kSave, Empty(1)));
    s.Seconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa", -1), 1);
    EXPECT_TRUE(std::filesystem::exists(s.dir.path / "playerInfo1.dat"));
    EXPECT_EQ(s.ShownSlots(s.save()), 1);
    EXPECT_EQ(s.ShownEmptyRow(), 2);
    // This row is there only because the first save moved the empty row on from 1 to 2.
    s.TapObject(Row(kSave, Empty(2)));
    s.Seconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa", -1), 2);
    EXPECT_TRUE(std::filesystem::exists(s.dir.path / "playerInfo2.dat"));
    // Slot saves must leave the file without a number alone.
    EXPECT_FALSE(std::filesystem::exists(s.dir.path / "playerInfo.dat"));
    EXPECT_EQ(s.ShownDialog(), -1);
}

TEST(SlotScreens, ASlotSaveHoldsTheLiveBarsAndComesBackWithThem) {
    Slots s;
    auto& bars = *s.e.Find("EnergyControler")->GetComponent<EnergyController>();
    // The call takes a change, not a level, so the difference to 70 is passed. The kitchen bar is
    // written directly.
    bars.ChangeEnergyLivingRoom(70 - bars.m_livingRoomEnergy);
    bars.m_kitchenEnergy = 63;  // live only: the store has not seen either yet
    // If the store already held 70, the record could have got it from there and the test would not
    // show that live values are saved.
    ASSERT_NE(PlayerPrefs::GetInt("EnergyLiving", -1), 70);
    s.nav().FullScreenSaveGame();
    s.Seconds(0.1);
    s.TapObject(Row(kSave, Empty(1)));
    s.Seconds(0.1);
    std::ifstream in(s.dir.path / "playerInfo1.dat", std::ios::binary);
    // The empty second iterator is the end of the stream, so the whole file is read, and binary
    // mode keeps its bytes unchanged.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto record = SaveGame::Decode(bytes, "test");
    ASSERT_TRUE(record.has_value());
    EXPECT_EQ(record->EnergyLiving, 70);
    EXPECT_EQ(record->EnergyKitchen, 63);
    // The pet goes on living, then the slot is loaded: the bars are those of the save.
    bars.ChangeEnergyLivingRoom(-40);
    // Both bars now differ from the save, the living room at 30 and the kitchen at 10, so finding
    // 70 and 63 again can only come from the load.
    bars.m_kitchenEnergy = 10;
    s.nav().FullScreenLoadGame();
    s.Seconds(0.1);
    s.TapObject(Row(kLoad, Slot(1)));
    s.Seconds(0.1);
    s.TapObject("Dialog (13) - Are You Sure To Load/OkButton");
    s.Seconds(0.5);
    // Looked up again, so that the check does not rest on a reference taken before the load.
    auto& loaded = *s.e.Find("EnergyControler")->GetComponent<EnergyController>();
    EXPECT_EQ(loaded.m_livingRoomEnergy, 70);
    EXPECT_EQ(loaded.m_kitchenEnergy, 63);
}

TEST(SlotScreens, AFailedSaveLeavesTheCountAndSaysSo) {
    Slots s(false);  // nowhere to write
    // Set up before the tap so that it is listening when the save fails.
    screenstest::Warnings w;
    s.StoreSlots(2);
    s.nav().FullScreenSaveGame();
    s.Seconds(0.1);
    s.TapObject(Row(kSave, Empty(3)));
    s.Seconds(0.1);
    // The count goes up only after a file is written; raised earlier, it would show a third slot
    // with nothing behind it.
    EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa", -1), 2);
    EXPECT_EQ(s.ShownSlots(s.save()), 2);
    EXPECT_EQ(s.ShownDialog(), 14);
    EXPECT_TRUE(w.Has("could not be saved"));
}

// A used slot asks first: its X, no button and back key only close the dialog,
// OK saves into that slot (and the screen stays where it is, behind the dialog,
// whatever key the dialog took).
TEST(SlotScreens, SavingOverAUsedSlotAsksFirst) {
    enum class Answer { X, No, BackKey, Ok };
    for (Answer a : {Answer::X, Answer::No, Answer::BackKey, Answer::Ok}) {
        SCOPED_TRACE(int(a));
        Slots s;
        s.StoreSlots(3);
        s.nav().FullScreenSaveGame();
        s.Seconds(0.1);
        s.TapObject(Row(kSave, Slot(2)));
        s.Seconds(0.1);
        ASSERT_EQ(s.ShownDialog(), 12);
        // The screen keeps the chosen slot while the dialog is open, and OK saves into it.
        EXPECT_EQ(s.save()->kojiSlot, 2);
        EXPECT_FALSE(std::filesystem::exists(s.dir.path / "playerInfo2.dat"));
        switch (a) {
            case Answer::X: s.TapObject("Dialog (12) - Overwrite/X"); break;
            case Answer::No: s.TapObject("Dialog (12) - Overwrite/NoButton"); break;
            case Answer::BackKey: s.BackKey(); break;
            case Answer::Ok: s.TapObject("Dialog (12) - Overwrite/OkButton"); break;
        }
        s.Seconds(0.4);
        EXPECT_EQ(s.ShownDialog(), -1);
        // The save screen keeps the back key over its dialog: the key closes the
        // dialog and leaves for the settings, once; a button only closes the dialog.
        EXPECT_EQ(s.ShownPanel(), a == Answer::BackKey ? 0 : 14);
        EXPECT_EQ(std::filesystem::exists(s.dir.path / "playerInfo2.dat"), a == Answer::Ok);
        // The slot's captions are those of the new save only after OK.
        EXPECT_EQ(PlayerPrefs::GetString("TrenutniLevelZaLoadSave2", ""), a == Answer::Ok ? "1" : "12");
        // Saving over a slot adds none, so the count stays at 3 for every answer.
        EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa", -1), 3);
    }
}

TEST(SlotScreens, LoadingASlotAsksThenRestoresThatSlotsFile) {
    Slots s;
    s.nav().FullScreenSaveGame();
    s.Seconds(0.1);
    s.TapObject(Row(kSave, Empty(1)));
    // The coins tell the saves apart: slot 1 is saved before this change, slot 2 holds 777, and
    // the live value ends as 5. After No it must still be 5, and after loading slot 2 it must be
    // 777.
    PlayerPrefs::SetInt("coinsCount", 777);
    s.TapObject(Row(kSave, Empty(2)));
    PlayerPrefs::SetInt("coinsCount", 5);
    s.nav().FullScreenLoadGame();
    s.Seconds(0.1);
    s.TapObject(Row(kLoad, Slot(1)));
    s.Seconds(0.1);
    ASSERT_EQ(s.ShownDialog(), 13);
    s.TapObject("Dialog (13) - Are You Sure To Load/NoButton");
    s.Seconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("coinsCount", -1), 5);
    s.TapObject(Row(kLoad, Slot(2)));
    s.Seconds(0.1);
    // The slot picked before and refused must not linger: the second pick replaces 1 with 2 before
    // OK acts on it.
    EXPECT_EQ(s.load()->pommmm, 2);
    s.TapObject("Dialog (13) - Are You Sure To Load/OkButton");
    s.Seconds(0.5);
    EXPECT_EQ(PlayerPrefs::GetInt("coinsCount", -1), 777);
}

// When the hub counts the slot files, the saver reads their captions and the open
// save screen (called by the saver's name for it) shows the slots at once.
TEST(SlotScreens, TheOpenSaveScreenFollowsTheSlotFilesTheHubCounts) {
    Slots s;
    s.nav().FullScreenSaveGame();
    s.Seconds(0.1);
    for (int k = 1; k <= 3; ++k) {
        s.TapObject(Row(kSave, Empty(k)));
        s.Seconds(0.1);
    }
    // The count is lost (another device's files arrived); the files are still there.
    PlayerPrefs::SetInt("brojSacuvanihProgresa", 0);
    // With its coin caption gone, slot 3 can get it back only from the file.
    PlayerPrefs::DeleteKey("brojKoinaZaLoadSave3");
    // Opened again so that the screen takes up the count of 0; the message below then has to bring
    // the rows back while it stays open.
    s.nav().FullScreenSaveGame();
    s.Seconds(0.1);
    ASSERT_EQ(s.ShownSlots(s.save()), 0);
    s.e.SendMessageTo("Comunication", "ProveriBrojSnimljenihFajlova");
    s.Seconds(0.1);
    EXPECT_EQ(PlayerPrefs::GetInt("brojSacuvanihProgresa", -1), 3);
    EXPECT_EQ(s.ShownSlots(s.save()), 3);
    EXPECT_EQ(s.ShownEmptyRow(), 4);
    EXPECT_EQ(s.save()->brojKoina[2]->text, PlayerPrefs::GetString("brojKoinaZaLoadSave3", "?"));
    // Without this, an empty stored caption and an empty text would count as a match.
    EXPECT_FALSE(s.save()->brojKoina[2]->text.empty());
}

TEST(SlotScreens, BackWaitsThenOpensTheSettingsTheLoadScreensKeyNotUnderADialog) {
    Slots s;
    s.StoreSlots(1);
    s.nav().FullScreenLoadGame();
    s.Seconds(0.1);
    s.TapObject(std::string(kLoad) + "/BackButton");
    s.Seconds(0.1);
    // The button acts after a delay: at 0.1 s the load screen is still up, and by 0.3 s the
    // settings are.
    EXPECT_EQ(s.ShownPanel(), 13);
    s.Seconds(0.2);
    EXPECT_EQ(s.ShownPanel(), 0);
    s.nav().FullScreenLoadGame();
    s.Seconds(0.1);
    s.TapObject(Row(kLoad, Slot(1)));
    s.BackKey();
    // Longer than the 0.3 s the button was given, so a late departure would show. Here the key
    // closes only the dialog, whereas on the save screen it also leaves for the settings.
    s.Seconds(0.4);
    EXPECT_EQ(s.ShownDialog(), -1);
    EXPECT_EQ(s.ShownPanel(), 13);
}

}  // namespace
