// The games-service glue on "GooglePlay" against the service's test double, and the
// desktop service's folder of saved games.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>

#include "core/ConstSet.hpp"
#include "core/SaveGame.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Prefs.hpp"
#include "platform/GamesService.hpp"
#include "services/GPlayScript.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

using engine::PlayerPrefs;
using platform::SavedGameInfo;
constexpr double kFrame = 1.0 / 60;

// Stands in for the settings screen: what the glue tells it.
class SettingsProbe : public engine::Component {
public:
    std::vector<std::string> told;
    SettingsProbe() { Expose("GoogleChecked", &SettingsProbe::GoogleChecked); }
    void GoogleChecked(std::string s) { told.push_back(std::move(s)); }
};

struct Bare {
    coretest::InstalledGames service;
    engine::Engine e;
    SettingsProbe* settings = e.CreateObject(GPlayScript::kSettingsPanel)->AddComponent<SettingsProbe>();
    GPlayScript* glue = nullptr;
    Bare() {
        engine::Log::SetEcho(false);
        PlayerPrefs::SetInt("prvoLogovanje", 1);  // not the first start: no sign-in of its own
        glue = e.CreateObject("GooglePlay")->AddComponent<GPlayScript>();
        Seconds(kFrame);
    }
    ~Bare() { engine::Log::SetEcho(true); }
    void Seconds(double s) {
        for (int i = 0, n = int(s * 60 + 0.5); i < n; ++i) e.Frame(kFrame);
    }
    int Count(const std::string& what) const { return int(std::count(settings->told.begin(), settings->told.end(), what)); }
};

// A failed sign-in polls ten times, half a second apart, the first at once; the
// player signing in on the service meanwhile is found by the next check.
TEST(GamesSignIn, AFailedSignInPollsTenTimesForTheService) {
    struct Case {
        double authenticatedAfter;  // seconds after the failure; < 0: never
        bool signedIn;
        int notSignedIn;  // "notlogedin" told: the failure, then each failed check
    };
    const Case cases[] = {{-1, false, 11}, {0.7, true, 3}, {0.2, true, 2}, {4.4, true, 10}, {4.6, false, 11}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.authenticatedAfter);
        Bare b;
        b.service.fake->authAnswer = false;
        b.glue->LogujSe(false);
        b.e.Frame(kFrame);  // the failure arrives
        double t = 0;
        for (; t < 7; t += kFrame) {
            if (c.authenticatedAfter >= 0 && t >= c.authenticatedAfter) b.service.fake->authenticated = true;
            b.e.Frame(kFrame);
        }
        EXPECT_EQ(b.glue->Logovan, c.signedIn);
        EXPECT_EQ(b.Count("notlogedin"), c.notSignedIn);
        EXPECT_EQ(b.Count("logedin"), c.signedIn ? 1 : 0);
        EXPECT_EQ(PlayerPrefs::HasKey("LogovanSaGoogle"), c.signedIn);
    }
}

TEST(GamesSignIn, TheFirstStartSignsInByItselfWithoutAskingAndSignOutIsRemembered) {
    coretest::InstalledGames service;
    service.fake->silentAnswer = true;
    engine::Engine e;
    auto* glue = e.CreateObject("GooglePlay")->AddComponent<GPlayScript>();
    e.Frame(kFrame);
    e.Frame(kFrame);
    EXPECT_EQ(PlayerPrefs::GetInt("prvoLogovanje", 0), 1);
    EXPECT_EQ(service.fake->authInteractive, std::vector<bool>{false});
    EXPECT_TRUE(glue->Logovan);
    glue->IzlogujSe();
    EXPECT_FALSE(glue->Logovan);
    EXPECT_FALSE(PlayerPrefs::HasKey("LogovanSaGoogle"));
    EXPECT_FALSE(service.fake->authenticated);
}

