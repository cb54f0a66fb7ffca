/*
 * Fills the slot rows from PlayerPrefs each time the screen is enabled, and turns taps and the
 * back key into ways out of it. Layout takes the count from UsedSlots, shows that many rows and
 * writes their captions. Leaving goes through ControlFlow, looked up on first need; without one
 * the screen just hides itself. Derived screens adapt this through ShowEmptyRow and
 * BackOverDialogs.
 */
#include "ui/SlotScreen.hpp"

#include <cstdio>

#include "core/ConstSet.hpp"
#include "core/SaveGame.hpp"
#include "core/SoundController.hpp"
#include "core/StoredDate.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/DialogController.hpp"
#include "ui/Localization.hpp"
#include "ui/SliderClicker.hpp"
#include "ui/TextIds.hpp"

namespace {

// Row counts of the list by used slots, from six on (fewer do not scroll).
constexpr std::array<int, 5> kRowsFromSix{10, 11, 12, 13, 13};

void Caption(engine::TextMesh* mesh, const std::string& text) {
    if (mesh) Localization::ShowOn(*mesh, text);
}

}  // namespace

SlotScreen::SlotScreen() {
    Expose("XButtonClicked", &SlotScreen::XButtonClicked);
    Expose("BackButtonClicked", &SlotScreen::BackButtonClicked);
}

void SlotScreen::ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

ControlFlow* SlotScreen::Flow() {
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    return controlFlow;
}

DialogController* SlotScreen::Dialogs() {
    if (!dialogController) dialogController = engine().FindObjectOfType<DialogController>(true);
    return dialogController;
}

// Null both when the object is not found and when it carries no SaveGame, so callers must check.
SaveGame* SlotScreen::Saver() {
    engine::GameObject* g = engine().FindNeeded("SaveGame", "the save and load slots");
    return g ? g->GetComponent<SaveGame>() : nullptr;
}

// Bounds the count to 0..kSlots, because Layout indexes its arrays and kRowsFromSix with it: a
// stored -2 gives 0, a stored 12 gives 10. The stored value itself stays as it is.
int SlotScreen::UsedSlots() {
    const int stored = engine::PlayerPrefs::GetInt(kCountKey, 0);
    if (stored < 0) {
        engine::Log::Warning("slot screens: stored slot count ", stored, " read as 0");
        return 0;
    }
    if (stored > kSlots) {
        engine::Log::Warning("slot screens: ", stored, " slots stored, the screens show the first ", kSlots);
        return kSlots;
    }
    return stored;
}

std::string SlotScreen::TimeCaption(const std::string& stored) {
    if (stored.empty()) return {};
    // Text that does not decode as a date is shown just as it was stored.
    const auto date = StoredDate::Decode(stored);
    if (!date) return stored;
    char out[32];
    // Zero padding keeps the width even: month 3 and hour 9 come out as 03 and 09.
    std::snprintf(out, sizeof out, "%04d-%02d-%02d %02d:%02d", date->Year(), date->Month(), date->Day(), date->Hour(),
                  date->Minute());
    return out;
}

void SlotScreen::OnEnable() {
    picker_.Clear();
    Layout();
}

void SlotScreen::Layout() {
    const int n = UsedSlots();
    for (int j = 0; j < kSlots; ++j) {
        if (Slotovi[std::size_t(j)]) Slotovi[std::size_t(j)]->SetActive(j < n);
        // Used slots fill the rows from 0 up, so row n is the first free one. With all ten used,
        // no row matches and each call passes false.
        ShowEmptyRow(j, j == n);
    }
    if (noSlotsNote) noSlotsNote->SetActive(n == 0);
    if (list) {
        // Counts 6 to 10 map to entries 0 to 4: seven used slots read entry 1, which is 11 rows.
        // Below six the old row count stays, as swiping is off.
        if (n >= 6) list->brojElemenata = kRowsFromSix[std::size_t(n - 6)];
        list->dozvoljenSwipe = n > 5;
    }
    const std::string levelWord = Localization::GetText2(TextIds::kLevel);
    for (int k = 1; k <= n; ++k) {
        // Stored keys count from 1 and the arrays from 0: slot 3 reads "imeUredjaja3" into entry
        // 2.
        const std::size_t i = std::size_t(k - 1);
        const std::string s = std::to_string(k);
        using engine::PlayerPrefs;
        Caption(imenaUredjaja[i], PlayerPrefs::GetString("imeUredjaja" + s, ""));
        Caption(vreme[i], TimeCaption(PlayerPrefs::GetString("VremeCuvanja" + s, "")));
        const std::string lvl = PlayerPrefs::GetString("TrenutniLevelZaLoadSave" + s, "");
        // A slot with no stored level gets an empty caption instead of the level word alone.
        Caption(level[i], lvl.empty() ? std::string() : levelWord + " " + lvl);
        Caption(brojKoina[i], PlayerPrefs::GetString("brojKoinaZaLoadSave" + s, ""));
    }
}

void SlotScreen::XButtonClicked() {
    if (Flow()) Flow()->ActivateAppropriateRoom();
    else gameObject().SetActive(false);
}

void SlotScreen::BackButtonClicked() {
    // Another tap during the delay restarts the wait instead of adding a second one.
    StopTask(kBackTask);
    StartTask(kBackTask, BackWithLatency());
}

engine::Task SlotScreen::BackWithLatency() {
    co_await engine::WaitSeconds(kBackDelay);
    if (Flow()) Flow()->FullScreenSettings();
    else gameObject().SetActive(false);
}

void SlotScreen::Update() {
    // The second argument is true while no dialog is active, and at all times where
    // BackOverDialogs says so.
    engine::GameObject* tapped = picker_.Poll(
        engine(), BackOverDialogs() || !ConstSet::dialogActive,
        [this] {
            // Leaving from under a dialog closes it first: the key is the screen's alone.
            if (ConstSet::dialogActive && Dialogs()) Dialogs()->DialogsOff();
            ClickSound();
            BackButtonClicked();
        },
        [this](engine::GameObject* g) { return g == xButton || g == backButton; });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    if (tapped == xButton) XButtonClicked();
    else BackButtonClicked();
}
