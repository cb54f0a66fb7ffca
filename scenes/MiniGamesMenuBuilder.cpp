/*
 * Fills the mini-games panel with a swipe list: the built-in games first, then a heading, then
 * promoted games. A row has two numbers, the one the list reports and the place where it is drawn,
 * and they differ from row 9 on. Built-in rows get a single play pill, while promoted rows get a
 * download and an open pill that a tile component and the shared icon lists both refer to. Sizes
 * and positions pass through the list's scale so that they keep their intended measure inside it.
 */
#include "scenes/MiniGamesMenuBuilder.hpp"

#include <array>
#include <string>

#include "engine/Log.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "ui/DownloadControll.hpp"
#include "ui/FitText.hpp"
#include "ui/IfGameIsInstalledIconChange.hpp"
#include "ui/Localization.hpp"
#include "ui/MiniGamesFullScreenInterface.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SliderClicker.hpp"
#include "ui/TextIds.hpp"

namespace scenes {

using namespace engine;

namespace {

constexpr float kRowHeight = 0.68f;
constexpr int kPlay = 0;



// Ties a reported row to its game type and its art. Row 14 has art 4, so it shows promo_4 and
// title 6 + 4 = 10; row and art number do not run in step because the heading takes row 13.
struct Promo {
    int row;  // 1-based, as the list reports it
    IfGameIsInstalledIconChange::gameFieldType type;
    int art;  // promo_N art and MiniGamesExternal title 6 + N
};
constexpr std::array<Promo, 5> kPromos{{{9, IfGameIsInstalledIconChange::gameFieldType::Oskil, 0},
                                        {10, IfGameIsInstalledIconChange::gameFieldType::Lunabel, 1},
                                        {11, IfGameIsInstalledIconChange::gameFieldType::Vinsy, 2},
                                        {12, IfGameIsInstalledIconChange::gameFieldType::Pirra, 3},
                                        {14, IfGameIsInstalledIconChange::gameFieldType::Dablo, 4}}};
constexpr int kHeadingRow = 13;

// Builds a rounded button at the right of a row, with its art, icon and text each one sorting
// layer above the one before, so the pill covers the row beneath it.
GameObject* Pill(Engine& e, const SwipeList& l, GameObject* screen, GameObject* row, const char* name,
                 const char* art, const char* icon, int entry) {
    GameObject* pill = Piece(e, name, {0, 0, 0}, row);
    const Vec2 at = l.Local({1.5f, 0});
    pill->transform().SetLocalPosition({at.x, at.y, -0.01f});
    Art(pill, art, l.Local({1.45f, 0.48f}), order::kRowIcon);
    AddRowIcon(e, l, pill, icon, {-0.5f, 0}, {0.3f, 0.3f}, order::kRowText);
    TextMesh* t = AddRowText(e, l, screen, pill, {-0.3f, 0}, 18, entry, name);
    t->color = Color::White();
    t->sortingOrder = order::kRowMark;
    // Dividing by the scale cancels the list's own scaling. From -0.3, a width of 0.95 ends at
    // 0.65, within the pill's right edge at 0.725.
    t->gameObject().AddComponent<FitText>()->maxWidth = 0.95f / l.scale;
    return pill;
}

}  // namespace

// The order is fixed by the row numbers: title 0 belongs to row 1 and to the art game_1. The
// assertion stops the build if the number of games changes without this table.
const std::array<const char*, 8>& MiniGameTitles() {
    static_assert(MiniGamesFullScreenInterface::kGames == 8);
    static constexpr std::array<const char*, 8> kGameTitles{"Dazoda Varor", "Flappy", "X-O",  "Spikes",
                                                            "Snake",        "Watch Out", "Jump", "Zazudo Rizaz"};
    return kGameTitles;
}

// Call it once per panel, since it adds components and rows without looking for earlier ones. A
// null panel is logged and nothing is built.
void BuildMiniGamesMenu(Engine& e, GameObject* panel) {
    if (!panel) {
        Log::Warning("mini-games menu: no panel to build on");
        return;
    }
    auto* menu = panel->AddComponent<MiniGamesFullScreenInterface>();
    // The menu takes over the close button and control flow, and the frame is then disabled. On a
    // panel without a frame both fields keep their defaults.
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        menu->xButton = frame->closeButton;
        menu->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }
    ListLayout layout;
    // The same row count sizes the list and bounds the loop below, so the two must stay tied to
    // kRows.
    layout.rows = MiniGamesFullScreenInterface::kRows;
    SwipeList l = AddSwipeList<SliderClicker>(e, panel, panel, layout);
    FrameListPanel(e, panel, layout);
    menu->backButton = AddBackButton(e, panel, panel);
    auto* icons = panel->AddComponent<DownloadControll>();

