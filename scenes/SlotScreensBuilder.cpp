/*
 * Builds the load screen on panel 13, the save screen on panel 14, and the four dialogs that go
 * with them. Both screens come from one template, which adds the screen component, takes over the
 * frame's button and flow, and makes one list row per slot, storing each row's texts in arrays
 * indexed by slot. The save screen then adds a second set of rows for empty slots to the same
 * list, and there the order of adding matters. A missing panel is logged and skipped, a missing
 * dialog skipped without a word.
 */
#include "scenes/SlotScreensBuilder.hpp"

#include <string>

#include "engine/Log.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "ui/AreYouSureToLoadDialog.hpp"
#include "ui/DialogController.hpp"
#include "ui/ErrorSavingGameDialog.hpp"
#include "ui/FitText.hpp"
#include "ui/LoadGameFullScreenInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/OverwriteSaveDialog.hpp"
#include "ui/SaveGameFullScreenInterface.hpp"
#include "ui/SaveGameScreenAlias.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SliderClickerLoadSave.hpp"
#include "ui/SuccessfulSaveDialog.hpp"
#include "ui/TextIds.hpp"

namespace scenes {

using namespace engine;

namespace {

constexpr float kRowHeight = 0.68f;
constexpr Color kCaptionInk{0.45f, 0.3f, 0.22f, 1};
// Used twice: for the load screen's note that nothing is saved, and on each empty row of the save
// screen.
constexpr int kEmptyWord = 85;
constexpr int kSaveWord = 86;
constexpr int kOk = 1;
constexpr int kNo = 3;

// `at` and `maxWidth` are given in the list's outer units; Local() and the division by the scale
// turn them into the row's own. The alignment follows the anchor: MiddleRight aligns to the right,
// any other anchor to the left.
TextMesh* Caption(Engine& e, const SwipeList& l, GameObject* row, const char* name, Vec2 at, TextAnchor anchor,
                  int size, float maxWidth) {
    GameObject* g = Piece(e, name, {0, 0, -0.02f}, row);
    const Vec2 p = l.Local(at);
    g->transform().SetLocalPosition({p.x, p.y, -0.02f});
    TextMesh* t = Words(g, size, order::kRowText, kCaptionInk);
    t->characterSize = 0.1f / l.scale;
    t->anchor = anchor;
    t->alignment = anchor == TextAnchor::MiddleRight ? TextAlignment::Right : TextAlignment::Left;
    g->AddComponent<FitText>()->maxWidth = maxWidth / l.scale;
    return t;
}

// One used-slot row: its number, the device and the time on the left, the level
// and the coins on the right.
void SlotRow(Engine& e, const SwipeList& l, GameObject* screenObj, SlotScreen& screen, int slot0) {
    // `slot0` counts from 0, while the object's name and the number on the badge count from 1:
    // slot 0 is "Slot (1)".
    GameObject* row = AddRow(e, l, slot0, "Slot (" + std::to_string(slot0 + 1) + ")", "Ui/row_slot", kRowHeight);
    AddRowIcon(e, l, row, "Ui/slot_badge", {-1.97f, 0}, {0.54f, 0.54f});
    GameObject* num = Piece(e, "Number", {0, 0, 0}, row);
    const Vec2 at = l.Local({-1.97f, 0.0f});
    num->transform().SetLocalPosition({at.x, at.y, -0.03f});
    TextMesh* n = Words(num, 22, order::kRowMark, Color::White());
    n->characterSize = 0.1f / l.scale;
    Localization::ShowOn(*n, std::to_string(slot0 + 1));
    (void)screenObj;
    const std::size_t i = std::size_t(slot0);
    screen.Slotovi[i] = row;
    // The captions are made without text; only the number on the badge is written here.
    screen.imenaUredjaja[i] = Caption(e, l, row, "Device", {-1.55f, 0.14f}, TextAnchor::MiddleLeft, 19, 2.2f);
    screen.vreme[i] = Caption(e, l, row, "Time", {-1.55f, -0.15f}, TextAnchor::MiddleLeft, 16, 2.2f);
    // The limits keep the two sides apart: the device name may reach from -1.55 to 0.65, and the
    // level, anchored at 2.15 with 1.4 to spare, starts no further left than 0.75.
    screen.level[i] = Caption(e, l, row, "Level", {2.15f, 0.14f}, TextAnchor::MiddleRight, 19, 1.4f);
    // The narrower limit leaves room for the coin: the amount may reach left to 1.10, and the
    // icon, 0.22 wide around 1.0, ends at 1.11.
    screen.brojKoina[i] = Caption(e, l, row, "Coins", {2.15f, -0.15f}, TextAnchor::MiddleRight, 17, 1.05f);
    AddRowIcon(e, l, row, "Hud/coin", {1.0f, -0.15f}, {0.22f, 0.22f});
}

// S has to derive from SlotScreen, as SlotRow fills its arrays through that type. The list is
// handed back in `l` so that the caller can add more rows to it.
template <class S> S* SlotScreenOn(Engine& e, GameObject* panel, DialogController* dialogs, SwipeList& l) {
    auto* screen = panel->AddComponent<S>();
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        screen->xButton = frame->closeButton;
        screen->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }
    screen->dialogController = dialogs;
    ListLayout layout;
    layout.step = 1.5f;
    layout.rows = 13;
    l = AddSwipeList<SliderClickerLoadSave>(e, panel, panel, layout);
    screen->list = l.list;
    FrameListPanel(e, panel, layout);
    screen->backButton = AddBackButton(e, panel, panel);
    // The slots' own rows go in before any others, so that slot k is row k; the save screen relies
    // on this when it adds its empty rows behind them.
    for (int k = 0; k < SlotScreen::kSlots; ++k) SlotRow(e, l, panel, *screen, k);
    return screen;
}

// A dialog's sentence and its buttons; the dialog takes the frame's X over.
template <class D> D* DialogOn(Engine& e, GameObject* dialog, int type, DialogController* dialogs, bool asks) {
    auto* d = dialog->AddComponent<D>();
    d->ControlDialogs = dialogs;
    if (auto* frame = dialog->GetComponent<ScreenFrame>()) {
        d->xButton = frame->closeButton;
        frame->SetEnabled(false);
    }
    // The dialog's own drawing.
    if (Transform* box = dialog->transform().Find("Box"))
        if (auto* sprite = box->gameObject().GetComponent<SpriteRenderer>()) {
            sprite->sprite = "Ui/dialog_box";
            sprite->color = Color::White();
        }
    if (Transform* dim = dialog->transform().Find("Dim"))
        if (auto* sprite = dim->gameObject().GetComponent<SpriteRenderer>()) {
            sprite->sprite = "Ui/dim";
            sprite->color = {1, 1, 1, 0.45f};
        }
    GameObject* body = Piece(e, "Body", {0, 0.35f, -0.05f}, dialog);
    Words(body, 22, 64);
    body->AddComponent<FitText>()->maxWidth = 3.9f;
    // AddPanelText ignores a negative entry, so a dialog type without a sentence would keep an
    // empty body.
    AddPanelText(dialog, body, TextIds::DialogBody(type), "body");
    // With two buttons, each 1.6 wide and centred 0.95 from the middle, a gap of 0.3 stays between
    // them; a single button stands in the middle.
    const float okX = asks ? 0.95f : 0;
    d->okButton = AddTextButton(e, dialog, dialog, "OkButton", "Ui/button_ok", {okX, -0.7f, -0.05f}, {1.6f, 0.62f},
                                kOk, 66);
    // `asks` is tested at run time, so every D needs a noButton member, even a dialog that never
    // gets the button.
    if (asks)
        d->noButton = AddTextButton(e, dialog, dialog, "NoButton", "Ui/button_no", {-0.95f, -0.7f, -0.05f},
                                    {1.6f, 0.62f}, kNo, 66);
    return d;
}

}  // namespace

