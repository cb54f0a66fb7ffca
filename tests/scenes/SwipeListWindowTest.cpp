// The house's swipe lists as a player meets them, in German and in another language
// with long texts: the settings list, whose shown rows fit its window, stays put under
// a drag; the mini-games list, longer than its window, scrolls, and whatever of its
// rows lies outside the window is cut away, for the eye and for the finger.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/ClipRect.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "engine/RenderList.hpp"
#include "tests/scenes/SceneGame.hpp"
#include "tests/scenes/SceneProbe.hpp"

namespace {

constexpr const char* kSettings = "Full Screen (0) - Settings";
constexpr const char* kMiniGames = "Full Screen (4) - Mini Games";

struct House : scenetest::SceneGame {
    explicit House(const std::string& language) {
        engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        engine::PlayerPrefs::SetString("language", language);
        e.LoadSceneNow(1);
        Seconds(1.5);
    }
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    engine::Vec2 Screen(engine::Vec2 world) const {
        return engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0}).xy();
    }
    engine::Vec2 Centre(const std::string& path) {
        engine::GameObject* g = e.Find(path);
        EXPECT_NE(g, nullptr) << path << " is not shown";
        return g ? g->transform().position().xy() : engine::Vec2{};
    }
    // What a finger there reaches first.
    engine::GameObject* Under(engine::Vec2 world) const {
        engine::RaycastHit hit;
        const engine::Camera* cam = engine::Camera::main();
        return engine::Physics::Raycast(cam->ScreenPointToRay(Screen(world)), hit) ? hit.gameObject() : nullptr;
    }
    void Tap(engine::Vec2 world) {
        e.input().QueuePress(Screen(world));
        e.Frame(1.0 / 60);
        e.input().QueueRelease(Screen(world));
        e.Frame(1.0 / 60);
    }
    void TapObject(const std::string& path) {
        const engine::Vec2 at = Centre(path);
        engine::GameObject* first = Under(at);
        ASSERT_NE(first, nullptr) << "nothing takes a touch at " << path;
        ASSERT_TRUE(first->transform().IsChildOf(e.Find(path)->transform())) << first->name() << " is in the way of " << path;
        Tap(at);
    }
    // A finger pressed at `from` and moved by `dy` world units over `frames` frames;
    // `each` runs after every frame of it, the finger still down.
    template <class Each> void Drag(engine::Vec2 from, float dy, int frames, Each&& each) {
        e.input().QueuePress(Screen(from));
        e.Frame(1.0 / 60);
        for (int i = 1; i <= frames; ++i) {
            e.input().QueueMove(Screen({from.x, from.y + dy * float(i) / float(frames)}));
            e.Frame(1.0 / 60);
            each();
        }
        e.input().QueueRelease(Screen({from.x, from.y + dy}));
        e.Frame(1.0 / 60);
    }
    float ContentY(const char* panel) {
        engine::GameObject* g = e.Find(std::string(panel) + "/ListFrame/Content");
        EXPECT_NE(g, nullptr);
        return g ? g->transform().localPosition().y : 0;
    }
    engine::Rect Window(const char* panel) {
        engine::GameObject* frame = e.Find(std::string(panel) + "/ListFrame");
        auto* clip = frame ? frame->GetComponent<engine::ClipRect>() : nullptr;
        EXPECT_NE(clip, nullptr) << panel << " has no clipped window";
        return clip ? clip->WorldRect() : engine::Rect{};
    }
    // The rows' sprites as drawn: each is cut to the window, and the part of it left is returned.
    struct Row {
        std::string path;
        scenetest::Rect whole;
        bool cut;  // drawn cut to exactly the window
    };
    std::vector<Row> Rows(const char* panel) {
        const engine::Rect w = Window(panel);
        const engine::GameObject* rows = e.Find(std::string(panel) + "/ListFrame/Content/Rows");
        std::vector<Row> out;
        for (const auto& seen : scenetest::WhatIsSeen(e)) {
            if (!rows || &seen.owner->transform() == &rows->transform()) continue;
            if (seen.owner->transform().parent() != &rows->transform()) continue;  // the rows' own art
            const auto& d = seen.item;
            const bool cut = d.clipped && std::fabs(d.clip.x - w.x) < 1e-4f && std::fabs(d.clip.y - w.y) < 1e-4f &&
                             std::fabs(d.clip.width - w.width) < 1e-4f && std::fabs(d.clip.height - w.height) < 1e-4f;
            out.push_back({scenetest::PathOf(*seen.owner), seen.rect, cut});
        }
        return out;
    }
};