// Scores and achievements reach the service only while signed in, are never sent
// later, and an achievement index outside the forty is refused.
TEST(GamesReports, AreDroppedWhileSignedOutAndBoundedToTheirIds) {
    struct Case {
        bool signedIn;
        std::vector<std::pair<int, int>> scores, steps;
        std::vector<int> unlocked;
    };
    const Case cases[] = {{true, {{2, 140}}, {{7, 3}, {39, 1}}, {5, 0}}, {false, {}, {}, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signedIn);
        Bare b;
        b.glue->Logovan = c.signedIn;
        b.glue->PublishScore(2, 140);
        b.glue->PublishScore(7, 1);
        b.glue->PodesiProgress(7, 3);
        b.glue->PodesiProgress(39, 1);
        b.glue->PodesiProgress(40, 1);
        b.glue->PodesiProgress(49, 1);
        b.glue->OtkljucajAch(5);
        b.glue->OtkljucajAch(0);
        b.glue->OtkljucajAch(45);
        b.glue->OtkljucajAch(-1);
        // Signing in afterwards sends nothing of what came before.
        b.glue->Logovan = true;
        EXPECT_EQ(b.service.Scores(*b.glue), c.scores);
        EXPECT_EQ(b.service.Increments(*b.glue), c.steps);
        EXPECT_EQ(b.service.Unlocked(*b.glue), c.unlocked);
    }
}

struct House : coretest::MainScene {
    coretest::InstalledGames service;
    GPlayScript* glue = nullptr;
    // `before` runs on the store before the house starts.
    explicit House(bool signedIn = true, const std::function<void()>& before = {}) {
        service.fake->authenticated = signedIn;
        if (before) before();
        Start();
        Seconds(0.1);
        glue = e.Find("GooglePlay")->GetComponent<GPlayScript>();
    }
    PlayerData Committed(std::size_t i) const {
        auto d = SaveGame::Decode(service.fake->commits.at(i).bytes, "test");
        EXPECT_TRUE(d.has_value());
        return d.value_or(PlayerData{});
    }
};

// Only a sign-in that shows the platform's own screen keeps the next pause from planning
// reminders: the house's silent sign-in at start, answered either way, leaves them allowed.
TEST(GamesSignIn, OnlyASignInWithAScreenHoldsBackTheNextPausesReminders) {
    for (bool answer : {false, true}) {
        SCOPED_TRACE(answer);
        House h(false, [&] {
            PlayerPrefs::SetString("LogovanSaGoogle", "aaa");
            auto& fake = dynamic_cast<platform::FakeGamesService&>(platform::GamesService::Current());
            fake.silentAnswer = fake.authAnswer = answer;
        });
        ASSERT_NE(Comunication::cs, nullptr);
        h.Seconds(0.2);
        EXPECT_EQ(h.glue->Logovan, answer);
        EXPECT_TRUE(Comunication::moguNotifikacije);
        h.glue->IzlogujSe();
        h.glue->LogujSe(false);
        h.Seconds(0.2);
        EXPECT_FALSE(Comunication::moguNotifikacije) << "the sign-in screen's pause plans no reminders";
    }
    Comunication::moguNotifikacije = true;
}

TEST(CloudSave, ThePickersNewSlotIsNamedByTheDateAndDescribedByLevelAndTime) {
    House h;
    ASSERT_TRUE(h.glue->Logovan);
    PlayerPrefs::SetFloat("ukupnoVremeUApplikaciji", 321.5f);
    h.service.fake->pickerAnswer = SavedGameInfo{};
    h.e.SendMessageTo("GooglePlay", "_SaveToCloud");
    h.Seconds(0.1);
    ASSERT_EQ(h.service.fake->pickers.size(), 1u);
    EXPECT_EQ(h.service.fake->pickers[0].title, "Save game progress");
    EXPECT_EQ(h.service.fake->pickers[0].maxShown, 4);
    EXPECT_TRUE(h.service.fake->pickers[0].allowCreate);
    ASSERT_EQ(h.service.fake->commits.size(), 1u);
    const std::string& name = h.service.fake->commits[0].fileName;
    ASSERT_EQ(name.rfind("save", 0), 0u);
    const auto when = StoredDate::Decode(name.substr(4));
    ASSERT_TRUE(when.has_value()) << name;
    EXPECT_NEAR(when->ToUnixSeconds(), engine::Clock::Now().ToUnixSeconds(), 1.0);
    EXPECT_EQ(h.service.fake->commits[0].description, "Level : 1 at 2026-05-01 10:00:00");
    EXPECT_NEAR(h.service.fake->commits[0].playedSeconds, 321.5, 1.0);
    EXPECT_EQ(h.Committed(0).coinsCount, ConstSet::coinsCount);

    // An existing game chosen in the picker is written over, described without a name.
    h.service.fake->pickerAnswer = SavedGameInfo{"mine", "old", 3, 99};
    h.e.SendMessageTo("GooglePlay", "_SaveToCloud");
    h.Seconds(0.1);
    ASSERT_EQ(h.service.fake->commits.size(), 2u);
    EXPECT_EQ(h.service.fake->commits[1].fileName, "mine");
    EXPECT_EQ(h.service.fake->commits[1].description.rfind("Level : 1 at ", 0), 0u);
}

