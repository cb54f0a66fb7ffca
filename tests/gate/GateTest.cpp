// The start-up gate's paths: the network, the age, the consent and its time-out,
// with every consent answer arriving from a worker thread.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "services/OnlineConnectionController.hpp"
#include "tests/gate/GateFixture.hpp"

namespace {

using gatetest::Gate;
using platform::ConsentStatus;
using engine::PlayerPrefs;

// Having the object is not enough, since it is there offline as well. It is being active that
// shows the age and consent part has started.
TEST(GateNetwork, OnlineAtStartShowsNoDialogAndStartsTheAgeAndConsentPart) {
    Gate g;
    g.Start();
    g.Frames(2);
    EXPECT_EQ(g.dialog->shows, 0);
    ASSERT_NE(g.Consent(), nullptr);
    EXPECT_TRUE(g.Consent()->activeSelf());
}

// The network is looked at again at intervals, not when it changes. Two frames and 2.5 s come to
// about 2.53 s, before the check at 3 s, and another 0.6 s leads to about 3.13 s, just past it.
TEST(GateNetwork, OfflineTheDialogWaitsUntilACheckFindsTheNetwork) {
    Gate g;
    g.doubles.device->network = false;
    g.Start();
    g.Frames(2);
    EXPECT_TRUE(g.dialog->shown);
    EXPECT_EQ(g.dialog->title, "No internet connection.\nPlease connect to\ncontinue.");
    EXPECT_EQ(g.dialog->confirmText, "Settings");
    EXPECT_EQ(g.dialog->declineText, "Quit");
    EXPECT_FALSE(g.Consent()->activeSelf()) << "nothing of the age or consent part runs offline";

    g.Seconds(2.5);
    g.doubles.device->network = true;
    EXPECT_FALSE(g.Consent()->activeSelf());
    g.Seconds(0.6);  // the check at 3 s
    EXPECT_TRUE(g.Consent()->activeSelf());
    EXPECT_FALSE(g.dialog->shown);
    // The count is taken after the dialog has gone. Three more seconds would take in another
    // check, so an unchanged count shows that none hid it again.
    const int hides = g.dialog->hides;
    g.Seconds(3);
    EXPECT_EQ(g.dialog->hides, hides) << "checking stops once online";
}

// On the desktop the network is the data folder's setting: a gate that started offline
// goes on by itself at the first check after the setting says yes.
TEST(GateNetwork, TheDesktopGateGoesOnOnceTheDataFoldersSettingSaysOnline) {
    hubtest::TempDir dir("gate-network");
    // The stream is a temporary, closed at the end of the statement, so the whole file is on disk
    // before the next frame can read it.
    auto write = [&](const char* value) {
        std::ofstream(dir.path / "settings.xml")
            << "<settings><setting name=\"desktop_network\">" << value << "</setting></settings>";
    };
    write("no");
    Gate g;
    // The desktop helper goes in after the Gate is built and before Start, so the scene's first
    // look at the network already reads the file.
    platform::DeviceHelper::SetCurrent(std::make_shared<platform::DesktopDeviceHelper>(dir.path / "settings.xml"));
    g.Start();
    g.Frames(2);
    EXPECT_TRUE(g.dialog->shown);
    g.Seconds(2.5);
    EXPECT_FALSE(g.Consent()->activeSelf());
    // Written about 2.53 s into the run, so the second that follows takes in the check at 3 s.
    write("yes");
    g.Seconds(1);
    EXPECT_TRUE(g.Consent()->activeSelf());
    EXPECT_FALSE(g.dialog->shown);
    // The slot outlives this test and the temporary folder, so the double is put back. The checks
    // above are EXPECTs, which do not leave the test early, so this is reached even when one
    // fails.
    platform::DeviceHelper::SetCurrent(g.doubles.device);
}

TEST(GateNetwork, TheDialogsButtonsPressedOnTheLibrarysThreadActOnTheMainThread) {
    Gate g;
    g.doubles.device->network = false;
    g.Start();
    g.Frames(2);
    // Both callbacks must be set before they are handed to a thread: an empty one would throw
    // there, and an exception leaving a thread ends the whole program.
    ASSERT_TRUE(g.dialog->confirm && g.dialog->decline);

    // OnWorker returns only when the callback has finished, so a count still at 0 means the work
    // was put off to the main thread, not that the callback is still on its way.
    gatetest::OnWorker(g.dialog->confirm);
    EXPECT_EQ(g.doubles.device->wifiPagesOpened, 0) << "nothing happens on the dialog's thread";
    g.Frames(1);
    EXPECT_EQ(g.doubles.device->wifiPagesOpened, 1);

    gatetest::OnWorker(g.dialog->decline);
    EXPECT_FALSE(g.e.quitRequested());
    g.Frames(1);
    EXPECT_TRUE(g.e.quitRequested());
    EXPECT_TRUE(g.e.FindObjectOfType<OnlineConnectionController>(true)->declined);
}

// One step down from the placeholder is 2007, which is 18. That is old enough for the consent
// request to go out without the under-age tag.
TEST(GateAge, WithoutAStoredAgeThePickerAsksFirstAndTheConfirmedAgeIsStored) {
    Gate g;
    g.Start();
    g.Frames(3);
    EXPECT_TRUE(g.Shown("GDPRController/AgeScreen"));
    EXPECT_TRUE(g.consent->requests.empty()) << "consent waits for the age";

    g.Tap("GDPRController/AgeScreen/DownArrow");  // 2007
    g.Seconds(1);
    g.Tap("GDPRController/AgeScreen/ConfirmButton");
    EXPECT_EQ(PlayerPrefs::GetInt("userAgePrefsKey", -1), 18);
    // No frames are run after the tap: its own two are enough to store the age, hide the picker
    // and send the request.
    EXPECT_FALSE(g.Shown("GDPRController/AgeScreen"));
    ASSERT_EQ(g.consent->requests.size(), 1u);
    EXPECT_FALSE(g.consent->requests[0].tagForUnderAgeOfConsent);
}

// The tag is set below 13, so 12 has it and 13 does not. A stored 0 is a real age and must not be
// taken for a missing one. With no age and the picker switched off, the request goes out untagged.
TEST(GateAge, TheUnderAgeTagFollowsTheStoredAge) {
    struct Case {
        std::optional<int> stored;
        bool picker;
        bool tagged;
    };
    const Case cases[] = {{12, true, true}, {13, true, false}, {0, true, true}, {std::nullopt, false, false}};
    for (const Case& c : cases) {
        Gate g;
        // Stored before Start, so the age is already there when the gate decides whether to show
        // the picker.
        if (c.stored) PlayerPrefs::SetInt("userAgePrefsKey", *c.stored);
        g.Start();
        // The controller exists only once Start has loaded the scene, and the choice is made in
        // the frames after that, so this is the place to change the flag.
        g.gdpr()->useNeutralAgeScreen = c.picker;
        g.Frames(3);
        SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "none");
        EXPECT_FALSE(g.Shown("GDPRController/AgeScreen"));
        ASSERT_EQ(g.consent->requests.size(), 1u);
        EXPECT_EQ(g.consent->requests[0].tagForUnderAgeOfConsent, c.tagged);
        EXPECT_EQ(PlayerPrefs::HasKey("userAgePrefsKey"), c.stored.has_value()) << "the gate stores no age it was not given";
    }
}

