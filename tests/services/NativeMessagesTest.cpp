// The hub's entry points as the native side and the scenes reach them by name.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "engine/GameObject.hpp"
#include "services/GPlayScript.hpp"
#include "tests/core/GamesServiceFake.hpp"
#include "tests/services/HubFixture.hpp"
#include "ui/ControlFlow.hpp"

namespace {

using engine::PlayerPrefs;
using hubtest::LoneHub;
using Strings = std::vector<std::string>;

// One receiver that can stand in for several objects of the game, depending on the name it is
// created under. It notes which message arrived, in order, so a test can check what the hub sent
// without the real screens.
class Named : public engine::Component {
public:
    std::vector<std::string> got;
    // Starts at -1, which no slot count can be, so a message that did not arrive differs from a
    // count of 0.
    int lastInt = -1;
    Named() {
        // Messages find a method by the text given here, not by its C++ name, so these texts must
        // match what the hub sends.
        Expose("DialogSuccessfulSave", &Named::Saved);
        Expose("DialogErrorSaving", &Named::Error);
        Expose("DialogCheckInternetConn", &Named::NoNet);
        Expose("ImaPermisijuMikrofon", &Named::MicYes);
        Expose("NemaPermisijuMikrofon", &Named::MicNo);
        Expose("ImaUpdate", &Named::HasUpdate);
        Expose("PodesiLoadSaveEkranNaPocetku", &Named::Slots);
        Expose("AdjustList", &Named::Adjust);
        Expose("ChckAppsAndReorderBtns", &Named::Reorder);
        Expose("SetIcons", &Named::Icons);
    }
    void Saved() { got.push_back("saved"); }
    void Error() { got.push_back("error"); }
    void NoNet() { got.push_back("nonet"); }
    void MicYes() { got.push_back("mic yes"); }
    void MicNo() { got.push_back("mic no"); }
    void HasUpdate() { got.push_back("update"); }
    void Slots(int n) {
        lastInt = n;
        got.push_back("slots " + std::to_string(n));
    }
    void Adjust() { got.push_back("adjust"); }
    void Reorder() { got.push_back("reorder"); }
    void Icons(std::string s) { got.push_back("icons " + s); }
};

std::string Flag(bool b) { return b ? "on" : "off"; }

struct Hub : LoneHub {
    using LoneHub::LoneHub;
    Named* Object(const std::string& name) { return e.CreateObject(name)->AddComponent<Named>(); }
    // The default argument is an empty text, not a missing one, so even a call with just a method
    // name delivers one argument.
    bool Send(const std::string& method, const engine::MessageArg& arg = std::string("")) {
        return e.SendMessageTo("Comunication", method, arg);
    }
};

// A table of calls and their visible effects. Most cases first put the state at the opposite of
// what they expect, so the change has to come from the message. The pairs that differ in one
// capital letter, such as novi and Novi, show that the text is compared exactly.
TEST(NativeMessages, EachNativeEntryPointActsOnItsOneTextArgument) {
    struct Case {
        const char* method;
        const char* arg;
        const char* object;  // a receiver object to create, or ""
        // May be null when the state after a fresh start already differs from the expected one.
        std::function<void(Hub&)> before;
        // Gets the receiver as well, which is null in the cases that name no object. Those that
        // read got.at(0) fail with an exception if no message came, instead of reading past the
        // end.
        std::function<std::string(Hub&, Named*)> effect;
        const char* expected;
    };
    const Case cases[] = {
        {"ProverioNet", "ima", "", [](Hub&) { Comunication::ImaNet = false; }, [](Hub&, Named*) { return Flag(Comunication::ImaNet); }, "on"},
        {"ProverioNet", "nema", "", [](Hub&) { Comunication::ImaNet = true; }, [](Hub&, Named*) { return Flag(Comunication::ImaNet); }, "off"},
        {"ProverioNet", "", "", [](Hub&) { Comunication::ImaNet = true; }, [](Hub&, Named*) { return Flag(Comunication::ImaNet); }, "off"},
        {"NoviRate", "novi", "", nullptr, [](Hub&, Named*) { return Flag(Comunication::noviRate); }, "on"},
        {"NoviRate", "Novi", "", [](Hub&) { Comunication::noviRate = true; }, [](Hub&, Named*) { return Flag(Comunication::noviRate); }, "off"},
        {"ChartboostOn", "x", "", nullptr, [](Hub&, Named*) { return Flag(Comunication::Chartboost); }, "on"},
        {"ChartboostOff", "x", "", [](Hub&) { Comunication::Chartboost = true; }, [](Hub&, Named*) { return Flag(Comunication::Chartboost); }, "off"},
        {"RazneFunkcije", "x", "", nullptr, [](Hub&, Named*) { return Flag(Comunication::moguNotifikacije); }, "off"},
        {"OnemoguciResume", "x", "", nullptr, [](Hub&, Named*) { return Flag(Comunication::moguNotifikacije); }, "off"},
        {"UspesnoSnimljenoNaClaud", "x", "ControlFlow", nullptr, [](Hub&, Named* n) { return n->got.at(0); }, "saved"},
        {"GreskaUSnimanju", "x", "ControlFlow", nullptr, [](Hub&, Named* n) { return n->got.at(0); }, "error"},
        {"NijeDostupanClaud", "x", "ControlFlow", nullptr, [](Hub&, Named* n) { return n->got.at(0); }, "nonet"},
        {"ProverioUpdate", "x", "SofrwareCheck", nullptr, [](Hub&, Named* n) { return n->got.at(0); }, "update"},
        {"ErrorDialogAS", "x", "", nullptr, [](Hub& h, Named*) { return h.doubles.device->toasts.at(0); }, "Please try again later"},
        {"SendAppToBackground", "x", "", nullptr, [](Hub& h, Named*) { return std::to_string(h.doubles.device->backgroundRequests); }, "1"},
        {"GoToSettingsMicrophone", "x", "", nullptr, [](Hub& h, Named*) { return std::to_string(h.doubles.device->settingsPagesOpened); }, "1"},
        {"Invajtovao", "x", "", [](Hub& h) { h.prefs().SetInt("brojacInvajtova", 2); }, [](Hub& h, Named*) { return std::to_string(h.prefs().GetInt("brojacInvajtova")); }, "3"},
        {"UcitajGlavnuScenu", "x", "", nullptr, [](Hub& h, Named*) { return std::to_string(h.prefs().GetInt("Sesija")); }, "1"},
        {"PodesavamAkoImaInstalirane", "Facebook", "", [](Hub&) { ConstSet::hasFBapp = false; }, [](Hub&, Named*) { return Flag(ConstSet::hasFBapp); }, "on"},
        {"PodesavamAkoImaInstalirane", "facebook", "", [](Hub&) { ConstSet::hasFBapp = false; }, [](Hub&, Named*) { return Flag(ConstSet::hasFBapp); }, "off"},
        {"PodesavamAkoImaInstalirane", "tumblr", "", [](Hub&) { ConstSet::hasTMapp = false; }, [](Hub&, Named*) { return Flag(ConstSet::hasTMapp); }, "on"},
        {"PodesavamAkoNemaInstalirane", "tumblr", "", [](Hub&) { ConstSet::hasTMapp = true; }, [](Hub&, Named*) { return Flag(ConstSet::hasTMapp); }, "off"},
        {"PodesavamAkoNemaInstalirane", "Pirra", "", [](Hub&) { ConstSet::hasPirra = true; }, [](Hub&, Named*) { return Flag(ConstSet::hasPirra); }, "off"},
        {"PodesavamAkoNemaInstalirane", "Dablo", "ShareButtons", nullptr, [](Hub&, Named* n) { return n->got.at(0); }, "reorder"},
        {"PrikaziPrviDijalog", "microphone", "", nullptr, [](Hub& h, Named*) { return Flag(h.e.Find("Mic1") != nullptr); }, "on"},
        {"PrikaziPrviDijalog", "camera", "", nullptr, [](Hub& h, Named*) { return Flag(h.e.Find("Mic1") != nullptr); }, "off"},
        {"PrikaziDrugiDijalog", "microphone", "", nullptr, [](Hub& h, Named*) { return Flag(h.e.Find("Mic2") != nullptr); }, "on"},
    };
    for (const Case& c : cases) {
        // A new hub for each case also resets the statics, so one case cannot prepare the result
        // of the next.
        Hub h;
        engine::GameObject* mic1 = h.e.CreateObject("Mic1");
        engine::GameObject* mic2 = h.e.CreateObject("Mic2");
        // Both screens start hidden. Find passes over inactive objects, so Find("Mic1") gives null
        // until the hub shows that screen, and the camera case relies on it staying null.
        mic1->SetActive(false);
        mic2->SetActive(false);
        h.hub().mikrofonEkranAndroid = mic1;
        h.hub().mikrofonEkranAndroid2 = mic2;
        // Tests the first character: an empty name begins with the closing zero, so no receiver is
        // created.
        Named* n = *c.object ? h.Object(c.object) : nullptr;
        if (c.before) c.before(h);
        // Checked apart from the effect, since a message without a receiver could leave a state
        // that happens to look right.
        EXPECT_TRUE(h.Send(c.method, std::string(c.arg))) << c.method << " has no receiver";
        EXPECT_EQ(c.effect(h, n), c.expected) << c.method << "(" << c.arg << ")";
    }
}

// Wider but weaker than the table above: it asks just whether each name takes one text, not what
// comes of it. A renamed or no longer exposed method shows up here by name.
TEST(NativeMessages, EveryNativeEntryPointIsReachableWithOneText) {
    const char* names[] = {
        "UvodnaReklamaKraj", "UpaliLoader", "PodesiJezik", "UpaliIgru", "Scrub", "UcitajGlavnuScenu", "ImaPermisiju",
        "NemaPermisiju", "PrikaziPrviDijalog", "PrikaziDrugiDijalog", "OsveziGaleriju", "SnimljeniSuFajloviSaClauda",
        "UspesnoSnimljenoNaClaud", "GreskaUSnimanju", "NijeDostupanClaud", "ProverioNet", "ProverioUpdate", "NoviRate",
        "RazneFunkcije", "ErrorDialogAS", "Invajtovao", "GoogleInviteSuccesfull", "UspesanFacebookShareShop",
        "UspesanInstaShareShop", "UspesanTwitterShareShop", "UspesanDefaultShareShop", "PodesavamAkoImaInstalirane",
        "PodesavamAkoNemaInstalirane", "ChartboostOn", "ChartboostOff", "PodesiChatHead", "Tvitni", "SkloniChartboost",
        "LogujFirebase", "LogujFlurryDogadjaj", "LogujDogadjaj", "LogujFBDogadjaj", "LogujFlurry", "LogujAppsFlyer",
        "ProveraInterneta", "PodesiShopInstalirane", "ProveriDownload", "ProveriShopDugmice", "Rate", "MoreGames",
        "ContactUs", "OpenPrivacy", "CallFAQ", "OtvoriLink", "OtvoriIgru", "TumbrlShareSlike", "CancelNotifications",
        "SnimiFajloveSaClauda", "ProveriUpdate", "OnemoguciResume", "SendAppToBackground", "PozoviPermisijuMicrophone",
        "GoToSettingsMicrophone", "PozoviPermisijuExternalStorage", "GoToSettingsExternalStorage",
        "ProveriPermisijuExternalStorage", "PodesiNaPocetku", "ProveraDozvola",
    };
    for (const char* n : names) {
        // Some of these messages change scenes or settings, so each name gets a hub that no
        // earlier message has touched.
        Hub h;
        EXPECT_TRUE(h.Send(n, std::string("x"))) << n;
    }
}

TEST(NativeMessages, AMessageThatFindsNoReceiverIsAWarning) {
    Hub h;
    // The result and the log are both checked: the caller learns of the miss from false, and the
    // warning names the method.
    EXPECT_FALSE(h.Send("NoSuchEntryPoint", std::string("x")));
    EXPECT_TRUE(h.log.Has("NoSuchEntryPoint"));
}

TEST(NativeMessages, ScoresReachTheGamesServiceGlueOnTheirLeaderboards) {
    // Declared before the hub, so it is in place when the engine starts and is removed after the
    // engine has gone.
    coretest::InstalledGames service;
    Hub h;
    auto* glue = h.e.CreateObject("GooglePlay")->AddComponent<GPlayScript>();
    glue->Logovan = true;
    // The order matters: a method's position here is the leaderboard number expected below, from 0
    // for ScoreZaSmash to 6 for ScoreZaMajmune.
    const char* ops[] = {"ScoreZaSmash", "ScoreZaFlappy", "ScoreZaSpikes", "ScoreZaSnakes",
                         "ScoreZaWatchOut", "ScoreZaJump", "ScoreZaMajmune"};
    // Each score is 100 plus its position, so a mix-up of leaderboards shows in the numbers.
    // Position 5 sends 0 instead, which shows that a score of zero is reported too.
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(h.Send(ops[i], i == 5 ? 0 : 100 + i)) << ops[i];
    std::vector<std::pair<int, int>> expected = {{0, 100}, {1, 101}, {2, 102}, {3, 103}, {4, 104}, {5, 0}, {6, 106}};
    EXPECT_EQ(service.Scores(*glue), expected);
    // Signed out, the glue reports nothing.
    glue->Logovan = false;
    // The message is still delivered, but the list stays at seven scores.
    h.Send("ScoreZaSmash", 5);
    EXPECT_EQ(service.Scores(*glue).size(), 7u);
}

TEST(NativeMessages, AGrantedMicrophoneOnAFirstStartLogsTheFunnelEventOnce) {
    Hub h;
    // Has to follow the construction of the hub, which resets ConstSet. The same holds for the
    // next test.
    ConstSet::firstTimeUser = true;
    Named* gate = h.Object("PermissionsCheckThenStart");
    h.Send("PozoviPermisijuMicrophone");
    // Already granted: answered at once.
    EXPECT_EQ(gate->got, (Strings{"mic yes"}));
    // Changes the answer between two questions in one session, from granted to refused.
    h.doubles.permissions->answers[platform::Permissions::kMicrophone] = platform::PermissionAnswer::DeniedForGood;
    h.Send("PozoviPermisijuMicrophone");
    EXPECT_EQ(gate->got.size(), 1u) << "the refusal arrives in a later frame";
    h.Frames(1);
    EXPECT_EQ(gate->got, (Strings{"mic yes", "mic no"}));
    // A refusal logs cancel when it comes first, as the next test shows. Here the event has been
    // logged already, so the second answer adds nothing.
    EXPECT_EQ(h.doubles.Events(), (Strings{"ftu1_30_mic_allow_click=ok"}));
    // The text stored under the event's own name is the mark that it has been logged.
    EXPECT_EQ(h.prefs().GetString("ftu1_30_mic_allow_click"), "asd");
}

TEST(NativeMessages, ADeniedMicrophoneStillStartsTheMainScene) {
    Hub h;
    ConstSet::firstTimeUser = true;
    Named* gate = h.Object("PermissionsCheckThenStart");
    h.doubles.permissions->answers[platform::Permissions::kMicrophone] = platform::PermissionAnswer::Denied;
    // Asks for the state alone: the gate below still receives a single message, from the request
    // that follows.
    EXPECT_FALSE(Comunication::CheckMicPermision());
    h.Send("PozoviPermisijuMicrophone");
    h.Frames(1);
    // The gate hears of the refusal just as it hears of a grant, so the start does not wait for a
    // permission that is not coming.
    EXPECT_EQ(gate->got, (Strings{"mic no"}));
    EXPECT_EQ(h.doubles.Events(), (Strings{"ftu1_30_mic_allow_click=cancel"}));
}

TEST(NativeMessages, TheStoragePermissionIsAskedOnce) {
    Hub h;
    h.doubles.permissions->answers[platform::Permissions::kWriteStorage] = platform::PermissionAnswer::Denied;
    h.Send("OsveziGaleriju", std::string("x"));
    // Sent before any frame has run, so the first question is still unanswered. The second call
    // must not ask again even then.
    h.Send("OsveziGaleriju", std::string("x"));
    h.Frames(1);
    EXPECT_EQ(h.doubles.permissions->requests, (Strings{platform::Permissions::kWriteStorage}));
    // The stored mark outlives the session, unlike the list of requests in the double.
    EXPECT_EQ(h.prefs().GetString("pitaoZaWriteExtPermisiju"), "aaa");
}

TEST(NativeMessages, TheSlotCountContinuesWhereTheLastCountStopped) {
    hubtest::TempDir dir("slots");
    Hub h(dir.str());
    Named* saver = h.Object("SaveGame");
    // Slot 3 is left out. Counting stops at the first gap, so slot 4 does not count yet.
    for (int n : {1, 2, 4}) std::ofstream(dir.path / ("playerInfo" + std::to_string(n) + ".dat")) << "x";
    h.Send("SnimljeniSuFajloviSaClauda", std::string("x"));
    EXPECT_EQ(h.prefs().GetInt("brojSacuvanihProgresa"), 2);
    EXPECT_EQ(saver->lastInt, 2);
    // Goes on from the stored 2, finds no slot 3 and leaves the count alone. Starting again from 0
    // would give the same number, but adding to the stored count would not.
    h.Send("SnimljeniSuFajloviSaClauda", std::string("x"));
    EXPECT_EQ(h.prefs().GetInt("brojSacuvanihProgresa"), 2);
    // Once slot 3 appears the count goes on from there.
    std::ofstream(dir.path / "playerInfo3.dat") << "x";
    // Now slots 3 and 4 both follow on the stored 2, which gives 4.
    h.Send("SnimiFajloveSaClauda");
    // This message counts after a delay, unlike the one above. At 4.9 seconds the saver still has
    // the old number, and at 5.1 the new one, so the wait is about five seconds.
    h.Seconds(4.9);
    EXPECT_EQ(saver->lastInt, 2);
    h.Seconds(0.2);
    EXPECT_EQ(saver->lastInt, 4);
}

}  // namespace
