/*
 * Builds the shared pieces of a list screen: a clipped window with rows that scroll inside it, and
 * bands that cover the panel above and below. AddSwipeListTo comes first, since the SwipeList it
 * returns carries the scale and the rows' parent that the row functions need. Callers give sizes
 * and offsets in world units and SwipeList::Local turns them into list units before they are
 * placed under the scaled frame. Two layerings run side by side and have to agree: z decides which
 * collider a tap meets first, the sorting order what is drawn on top.
 */
#include "scenes/SwipeListBuilder.hpp"

#include "engine/ClipRect.hpp"
#include "engine/Log.hpp"
#include "ui/ScreenFrame.hpp"
#include "ui/SliderClicker.hpp"
#include "ui/xmlParserUIText.hpp"

namespace scenes {

using namespace engine;

namespace {

constexpr float kScreenWidth = 5.4f;
constexpr float kScreenTop = 4.8f;
// Local z on the panel, nearer to the viewer as it gets more negative: window, rows, bands, then
// the title and buttons that must stay reachable over the bands.
constexpr float kWindowZ = -0.05f;
constexpr float kRowsZ = -0.1f;
constexpr float kBandZ = -0.3f;
constexpr float kOverBandsZ = -0.4f;

// Overwrites the orders of a whole subtree, one higher per level: with 56 the object's own sprite
// gets 56, its own text 57, a child's sprite 57 and a child's text 58. Siblings end up with equal
// orders, whatever they had before.
void RaiseSprite(GameObject* g, int sortingOrder) {
    if (!g) return;
    if (auto* s = g->GetComponent<SpriteRenderer>()) s->sortingOrder = sortingOrder;
    if (auto* t = g->GetComponent<TextMesh>()) t->sortingOrder = sortingOrder + 1;
    for (int i = 0; i < g->transform().childCount(); ++i) RaiseSprite(&g->transform().GetChild(i)->gameObject(), sortingOrder + 1);
}

// Changes z only. The value is relative to the object's parent, so it compares with the bands'
// kBandZ when the object hangs straight from the panel as they do.
void MoveOverBands(GameObject* g) {
    if (!g) return;
    Vec3 p = g->transform().localPosition();
    p.z = kOverBandsZ;
    g->transform().SetLocalPosition(p);
}

}  // namespace

GameObject* Piece(Engine& e, const std::string& name, Vec3 pos, GameObject* parent) {
    GameObject* g = e.CreateObject(name, parent);
    g->transform().SetLocalPosition(pos);
    return g;
}

SpriteRenderer* Art(GameObject* g, const std::string& art, Vec2 size, int sortingOrder) {
    auto* s = g->AddComponent<SpriteRenderer>();
    s->sprite = art;
    s->size = size;
    s->sortingOrder = sortingOrder;
    return s;
}

TextMesh* Words(GameObject* g, int fontSize, int sortingOrder, Color c) {
    auto* t = g->AddComponent<TextMesh>();
    t->fontSize = fontSize;
    t->characterSize = 0.1f;
    t->color = c;
    t->sortingOrder = sortingOrder;
    return t;
}

BoxCollider* Touchable(GameObject* g, Vec2 size) {
    auto* b = g->AddComponent<BoxCollider>();
    // The same depth of 0.1 for each box keeps the front faces in the order of the objects' z
    // values.
    b->size = {size.x, size.y, 0.1f};
    return b;
}

SwipeList AddSwipeListTo(Engine& e, GameObject* panel, GameObject* owner, const ListLayout& layout,
                         SliderClicker* list) {
    SwipeList l;
    l.layout = layout;
    l.list = list;
    l.holder = list ? &list->gameObject() : nullptr;
    const float windowHeight = layout.top - layout.bottom;
    // The divisor is nine rows whatever layout.rows says, so a longer list scrolls instead of
    // shrinking. The default layout gives 6.75 / 9 = 0.75. Local divides by this, so top must lie
    // above bottom and step must not be zero.
    l.scale = windowHeight / (9 * layout.step);

    l.background = Piece(e, "SwipeWindow", {0, (layout.top + layout.bottom) / 2, kWindowZ}, panel);
    Art(l.background, "Ui/list_window", {layout.rowWidth + 0.3f, windowHeight + 0.2f}, order::kWindow);
    Touchable(l.background, {layout.rowWidth + 0.3f, windowHeight + 0.2f});

    // Row 1 sits at the top of the window when the content is at its top end.
    GameObject* frame = Piece(e, "ListFrame", {0, layout.top - 0.5f * layout.step * l.scale, kRowsZ}, panel);
    frame->transform().SetLocalScale({l.scale, l.scale, 1});
    // Rows scrolled past the window are cut at its edge, for the eye and the finger.
    auto* clip = frame->AddComponent<ClipRect>();
    // The clip is given in the frame's own units, so the frame's position is taken off and the
    // scale divided out. By default the frame is at 3.2 - 0.375 = 2.825 and the centre is (-0.175
    // - 2.825) / 0.75 = -4: nine units high, from 0.5 to -8.5, which is rows 0 to 8 with half a
    // step at each end.
    clip->center = {0, ((layout.top + layout.bottom) / 2 - frame->transform().localPosition().y) / l.scale};
    clip->size = l.Local({layout.rowWidth + 0.3f, windowHeight});
    // The list moves this object, while the clip stays on the frame above it and so keeps still.
    l.content = Piece(e, "Content", {0, 0, 0}, frame);
    l.rows = Piece(e, "Rows", {0, 0, 0}, l.content);

    // Without a list the window and the rows' parent are still built and returned, so rows can be
    // added, but nothing is set up to scroll them.
    if (list) {
        list->c_korak = layout.step;
        list->brojElemenata = layout.rows;
        list->objekat_koji_se_pomera = l.content;
        list->parent_od_dugmica = l.rows;
        list->pozadina_za_kliktanje = l.background;
        list->transformSaSkriptom = owner;
    } else {
        Log::Warning("list screen \"", panel ? panel->name() : std::string("?"), "\": no swipe list");
    }
    return l;
}

GameObject* AddRow(Engine& e, const SwipeList& l, int index, const std::string& name, const std::string& art,
                   float worldHeight) {
    // At the default scale row 3 lies at -3 list units, which is 2.825 - 2.25 = 0.575 on the
    // panel.
    GameObject* row = Piece(e, name, l.RowPlace(index), l.rows);
    const Vec2 size = l.Local({l.layout.rowWidth, worldHeight});
    Art(row, art, size, order::kRow);
    Touchable(row, size);
    return row;
}

GameObject* AddRowIcon(Engine& e, const SwipeList& l, GameObject* row, const std::string& art, Vec2 worldOffset,
                       Vec2 worldSize, int sortingOrder) {
    const Vec2 at = l.Local(worldOffset);
    GameObject* g = Piece(e, "Icon", {at.x, at.y, -0.01f}, row);
    Art(g, art, l.Local(worldSize), sortingOrder);
    return g;
}

TextMesh* AddRowText(Engine& e, const SwipeList& l, GameObject* screen, GameObject* row, Vec2 worldOffset,
                     int fontSize, int entry, const std::string& description, TextAlignment align) {
    const Vec2 at = l.Local(worldOffset);
    GameObject* g = Piece(e, "Text", {at.x, at.y, -0.02f}, row);
    // Words sets a character size of 0.1, which the frame would shrink; at scale 0.75 it becomes
    // 0.1333, and 0.1333 * 0.75 is 0.1 again.
    TextMesh* t = Words(g, fontSize, order::kRowText);
    // The text keeps its on-screen size whatever the list's scale.
    t->characterSize = 0.1f / l.scale;
    t->alignment = align;
    // The anchor follows the alignment, so worldOffset means the text's left end, right end or
    // middle accordingly.
    t->anchor = align == TextAlignment::Left ? TextAnchor::MiddleLeft
                : align == TextAlignment::Right ? TextAnchor::MiddleRight
                                                : TextAnchor::MiddleCenter;
    AddPanelText(screen, g, entry, description);
    return t;
}

void FrameListPanel(Engine& e, GameObject* panel, const ListLayout& layout) {
    if (!panel) return;
    const float topHeight = kScreenTop - layout.top;
    GameObject* top = Piece(e, "TopBand", {0, layout.top + topHeight / 2, kBandZ}, panel);
    Art(top, "Ui/band_top", {kScreenWidth, topHeight}, order::kBand);
    Touchable(top, {kScreenWidth, topHeight});
    // The screen is taken as symmetric about y 0, with its lower edge at -kScreenTop. By default
    // the band is -3.55 + 4.8 = 1.25 high with its centre at -4.175.
    const float bottomHeight = layout.bottom + kScreenTop;
    GameObject* bottom = Piece(e, "BottomBand", {0, layout.bottom - bottomHeight / 2, kBandZ}, panel);
    Art(bottom, "Ui/band_bottom", {kScreenWidth, bottomHeight}, order::kBand);
    Touchable(bottom, {kScreenWidth, bottomHeight});

    // Only a backdrop with no picture gets the shared one; a panel that chose its own art keeps
    // it.
    if (Transform* backdrop = panel->transform().Find("Backdrop"))
        if (auto* sprite = backdrop->gameObject().GetComponent<SpriteRenderer>(); sprite && sprite->sprite.empty()) {
            sprite->sprite = "Ui/backdrop";
            sprite->color = Color::White();
        }
    if (Transform* title = panel->transform().Find("Title")) {
        MoveOverBands(&title->gameObject());
        // One less than kTitle, because RaiseSprite adds one for a text on the object itself,
        // which then lands on kTitle.
        RaiseSprite(&title->gameObject(), order::kTitle - 1);
    }
    if (auto* frame = panel->GetComponent<ScreenFrame>(); frame && frame->closeButton) {
        MoveOverBands(frame->closeButton);
        RaiseSprite(frame->closeButton, order::kButton);
    }
}

GameObject* AddTextButton(Engine& e, GameObject* parent, GameObject* screen, const std::string& name,
                          const std::string& art, Vec3 pos, Vec2 size, int entry, int sortingOrder) {
    GameObject* b = Piece(e, name, pos, parent);
    Art(b, art, size, sortingOrder);
    Touchable(b, size);
    GameObject* label = Piece(e, "Label", {0, 0, -0.01f}, b);
    // The label draws one above the art, so passing order::kButton puts it on order::kButtonText.
    Words(label, 22, sortingOrder + 1, Color::White());
    AddPanelText(screen, label, entry, name);
    return b;
}

GameObject* AddBackButton(Engine& e, GameObject* panel, GameObject* screen) {
    GameObject* back = Piece(e, "BackButton", {-2.2f, 4.35f, kOverBandsZ}, panel);
    Art(back, "Ui/button_back", {0.62f, 0.62f}, order::kButton);
    Touchable(back, {0.62f, 0.62f});
    (void)screen;
    return back;
}

}  // namespace scenes
