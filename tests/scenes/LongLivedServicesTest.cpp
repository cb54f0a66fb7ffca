// The services every scene reaches and the phone's lifecycle around the desktop's own
// windows, through the real scenes: a mini-game entered from the house talks to the
// house's games service; a missing long-lived object is a miss of the by-name check;
// reminders are planned again after a share, after a cloud save and when the game closes.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Prefs.hpp"
#include "engine/Texture2D.hpp"
#include "platform/GamesService.hpp"
#include "platform/LocalNotifications.hpp"
#include "platform/ShareSheet.hpp"
#include "scenes/MissedCallCheck.hpp"
#include "services/Comunication.hpp"
#include "services/GPlayScript.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/ui/ScreensFixture.hpp"

namespace {

constexpr const char* kFlappyRow = "Full Screen (4) - Mini Games/ListFrame/Content/Rows/Game (2)/Play";
constexpr int kFlappyBoard = 1;
constexpr int kFlappySlot = 0;

struct InstalledReminders {
    std::shared_ptr<platform::FakeNotifications> fake = std::make_shared<platform::FakeNotifications>();
    InstalledReminders() { platform::LocalNotifications::SetCurrent(fake); }
    ~InstalledReminders() { platform::LocalNotifications::SetCurrent(std::make_shared<platform::FakeNotifications>()); }
    int NeedReminders() const {
        return int(std::count_if(fake->sent.begin(), fake->sent.end(), [](const auto& n) { return n.id == 100; }));
    }
};

// A player whose games profile signs in by itself at the house's start.
struct SignedInHouse {
    coretest::InstalledGames games;
    InstalledReminders reminders;
    std::unique_ptr<screenstest::House> h;
    SignedInHouse() {
        games.fake->silentAnswer = true;
        h = std::make_unique<screenstest::House>();
        h->Seconds(1);
    }
    engine::Engine& e() { return h->e; }
    void Tap(float x, float yFromTop) {
        const engine::Vec2 at{x, float(e().screenHeight()) - yFromTop};
        e().input().QueuePress(at);
        e().Frame(1.0 / 60);
        e().input().QueueRelease(at);
        e().Frame(1.0 / 60);
    }
    // From the living room's mini-games screen into flappy: the flight starts, three gaps
    // are passed, the flyer falls and the run ends on the end screen.
    void PlayFlappyToItsEnd() {
        h->nav().FullScreenMiniGames();
        h->Seconds(1);
        h->TapObject(kFlappyRow);
        h->Seconds(0.1);
        ASSERT_EQ(e().activeScene(), 4);
        Tap(270, 700);
        for (int i = 0; i < 3; ++i) e().SendMessageTo("Kontrola", "PovecajBroj");
        h->Seconds(3);
        if (h->Shown("NoDugme")) h->TapObject("NoDugme");
        h->Seconds(2);
        ASSERT_TRUE(h->Shown("LeaderboardDugme")) << "the end screen is not shown";
    }
};

std::string Lines(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += "\n  " + s;
    return out;
}

}  // namespace

// The glue the house signed in is the one the game reaches: its score and its
// achievement step go to the service, and its leaderboard button opens that board.
TEST(LongLivedServices, AMiniGameFromTheHouseReachesTheHousesGamesService) {
    SignedInHouse p;
    GPlayScript* glue = GPlayScript::instance;
    ASSERT_NE(glue, nullptr);
    ASSERT_TRUE(glue->Logovan) << "the house's first start signs the remembered profile in";
    p.PlayFlappyToItsEnd();
    EXPECT_EQ(GPlayScript::instance, glue) << "the game scene has the house's glue, with its sign-in";
    EXPECT_EQ(p.games.Scores(*glue), (std::vector<std::pair<int, int>>{{kFlappyBoard, 3}}));
    EXPECT_EQ(p.games.Increments(*glue), (std::vector<std::pair<int, int>>{{kFlappySlot, 1}}));
    p.h->TapObject("LeaderboardDugme");
    p.h->Seconds(0.2);
    EXPECT_EQ(p.games.fake->leaderboardsShown, std::vector<std::string>{glue->LeaderBoardIds[kFlappyBoard]});
    // Back in the house, a second copy built by the scene gave way to the one that lives on.
    p.h->TapObject("QuitDugme");
    p.h->Seconds(3);
    ASSERT_EQ(p.e().activeScene(), 1);
    EXPECT_EQ(GPlayScript::instance, glue);
    EXPECT_TRUE(glue->Logovan);
}

// Smash ends its runs on its own screen: its score and its leaderboard button reach the
// same glue.
TEST(LongLivedServices, SmashsOwnEndScreenReachesTheHousesGamesService) {
    SignedInHouse p;
    GPlayScript* glue = GPlayScript::instance;
    ASSERT_TRUE(glue && glue->Logovan);
    p.h->nav().FullScreenMiniGames();
    p.h->Seconds(1);
    p.h->TapObject("Full Screen (4) - Mini Games/ListFrame/Content/Rows/Game (1)/Play");
    p.h->Seconds(0.1);
    ASSERT_EQ(p.e().activeScene(), 3);
    p.h->TapObject("StartDugme");
    p.e().SendMessageTo("GlavnaKontrola", "PodesiBrojUbisva", std::string("ZombiObican80"));
    p.e().SendMessageTo("GlavnaKontrola", "PodesiBrojUbisva", std::string("ZombiObican31"));
    p.h->Seconds(20);
    ASSERT_TRUE(p.h->Shown("KrajEkran/LeaderboardDugme")) << "the run has not ended";
    EXPECT_EQ(p.games.Scores(*glue), (std::vector<std::pair<int, int>>{{0, 2}}));
    p.h->TapObject("KrajEkran/LeaderboardDugme");
    p.h->Seconds(0.2);
    EXPECT_EQ(p.games.fake->leaderboardsShown, std::vector<std::string>{glue->LeaderBoardIds[0]});
}

