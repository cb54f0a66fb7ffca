#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Physics.hpp"
#include "ui/SliderClicker.hpp"
#include "ui/SliderClickerLoadSave.hpp"
#include "ui/SliderClickerNoSnap.hpp"

namespace {

using engine::Vec2;
using engine::Vec3;

// The screen that owns the list: notes what the list tells it.
class Owner : public engine::Component {
public:
    Owner() {
        Expose("ButtonClicked", &Owner::ButtonClicked);
        Expose("FingerDownMaydayMayday", &Owner::Background);
    }
    void ButtonClicked(int row) { rows.push_back(row); }
    void Background() { backgroundTaps++; }
    std::vector<int> rows;
    int backgroundTaps = 0;
};

enum class Variant { Snap, LoadSave, NoSnap };

// A list of `n` rows at scale 1 (list units are world units), one row per step
// downwards from the content's origin, in front of a background that fills the view.
struct ListStage {
    engine::Engine e;
    SliderClicker* list = nullptr;
    Owner* owner = nullptr;
    engine::GameObject* content = nullptr;
    std::vector<engine::GameObject*> rows;
    float step = 1;

    ListStage(Variant v, int n, float contentY = 0) {
        ConstSet::ResetToDefaults();
        engine::GameObject* cam = e.CreateObject("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<engine::Camera>()->orthographicSize = 4.8f;
        owner = e.CreateObject("Owner")->AddComponent<Owner>();
        engine::GameObject* holder = e.CreateObject("List");
        if (v == Variant::Snap) list = holder->AddComponent<SliderClicker>();
        else if (v == Variant::LoadSave) list = holder->AddComponent<SliderClickerLoadSave>();
        else list = holder->AddComponent<SliderClickerNoSnap>();
        step = list->c_korak;
        engine::GameObject* bg = e.CreateObject("Background");
        bg->transform().SetLocalPosition({0, 0, 1});
        bg->AddComponent<engine::BoxCollider>()->size = {5.4f, 9.6f, 0.1f};
        content = e.CreateObject("Content");
        content->transform().SetLocalPosition({0, contentY, 0});
        engine::GameObject* rowsParent = e.CreateObject("Rows", content);
        for (int i = 0; i < n; ++i) {
            engine::GameObject* r = e.CreateObject("Row", rowsParent);
            r->transform().SetLocalPosition({0, -float(i) * step, 0});
            r->AddComponent<engine::BoxCollider>()->size = {4, 0.8f * step, 0.1f};
            rows.push_back(r);
        }
        list->brojElemenata = n;
        list->objekat_koji_se_pomera = content;
        list->parent_od_dugmica = rowsParent;
        list->pozadina_za_kliktanje = bg;
        list->transformSaSkriptom = &owner->gameObject();
        e.Frame(1.0 / 60);
    }
    ~ListStage() { ConstSet::ResetToDefaults(); }

    Vec2 Screen(Vec2 world) const {
        return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    float y() const { return content->transform().localPosition().y; }
    void Press(Vec2 w) { e.input().QueuePress(Screen(w)); e.Frame(1.0 / 60); }
    void Move(Vec2 w) { e.input().QueueMove(Screen(w)); e.Frame(1.0 / 60); }
    void Release(Vec2 w) { e.input().QueueRelease(Screen(w)); e.Frame(1.0 / 60); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) e.Frame(1.0 / 60);
    }
    // A finger that presses at `from`, moves in `moves` equal steps to `to`, and lifts there.
    void Gesture(Vec2 from, Vec2 to, int moves) {
        Press(from);
        for (int i = 1; i <= moves; ++i) {
            const float t = float(i) / float(moves);
            Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
        }
        Release(to);
    }
    Vec2 RowCentre(int row1) const {
        const Vec3 p = rows[std::size_t(row1 - 1)]->transform().position();
        return {p.x, p.y};
    }
};

TEST(SwipeList, EndsAndStepByVariantAndRowCountShortListsDoNotScroll) {
    struct Case {
        Variant v;
        int rows;
        float top, bottom, contentY;
    };
    const Case cases[] = {
        {Variant::Snap, 13, 0, 4, 0},        {Variant::LoadSave, 13, 0, 6, 0},    {Variant::NoSnap, 13, 3, 7, 0.5f},
        {Variant::Snap, 9, 0, 0, 0},         {Variant::LoadSave, 10, 0, 1.5f, 0}, {Variant::Snap, 5, 0, 0, 0},
        {Variant::LoadSave, 3, 0, 0, 0},     {Variant::NoSnap, 4, 3, 3, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "variant " << int(c.v) << ", " << c.rows << " rows");
        ListStage s(c.v, c.rows, 0.5f);
        EXPECT_FLOAT_EQ(s.list->levo_kraj, c.top);
        EXPECT_FLOAT_EQ(s.list->desno_kraj, c.bottom);
        // The level map keeps where the scene put it; the others start at the top end.
        EXPECT_FLOAT_EQ(s.y(), c.contentY);
    }
}

TEST(SwipeList, TapAgainstDragOnEveryVariant) {
    struct Case {
        Vec2 move;     // pointer travel between press and release (tolerance 0.3 per axis)
        int reported;  // row the owner hears of, 0 for none
    };
    const Case cases[] = {
        {{0, 0}, 3},     {{0.28f, 0.0f}, 3}, {{0.0f, -0.28f}, 3}, {{0.2f, 0.25f}, 3},
        {{0.33f, 0}, 0}, {{0, 0.35f}, 0},   {{-0.4f, -0.1f}, 0}, {{0.1f, -0.33f}, 0},
    };
    for (Variant v : {Variant::Snap, Variant::LoadSave, Variant::NoSnap}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << "variant " << int(v) << " move " << c.move.x << "," << c.move.y);
            ListStage s(v, 13, v == Variant::NoSnap ? 3.0f : 0.0f);
            const Vec2 at = s.RowCentre(3);
            const Vec2 to{at.x + c.move.x, at.y + c.move.y};
            s.Gesture(at, to, 3);
            if (c.reported) ASSERT_EQ(s.owner->rows, std::vector<int>{c.reported});
            else EXPECT_TRUE(s.owner->rows.empty());
            EXPECT_EQ(s.owner->backgroundTaps, 0);
        }
    }
}

