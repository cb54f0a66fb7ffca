#pragma once
// What the house's list screens share: a swipe list in a window between a top and
// a bottom band, rows with an icon and a text from the interface resources, a
// back button, and the panel's own title and X kept over the bands.
#include <string>

#include "engine/Engine.hpp"
#include "scenes/SceneParts.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"

class SliderClicker;

namespace scenes {

// Drawing orders on a panel: its backdrop is 40.
namespace order {
inline constexpr int kWindow = 41;
inline constexpr int kRow = 46;
inline constexpr int kRowIcon = 47;
inline constexpr int kRowText = 48;
inline constexpr int kRowMark = 49;
inline constexpr int kBand = 52;
inline constexpr int kTitle = 55;
inline constexpr int kButton = 56;
inline constexpr int kButtonText = 57;
}  // namespace order

inline constexpr engine::Color kListInk{0.24f, 0.17f, 0.15f, 1};

struct ListLayout {
    int rows = 9;
    float step = 1;          // list units between rows (the list's own step)
    float top = 3.2f;        // world y of the window's upper edge
    float bottom = -3.55f;   // world y of its lower edge; nine rows fill the window
    float rowWidth = 4.7f;   // world units
};

struct SwipeList {
    SliderClicker* list = nullptr;
    engine::GameObject* holder = nullptr;      // carries the list component
    engine::GameObject* content = nullptr;     // what moves
    engine::GameObject* rows = nullptr;        // the rows' parent
    engine::GameObject* background = nullptr;  // the window behind the rows
    ListLayout layout;
    float scale = 1;  // world units per list unit

    // Row index (0-based) in the list's units, centred on its grid place.
    engine::Vec3 RowPlace(int index) const { return {0, -float(index) * layout.step, 0}; }
    // A world size in the list's units.
    engine::Vec2 Local(engine::Vec2 world) const { return {world.x / scale, world.y / scale}; }
};

// Adds the list of type L to a new first-level child "List" of the panel, with
// `owner` receiving its "ButtonClicked".
template <class L>
SwipeList AddSwipeList(engine::Engine& e, engine::GameObject* panel, engine::GameObject* owner, const ListLayout& layout);
SwipeList AddSwipeListTo(engine::Engine& e, engine::GameObject* panel, engine::GameObject* owner,
                         const ListLayout& layout, SliderClicker* list);

// A row button at list index `index`: its art stretched to the row, a collider.
engine::GameObject* AddRow(engine::Engine& e, const SwipeList& l, int index, const std::string& name,
                           const std::string& art, float worldHeight);
// An icon on a row, at a world offset from the row's centre.
engine::GameObject* AddRowIcon(engine::Engine& e, const SwipeList& l, engine::GameObject* row, const std::string& art,
                               engine::Vec2 worldOffset, engine::Vec2 worldSize, int sortingOrder = order::kRowIcon);
// A text on a row; `entry` >= 0 makes the screen's reader fill it from the interface texts.
engine::TextMesh* AddRowText(engine::Engine& e, const SwipeList& l, engine::GameObject* screen,
                             engine::GameObject* row, engine::Vec2 worldOffset, int fontSize, int entry,
                             const std::string& description, engine::TextAlignment align = engine::TextAlignment::Left);

// The top and bottom bands over the list's ends (they take the taps there), with
// the panel's title and X moved over them.
void FrameListPanel(engine::Engine& e, engine::GameObject* panel, const ListLayout& layout);
// The back button at the panel's upper left; returns it (it carries a collider).
engine::GameObject* AddBackButton(engine::Engine& e, engine::GameObject* panel, engine::GameObject* screen);
// A round button with a text from the interface resources.
engine::GameObject* AddTextButton(engine::Engine& e, engine::GameObject* parent, engine::GameObject* screen,
                                  const std::string& name, const std::string& art, engine::Vec3 pos,
                                  engine::Vec2 size, int entry, int sortingOrder);

// A plain sprite / text on a new child.
engine::GameObject* Piece(engine::Engine& e, const std::string& name, engine::Vec3 pos, engine::GameObject* parent);
engine::SpriteRenderer* Art(engine::GameObject* g, const std::string& art, engine::Vec2 size, int sortingOrder);
engine::TextMesh* Words(engine::GameObject* g, int fontSize, int sortingOrder, engine::Color c = kListInk);
engine::BoxCollider* Touchable(engine::GameObject* g, engine::Vec2 size);

template <class L>
SwipeList AddSwipeList(engine::Engine& e, engine::GameObject* panel, engine::GameObject* owner, const ListLayout& layout) {
    engine::GameObject* holder = e.CreateObject("List", panel);
    L* list = holder->AddComponent<L>();
    list->brojElemenata = layout.rows;
    SwipeList l = AddSwipeListTo(e, panel, owner, layout, list);
    l.holder = holder;
    return l;
}

}  // namespace scenes
