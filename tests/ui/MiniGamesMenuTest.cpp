#include <gtest/gtest.h>

#include <string>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/Prefs.hpp"
#include "tests/ui/ScreensFixture.hpp"
#include "ui/DownloadControll.hpp"
#include "ui/IfGameIsInstalledIconChange.hpp"
#include "ui/MiniGamesFullScreenInterface.hpp"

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

TEST(MiniGamesMenu, AGameNotInTheBuildSaysSoAndStaysInTheMenu) {
    Menu m;
    screenstest::Warnings w;
    m.TapRow(2);
    EXPECT_EQ(m.e.activeScene(), 1);
    EXPECT_FALSE(ConstSet::startedMiniGame);
    EXPECT_EQ(m.ShownPanel(), 4);
    EXPECT_TRUE(w.Has("scene 4"));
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