TEST(SwipeList, ATapOffTheRowsMovesNothingAndOnlyTheLevelMapHearsOfIt) {
    for (Variant v : {Variant::Snap, Variant::LoadSave, Variant::NoSnap}) {
        SCOPED_TRACE(int(v));
        ListStage s(v, 13, v == Variant::NoSnap ? 3.2f : 0.0f);
        const float before = s.y();
        s.Gesture({2.55f, 1.0f}, {2.5f, 1.1f}, 2);  // beside the rows, on the background
        s.Frames(120);
        EXPECT_TRUE(s.owner->rows.empty());
        EXPECT_EQ(s.owner->backgroundTaps, v == Variant::NoSnap ? 1 : 0);
        EXPECT_NEAR(s.y(), before, 1e-5f);
    }
}

// A flick from the middle: the content coasts and, for the snapping lists, settles
// on the grid row at or below its coasting target (moving on) or at or above it
// (moving back); the level map stops wherever the coast ends, between the ends.
TEST(SwipeList, AFlickCoastsAndSettlesOnTheRowGrid) {
    struct Case {
        Variant v;
        float startY;
        float dy;  // the finger's travel, in twelve moves
    };
    const Case cases[] = {
        {Variant::Snap, 1.0f, 0.9f},      {Variant::Snap, 3.0f, -0.9f},   {Variant::Snap, 0.6f, 0.8f},
        {Variant::LoadSave, 1.5f, 1.0f},  {Variant::LoadSave, 4.5f, -1.0f}, {Variant::NoSnap, 4.2f, 0.9f},
        {Variant::NoSnap, 6.0f, -0.9f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "variant " << int(c.v) << " dy " << c.dy);
        ListStage s(c.v, 13, c.v == Variant::NoSnap ? 3.0f : 0.0f);
        s.content->transform().SetLocalPosition({0, c.startY, 0});
        s.Gesture({2.55f, 0}, {2.55f, c.dy}, 12);
        const float speed = s.list->brzina_kretanja;
        const float target = s.list->krajnja_pozicija_objekta_koji_se_pomera.y;
        ASSERT_GT(speed * c.dy, 0) << "the flick goes the finger's way";
        ASSERT_GT(target, s.list->levo_kraj);
        ASSERT_LT(target, s.list->desno_kraj);
        s.Frames(600);
        EXPECT_FALSE(s.list->bool_prst_gore) << "the coast has ended";
        const float y = s.y();
        EXPECT_GE(y, s.list->levo_kraj - 1e-4f);
        EXPECT_LE(y, s.list->desno_kraj + 1e-4f);
        if (c.v == Variant::NoSnap) {
            EXPECT_NEAR(y, target, 0.11f);
        } else {
            const float grid = c.dy > 0 ? std::floor(target / s.step + 1e-4f) * s.step
                                        : std::ceil(target / s.step - 1e-4f) * s.step;
            EXPECT_NEAR(y, grid, 1e-4f) << "target " << target;
        }
    }
}

