// The year-of-birth picker: its list maths, and stepping it as a player does.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/TextMesh.hpp"
#include "services/GateButton.hpp"
#include "services/NeutralAgeScreenController.hpp"
#include "tests/gate/GateFixture.hpp"
#include "tests/scenes/SceneProbe.hpp"

namespace {

using Picker = NeutralAgeScreenController;

// Wrap has to bring any position into 0..range-1, also when it is several rounds out. C++'s %
// keeps the sign of its left side, so -129 % 128 is -1 and needs one range added to become 127,
// while -128 % 128 is already 0 and must not end up as 128.
TEST(AgePickerMaths, ListPositionsWrapAtBothEnds) {
    struct Case {
        int k, range, m;
    };
    const Case cases[] = {{0, 128, 0},     {127, 128, 127}, {128, 128, 0},  {-1, 128, 127},
                          {-128, 128, 0},  {-129, 128, 127}, {257, 128, 1}, {-3, 4, 1}};
    for (const Case& c : cases) EXPECT_EQ(Picker::Wrap(c.k, c.range), c.m) << c.k << " in " << c.range;
}

// LabelAt is given the raw position and has to wrap it itself, while AgeFor is given the position
// already wrapped. The rows at -1 and 128 check that a label just past either end is the one from
// the other end.
TEST(AgePickerMaths, PositionsShowTheYearsAroundThePlaceholderAndTheAgeIsNeverNegative) {
    // 1900 to 2026, the placeholder at position 108, between 2007 and 2008.
    constexpr int start = 1900, end = 2026, range = end - start + 2, initial = end - start - 18;
    ASSERT_EQ(range, 128);
    struct Case {
        int k;
        const char* label;
        int age;
    };
    // The age is the end year minus the chosen year minus one, kept at zero or more: 2007 gives
    // 2026 - 2007 - 1 = 18, 2025 gives 0, and 2026 would give -1 but must give 0. The 2012 and
    // 2013 rows lie on either side of age 13, where the gate's under-age tag changes.
    const Case cases[] = {{0, "1900", 125},   {107, "2007", 18}, {109, "2008", 17}, {113, "2012", 13},
                          {114, "2013", 12},  {127, "2026", 0},  {126, "2025", 0},  {-1, "2026", 0},
                          {128, "1900", 125}, {108, "----", -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(Picker::LabelAt(c.k, start, range, initial), c.label) << c.k;
        const int m = Picker::Wrap(c.k, range);
        // The placeholder stands for no year, so AgeFor is not asked about it and the -1 in its
        // row is not compared.
        if (m != initial) {
            EXPECT_EQ(Picker::AgeFor(m, start, end, initial), c.age) << c.label;
        }
    }
}

// A small picker of its own: 2024, ----, 2025, 2026 on three labels.
struct SmallPicker {
    // Declared first, so that it is built before the picker is created in its engine and destroyed
    // last. The picker belongs to that engine, and p only points at it.
    gatetest::Gate g;
    Picker* p = nullptr;
    std::vector<int> ages;
    SmallPicker() {
        engine::GameObject* root = g.e.CreateObject("Picker");
        p = root->AddComponent<Picker>();
        // Three years and the placeholder make a range of 4, and the placeholder sits at 2026 -
        // 2024 - 1 = 1, which gives the order 2024, ----, 2025, 2026.
        p->startYear = 2024;
        p->endYear = 2026;
        p->initilAge = 1;
        // A step this short is over well within the second that Down and Up wait after the
        // release.
        p->initialLerpTime = 0.3f;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* label = g.e.CreateObject("Year" + std::to_string(i), root);
            // The labels lie at heights 1, 0 and -1, so the one at index 1 is the middle, chosen
            // row.
            label->transform().SetLocalPosition({0, 1.0f - float(i), 0});
            label->AddComponent<engine::TextMesh>();
            p->TransformsArray.push_back(label);
        }
        // The action captures this, so a SmallPicker must stay where it was built and not be
        // copied or moved. Each accepted age is appended, which lets a test see a confirm that
        // should not have counted as well as one that should.
        p->acceptBtnAction = [this](int age) { ages.push_back(age); };
        g.Frames(1);
    }
    std::string Middle() const { return p->SlotText(1); }
    // A hold of 1.0 / 60 is one frame, the shortest tap. The second after the release lets the
    // step finish, so that Middle reads a label at rest.
    void Down(double hold) {
        p->DownArrowPressed();
        g.Seconds(hold);
        p->DownArrowReleased();
        g.Seconds(1);
    }
    void Up(double hold) {
        p->UpArrowPressed();
        g.Seconds(hold);
        p->UpArrowReleased();
        g.Seconds(1);
    }
};

// The path by position is 1 (placeholder), down to 0 (2024), down over the edge to 3 (2026), and
// up again to 0. The confirmed age is then 2026 - 2024 - 1 = 1.
TEST(AgePicker, StartsOnThePlaceholderWithConfirmOffAndAShortTapStepsOnce) {
    SmallPicker s;
    EXPECT_EQ(s.Middle(), "----");
    // Called directly rather than through a button, so the picker itself has to refuse the
    // placeholder and cannot lean on a button being switched off.
    s.p->ConfirmBtnClicked();
    EXPECT_TRUE(s.ages.empty()) << "no year chosen, nothing handed over";
    s.Down(1.0 / 60);
    EXPECT_EQ(s.Middle(), "2024");
    EXPECT_EQ(s.p->currentIndex(), 0);
    // Down again at the first year: the list wraps to the last.
    s.Down(1.0 / 60);
    EXPECT_EQ(s.Middle(), "2026");
    s.Up(1.0 / 60);
    EXPECT_EQ(s.Middle(), "2024") << "and back over the end";
    s.p->ConfirmBtnClicked();
    EXPECT_EQ(s.ages, std::vector<int>{1});
}

TEST(AgePicker, TheCurrentYearGivesAgeZero) {
    SmallPicker s;
    s.Up(1.0 / 60);  // 2025
    s.Up(1.0 / 60);  // 2026
    ASSERT_EQ(s.Middle(), "2026");
    s.p->ConfirmBtnClicked();
    EXPECT_EQ(s.ages, std::vector<int>{0});
}

// The arrow is pressed without the Down helper because the steps have to be counted while it is
// still held, over 240 frames or four seconds.
TEST(AgePicker, HoldingAnArrowKeepsSteppingFasterAndFaster) {
    SmallPicker s;
    // The long first step leaves room to speed up. It has to be set before the press that starts
    // the stepping.
    s.p->initialLerpTime = 2;
    s.p->DownArrowPressed();
    // Three labels move the step clock three times a frame: a first step of 2 takes
    // about 0.67 s, each later one less, down towards 0.6 (0.2 s).
    int steps = 0, lastIndex = s.p->currentIndex();
    std::vector<int> frames;
    int since = 0;
    for (int f = 0; f < 240; ++f) {
        s.g.Frames(1);
        ++since;
        if (s.p->currentIndex() != lastIndex) {
            ++steps;
            // Each entry is the number of frames since the index last changed, and the first one
            // counts from the press.
            frames.push_back(since);
            since = 0;
            lastIndex = s.p->currentIndex();
        }
    }
    s.p->DownArrowReleased();
    ASSERT_GE(steps, 4);
    EXPECT_LT(frames.back(), frames.front()) << "later steps are shorter";
    EXPECT_LT(s.p->lerpTime(), 2.0f);
    EXPECT_GT(s.p->lerpTime(), 0.6f);
}

// This uses the picker built into the gate's scene, so that the button's interactable flag, the
// tap and the stored age are checked together.
TEST(AgePicker, TheGatesConfirmButtonWorksOnlyOnARealYear) {
    gatetest::Gate g;
    g.Start();
    g.Frames(3);
    auto* confirm = g.e.Find("GDPRController/AgeScreen/ConfirmButton")->GetComponent<GateButton>();
    EXPECT_FALSE(confirm->interactable);
    // The tap lands on the button while it is switched off, and the missing key shows that nothing
    // was stored, not even a -1 for the placeholder.
    g.Tap("GDPRController/AgeScreen/ConfirmButton");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("userAgePrefsKey"));
    g.Tap("GDPRController/AgeScreen/UpArrow");  // 2008
    g.Seconds(1);
    EXPECT_TRUE(confirm->interactable);
    EXPECT_EQ(g.picker()->SlotText(g.picker()->TransformsArray.size() / 2), "2008");
    g.Tap("GDPRController/AgeScreen/ConfirmButton");
    EXPECT_EQ(engine::PlayerPrefs::GetInt("userAgePrefsKey", -1), 17);
}