TEST(CloudSave, AutoSaveTakesTheLiveBarsNotTheLastStoredOnes) {
    House h(true, [] { PlayerPrefs::SetInt("EnergyLiving", 50); });
    h.energy().ChangeEnergyLivingRoom(-30);  // live only: the store keeps the old bar
    ASSERT_EQ(PlayerPrefs::GetInt("EnergyLiving", -1), 50);
    h.e.SendMessageTo("GooglePlay", "AutoSave");
    h.Seconds(0.1);
    ASSERT_EQ(h.service.fake->commits.size(), 1u);
    EXPECT_EQ(h.service.fake->commits[0].fileName, "Autosave");
    EXPECT_EQ(h.service.fake->commits[0].description, "Autosave Level : 1 at 2026-05-01 10:00:00");
    EXPECT_EQ(h.Committed(0).EnergyLiving, 20);
}

TEST(CloudSave, ASaveHoldsTheAchievementProgressMadeSinceTheGameStarted) {
    House h(true, [] { PlayerPrefs::DeleteKey("progresiAchievementa"); });
    // A bath counted since the start: the counter keeps it until it is paused or closed.
    h.e.SendMessageTo("AchievementsCounter", "OkupaoZecicu");
    h.e.SendMessageTo("GooglePlay", "AutoSave");
    h.Seconds(0.1);
    ASSERT_EQ(h.service.fake->commits.size(), 1u);
    const PlayerData saved = h.Committed(0);
    ASSERT_TRUE(saved.progresiAchievementa.has_value());
    ASSERT_GE(saved.progresiAchievementa->size(), 33u);
    for (int slot : {29, 30, 32}) EXPECT_EQ(saved.progresiAchievementa->at(std::size_t(slot)), 1) << slot;
}

TEST(CloudSave, AfterALoadAutoSavesOpenTheLoadedGame) {
    Bare b;
    b.service.fake->authenticated = true;
    b.glue->Logovan = true;
    b.service.fake->games["mine"] = {SavedGameInfo{"mine", "Level : 4", 10, 1}, {1, 2, 3}};
    b.service.fake->pickerAnswer = SavedGameInfo{"mine", "Level : 4", 10, 1};
    b.glue->_LoadFromCloud();
    b.Seconds(0.1);
    EXPECT_EQ(b.service.fake->pickers.back().title, "Select saved game to load");
    EXPECT_EQ(b.service.fake->pickers.back().maxShown, 1);
    EXPECT_FALSE(b.service.fake->pickers.back().allowCreate);
    EXPECT_EQ(b.glue->mAutoSaveName, "mine");
    b.glue->AutoSave();
    EXPECT_EQ(b.service.fake->opened.back(), "mine");
    EXPECT_EQ(b.glue->Description("mine").rfind("mine Level : ", 0), 0u);
    EXPECT_EQ(b.glue->Description("other").rfind("Level : ", 0), 0u);
}

// Saved, changed, loaded back: the pet of the save returns after the house reloads.
TEST(CloudSave, ARoundTripRestoresThePet) {
    House h;
    PlayerPrefs::SetInt("costumeSelected", 3);
    h.service.fake->pickerAnswer = SavedGameInfo{};
    h.e.SendMessageTo("GooglePlay", "_SaveToCloud");
    h.Seconds(0.1);
    ASSERT_EQ(h.service.fake->games.size(), 1u);
    PlayerPrefs::SetInt("costumeSelected", 7);
    h.e.Find("ControlCoins")->SendMessage("IncreaseCoins", 500);
    h.service.fake->pickerAnswer = h.service.fake->games.begin()->second.info;
    h.e.SendMessageTo("GooglePlay", "_LoadFromCloud");
    h.Seconds(3);
    EXPECT_EQ(PlayerPrefs::GetInt("costumeSelected", 0), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("coinsCount", 0), 1000);
    EXPECT_EQ(h.e.activeScene(), 1);
}

