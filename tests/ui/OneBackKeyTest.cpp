// One back key in the house acts once, on what is in front: a dialog over a screen,
// the shop's reward panel, a level-up over the live room, the photo screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Prefs.hpp"
#include "engine/Texture2D.hpp"
#include "tests/ui/DialogTestSupport.hpp"
#include "core/EnergyController.hpp"
#include "rooms/SkipSleepDialog.hpp"
#include "ui/LevelUpFullScreenInterface.hpp"
#include "ui/ScreenShotController.hpp"

namespace {

using engine::PlayerPrefs;

struct House : dialogtest::HouseWithHub {
    void Open(const std::string& button, const std::string& screen) {
        TapObject(button);
        Seconds(0.4);
        ASSERT_TRUE(Shown(screen)) << screen;
    }
};

TEST(OneBackKey, OverTheNotEnoughCoinsDialogClosesOnlyTheDialog) {
    struct Case {
        const char* room;  // the room button tapped first, "" for the living room
        const char* opener;
        const char* screen;
        int roomIndex;
    } cases[] = {
        {"", "DressUpBut", "CharacterDressUpInterface", 0},
        {"", "RoomDecorBut", "LivingRoomDecorInterface", 0},
        {"KitchenBut", "RoomDecorBut", "KitchenDecorInterface", 1},
        {"BathBut", "RoomDecorBut", "BathroomDecorInterface", 2},
        {"BedBut", "RoomDecorBut", "BedroomDecorInterface", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        House h;
        if (*c.room) {
            h.TapObject(c.room);
            h.Seconds(0.5);
        }
        h.Open(c.opener, c.screen);
        // The screen's coins button and a refused purchase open the same dialog.
        h.nav().DialogNotEnoughCoins();
        h.Seconds(0.1);
        ASSERT_EQ(h.ShownDialog(), 3);
        h.BackKey();
        h.Seconds(0.5);
        EXPECT_EQ(h.ShownDialog(), -1);
        EXPECT_TRUE(h.Shown(c.screen)) << "the key that closed the dialog left the screen too";
        // The next one is the screen's.
        h.BackKey();
        h.Seconds(0.5);
        EXPECT_FALSE(h.Shown(c.screen));
        EXPECT_EQ(h.ShownRoom(), c.roomIndex);
    }
}

TEST(OneBackKey, TheShopsBackKeyClosesItsRewardPanelFirstThenLeavesWithAClick) {
    House h;
    h.nav().FullScreenCoinsShop();
    h.Seconds(0.3);
    ASSERT_EQ(h.ShownPanel(), 6);
    const std::string panel = "Full Screen (6) - Coins Shop/ShopRewardDialog";
    // A share the native side reports while the shop is open announces its reward.
    h.e.SendMessageTo("Comunication", "UspesanFacebookShareShop", std::string());
    h.Seconds(0.1);
    ASSERT_TRUE(h.Shown(panel));
    const int clicks = h.SoundsPlayed(0);
    h.BackKey();
    h.Seconds(0.2);
    EXPECT_FALSE(h.Shown(panel));
    EXPECT_EQ(h.ShownPanel(), 6) << "the back key left the shop instead of closing its reward panel";
    EXPECT_EQ(h.SoundsPlayed(0), clicks + 1);
    h.BackKey();
    h.Seconds(0.5);
    EXPECT_EQ(h.ShownPanel(), -1);
    EXPECT_EQ(h.ShownRoom(), 0);
    EXPECT_EQ(h.SoundsPlayed(0), clicks + 2);
}

TEST(OneBackKey, TheShopsXRunsTheSameBackAction) {
    House h;
    h.nav().FullScreenCoinsShop();
    h.Seconds(0.3);
    ASSERT_EQ(h.ShownPanel(), 6);
    const int clicks = h.SoundsPlayed(0);
    h.TapObject("Full Screen (6) - Coins Shop/X");
    h.Seconds(0.5);
    EXPECT_EQ(h.ShownPanel(), -1);
    EXPECT_EQ(h.ShownRoom(), 0);
    EXPECT_EQ(h.SoundsPlayed(0), clicks + 1);
}

TEST(OneBackKey, ThePhotoScreensBackKeyClicksAndReturnsToTheRoom) {
    House h;
    std::vector<std::uint8_t> px(4 * 4 * 4, 200);
    std::filesystem::create_directories(ConstSet::path);
    engine::Texture2D(4, 4, px).WritePng(ScreenShotController::PhotoFile(1));
    engine::Texture2D(4, 4, px).WritePng(ScreenShotController::PhotoFile(2));
    PlayerPrefs::SetInt("brojka", 2);
    h.nav().FullScreenShareImage();
    h.Seconds(0.5);
    ASSERT_EQ(h.ShownPanel(), 7);
    const int clicks = h.SoundsPlayed(0);
    h.BackKey();
    h.Seconds(0.5);
    EXPECT_EQ(h.ShownPanel(), -1);
    EXPECT_EQ(h.ShownRoom(), 0);
    EXPECT_EQ(h.SoundsPlayed(0), clicks + 1);
}

TEST(OneBackKey, ALevelUpOverTheRoomKeepsTheKeyFromTheRoom) {
    House h;
    h.Record("Comunication");
    PlayerPrefs::DeleteKey("OldExitTime");
    ConstSet::level = 3;
    h.nav().FullScreenLevelUp();
    h.e.Frame(1.0 / 60);
    ASSERT_EQ(h.ShownPanel(), 2);
    auto& screen = *h.panels().Panel(2)->GetComponent<LevelUpFullScreenInterface>();
    // While it may not close yet the key does nothing at all.
    h.BackKey();
    EXPECT_EQ(h.ShownPanel(), 2);
    EXPECT_FALSE(PlayerPrefs::HasKey("OldExitTime")) << "the room underneath took the key";
    for (int i = 0; i < 20 * 60 && !screen.exitAllowed; ++i) h.e.Frame(1.0 / 60);
    ASSERT_TRUE(screen.exitAllowed);
    // The key that closes it is its own, not the room's as well.
    h.BackKey();
    h.Seconds(0.5);
    EXPECT_EQ(h.ShownPanel(), -1);
    EXPECT_FALSE(PlayerPrefs::HasKey("OldExitTime")) << "the room acted on the key that closed the level-up";
    h.BackKey();
    EXPECT_TRUE(PlayerPrefs::HasKey("OldExitTime")) << "from here on the key is the room's";
}

// The hub's video answer reaches the skip-sleep dialog through the main camera's holder.
TEST(SkipSleepVideo, TheHubsAnswerShowsOrHidesTheDialogsVideoButton) {
    House h;
    h.TapObject("BedBut");
    h.Seconds(0.5);
    ASSERT_EQ(h.ShownRoom(), 3);
    // Lights off puts a pet short of sleep to bed and shows the dialog.
    h.energy().m_bedRoomEnergy = 50;
    h.TapObject("Lamp");
    h.Seconds(0.1);
    engine::GameObject* dialog = h.e.Find("SkipSleepDijalog");
    ASSERT_NE(dialog, nullptr);
    auto* skip = dialog->GetComponent<SkipSleepDialog>();
    for (const char* answer : {"ima", "nema", "ima"}) {
        SCOPED_TRACE(answer);
        h.e.SendMessageTo("Comunication", "ProverioVideoReklame", std::string(answer));
        h.e.Frame(1.0 / 60);
        EXPECT_EQ(skip->WatchVideoActiveButton->activeSelf(), std::string(answer) == "ima");
    }
}

}  // namespace