// The stored age of 30 skips the picker, so the first four frames reach the form. Closing it has
// two results that must not disturb each other: the entry scene is loaded, and the form is loaded
// a second time for later use.
TEST(GateConsent, ARequiredFormIsShownAndClosingItLoadsTheEntrySceneOnce) {
    Gate g;
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    g.Start();
    g.Frames(4);
    ASSERT_EQ(g.consent->shows, 1);
    EXPECT_EQ(g.consent->texts.title, "Your privacy");
    EXPECT_EQ(g.consent->texts.agree, "I agree");
    EXPECT_TRUE(GDPRController::isFormAvailable);
    EXPECT_EQ(g.entryLoads, 0);

    g.consent->Close(ConsentStatus::Obtained);
    EXPECT_FALSE(g.gdpr()->didContinueToApp) << "the answer waits for the main thread";
    g.Frames(4);
    EXPECT_EQ(g.entryLoads, 1);
    EXPECT_EQ(g.consent->loads, 2) << "the form is loaded again after it closes";
    EXPECT_EQ(g.consent->shows, 1) << "consent obtained: not shown again";
    // Carries the run past the five-second limit, so a time-out still ticking after the consent
    // was given would show up as a second load.
    g.Seconds(6);
    EXPECT_EQ(g.entryLoads, 1) << "neither the reloaded form nor the time-out load it again";
    EXPECT_EQ(g.e.activeScene(), 13);
    ASSERT_NE(GDPRController::instance, nullptr) << "the controller lives on for the settings screen";
}

