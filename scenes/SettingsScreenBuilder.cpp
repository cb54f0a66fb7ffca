/*
 * Turns a bare panel into the settings screen. The screen component goes on first and takes over
 * the close button and control flow of the panel's frame; then a swipe list is added and filled
 * from a table of rows. A row's position in that table also decides what stands at its right end
 * and which pointer of the screen component it fills, so the table and the switch in the loop have
 * to change together.
 */
#include "scenes/SettingsScreenBuilder.hpp"

#include <string>

#include "core/Languages.hpp"
#include "engine/Log.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "services/GDPRController.hpp"
#include "ui/FitText.hpp"
#include "ui/LanguageFullScreenInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SettingsFullScreenInterface.hpp"
#include "ui/SliderClicker.hpp"
#include "ui/TextIds.hpp"

namespace scenes {

using namespace engine;

namespace {

// `name` serves twice, as the name of the row's object and as the description of its text; `entry`
// is the text's number in the player's language.
struct RowSpec {
    const char* name;
    const char* icon;
    int entry;
};

// The ten rows, in the order the list reports them.
constexpr RowSpec kRows[] = {
    {"Sound", "Ui/icon_sound", 31},
    {"Notifications", "Ui/icon_bell", 33},
    {"Widget", "Ui/icon_widget", TextIds::kWidget},
    {"Language", "Ui/icon_globe", 34},
    {"LegalAndSupport", "Ui/icon_legal", 47},
    {"Tutorial", "Ui/icon_tutorial", 43},
    {"MoreGames", "Ui/icon_more_games", TextIds::kPromoMoreGames},
    {"SaveButton", "Ui/icon_cloud_save", 41},
    {"LoadButton", "Ui/icon_cloud_load", 42},
    {"ManageConsentButton", "Ui/icon_consent", 44},
};

constexpr float kRowHeight = 0.66f;

}  // namespace

void BuildSettingsScreen(Engine& e, GameObject* panel, GameObject* loader) {
    if (!panel) {
        Log::Warning("settings screen: no panel to build on");
        return;
    }
    auto* screen = panel->AddComponent<SettingsFullScreenInterface>();
    // The flag is read at each call, so a form that becomes available after the screen is built
    // still counts.
    screen->consentFormAvailable = [] { return GDPRController::isFormAvailable; };
    // The frame is switched off once its button and flow are handed over, so that it does not act
    // beside the screen. A panel without a frame leaves both pointers as the component made them.
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        screen->xButton = frame->closeButton;
        screen->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }
    screen->Loader = loader;

    ListLayout layout;
    // Has to equal the number of entries in kRows: the loop below runs over the table and does not
    // look at this value.
    layout.rows = 10;
    SwipeList l = AddSwipeList<SliderClicker>(e, panel, panel, layout);
    FrameListPanel(e, panel, layout);
    screen->backButton = AddBackButton(e, panel, panel);

    for (int i = 0; i < int(std::size(kRows)); ++i) {
        const RowSpec& r = kRows[i];
        GameObject* row = AddRow(e, l, i, r.name, "Ui/row", kRowHeight);
        AddRowIcon(e, l, row, r.icon, {-1.95f, 0}, {0.56f, 0.56f});
        TextMesh* t = AddRowText(e, l, panel, row, {-1.52f, 0}, 24, r.entry, r.name);
        // Widths and character sizes are divided by the list's scale to keep their size on the
        // panel: at a scale of 0.5, the limit of 2.55 becomes 5.1 in the row's own units.
        t->gameObject().AddComponent<FitText>()->maxWidth = 2.55f / l.scale;
        // The cases are positions in kRows. Rows 4, 5 and 6 reach the default and get an arrow;
        // the save, load and consent rows get none.
        switch (i) {
            case 0:
            case 1:
            case 2: {
                AddRowIcon(e, l, row, "Ui/check_box", {1.95f, 0}, {0.5f, 0.5f});
                GameObject* mark = AddRowIcon(e, l, row, "Ui/check_mark", {1.97f, 0.04f}, {0.5f, 0.5f}, order::kRowMark);
                // The screen is given the mark alone, so the box around it stays visible whatever
                // the setting.
                mark->SetName("Check");
                (i == 0 ? screen->SoundCheck : i == 1 ? screen->NotifCheck : screen->WidgetCheck) = mark;
                break;
            }
            case 3: {
                // The language in use, named in its own words.
                GameObject* holder = Piece(e, "languageIconHolder", {1.6f / l.scale, 0, -0.02f}, row);
                const auto& names = Languages::Names();
                const auto& endonyms = LanguageFullScreenInterface::Endonyms();
                // One name per language, all at the same spot and all switched off, so that they
                // do not cover each other. Names and endonyms are read with the same k and must
                // keep the same order.
                for (int k = 0; k < Languages::kCount; ++k) {
                    GameObject* g = Piece(e, std::string(names[std::size_t(k)]), {0, 0, 0}, holder);
                    TextMesh* name = Words(g, 18, order::kRowText, {0.55f, 0.33f, 0.2f, 1});
                    name->characterSize = 0.1f / l.scale;
                    name->anchor = TextAnchor::MiddleRight;
                    name->alignment = TextAlignment::Right;
                    Localization::ShowOn(*name, endonyms[std::size_t(k)], names[std::size_t(k)]);
                    g->AddComponent<FitText>()->maxWidth = 1.2f / l.scale;
                    g->SetActive(false);
                }
                screen->languageIconHolder = holder;
                break;
            }
            case 7: screen->SaveButton = row; break;
            case 8: screen->LoadButton = row; break;
            case 9: screen->ManageConsentButton = row; break;
            default: AddRowIcon(e, l, row, "Ui/arrow_right", {2.0f, 0}, {0.34f, 0.34f}); break;
        }
    }
}

}  // namespace scenes
