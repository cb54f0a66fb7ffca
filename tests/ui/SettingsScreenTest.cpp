/*
 * Plays the settings screen in a whole house scene: taps and back keys go in through scene paths,
 * and the results are read from ConstSet flags, PlayerPrefs, the rows' state and the panel on
 * show. Each case builds its own Settings, puts flags and services in place, then calls Open,
 * because the screen is checked as it stands on being shown. Panels and dialogs are told apart by
 * number, with -1 for none. The ConstSet flags are statics, so they are reached without going
 * through the house. Time passes only where a test runs frames, so the waits between steps belong
 * to what is tested.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Prefs.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "services/GPlayScript.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/ui/ScreensFixture.hpp"
#include "ui/SettingsFullScreenInterface.hpp"

namespace {

using engine::PlayerPrefs;

constexpr const char* kSettings = "Full Screen (0) - Settings";

std::string Row(const std::string& name) { return std::string(kSettings) + "/ListFrame/Content/Rows/" + name; }

struct Settings : screenstest::House {
    SettingsFullScreenInterface* screen() {
        return panels().Panel(0)->GetComponent<SettingsFullScreenInterface>();
    }
    void Open() {
        nav().FullScreenSettings();
        Seconds(0.1);
    }
    // A row acts a little after its tap, so the flag is not yet changed when TapObject returns.
    // The 0.25 s lets the row act before the caller looks, and keeps two TapRow calls from merging
    // into one.
    void TapRow(const std::string& name) {
        TapObject(Row(name));
        Seconds(0.25);
    }
};

// Each switch flips its flag, stores it, shows its mark and takes effect; showing
// the screen again shows the stored state.
TEST(SettingsScreen, EachSwitchIsStoredAppliedAndShownAgain) {
    struct Case {
        const char* row;
        bool* flag;
        const char* key;
        const char* mark;
    };
    // The stored keys do not all follow the spelling of the flags: notificationOn is kept under
    // "NotificationOn".
    const Case cases[] = {{"Sound", &ConstSet::soundOn, "soundOn", "SoundCheck"},
                          {"Notifications", &ConstSet::notificationOn, "NotificationOn", "NotifCheck"},
                          {"Widget", &ConstSet::widgetOn, "widgetOn", "WidgetCheck"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        Settings s;
        s.Open();
        // Asks for the screen at each call, so no pointer is held while it closes and opens. The
        // std::string is needed because == on two const char* would compare addresses, not
        // letters.
        auto mark = [&] {
            auto* sc = s.screen();
            return std::string(c.mark) == "SoundCheck" ? sc->SoundCheck
                   : std::string(c.mark) == "NotifCheck" ? sc->NotifCheck
                                                         : sc->WidgetCheck;
        };
        // Read from the flag instead of assumed, so the checks hold from either start: from true,
        // the first tap stores 0 and the second 1. Only the volume checks need sound to start on.
        const bool before = *c.flag;
        EXPECT_EQ(mark()->activeSelf(), before);
        s.TapRow(c.row);
        EXPECT_EQ(*c.flag, !before);
        // The default of -1 is neither stored value, so a key that was never written fails here
        // instead of passing for "off".
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), before ? 0 : 1);
        EXPECT_EQ(mark()->activeSelf(), !before);
        if (c.flag == &ConstSet::soundOn) {
            EXPECT_LE(engine::AudioListener::MixerVolumeDb(), -80.0f);
        }
        // Closed and opened again, the screen shows what is stored.
        s.nav().ActivateAppropriateRoom();
        s.Seconds(0.3);
        s.Open();
        EXPECT_EQ(mark()->activeSelf(), !before);
        // The second tap proves the way back and also leaves the static flag as this case found
        // it.
        s.TapRow(c.row);
        EXPECT_EQ(*c.flag, before);
        EXPECT_EQ(PlayerPrefs::GetInt(c.key, -1), before ? 1 : 0);
        if (c.flag == &ConstSet::soundOn) {
            EXPECT_FLOAT_EQ(engine::AudioListener::MixerVolumeDb(), 0.0f);
        }
    }
}

// A second tap inside the delay takes the place of the first, so on goes to off once. At 0.3 s the
// first has already acted, and on, off, on ends where it began.
TEST(SettingsScreen, OfTapsWithinTheRowDelayOnlyTheLastActs) {
    struct Case {
        double gap;
        bool soundAfter;
    };
    // Sound starts on: two taps close together switch it once, two apart twice.
    const Case cases[] = {{0.1, false}, {0.15, false}, {0.3, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gap);
        Settings s;
        s.Open();
        // The expected values are absolute, so they mean something only if sound is on at the
        // start.
        ASSERT_TRUE(ConstSet::soundOn);
        // TapObject is used directly because the wait inside TapRow, 0.25 s, is longer than the
        // short gaps tried here.
        s.TapObject(Row("Sound"));
        s.Seconds(c.gap);
        s.TapObject(Row("Sound"));
        s.Seconds(0.3);
        EXPECT_EQ(ConstSet::soundOn, c.soundAfter);
    }
}

TEST(SettingsScreen, RowsOpenTheirScreensAndTheTutorial) {
    Settings s;
    s.Open();
    s.TapRow("Language");
    EXPECT_EQ(s.ShownPanel(), 8);
    // The language screen's back leads back here.
    s.TapObject("Full Screen (8) - Language/BackButton");
    s.Seconds(0.1);
    EXPECT_EQ(s.ShownPanel(), 0);
    s.TapRow("LegalAndSupport");
    EXPECT_EQ(s.ShownPanel(), 5);
    s.TapObject("Full Screen (5) - Legal Support/BackButton");
    s.Seconds(0.1);
    EXPECT_EQ(s.ShownPanel(), 0);
    // The tutorial comes last because it leaves the settings for the loader, after which there is
    // no row to tap.
    s.TapRow("Tutorial");
    EXPECT_TRUE(EnergyControllerTutorial::isTutorial);
    EXPECT_EQ(ConstSet::sceneIndexToLoad, SettingsFullScreenInterface::kTutorialScene);
    EXPECT_TRUE(s.Shown("LoaderGoogleGlavna"));
}

TEST(SettingsScreen, TheConsentRowNeedsAFormAndAPlayerInTheConsentRegions) {
    struct Case {
        bool form, region, shown;
    };
    // The second and third cases each take away one condition, so neither a form nor a region is
    // enough alone.
    const Case cases[] = {{true, true, true}, {true, false, false}, {false, true, false}};
    for (const Case& c : cases) {
        Settings s;
        // The lambda holds c by reference, which is sound because the house dies at the end of
        // each pass while the cases live on.
        s.screen()->consentFormAvailable = [&] { return c.form; };
        ConstSet::userFromGDPRcountries = c.region;
        s.Open();
        EXPECT_EQ(s.screen()->ManageConsentButton->activeSelf(), c.shown) << c.form << c.region;
    }
}

// Hidden rows leave no gap: with no cloud save the consent row comes straight after
// the save row, one row's step below it, inside the list; with a cloud save the load
// row takes that place and the consent row the next.
TEST(SettingsScreen, ShownRowsCloseUpOverHiddenOnes) {
    for (bool cloudSave : {false, true}) {
        SCOPED_TRACE(cloudSave);
        // Declared before the house, so the service is there while the house is built and, by
        // reverse destruction, outlives it.
        coretest::InstalledGames service;
        service.fake->authenticated = true;
        if (cloudSave) service.fake->games["save1"].info.fileName = "save1";
        Settings s;
        s.e.Find("GooglePlay")->GetComponent<GPlayScript>()->Logovan = true;
        s.screen()->consentFormAvailable = [] { return true; };
        ConstSet::userFromGDPRcountries = true;
        s.Open();
        auto y = [&](engine::GameObject* row) { return row->transform().localPosition().y; };
        // The step is measured between the first two rows of the list, not written as a number, so
        // a change of layout does not break the test. It relies on both of those rows being shown.
        const float step = y(&s.screen()->SaveButton->transform().parent()->GetChild(0)->gameObject()) -
                           y(&s.screen()->SaveButton->transform().parent()->GetChild(1)->gameObject());
        // With a step of zero the distances below would also agree for rows lying on top of each
        // other.
        ASSERT_GT(step, 0);
        ASSERT_EQ(s.screen()->LoadButton->activeSelf(), cloudSave);
        // The rows share a parent, so their local heights compare directly. With a cloud save the
        // load row lies one step under the save row and consent two; without it consent is one
        // step under.
        const float below = y(s.screen()->SaveButton) - y(s.screen()->ManageConsentButton);
        EXPECT_NEAR(below, cloudSave ? 2 * step : step, 1e-4f);
        if (cloudSave) {
            EXPECT_NEAR(y(s.screen()->SaveButton) - y(s.screen()->LoadButton), step, 1e-4f);
        }
    }
}

// The cloud rows follow the games service's answer: saving is offered whenever the
// service is there (a player not signed in signs in first), loading only when a
// cloud save exists.
TEST(SettingsScreen, TheCloudRowsFollowTheGamesService) {
    struct Case {
        bool signedIn, cloudSave;
        bool save, load;
    };
    // The last case has a cloud save but no signed-in player: the load row stays hidden until both
    // are there.
    const Case cases[] = {{false, false, true, false}, {true, false, true, false}, {true, true, true, true},
                          {false, true, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.signedIn << c.cloudSave);
        coretest::InstalledGames service;
        service.fake->authenticated = c.signedIn;
        if (c.cloudSave) service.fake->games["save1"].info.fileName = "save1";
        Settings s;
        // The service's answer and the script's own Logovan are separate fields, so both are set
        // to tell the same story.
        s.e.Find("GooglePlay")->GetComponent<GPlayScript>()->Logovan = c.signedIn;
        s.Open();
        EXPECT_EQ(s.screen()->SaveButton->activeSelf(), c.save);
        EXPECT_EQ(s.screen()->LoadButton->activeSelf(), c.load);
        EXPECT_EQ(s.screen()->signInState, c.signedIn ? "logedin" : "notlogedin");
    }
    // Without the games service neither row could do anything.
    Settings s;
    s.e.Destroy(s.e.Find("GooglePlay"));
    s.Seconds(0.1);
    s.Open();
    EXPECT_FALSE(s.screen()->SaveButton->activeSelf());
    EXPECT_FALSE(s.screen()->LoadButton->activeSelf());
}

TEST(SettingsScreen, XBackAndTheBackKeyReturnToTheRoomTheKeyNotUnderADialog) {
    Settings s;
    s.Open();
    s.nav().DialogSuccessfulSave();
    s.Seconds(0.1);
    ASSERT_EQ(s.ShownDialog(), 16);
    // The same key is pressed twice with different results: over the dialog it closes only that
    // and panel 0 stays, and with no dialog left it leaves for the room.
    s.BackKey();  // the dialog's
    s.Seconds(0.3);
    EXPECT_EQ(s.ShownDialog(), -1);
    EXPECT_EQ(s.ShownPanel(), 0);
    s.BackKey();
    s.Seconds(0.3);
    EXPECT_EQ(s.ShownPanel(), -1);
    s.Open();
    s.TapObject(std::string(kSettings) + "/BackButton");
    s.Seconds(0.3);
    EXPECT_EQ(s.ShownPanel(), -1);
}

}  // namespace