TEST(CloudSave, LoadingAsksThatThePlayerIsSignedIn) {
    Bare b;
    b.service.fake->authenticated = true;  // the service would answer; the glue is signed out
    b.glue->_LoadFromCloud();
    b.Seconds(0.1);
    EXPECT_TRUE(b.service.fake->pickers.empty());
    EXPECT_FALSE(b.glue->loadUnderWay());
}

// A fresh install never auto-saves over a cloud game it has not seen.
TEST(CloudSave, AFreshInstallLeavesAnEarlierAutoSaveAlone) {
    struct Case {
        bool earlierGame;  // the cloud holds an "Autosave" from before
        bool seen;         // this install loaded or saved by choice before
        bool written;
    };
    const Case cases[] = {{true, false, false}, {true, true, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.earlierGame << c.seen);
        House h;
        if (c.earlierGame)
            h.service.fake->games["Autosave"] = {SavedGameInfo{"Autosave", "Autosave Level : 30 at x", 9000, 1700000000},
                                                 {9, 9}};
        if (c.seen) PlayerPrefs::SetInt(GPlayScript::kSeenKey, 1);
        h.e.SendMessageTo("GooglePlay", "AutoSave");
        h.Seconds(0.1);
        EXPECT_EQ(h.service.fake->commits.size(), c.written ? 1u : 0u);
        // Once this install has written the game, it is its own.
        EXPECT_EQ(PlayerPrefs::GetInt(GPlayScript::kSeenKey, 0), c.written ? 1 : 0);
    }
}

// An auto-save (a level-up) while the player picks a game to load neither writes
// nor turns the load into a save: the chosen game is read and restored as it was.
TEST(CloudSave, AnAutoSaveDuringALoadCannotOverwriteTheChosenGame) {
    House h(true, [] { PlayerPrefs::SetInt("EnergyLiving", 50); });
    std::vector<std::uint8_t> chosen = SaveGame::control->GetPlayerData();
    PlayerPrefs::SetInt("costumeSelected", 5);
    h.service.fake->games["Autosave"] = {SavedGameInfo{"Autosave", "Autosave Level : 1", 1, 1}, chosen};
    PlayerPrefs::SetInt(GPlayScript::kSeenKey, 1);
    h.service.fake->holdPicker = true;
    h.service.fake->pickerAnswer = h.service.fake->games["Autosave"].info;
    h.glue->_LoadFromCloud();
    h.Seconds(0.1);
    EXPECT_TRUE(h.glue->loadUnderWay());
    h.energy().ChangeEnergyLivingRoom(25);  // 25 experience: a level-up asks for an auto-save
    h.Seconds(2);
    EXPECT_GE(ConstSet::level, 2);
    EXPECT_TRUE(h.service.fake->opened.empty());
    h.service.fake->AnswerPicker();
    h.Seconds(3);
    EXPECT_TRUE(h.service.fake->commits.empty());
    EXPECT_EQ(h.service.fake->opened, std::vector<std::string>{"Autosave"});
    EXPECT_EQ(PlayerPrefs::GetInt("costumeSelected", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("level", 0), 1);
}

// The desktop service keeps each saved game as one file in cloud/.
TEST(CloudFolder, KeepsEachGameAsOneFileAndRefusesWhatIsNotOne) {
    hubtest::TempDir dir("cloud-folder");
    platform::CloudFolder cloud(dir.path / "cloud");
    const std::vector<std::uint8_t> bytes = {0, 1, '\n', 255, 'x'};
    ASSERT_TRUE(cloud.Write("Autosave", "Autosave Level : 3 at 2026-05-01 10:00:00", 75.25, bytes, 100));
    ASSERT_TRUE(cloud.Write("save-8584", "Level : 2\nsecond line", 5, {7}, 200));
    auto g = cloud.Read("Autosave");
    ASSERT_TRUE(g.has_value());
    EXPECT_EQ(g->bytes, bytes);
    EXPECT_EQ(g->info.description, "Autosave Level : 3 at 2026-05-01 10:00:00");
    EXPECT_DOUBLE_EQ(g->info.playedSeconds, 75.25);
    EXPECT_EQ(cloud.Read("save-8584")->info.description, "Level : 2\nsecond line");
    const auto list = cloud.List();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].fileName, "save-8584");  // newest first
    for (const auto& entry : std::filesystem::directory_iterator(dir.path / "cloud"))
        EXPECT_NE(entry.path().extension(), ".tmp");

    for (const char* bad : {"", "../escape", "a/b", "with space", "dot.save"}) {
        EXPECT_FALSE(cloud.Write(bad, "d", 1, bytes, 1)) << bad;
        EXPECT_FALSE(cloud.Read(bad).has_value()) << bad;
    }
    // A cut file or one with a wrong count is not a game; the list leaves it out.
    const std::string whole = [&] {
        std::ifstream in(dir.path / "cloud" / "Autosave.save", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }();
    for (const std::string& damaged : {whole.substr(0, whole.size() - 1), whole + "x", std::string("junk\n")}) {
        std::ofstream(dir.path / "cloud" / "Broken.save", std::ios::binary) << damaged;
        EXPECT_FALSE(cloud.Read("Broken").has_value());
        EXPECT_EQ(cloud.List().size(), 2u);
    }
}