// Pulled past either end, the content springs back onto that end; a short list has
// both ends at its top, so it always comes back with its first row at the top.
TEST(SwipeList, PulledPastAnEndItSettlesOnThatEnd) {
    struct Case {
        Variant v;
        int rows;
        float dy;
        float end;
    };
    const Case cases[] = {
        {Variant::Snap, 13, 6.5f, 4},  {Variant::Snap, 13, -2.0f, 0},  {Variant::LoadSave, 13, 8.0f, 6},
        {Variant::Snap, 9, 1.5f, 0},   {Variant::Snap, 5, 1.5f, 0},     {Variant::Snap, 6, -1.0f, 0},
        {Variant::LoadSave, 4, 2.0f, 0}, {Variant::NoSnap, 5, 1.5f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "variant " << int(c.v) << ", " << c.rows << " rows, dy " << c.dy);
        ListStage s(c.v, c.rows, c.v == Variant::NoSnap ? 3.0f : 0.0f);
        s.Press({2.55f, -1.0f});
        for (int i = 1; i <= 30; ++i) s.Move({2.55f, -1.0f + c.dy * float(i) / 30});
        s.Frames(20);  // held still: the content catches up with the finger
        const float held = s.y();
        // Far beyond an end the finger-follow target stays one unit past it.
        if (std::fabs(c.dy) > 1.25f + 0.01f && c.rows == 13) {
            EXPECT_NEAR(s.list->trenutna_pozicija_objekta_koji_se_pomera.y, c.end + (c.dy > 0 ? 1 : -1), 1e-4f);
        }
        s.Release({2.55f, -1.0f + c.dy});
        s.Frames(600);
        EXPECT_NEAR(s.y(), c.end, 0.011f) << "held at " << held;
        EXPECT_TRUE(s.owner->rows.empty());
    }
}

TEST(SwipeList, WithoutDraggingTheContentStaysAndTapsStillWork) {
    ListStage s(Variant::LoadSave, 13);
    s.list->dozvoljenSwipe = false;
    s.Gesture({2.55f, 0}, {2.55f, 2.0f}, 5);
    s.Frames(60);
    EXPECT_FLOAT_EQ(s.y(), 0);
    s.Gesture(s.RowCentre(2), s.RowCentre(2), 1);
    EXPECT_EQ(s.owner->rows, std::vector<int>{2});
}

TEST(SwipeList, ACatchWhileCoastingIsNoTapAndUnderADialogNothingIsPressed) {
    ListStage s(Variant::Snap, 13);
    s.content->transform().SetLocalPosition({0, 1, 0});
    s.Gesture({2.55f, 0}, {2.55f, 0.8f}, 4);
    ASSERT_TRUE(s.list->bool_prst_gore);
    // Catching the coasting list on its background stops it and reports nothing.
    s.Gesture({2.55f, 0.5f}, {2.55f, 0.5f}, 1);
    EXPECT_TRUE(s.owner->rows.empty());
    EXPECT_EQ(s.owner->backgroundTaps, 0);

    ListStage d(Variant::Snap, 13);
    ConstSet::dialogActive = true;
    d.Gesture(d.RowCentre(1), d.RowCentre(1), 1);
    EXPECT_TRUE(d.owner->rows.empty());
    ConstSet::dialogActive = false;
    d.Gesture(d.RowCentre(1), d.RowCentre(1), 1);
    EXPECT_EQ(d.owner->rows, std::vector<int>{1});
}