    // Rows are children in the order the list reports them; the heading (row 13)
    // is drawn above the other games.
    auto placeOf = [](int row) {
        // Rows 1 to 8 go to places 0 to 7, the heading to 8, rows 9 to 12 keep their number as
        // place, and row 14 goes to 13. Each place from 0 to 13 is thus used once.
        if (row <= 8) return row - 1;
        if (row == kHeadingRow) return 8;
        if (row < kHeadingRow) return row;
        return row - 1;
    };
    for (int row = 1; row <= MiniGamesFullScreenInterface::kRows; ++row) {
        const int place = placeOf(row);
        if (row <= MiniGamesFullScreenInterface::kGames) {
            GameObject* r = AddRow(e, l, place, "Game (" + std::to_string(row) + ")", "Ui/row", kRowHeight);
            AddRowIcon(e, l, r, "Ui/game_" + std::to_string(row), {-1.95f, 0}, {0.6f, 0.6f});
            GameObject* title = Piece(e, "Title", {0, 0, 0}, r);
            const Vec2 at = l.Local({-1.52f, 0});
            title->transform().SetLocalPosition({at.x, at.y, -0.02f});
            TextMesh* t = Words(title, 24, order::kRowText);
            // Divided by the scale so that titles keep the same size on screen whatever scale the
            // list has.
            t->characterSize = 0.1f / l.scale;
            t->anchor = TextAnchor::MiddleLeft;
            t->alignment = TextAlignment::Left;
            Localization::ShowOn(*t, MiniGameTitles()[std::size_t(row - 1)]);
            Pill(e, l, panel, r, "Play", "Ui/button_ok", "Ui/icon_play", kPlay);
            continue;
        }
        if (row == kHeadingRow) {
            GameObject* r = AddRow(e, l, place, "OtherGames", "Ui/row_heading", kRowHeight);
            TextMesh* t = AddRowText(e, l, panel, r, {0, 0}, 24, TextIds::kPromoTryOurGames, "heading",
                                     TextAlignment::Center);
            t->color = Color::White();
            // Between the dots at the banner's ends.
            t->gameObject().AddComponent<FitText>()->maxWidth = 3.5f / l.scale;
            continue;
        }
        const Promo* promo = nullptr;
        for (const Promo& p : kPromos)
            if (p.row == row) promo = &p;
        // A row that is neither a game, the heading nor in kPromos is left out, and its place
        // stays empty. A new promoted row needs an entry in that table.
        if (!promo) continue;
        GameObject* r = AddRow(e, l, place, "Promo (" + std::to_string(row) + ")", "Ui/row", kRowHeight);
        AddRowIcon(e, l, r, "Pet/promo_" + std::to_string(promo->art), {-1.95f, 0}, {0.6f, 0.6f});
        GameObject* title = Piece(e, "Title", {0, 0, 0}, r);
        const Vec2 at = l.Local({-1.52f, 0});
        title->transform().SetLocalPosition({at.x, at.y, -0.02f});
        TextMesh* t = Words(title, 24, order::kRowText);
        t->characterSize = 0.1f / l.scale;
        t->anchor = TextAnchor::MiddleLeft;
        t->alignment = TextAlignment::Left;
        Localization::ShowOn(*t, Localization::GetText3(6 + promo->art));
        // Both pills are placed at the same spot, so they are alternatives; the tile gets both
        // along with the game type.
        GameObject* download = Pill(e, l, panel, r, "_download", "Ui/button_download", "Ui/icon_download",
                                    TextIds::kSpecial);
        GameObject* open = Pill(e, l, panel, r, "_openGame", "Ui/button_ok", "Ui/icon_play", TextIds::kPromoPlayNow);
        auto* tile = r->AddComponent<IfGameIsInstalledIconChange>();
        tile->type = promo->type;
        tile->_download = download;
        tile->_openGame = open;
        // The two lists grow together, so one index means the same promoted game in both. As rows
        // ascend and kPromos is sorted by row, that index also matches the table: row 14 is index
        // 4.
        icons->downloadIcons.push_back(download);
        icons->playIcons.push_back(open);
    }
}

}  // namespace scenes