// Signed in with the computer's profile, a level-up writes the auto-save into cloud/.
TEST(CloudFolder, ALevelUpWhileSignedInAutoSavesIntoTheFolder) {
    hubtest::TempDir dir("cloud-level-up");
    std::filesystem::create_directories(dir.path / "cloud");
    std::ofstream(dir.path / "cloud" / "profile.txt") << "accepted\n";
    auto desktop = std::make_shared<platform::DesktopGamesService>(dir.path / "cloud");
    platform::GamesService::SetCurrent(desktop);
    {
        coretest::MainScene h;
        PlayerPrefs::SetString("LogovanSaGoogle", "aaa");
        PlayerPrefs::SetInt("prvoLogovanje", 1);
        PlayerPrefs::SetInt("EnergyLiving", 50);
        h.Start();
        h.Seconds(0.2);
        ASSERT_TRUE(h.e.Find("GooglePlay")->GetComponent<GPlayScript>()->Logovan);
        h.energy().ChangeEnergyLivingRoom(25);
        h.Seconds(2);
        ASSERT_EQ(ConstSet::level, 2);
        ASSERT_TRUE(ConstSet::levelUpActive);
        EXPECT_FALSE(desktop->cloud().Read("Autosave").has_value()) << "saved before the level's reward was paid";
        // The player leaves the level-up screen once it lets them, which pays the reward.
        const int before = PlayerPrefs::GetInt("coinsCount", 0);
        for (int i = 0; i < 20 * 60 && ConstSet::levelUpActive; ++i) {
            h.e.input().QueueKey(engine::KeyCode::Escape, true);
            h.e.Frame(kFrame);
            h.e.input().QueueKey(engine::KeyCode::Escape, false);
            h.e.Frame(kFrame);
        }
        ASSERT_FALSE(ConstSet::levelUpActive);
        const int paid = PlayerPrefs::GetInt("coinsCount", 0);
        ASSERT_EQ(paid, before + ConstSet::coinsForNextLevel);
        h.Seconds(0.5);
        auto game = desktop->cloud().Read("Autosave");
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->info.description.rfind("Autosave Level : 2 at 2026-05-01 10:00:0", 0), 0u) << game->info.description;
        auto record = SaveGame::Decode(game->bytes, "test");
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->lvl_igraca, 2);
        EXPECT_EQ(record->coinsCount, paid) << "the saved pet has the level's coins";
    }
    platform::GamesService::SetCurrent(std::make_shared<platform::FakeGamesService>());
}

// The sign-in card going away with its scene answers "not signed in", once.
TEST(CloudFolder, TheSignInCardAnswersOnceWhenItGoesAway) {
    hubtest::TempDir dir("cloud-card");
    platform::DesktopGamesService desktop(dir.path / "cloud");
    engine::Engine e;
    std::vector<bool> answers;
    desktop.Authenticate(false, [&](bool ok) { answers.push_back(ok); });
    e.Frame(kFrame);
    EXPECT_EQ(answers, std::vector<bool>{false});
    EXPECT_EQ(e.Find("GamesSignIn"), nullptr);  // asked without the player: nothing shown
    desktop.Authenticate(true, [&](bool ok) { answers.push_back(ok); });
    ASSERT_NE(e.Find("GamesSignIn"), nullptr);
    e.Destroy(e.Find("GamesSignIn"));
    for (int i = 0; i < 3; ++i) e.Frame(kFrame);
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(desktop.IsAuthenticated());
}

}  // namespace
