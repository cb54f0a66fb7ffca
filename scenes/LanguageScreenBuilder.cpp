/*
 * Builds the language panel in code: a swipe list with one row per language, a heading, a back
 * button and the screen component that holds them. BuildLanguageScreen adds that component first,
 * then stores each part in it as the part is made. The rows and selectedLanguage lists grow
 * together in the loop, so one index finds a language's row and its mark. A "Title" child has to
 * be on the panel before the call to get its text; without it that step is skipped.
 */
#include "scenes/LanguageScreenBuilder.hpp"

#include <string>

#include "core/Languages.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "scenes/SwipeListBuilder.hpp"
#include "ui/FitText.hpp"
#include "ui/LanguageFullScreenInterface.hpp"
#include "ui/SliderClicker.hpp"
#include "ui/Localization.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/TextIds.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {
namespace {

using namespace engine;

constexpr float kRowHeight = 0.66f;

GameObject* Child(Engine& e, const std::string& name, Vec3 pos, GameObject* parent) {
    GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}

// Leaves the text empty for the caller to fill. The character size suits unscaled parents; text
// inside the list has to correct it for the list's scale.
TextMesh* Label(GameObject* g, int size, int order) {
    auto* t = g->AddComponent<TextMesh>();
    t->fontSize = size;
    t->characterSize = 0.1f;
    t->color = kListInk;
    t->sortingOrder = order;
    return t;
}

}  // namespace

// A null screen, a negative entry, or a "Title" that is missing or has no TextMesh leaves
// everything as it was, so callers need not check first.
void LocalizeScreenTitle(GameObject* screen, int titleEntry) {
    if (!screen || titleEntry < 0) return;
    Transform* title = screen->transform().Find("Title");
    if (!title || !title->gameObject().GetComponent<TextMesh>()) return;
    AddPanelText(screen, &title->gameObject(), titleEntry, "title");
}

void BuildLanguageScreen(Engine& e, GameObject* panel) {
    if (!panel) {
        Log::Warning("language screen: no panel to build on");
        return;
    }
    auto* screen = panel->AddComponent<LanguageFullScreenInterface>();
    if (auto* frame = panel->GetComponent<ScreenFrame>()) {
        screen->xButton = frame->closeButton;
        screen->controlFlow = frame->controlFlow;
        frame->SetEnabled(false);
    }
    if (auto* service = e.FindObjectOfType<Localization>(true)) screen->LanguageControl = &service->gameObject();

    LocalizeScreenTitle(panel, TextIds::FullScreenTitle(8));
    ListLayout layout;
    // The row loop below runs to the same count, so the list's length and its rows agree.
    layout.rows = Languages::kCount;
    SwipeList l = AddSwipeList<SliderClicker>(e, panel, panel, layout);
    FrameListPanel(e, panel, layout);
    screen->backButton = AddBackButton(e, panel, panel);

    // The title and the line under it both within the top band, clear of its border.
    if (Transform* title = panel->transform().Find("Title")) {
        // Only the height changes; x and z stay as the panel had them.
        engine::Vec3 p = title->localPosition();
        p.y = 4.05f;
        title->SetLocalPosition(p);
        if (auto* fit = title->gameObject().GetComponent<FitText>()) {
            fit->maxLines = 1;
            fit->maxHeight = 0.44f;
        }
    }
    GameObject* heading = Child(e, "Heading", {0, 3.72f, -0.4f}, panel);
    Label(heading, 18, order::kTitle);
    auto* fitHeading = heading->AddComponent<FitText>();
    fitHeading->maxWidth = 3.7f;
    fitHeading->maxHeight = 0.22f;
    AddPanelText(panel, heading, TextIds::kChooseLanguage, "heading");

    const auto& names = Languages::Names();
    const auto& endonyms = LanguageFullScreenInterface::Endonyms();
    for (int i = 0; i < Languages::kCount; ++i) {
        GameObject* row = AddRow(e, l, i, "Language (" + std::to_string(i + 1) + ") - " + std::string(names[std::size_t(i)]),
                                 "Ui/row", kRowHeight);
        // The check mark hangs under this highlight, so the single SetActive call below hides
        // both.
        GameObject* mark = AddRowIcon(e, l, row, "Ui/row_selected", {0, 0}, {4.7f, kRowHeight}, order::kRow + 1);
        mark->SetName("Selected");
        AddRowIcon(e, l, mark, "Ui/check_mark", {1.95f, 0.03f}, {0.5f, 0.5f}, order::kRowMark);
        mark->SetActive(false);
        // Each row names its language in that language, with that language's faces.
        GameObject* g = Child(e, "Name", {0, 0, -0.02f}, row);
        TextMesh* name = Label(g, 24, order::kRowText);
        // Undoes the list's scale: at a scale of 0.5 the size becomes 0.2, which shows as 0.1 on
        // the panel.
        name->characterSize = 0.1f / l.scale;
        Localization::ShowOn(*name, endonyms[std::size_t(i)], names[std::size_t(i)]);
        screen->rows.push_back(row);
        screen->selectedLanguage.push_back(mark);
    }
}

}  // namespace scenes