class SwipeListWindow : public ::testing::TestWithParam<std::string> {};

TEST_P(SwipeListWindow, TheSettingsListShowsEveryRowInItsWindowAndStaysPutUnderADrag) {
    House h(GetParam());
    h.TapObject("SettingsBut");
    h.Seconds(0.5);
    ASSERT_NE(h.e.Find(kSettings), nullptr);
    const engine::Rect w = h.Window(kSettings);
    auto checkRows = [&](const char* when) {
        const auto rows = h.Rows(kSettings);
        ASSERT_GE(rows.size(), 7u) << when;
        for (const auto& r : rows) {
            EXPECT_TRUE(r.cut) << r.path << " is not cut to the window " << when;
            EXPECT_TRUE(r.whole.Inside({w.x, w.y, w.x + w.width, w.y + w.height}, 1e-3f))
                << r.path << " " << scenetest::Describe(r.whole) << " lies outside the window " << when;
        }
    };
    checkRows("when the screen opens");
    // Up and down from the middle of the tutorial's row, as a thumb does.
    for (float dy : {3.0f, -3.0f, 6.0f}) {
        SCOPED_TRACE(dy);
        float farthest = 0;
        h.Drag(h.Centre(std::string(kSettings) + "/ListFrame/Content/Rows/Tutorial"), dy, 30,
               [&] { farthest = std::max(farthest, std::fabs(h.ContentY(kSettings))); });
        h.Seconds(2);
        EXPECT_EQ(farthest, 0) << "the list moved under the finger";
        EXPECT_EQ(h.ContentY(kSettings), 0);
        checkRows("after the drag");
    }
    EXPECT_EQ(h.e.activeScene(), 1) << "a drag is no tap on the tutorial's row";
    EXPECT_NE(h.e.Find(kSettings), nullptr);
}

TEST_P(SwipeListWindow, TheMiniGamesListScrollsAndItsRowsOutsideTheWindowAreCutAway) {
    House h(GetParam());
    h.TapObject("0LivingRoom/GameConsole");
    h.Seconds(0.5);
    ASSERT_NE(h.e.Find(kMiniGames), nullptr);
    const engine::Rect w = h.Window(kMiniGames);
    const scenetest::Rect window{w.x, w.y, w.x + w.width, w.y + w.height};
    const std::string rows = std::string(kMiniGames) + "/ListFrame/Content/Rows/";
    // Halfway through a drag some row straddles the window's edge: it is drawn cut there.
    bool straddled = false;
    h.Drag(h.Centre(rows + "Game (6)"), 2.6f, 24, [&] {
        for (const auto& r : h.Rows(kMiniGames)) {
            EXPECT_TRUE(r.cut) << r.path;
            if (r.whole.bottom < window.top && r.whole.top > window.top) straddled = true;
        }
    });
    EXPECT_TRUE(straddled) << "no row crossed the window's upper edge";
    h.Seconds(3);
    const float y = h.ContentY(kMiniGames);
    EXPECT_GT(y, 1.5f) << "the list longer than its window scrolls";
    // Rows scrolled out above: drawn only through the window, which shows nothing of
    // them, and a tap where they lie reaches none of them.
    int above = 0;
    std::string nearestAbove;
    float nearestBottom = 1e9f;
    for (const auto& r : h.Rows(kMiniGames)) {
        EXPECT_TRUE(r.cut) << r.path;
        if (r.whole.bottom >= window.top) {
            above++;
            if (r.whole.bottom < nearestBottom) {
                nearestBottom = r.whole.bottom;
                nearestAbove = r.path;
            }
            engine::GameObject* reached = h.Under({(r.whole.left + r.whole.right) / 2, (r.whole.bottom + r.whole.top) / 2});
            if (reached) {
                const engine::GameObject* row = h.e.Find(r.path);
                EXPECT_FALSE(row && reached->transform().IsChildOf(row->transform())) << r.path << " takes a touch outside the window";
            }
        }
    }
    EXPECT_GE(above, 2);
    ASSERT_FALSE(nearestAbove.empty());
    h.Tap(h.Centre(nearestAbove));
    h.Seconds(0.5);
    EXPECT_EQ(h.e.activeScene(), 1) << "a tap on a row scrolled out of the window started its game";
    EXPECT_FALSE(ConstSet::startedMiniGame);
    EXPECT_NEAR(h.ContentY(kMiniGames), y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Languages, SwipeListWindow, ::testing::Values("Nemacki", "Portugalski"));

}  // namespace
