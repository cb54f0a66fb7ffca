#include "scenes/LanguageScreenBuilder.hpp"

#include <string>

#include "core/Languages.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "ui/LanguageFullScreenInterface.hpp"
#include "ui/Localization.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/TextIds.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {
namespace {

using namespace engine;

// Panels draw their backdrop at 40 and their title and X up to 45.
constexpr int kRowOrder = 46;
constexpr int kColumns = 3;
constexpr float kColumnWidth = 1.72f;
constexpr float kRowHeight = 0.7f;
constexpr float kTopRowY = 2.75f;
constexpr Color kInk{0.15f, 0.2f, 0.35f, 1};
constexpr Color kRowColour{1, 1, 1, 1};
constexpr Color kMarkColour{0.35f, 0.72f, 0.4f, 1};

GameObject* Child(Engine& e, const std::string& name, Vec3 pos, GameObject* parent) {
    GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}

// The rounded frame the HUD's boxes use.
constexpr const char* kFrameArt = "Hud/frame";

void Box(GameObject* g, Vec2 size, Color c, int order) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = kFrameArt;
    s->size = size;
    s->color = c;
    s->sortingOrder = order;
}

TextMesh* Label(GameObject* g, int size, int order) {
    auto* t = g->AddComponent<TextMesh>();
    t->fontSize = size;
    t->characterSize = 0.1f;
    t->color = kInk;
    t->sortingOrder = order;
    return t;
}

void Tappable(GameObject* g, Vec2 size) {
    auto* b = g->AddComponent<BoxCollider>();
    b->size = {size.x, size.y, 0.1f};
}

xmlParserUIText* ReaderOf(GameObject* screen) {
    if (auto* r = screen->GetComponent<xmlParserUIText>()) return r;
    return screen->AddComponent<xmlParserUIText>();
}

void AddText(GameObject* screen, GameObject* text, int entry, const std::string& description) {
    xmlParserUIText::Texts t;
    t.description = description;
    t.textTransform = text;
    t.xmlIndex = entry;
    ReaderOf(screen)->texts.push_back(t);
}

}  // namespace

void LocalizeScreenTitle(GameObject* screen, int titleEntry) {
    if (!screen || titleEntry < 0) return;
    Transform* title = screen->transform().Find("Title");
    if (!title || !title->gameObject().GetComponent<TextMesh>()) return;
    AddText(screen, &title->gameObject(), titleEntry, "title");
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
    GameObject* heading = Child(e, "Heading", {0, 3.35f, -0.05f}, panel);
    Label(heading, 24, kRowOrder);
    AddText(panel, heading, TextIds::kChooseLanguage, "heading");

    const auto& names = Languages::Names();
    const auto& endonyms = LanguageFullScreenInterface::Endonyms();
    const Vec2 cell{kColumnWidth - 0.08f, kRowHeight - 0.1f};
    for (int i = 0; i < Languages::kCount; ++i) {
        const float x = (float(i % kColumns) - float(kColumns - 1) / 2) * kColumnWidth;
        const float y = kTopRowY - float(i / kColumns) * kRowHeight;
        GameObject* row = Child(e, "Language (" + std::to_string(i + 1) + ") - " + std::string(names[std::size_t(i)]),
                                {x, y, -0.05f}, panel);
        Box(row, cell, kRowColour, kRowOrder);
        Tappable(row, cell);
        GameObject* mark = Child(e, "Selected", {0, 0, -0.01f}, row);
        Box(mark, {cell.x + 0.1f, cell.y + 0.1f}, kMarkColour, kRowOrder - 1);
        mark->SetActive(false);
        // Each row names its language in that language, with that language's faces.
        TextMesh* name = Label(Child(e, "Name", {0, 0, -0.02f}, row), 20, kRowOrder + 2);
        Localization::ShowOn(*name, endonyms[std::size_t(i)], names[std::size_t(i)]);
        screen->rows.push_back(row);
        screen->selectedLanguage.push_back(mark);
    }

    GameObject* back = Child(e, "BackButton", {-2.05f, 4.35f, -0.05f}, panel);
    Box(back, {1.1f, 0.6f}, {0.35f, 0.55f, 0.85f, 1}, kRowOrder);
    Tappable(back, {1.1f, 0.6f});
    TextMesh* backLabel = Label(Child(e, "Label", {0, 0, -0.01f}, back), 22, kRowOrder + 2);
    backLabel->color = Color::White();
    AddText(panel, &backLabel->gameObject(), TextIds::kBack, "back");
    screen->backButton = back;
}

}  // namespace scenes
