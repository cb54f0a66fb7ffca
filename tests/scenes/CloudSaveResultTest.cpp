// A save to the desktop's cloud folder, made as a player makes it: the gear in the
// house, the settings' save row, the profile card, a new game in the picker. The house
// then says how it went, as it does on the phone: saved, not saved, or no connection.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/DeviceHelper.hpp"
#include "platform/GamesService.hpp"
#include "tests/ui/ScreensFixture.hpp"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSaved = "Dialog (16) - Successful Save";
constexpr const char* kNotSaved = "Dialog (14) - Error Saving Game";
constexpr const char* kNoConnection = "Dialog (15) - Check Internet Connection";

void SetNetwork(const fs::path& settings, bool on) {
    std::ofstream(settings) << "<settings><setting name=\"desktop_network\">" << (on ? "yes" : "no")
                            << "</setting></settings>\n";
}

struct Case {
    const char* name;
    bool networkAtStart;       // desktop_network when the player taps save
    bool networkAtPick;        // … and when they choose the new game in the picker
    bool cloudIsAFile;         // something that is not a folder stands where cloud/ goes
    const char* dialog;
};

TEST(CloudSaveResult, TheHouseSaysWhetherThePlayersSaveWasWritten) {
    const Case cases[] = {
        {"written", true, true, false, kSaved},
        {"the cloud folder cannot be written", true, true, true, kNotSaved},
        {"no network when the player asks", false, false, false, kNoConnection},
        {"the network goes while the picker is up", true, false, false, kNoConnection},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        screenstest::TempDir data;
        const fs::path cloud = data.path / "cloud";
        if (c.cloudIsAFile) std::ofstream(cloud) << "not a folder\n";
        const fs::path settings = data.path / "settings.xml";
        SetNetwork(settings, c.networkAtStart);
        auto service = std::make_shared<platform::DesktopGamesService>(cloud);
        platform::GamesService::SetCurrent(service);
        {
            screenstest::House h;
            platform::DeviceHelper::SetCurrent(std::make_shared<platform::DesktopDeviceHelper>(settings));
            h.Seconds(0.5);
            h.TapObject("SettingsBut");
            h.Seconds(0.5);
            h.TapObject("Full Screen (0) - Settings/ListFrame/Content/Rows/SaveButton");
            h.Seconds(0.5);
            h.TapObject("GamesSignIn/SignInButton");
            h.Seconds(0.3);
            EXPECT_EQ(h.Shown("GamesSavedGames"), c.networkAtStart) << "the picker opens only with a network";
            if (h.Shown("GamesSavedGames")) {
                SetNetwork(settings, c.networkAtPick);
                h.TapObject("GamesSavedGames/NewGame");
            }
            h.Seconds(0.5);
            for (const char* d : {kSaved, kNotSaved, kNoConnection})
                EXPECT_EQ(h.Shown(d), d == c.dialog) << d;
            EXPECT_EQ(c.cloudIsAFile ? 0u : service->cloud().List().size(), c.dialog == kSaved ? 1u : 0u);
            // The player reads it and closes it with its OK.
            h.TapObject(std::string(c.dialog) + "/OkButton");
            h.Seconds(0.5);
            EXPECT_FALSE(h.Shown(c.dialog));
        }
        platform::GamesService::SetCurrent(std::make_shared<platform::FakeGamesService>());
        platform::DeviceHelper::SetCurrent(std::make_shared<platform::FakeDeviceHelper>());
    }
}

// Loading and the level-up's auto-save are not the player's save: no dialog follows them.
TEST(CloudSaveResult, LoadsAndAutoSavesOpenNoSaveDialog) {
    screenstest::TempDir data;
    std::ofstream(data.path / "profile.txt") << "accepted\n";
    auto service = std::make_shared<platform::DesktopGamesService>(data.path);
    platform::GamesService::SetCurrent(service);
    {
        screenstest::House h;
        h.Seconds(1);
        h.e.SendMessageTo("GooglePlay", "AutoSave");
        h.Seconds(0.5);
        ASSERT_TRUE(service->cloud().Read("Autosave").has_value()) << "the auto-save was written";
        h.TapObject("SettingsBut");
        h.Seconds(0.5);
        h.TapObject("Full Screen (0) - Settings/ListFrame/Content/Rows/LoadButton");
        h.Seconds(0.5);
        ASSERT_TRUE(h.Shown("GamesSavedGames"));
        h.TapObject("GamesSavedGames/Game (1)");
        h.Seconds(1);
        for (const char* d : {kSaved, kNotSaved, kNoConnection}) EXPECT_FALSE(h.Shown(d)) << d;
    }
    platform::GamesService::SetCurrent(std::make_shared<platform::FakeGamesService>());
}

}  // namespace