// With the status still Required, the reloaded form is shown a second time, but the game has
// already gone on, so the entry scene is loaded once and does not wait for a decision.
TEST(GateConsent, AFormClosedWithoutDecidingIsShownAgain) {
    Gate g;
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    g.Start();
    g.Frames(4);
    g.consent->Close(ConsentStatus::Required);
    g.Frames(4);
    EXPECT_EQ(g.consent->shows, 2);
    EXPECT_EQ(g.entryLoads, 1);
}

TEST(GateConsent, WithoutAnAnswerTheGameGoesOnAfterFiveSeconds) {
    Gate g;
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    // Keeps the information callback unanswered, so that the time-out is the only way on.
    g.consent->answerInfo = false;
    g.Start();
    // The two waits lie on either side of the limit: 294 frames are 4.9 s, and 12 more make 5.1 s.
    g.Seconds(4.9);
    EXPECT_EQ(g.entryLoads, 0);
    EXPECT_TRUE(g.Shown("GDPRController/Loader")) << "the player sees that the game is waiting";
    g.Seconds(0.2);
    EXPECT_EQ(g.entryLoads, 1);
    EXPECT_TRUE(g.gdpr()->timedOut);
    EXPECT_FALSE(g.Shown("GDPRController/Loader"));
}

// A late form is kept apart from the start-up path: it sets isFormAvailable but opens nothing over
// the running game. Only the request from the settings brings it up.
TEST(GateConsent, AFormArrivingAfterTheTimeOutIsNotShownButOfferedInTheSettings) {
    Gate g;
    PlayerPrefs::SetInt("userAgePrefsKey", 30);
    g.consent->answerLoad = false;
    g.Start();
    g.Seconds(5.2);
    EXPECT_EQ(g.entryLoads, 1);
    g.consent->AnswerLoadNow();
    g.Frames(3);
    EXPECT_EQ(g.consent->shows, 0);
    EXPECT_TRUE(GDPRController::isFormAvailable);

    // The settings screen's button, in the main game, where the gate's texts are gone.
    g.consent->texts = {};
    // Sent while answerLoad is still false, so the load it asks for is held back and AnswerLoadNow
    // has something to answer. Turning answerLoad on earlier would leave nothing to release.
    EXPECT_TRUE(g.e.SendMessageTo("GDPRController", "ShowFormFromSettings"));
    g.consent->answerLoad = true;
    g.consent->AnswerLoadNow();
    g.Frames(3);
    EXPECT_EQ(g.consent->shows, 1);
    // The texts were cleared just before, so finding the title again shows that the settings path
    // sets them itself.
    EXPECT_EQ(g.consent->texts.title, "Your privacy");
    g.consent->Close(ConsentStatus::Obtained);
    g.Frames(4);
    EXPECT_EQ(g.entryLoads, 1) << "the form from the settings loads no scene";
}

