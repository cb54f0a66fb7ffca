/*
 * Fills four of the house's full-screen panels with a list of rows, each row an icon and a text
 * chosen by entry number. For a panel that exists, ScreenOn first adds the screen component and
 * takes over what the generic frame held, then Rows builds the swipe list, the back button and the
 * rows. The credits panel also gets two link buttons and their addresses. A null panel is logged
 * as a warning and skipped, and the others are still built.
 */
#include "scenes/InfoScreensBuilder.hpp"

#include <string>
#include <vector>

#include "engine/Log.hpp"
#include "platform/Settings.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "ui/CreditsFullScreenInterface.hpp"
#include "ui/FitText.hpp"
#include "ui/HowToPlayFullScreenInterface.hpp"
#include "ui/LegalAndSupportFullScreenInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/PrivacyFullScreenInterface.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SliderClicker.hpp"

namespace scenes {

using namespace engine;

namespace {

// One row of a list. A brace list of three values leaves `second` null, which makes a single-line
// row.
struct Line {
    const char* name;
    const char* icon;
    int entry;
    const char* second = nullptr;  // a name under the text, the same in every language
};

constexpr float kRowHeight = 0.66f;

// Adds screen S to the panel and moves the close button and navigator over from the panel's
// ScreenFrame. The frame is disabled only after both are copied, so the new screen takes its
// place. Without a frame, both fields keep their defaults.
template <class S> S* ScreenOn(GameObject* panel) {
    auto* screen = panel->AddComponent<S>();
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        screen->xButton = frame->closeButton;
        screen->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }
    return screen;
}

// Sizes and offsets here are given in the panel's units and divided by the list's scale, or passed
// through l.Local, because the rows hang under the scaled list.
SwipeList Rows(Engine& e, GameObject* panel, InfoScreen* screen, const std::vector<Line>& lines, float rowHeight,
               int fontSize) {
    ListLayout layout;
    layout.rows = int(lines.size());
    SwipeList l = AddSwipeList<SliderClicker>(e, panel, panel, layout);
    FrameListPanel(e, panel, layout);
    screen->backButton = AddBackButton(e, panel, panel);
    for (int i = 0; i < int(lines.size()); ++i) {
        const Line& line = lines[std::size_t(i)];
        GameObject* row = AddRow(e, l, i, line.name, rowHeight > kRowHeight ? "Ui/row_tall" : "Ui/row", rowHeight);
        AddRowIcon(e, l, row, line.icon, {-1.95f, 0}, {0.56f, 0.56f});
        // With a second line the text moves up to 0.12 and the name sits at -0.15. At 0.26 tall
        // each, they span about -0.01 to 0.25 and -0.28 to -0.02, so they don't overlap and stay
        // within a 0.66 row.
        const float y = line.second ? 0.12f : 0;
        TextMesh* t = AddRowText(e, l, panel, row, {-1.52f, y}, fontSize, line.entry, line.name);
        auto* fit = t->gameObject().AddComponent<FitText>();
        // Starting at -1.52, a text of 3.6 ends at 2.08. A longer translation is held to this
        // width.
        fit->maxWidth = 3.6f / l.scale;
        if (line.second) {
            // Two lines of the row, each kept to its half whatever the script's line height.
            fit->maxHeight = 0.26f / l.scale;
            // This starting place doesn't last: the local position set below, relative to the row,
            // replaces it.
            GameObject* g = Piece(e, "Name", l.RowPlace(0), row);
            const Vec2 at = l.Local({-1.52f, -0.15f});
            g->transform().SetLocalPosition({at.x, at.y, -0.02f});
            TextMesh* name = Words(g, 20, order::kRowText, {0.55f, 0.33f, 0.2f, 1});
            name->characterSize = 0.1f / l.scale;
            name->anchor = TextAnchor::MiddleLeft;
            name->alignment = TextAlignment::Left;
            Localization::ShowOn(*name, line.second);
            auto* fitName = g->AddComponent<FitText>();
            fitName->maxWidth = 3.6f / l.scale;
            fitName->maxHeight = 0.26f / l.scale;
        }
    }
    return l;
}

}  // namespace

void BuildInfoScreens(Engine& e, const std::array<GameObject*, 20>& panels) {
    if (GameObject* p = panels[5]) {
        auto* s = ScreenOn<LegalAndSupportFullScreenInterface>(p);
        Rows(e, p, s,
             {{"ContactUs", "Ui/icon_mail", 38},
              {"PrivacyPolicy", "Ui/icon_lock", 36},
              {"Credits", "Ui/icon_star", 37},
              {"FAQ", "Ui/icon_help", 48}},
             kRowHeight, 24);
    } else {
        Log::Warning("legal screen: no panel to build on");
    }

    if (GameObject* p = panels[11]) {
        auto* s = ScreenOn<CreditsFullScreenInterface>(p);
        Rows(e, p, s,
             {{"MadeBy", "Ui/icon_heart", 222, "Vellop"},
              {"MusicBy", "Ui/icon_music", 221, "Vellop"},
              {"Thanks", "Ui/icon_star", 223}},
             kRowHeight, 22);
        // Both addresses are read once, as the screen is built.
        s->musicAddress = platform::Settings::Current().Get(kMusicCreditAddressSetting);
        s->licenceAddress = platform::Settings::Current().Get(kLicenceAddressSetting);
        // The two links sit in the bottom band, under the list.
        s->musicLink = AddTextButton(e, p, p, "MusicLink", "Ui/button_link", {-1.2f, -4.05f, -0.4f}, {2.2f, 0.6f},
                                     221, order::kButton);
        // Built by hand because its label is fixed text, not an entry number. Centred at 1.2 and
        // 2.2 wide, it spans 0.1 to 2.3, leaving a 0.2 gap to the music link, which ends at -0.1.
        s->ccatribLink = Piece(e, "ccatribLink", {1.2f, -4.05f, -0.4f}, p);
        Art(s->ccatribLink, "Ui/button_link", {2.2f, 0.6f}, order::kButton);
        Touchable(s->ccatribLink, {2.2f, 0.6f});
        TextMesh* cc = Words(Piece(e, "Label", {0, 0, -0.01f}, s->ccatribLink), 20, order::kButtonText, Color::White());
        Localization::ShowOn(*cc, "CC BY 3.0");
    } else {
        Log::Warning("credits screen: no panel to build on");
    }

    if (GameObject* p = panels[1]) {
        auto* s = ScreenOn<HowToPlayFullScreenInterface>(p);
        Rows(e, p, s,
             {{"Bars", "Ui/icon_heart", 216},
              {"Levels", "Ui/icon_star", 217},
              {"Coins", "Ui/icon_coin", 218},
              {"Games", "Ui/icon_gamepad", 219}},
             kRowHeight, 18);
    } else {
        Log::Warning("how-to-play screen: no panel to build on");
    }

    if (GameObject* p = panels[10]) {
        auto* s = ScreenOn<PrivacyFullScreenInterface>(p);
        // Entry 36 is also used by the legal screen's row, so a change to that text shows on both.
        Rows(e, p, s, {{"Privacy", "Ui/icon_lock", 220}, {"PrivacyPolicy", "Ui/icon_legal", 36}}, kRowHeight, 20);
    } else {
        Log::Warning("privacy screen: no panel to build on");
    }
}

}  // namespace scenes