// The year rows a player sees on the gate's picker, by how many rows they lie above
// (positive) or below (negative) the chosen one: drawn, and not under art drawn over
// all of them. Each with its text's alpha.
std::map<int, float> SeenRows(engine::Engine& e) {
    // Later entries in this list are taken as drawn over earlier ones, and the search for covering
    // art below depends on that order.
    const auto seen = scenetest::WhatIsSeen(e);
    const engine::GameObject* years = e.Find("GDPRController/AgeScreen/Years");
    const engine::GameObject* chosen = e.Find("GDPRController/AgeScreen/Years/Chosen");
    float chosenY = 0, rowStep = 0;
    // The Chosen band gives both the origin and the unit of the row numbers: its centre is row 0
    // and its height is one row. It has to be among the seen items, since its height is the
    // divisor below.
    for (const auto& s : seen)
        if (s.owner == chosen) chosenY = (s.rect.bottom + s.rect.top) / 2, rowStep = s.rect.top - s.rect.bottom;
    std::map<int, float> rows;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        const scenetest::Seen& t = seen[i];
        if (t.item.kind != engine::DrawItem::Kind::Text || !scenetest::Below(t.owner, years)) continue;
        bool covered = false;
        // Only a nearly opaque sprite that encloses the whole text hides it. A sprite that
        // overlaps part of a row, or a see-through fade, leaves the row counted.
        for (std::size_t j = i + 1; j < seen.size() && !covered; ++j)
            covered = seen[j].item.kind == engine::DrawItem::Kind::Sprite && seen[j].item.sprite->color.a > 0.9f &&
                      t.rect.Inside(seen[j].rect);
        if (covered || t.item.text->color.a < 0.05f) continue;
        const float y = (t.rect.bottom + t.rect.top) / 2 - chosenY;
        // Rounding takes up small offsets in the layout: a text 1.9 row heights above the band is
        // row 2.
        rows[int(std::lround(y / rowStep))] = t.item.text->color.a;
    }
    return rows;
}

