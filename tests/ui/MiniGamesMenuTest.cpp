#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/Prefs.hpp"
#include "platform/Settings.hpp"
#include "tests/ui/ScreensFixture.hpp"
#include "ui/DownloadControll.hpp"
#include "ui/IfGameIsInstalledIconChange.hpp"
#include "ui/MiniGamesFullScreenInterface.hpp"
#include "ui/SliderClicker.hpp"

namespace {

constexpr const char* kMenu = "Full Screen (4) - Mini Games";

// The house with stand-ins for some of the games' scenes: each notes that it loaded.
struct Menu : screenstest::House {
    explicit Menu(std::initializer_list<int> games = {}) {
        for (int scene : games)
            e.sceneTable().Register(scene, "Game" + std::to_string(scene),
                                    [](engine::Engine& en) { en.CreateObject("GameScene"); });
        nav().FullScreenMiniGames();
        Seconds(0.1);
    }
    MiniGamesFullScreenInterface* menu() {
        return panels().Panel(4)->GetComponent<MiniGamesFullScreenInterface>();
    }
    void TapRow(int row) {
        const char* kind = row <= 8 ? "Game (" : "Promo (";
        TapObject(std::string(kMenu) + "/ListFrame/Content/Rows/" + kind + std::to_string(row) + ")");
        Seconds(0.1);
    }
};

TEST(MiniGamesMenu, AGameRowLoadsItsSceneAtOnce) {
    struct Case {
        int row, scene;
    };
    const Case cases[] = {{1, 3}, {3, 5}, {5, 7}, {8, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Menu m({c.scene});
        m.TapRow(c.row);
        EXPECT_EQ(m.e.activeScene(), c.scene);
        EXPECT_TRUE(ConstSet::startedMiniGame);
    }
}

// A tired pet gets the too-tired dialog; with a potion it drinks and the game
// chosen starts, without one the shop opens and no game starts.
TEST(MiniGamesMenu, ATiredPetGetsTheDialogAndItsPotionStartsTheGame) {
    for (int potions : {1, 0}) {
        SCOPED_TRACE(potions);
        Menu m({7});
        PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {potions, potions, 0, 0});
        ConstSet::isTired = true;
        m.menu()->ButtonClicked(5);
        m.Seconds(0.1);
        EXPECT_EQ(m.ShownDialog(), 2);
        EXPECT_TRUE(ConstSet::tooTiredDialogFromMiniGames);
        EXPECT_EQ(m.menu()->indexGameClicked, 4);
        EXPECT_EQ(m.e.activeScene(), 1);
        m.e.SendMessageTo("Dialog (2) - Too Tired", "PotionClicked");
        m.Seconds(0.2);
        if (potions) {
            EXPECT_EQ(m.e.activeScene(), 7);
            EXPECT_TRUE(ConstSet::startedMiniGame);
            EXPECT_FALSE(ConstSet::tooTiredDialogFromMiniGames);
        } else {
            EXPECT_EQ(m.e.activeScene(), 1);
            EXPECT_FALSE(ConstSet::startedMiniGame);
        }
    }
}

TEST(MiniGamesMenu, RowsWithoutAGameStartNothing) {
    for (int row : {9, 12, 13, 14, 15, 0, -1}) {
        SCOPED_TRACE(row);
        Menu m({3, 4, 5, 6, 7, 8, 9, 10});
        m.menu()->ButtonClicked(row);
        m.Seconds(0.1);
        EXPECT_EQ(m.e.activeScene(), 1);
        EXPECT_FALSE(ConstSet::startedMiniGame);
        EXPECT_EQ(m.ShownPanel(), 4);
    }
}

// The first three other games go through the hub's cross-promotion, which records
// the click with the menu as its source and opens the game's store page.
TEST(MiniGamesMenu, PromotionRowsReachTheHubWithTheMenuAsSource) {
    struct Case {
        int row;
        const char* game;
    };
    const Case cases[] = {{9, "Oskil"}, {10, "Lunabel"}, {11, "Vinsy"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Menu m;
        m.menu()->ButtonClicked(c.row);  // below the window until the list is scrolled
        const auto clicks = m.doubles.Events("attribution");
        ASSERT_EQ(clicks.size(), 1u);
        EXPECT_EQ(clicks[0], "cross_promotion_click=mini_games_list");
        ASSERT_EQ(m.doubles.links->opened.size(), 1u);
        EXPECT_NE(m.doubles.links->opened[0].find(platform::Settings::Current().Get(std::string("package_") + c.game)),
                  std::string::npos);
        EXPECT_EQ(m.ShownPanel(), 4);
    }
    // The last two only ask the hub to start the game when it is installed.
    Menu m;
    m.menu()->ButtonClicked(12);
    m.menu()->ButtonClicked(14);
    EXPECT_TRUE(m.doubles.Events("attribution").empty());
    EXPECT_TRUE(m.doubles.links->opened.empty());
}

// A row below the window is under the bottom band and takes no tap; dragged up
// into the window, the list settles on a row and the same row can be tapped.
TEST(MiniGamesMenu, TheListScrollsTheOtherGamesIntoReach) {
    Menu m;
    m.TapRow(9);
    EXPECT_TRUE(m.doubles.Events("attribution").empty());
    const auto* cam = engine::Camera::main();
    const engine::Vec2 from = cam->WorldToScreenPoint({2.35f, -2.5f, 0}).xy();
    const engine::Vec2 to = cam->WorldToScreenPoint({2.35f, 2.0f, 0}).xy();
    m.e.input().QueuePress(from);
    m.e.Frame(1.0 / 60);
    for (int i = 1; i <= 40; ++i) {
        m.e.input().QueueMove(from + (to - from) * (float(i) / 40));
        m.e.Frame(1.0 / 60);
    }
    m.Seconds(0.3);  // held: no flick
    m.e.input().QueueRelease(to);
    m.Seconds(3);
    auto* list = m.menu()->gameObject().transform().Find("List")->gameObject().GetComponent<SliderClicker>();
    const float y = list->objekat_koji_se_pomera->transform().localPosition().y;
    EXPECT_NEAR(y, std::round(y), 1e-3f) << "settled on a row";
    EXPECT_GT(y, 3.5f);
    m.TapRow(9);
    EXPECT_EQ(m.doubles.Events("attribution"), std::vector<std::string>{"cross_promotion_click=mini_games_list"});
}

TEST(MiniGamesMenu, TilesShowPlayForInstalledGamesDownloadOtherwise) {
    Menu m;
    auto* icons = m.panels().Panel(4)->GetComponent<DownloadControll>();
    ASSERT_EQ(icons->playIcons.size(), 5u);
    struct Case {
        const char* answer;
        const char* play;  // expected play icons shown, one letter per game
    };
    // A short answer leaves the games it does not mention as they were.
    const Case cases[] = {{"iinin", "11010"}, {"nnnnn", "00000"}, {"ii", "11000"}, {"", "11000"}, {"nixin", "01010"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        icons->SetIcons(c.answer);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(icons->playIcons[i]->activeSelf(), c.play[i] == '1') << i;
            EXPECT_EQ(icons->downloadIcons[i]->activeSelf(), c.play[i] != '1') << i;
        }
    }
    // Each tile follows the installed-app flag when it shows.
    ConstSet::hasVinsy = true;
    ConstSet::hasOskil = false;
    m.nav().ActivateAppropriateRoom();
    m.Seconds(0.3);
    m.nav().FullScreenMiniGames();
    m.Seconds(0.1);
    auto tile = [&](int row) {
        return m.e.Find(std::string(kMenu) + "/ListFrame/Content/Rows/Promo (" + std::to_string(row) + ")")
            ->GetComponent<IfGameIsInstalledIconChange>();
    };
    EXPECT_TRUE(tile(11)->_openGame->activeSelf());
    EXPECT_FALSE(tile(11)->_download->activeSelf());
    EXPECT_TRUE(tile(9)->_download->activeSelf());
}

TEST(MiniGamesMenu, TheBackKeyClosesItButNotUnderADialog) {
    Menu m;
    ConstSet::isTired = true;
    m.menu()->ButtonClicked(1);
    m.Seconds(0.1);
    ASSERT_EQ(m.ShownDialog(), 2);
    m.BackKey();
    m.Seconds(0.3);
    EXPECT_EQ(m.ShownPanel(), 4);
    m.BackKey();
    m.Seconds(0.3);
    EXPECT_EQ(m.ShownPanel(), -1);
}

}  // namespace