void BuildSlotScreens(Engine& e, const std::array<GameObject*, 20>& panels, const std::array<GameObject*, 22>& dialogs,
                      DialogController* dialogController) {
    if (GameObject* p = panels[13]) {
        SwipeList l;
        auto* load = SlotScreenOn<LoadGameFullScreenInterface>(e, p, dialogController, l);
        GameObject* note = Piece(e, "NoSavedGames", {0, 0.3f, -0.2f}, p);
        Art(Piece(e, "Icon", {0, 0.45f, 0}, note), "Ui/icon_cloud_load", {1.1f, 1.1f}, order::kRowIcon);
        TextMesh* t = Words(Piece(e, "Text", {0, -0.45f, -0.01f}, note), 26, order::kRowText);
        AddPanelText(p, &t->gameObject(), kEmptyWord, "no saved games");
        // Starts hidden; the load screen holds the pointer through which it can be shown.
        note->SetActive(false);
        load->noSlotsNote = note;
    } else {
        Log::Warning("load screen: no panel to build on");
    }

    if (GameObject* p = panels[14]) {
        SwipeList l;
        auto* save = SlotScreenOn<SaveGameFullScreenInterface>(e, p, dialogController, l);
        // Rows 11 to 13 are not used; the empty row of slot k is row k + 13, drawn
        // where slot k's own row would be.
        for (int k = SlotScreen::kSlots; k < SaveGameFullScreenInterface::kEmptyRowOffset; ++k)
            Piece(e, "Unused", {0, 0, 0}, l.rows)->SetActive(false);
        for (int k = 0; k < SlotScreen::kSlots; ++k) {
            // The position comes from k, but the row's number in the list comes from the order of
            // adding, which is why the unused pieces had to go in first.
            GameObject* row = AddRow(e, l, k, "EmptySlot (" + std::to_string(k + 1) + ")", "Ui/row_empty", kRowHeight);
            AddRowIcon(e, l, row, "Ui/icon_plus", {-1.97f, 0}, {0.5f, 0.5f});
            TextMesh* t = AddRowText(e, l, p, row, {-1.55f, 0}, 22, kEmptyWord, "empty");
            t->gameObject().AddComponent<FitText>()->maxWidth = 2.2f / l.scale;
            GameObject* pill = AddRowIcon(e, l, row, "Ui/button_ok", {1.45f, 0}, {1.3f, 0.46f});
            // The word is a child of the pill, so {0, 0} is the pill's centre, and it moves and
            // hides with it.
            TextMesh* s = AddRowText(e, l, p, pill, {0, 0}, 20, kSaveWord, "save", TextAlignment::Center);
            s->color = Color::White();
            s->sortingOrder = order::kRowMark;
            // The empty row shares its place with the slot's own row, which starts switched on, so
            // this one has to start switched off.
            row->SetActive(false);
            save->SlotoviPrazni[std::size_t(k)] = row;
        }
        // The panel keeps its own name; this child carries kSaverName and points back to the save
        // screen.
        GameObject* alias = Piece(e, SaveGameFullScreenInterface::kSaverName, {0, 0, 0}, p);
        alias->AddComponent<SaveGameScreenAlias>()->screen = save;
    } else {
        Log::Warning("save screen: no panel to build on");
    }

    using DT = DialogController::type;
    // SlotOf turns a dialog's type into its place in the array, so the type's number must not be
    // used as an index directly. The two dialogs that ask a question get a No button, the two that
    // only report get OK alone.
    if (GameObject* d = dialogs[std::size_t(DialogController::SlotOf(int(DT::Overwrite)))])
        DialogOn<OverwriteSaveDialog>(e, d, int(DT::Overwrite), dialogController, true);
    if (GameObject* d = dialogs[std::size_t(DialogController::SlotOf(int(DT::AreYouSureToLoad)))])
        DialogOn<AreYouSureToLoadDialog>(e, d, int(DT::AreYouSureToLoad), dialogController, true);
    if (GameObject* d = dialogs[std::size_t(DialogController::SlotOf(int(DT::ErrorSavingGame)))])
        DialogOn<ErrorSavingGameDialog>(e, d, int(DT::ErrorSavingGame), dialogController, false);
    if (GameObject* d = dialogs[std::size_t(DialogController::SlotOf(int(DT::SuccessfulSave)))])
        DialogOn<SuccessfulSaveDialog>(e, d, int(DT::SuccessfulSave), dialogController, false);
}

}  // namespace scenes