TEST(AgePicker, TheGatesPickerShowsAsManyFaintRowsAboveTheChosenYearAsBelowAfterEveryStep) {
    gatetest::Gate g;
    g.Start();
    g.Frames(3);
    // An ASSERT inside the lambda leaves only the lambda, so the later steps of the test still run
    // after an uneven picture.
    auto expectEven = [&](const char* when) {
        const std::map<int, float> rows = SeenRows(g.e);
        ASSERT_TRUE(rows.count(0)) << when << ": no chosen row";
        int above = 0, below = 0;
        for (const auto& [at, alpha] : rows) {
            if (at == 0) continue;
            (at > 0 ? above : below)++;
            // The twin has to be known to exist before rows.at(-at) is called, which throws for a
            // missing key.
            ASSERT_TRUE(rows.count(-at)) << when << ": the row " << at << " from the chosen one has no twin on the other side";
            EXPECT_FLOAT_EQ(alpha, rows.at(-at)) << when << ": rows " << at << " and " << -at << " fade alike";
            EXPECT_LT(alpha, rows.at(0)) << when << ": the row " << at << " is fainter than the chosen one";
        }
        // Without this, a picker showing just the chosen row would pass, as 0 above equals 0
        // below.
        EXPECT_GE(above, 1) << when;
        EXPECT_EQ(above, below) << when;
    };
    expectEven("at the start");
    g.Tap("GDPRController/AgeScreen/DownArrow");
    g.Seconds(1.5);
    expectEven("after a step down");
    // One step down and two up leave the picker one place above the placeholder, so the three
    // pictures are taken just below it, on it and just above it.
    g.Tap("GDPRController/AgeScreen/UpArrow");
    g.Seconds(1.5);
    g.Tap("GDPRController/AgeScreen/UpArrow");
    g.Seconds(1.5);
    expectEven("after two steps up");
}

}  // namespace