// Each row ends the consent part at a different point, and all of them must reach the entry scene
// within five frames, far short of the five-second time-out.
TEST(GateConsent, ErrorsAndNoNeedToAskGoOnAtOnce) {
    struct Case {
        const char* what;
        std::optional<std::string> infoError, loadError;
        bool formAvailable;
        ConsentStatus status;
        bool formOffered;
    };
    // The last two rows differ only in status. The service has a form in both, yet only consent
    // obtained earlier leaves it on offer in the settings, so isFormAvailable does not simply
    // repeat the service's own answer.
    const Case cases[] = {
        {"information error", "network", std::nullopt, true, ConsentStatus::Required, false},
        {"form error", std::nullopt, "no fill", true, ConsentStatus::Required, false},
        {"no form", std::nullopt, std::nullopt, false, ConsentStatus::NotRequired, false},
        {"not required", std::nullopt, std::nullopt, true, ConsentStatus::NotRequired, false},
        {"obtained earlier", std::nullopt, std::nullopt, true, ConsentStatus::Obtained, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gate g;
        PlayerPrefs::SetInt("userAgePrefsKey", 30);
        g.consent->infoError = c.infoError;
        g.consent->loadError = c.loadError;
        g.consent->formAvailable = c.formAvailable;
        g.consent->status = c.status;
        g.Start();
        g.Frames(5);
        EXPECT_EQ(g.consent->shows, 0);
        EXPECT_EQ(g.entryLoads, 1);
        EXPECT_EQ(GDPRController::isFormAvailable, c.formOffered);
        // The log must hold a consent line for the two error rows and none for the others, since
        // having nothing to ask is not an error.
        EXPECT_EQ(g.log.Has("consent:"), c.infoError.has_value() || c.loadError.has_value());
    }
}

// The rows cover locales with and without an encoding, one with a modifier, and two that fall back
// to English. No age is stored, so the picker's question is on screen to be read.
TEST(GateTexts, TheDevicesLanguageChoosesTheTableWithEnglishForTheRest) {
    struct Case {
        const char* locale;
        const char* question;
        const char* tag;
        const char* font;
    };
    const Case cases[] = {
        {"pt_BR.UTF-8", "Em que ano você nasceu?", "pt", "Universal"},
        {"pt_PT", "Em que ano você nasceu?", "pt", "Universal"},
        {"th_TH.UTF-8", "In which year were you born?", "en", "Universal"},
        {"C", "In which year were you born?", "en", "Universal"},
        {"ar_EG.UTF-8", "في أي سنة ولدت؟", "ar", "Arabic"},
        {"zh_CN.UTF-8", "你是哪一年出生的？", "zh-Hans", "Chinese"},
        {"ja_JP.UTF-8", "あなたは何年生まれですか？", "ja", "Japanese"},
        {"ko_KR.UTF-8", "몇 년도에 태어나셨나요?", "ko", "Korean"},
        {"sr_RS@latin", "Koje ste godine rođeni?", "sr", "Universal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        Gate g(c.locale);
        g.Start();
        g.Frames(3);
        engine::GameObject* q = g.e.Find("GDPRController/AgeScreen/Question");
        ASSERT_NE(q, nullptr);
        const auto* text = q->GetComponent<engine::TextMesh>();
        std::string joined = text->text;
        // The question may be broken into lines to fit, so breaks are turned back into spaces
        // before comparing. Going byte by byte is sound in UTF-8, where a newline is never part of
        // a longer character.
        for (auto& ch : joined)
            if (ch == '\n') ch = ' ';
        EXPECT_EQ(joined, c.question);
        EXPECT_EQ(text->language, c.tag);
        EXPECT_EQ(text->font, c.font);
    }
}

TEST(GateTexts, EveryGateLanguageHasEveryEntryInItsOwnWords) {
    const auto english = LocalizationManager::ReadTable(LocalizationManager::LaguageEnums::en);
    // The number of texts is fixed here, so adding an entry to the tables means changing this too.
    ASSERT_EQ(english.size(), 10u);
    // The index serves both as the place in kCodes and as the enum's value, so the two have to
    // keep the same order. The first two places are left out of the comparison.
    for (std::size_t i = 2; i < LocalizationManager::kCodes.size(); ++i) {
        const auto l = LocalizationManager::LaguageEnums(i);
        const auto table = LocalizationManager::ReadTable(l);
        // An ASSERT, because the loop below uses the same index in the English table.
        ASSERT_EQ(table.size(), english.size()) << LocalizationManager::CodeOf(l);
        for (std::size_t k = 0; k < table.size(); ++k) {
            EXPECT_FALSE(table[k].empty()) << LocalizationManager::CodeOf(l) << " entry " << k;
            // Holds for each single entry, so a text that is rightly the same in both languages
            // would fail here as well.
            EXPECT_NE(table[k], english[k]) << LocalizationManager::CodeOf(l) << " entry " << k << " is left in English";
        }
    }
}

}  // namespace