// With one of the long-lived objects gone, the game's look-ups of it are misses that
// the by-name check names as faults, not steps silently skipped.
TEST(LongLivedServices, AMissingLongLivedObjectIsAFaultOfTheCallsByName) {
    for (const char* gone : {"GooglePlay", "AchievementsCounter"}) {
        SignedInHouse p;
        engine::GameObject* g = p.e().Find(gone);
        ASSERT_NE(g, nullptr) << gone;
        p.e().Destroy(g);
        p.h->Seconds(0.1);
        p.e().ClearMissedCalls();
        p.PlayFlappyToItsEnd();
        p.h->TapObject("LeaderboardDugme");
        p.h->Seconds(0.2);
        const auto verdict = scenes::MissedCallCheck::Judge(p.e().missedCalls());
        const bool named = std::any_of(verdict.faults.begin(), verdict.faults.end(),
                                       [&](const std::string& f) { return f.find(gone) != std::string::npos; });
        EXPECT_TRUE(named) << gone << " is missing, yet the faults are:" << Lines(verdict.faults);
    }
}

// Closing the window is a pause, then the quit: the bars and the exit time are stored
// and the reminders planned once.
TEST(LongLivedServices, ClosingTheGamePlansTheRemindersOnce) {
    SignedInHouse p;
    const std::string exitBefore = engine::PlayerPrefs::GetString("OldExitTime", "");
    p.e().clock().Jump(120);
    p.h->Seconds(0.1);
    p.reminders.fake->sent.clear();
    p.e().ApplicationQuit();
    EXPECT_EQ(p.reminders.NeedReminders(), 1);
    EXPECT_TRUE(p.reminders.fake->Pending(100).has_value());
    EXPECT_NE(engine::PlayerPrefs::GetString("OldExitTime", ""), exitBefore);
}

// A share clears the hub's reminder flag before the sheet opens; the sheet pauses the
// game and its going resumes it, which allows reminders again: the next pause plans them.
TEST(LongLivedServices, AfterAShareTheNextPausePlansReminders) {
    SignedInHouse p;
    auto sheet = std::make_shared<platform::DesktopShareSheet>(p.h->dir.path / "outbox");
    platform::ShareSheet::SetCurrent(sheet);
    std::filesystem::create_directories(ConstSet::path);
    const std::string photo = (std::filesystem::path(ConstSet::path) / "Photo01.png").string();
    ASSERT_TRUE(engine::Texture2D(9, 16, std::vector<std::uint8_t>(9 * 16 * 4, 120)).WritePng(photo));
    Comunication::cs->DefaultShareSlike(photo);
    EXPECT_FALSE(Comunication::moguNotifikacije);
    p.h->Seconds(0.2);
    ASSERT_TRUE(p.h->Shown("ShareSheet"));
    EXPECT_EQ(p.reminders.NeedReminders(), 0) << "the sheet's own pause plans nothing";
    p.h->TapObject("ShareSheet/OkButton");
    p.h->Seconds(0.2);
    EXPECT_FALSE(p.h->Shown("ShareSheet"));
    EXPECT_TRUE(Comunication::moguNotifikacije);
    p.e().ApplicationPause(true);
    EXPECT_EQ(p.reminders.NeedReminders(), 1);
    platform::ShareSheet::SetCurrent(std::make_shared<platform::RecordingShareSheet>());
}

// The same after a cloud save through the games service's own picker.
TEST(LongLivedServices, AfterACloudSaveTheNextPausePlansReminders) {
    screenstest::TempDir cloud;
    std::ofstream(cloud.path / "profile.txt") << "accepted\n";
    auto service = std::make_shared<platform::DesktopGamesService>(cloud.path);
    InstalledReminders reminders;
    platform::GamesService::SetCurrent(service);
    {
        screenstest::House h;
        h.Seconds(1);
        ASSERT_TRUE(GPlayScript::instance && GPlayScript::instance->Logovan);
        h.e.SendMessageTo("GooglePlay", "_SaveToCloud");
        EXPECT_FALSE(Comunication::moguNotifikacije);
        h.Seconds(0.2);
        ASSERT_TRUE(h.Shown("GamesSavedGames"));
        EXPECT_EQ(reminders.NeedReminders(), 0) << "the picker's own pause plans nothing";
        h.TapObject("GamesSavedGames/NewGame");
        h.Seconds(0.5);
        EXPECT_FALSE(h.Shown("GamesSavedGames"));
        EXPECT_EQ(service->cloud().List().size(), 1u);
        EXPECT_TRUE(Comunication::moguNotifikacije);
        h.e.ApplicationPause(true);
        EXPECT_EQ(reminders.NeedReminders(), 1);
    }
    platform::GamesService::SetCurrent(std::make_shared<platform::FakeGamesService>());
}