// The list scrolls only as far as its shown rows reach: rows hidden at its foot (the
// settings screen's cloud rows, the slots not saved) shorten it, and a list whose
// shown rows fit the window does not move under a drag, either way.
TEST(SwipeList, AListWhoseShownRowsFitDoesNotMoveUnderADrag) {
    struct Case {
        Variant v;
        int rows, shown;
        float bottom;
    };
    const Case cases[] = {
        {Variant::Snap, 9, 9, 0},       {Variant::Snap, 4, 4, 0},          {Variant::Snap, 10, 8, 0},
        {Variant::Snap, 13, 9, 0},      {Variant::Snap, 13, 10, 1},        {Variant::Snap, 13, 13, 4},
        {Variant::LoadSave, 13, 6, 0},  {Variant::LoadSave, 13, 11, 3},
    };
    for (const Case& c : cases) {
        for (float dy : {6.0f, -6.0f}) {
            SCOPED_TRACE(::testing::Message() << "variant " << int(c.v) << ", " << c.shown << " of " << c.rows
                                              << " rows shown, dy " << dy);
            ListStage s(c.v, c.rows);
            for (int i = c.shown; i < c.rows; ++i) s.rows[std::size_t(i)]->SetActive(false);
            s.Frames(1);
            EXPECT_FLOAT_EQ(s.list->desno_kraj, c.bottom);
            EXPECT_EQ(s.list->Scrolls(), c.bottom > 0);
            float farthest = 0;
            const Vec2 from = s.RowCentre(2);
            s.Press(from);
            for (int i = 1; i <= 20; ++i) {
                s.Move({from.x, from.y + dy * float(i) / 20});
                farthest = std::max(farthest, std::fabs(s.y()));
            }
            s.Frames(10);
            farthest = std::max(farthest, std::fabs(s.y()));
            s.Release({from.x, from.y + dy});
            s.Frames(600);
            if (c.bottom == 0) {
                EXPECT_EQ(farthest, 0) << "a list that fits moved";
                EXPECT_EQ(s.y(), 0);
                EXPECT_FALSE(s.list->bool_prst_gore) << "nothing is left coasting";
            } else {
                EXPECT_GT(farthest, 0.5f) << "a list longer than its window follows the finger";
                EXPECT_NEAR(s.y(), dy > 0 ? c.bottom : 0, 0.011f);
            }
            EXPECT_TRUE(s.owner->rows.empty());
        }
    }
}

// Rows hidden while the list lies scrolled to its foot bring it back to its new end
// at once; rows shown again lengthen it without moving it.
TEST(SwipeList, RowsHiddenWhileScrolledBringItBackToItsNewEnd) {
    ListStage s(Variant::Snap, 13);
    s.Press({2.55f, -1});
    for (int i = 1; i <= 30; ++i) s.Move({2.55f, -1 + 6.0f * float(i) / 30});
    s.Release({2.55f, 5});
    s.Frames(600);
    ASSERT_NEAR(s.y(), 4, 0.011f);
    s.rows[12]->SetActive(false);
    s.rows[11]->SetActive(false);
    s.Frames(1);
    EXPECT_FLOAT_EQ(s.list->desno_kraj, 2);
    EXPECT_FLOAT_EQ(s.y(), 2);
    for (int i = 9; i < 11; ++i) s.rows[std::size_t(i)]->SetActive(false);
    s.Frames(1);
    EXPECT_FALSE(s.list->Scrolls());
    EXPECT_FLOAT_EQ(s.y(), 0) << "a list that fits does not stay scrolled";
    for (auto* r : s.rows) r->SetActive(true);
    s.Frames(60);
    EXPECT_FLOAT_EQ(s.list->desno_kraj, 4);
    EXPECT_FLOAT_EQ(s.y(), 0);
    // The level map is no column of rows: its length is the count the scene gives.
    ListStage map(Variant::NoSnap, 13, 3);
    for (int i = 4; i < 13; ++i) map.rows[std::size_t(i)]->SetActive(false);
    map.Frames(1);
    EXPECT_FLOAT_EQ(map.list->desno_kraj, 7);
}

}  // namespace
