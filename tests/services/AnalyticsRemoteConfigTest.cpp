// Analytics events, the remote configuration, device segmentation, the settings and
// the hand-over of service results to the main thread.
#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "platform/ConsentService.hpp"
#include "platform/DesktopServices.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

namespace fs = std::filesystem;
using hubtest::LoneHub;
using hubtest::TempDir;
using Strings = std::vector<std::string>;

// Spaces and colons each become an underscore, while slashes disappear. ": " therefore gives two
// underscores in "Mini_Igrice__Ulaz_Flappy", and "a/b/c" becomes "abc". Letters outside ASCII pass
// unchanged, and an empty name stays empty.
TEST(Analytics, EventNamesAndValuesAreCleanedOfSpacesColonsAndSlashes) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"Mini Igrice: Ulaz Flappy", "Mini_Igrice__Ulaz_Flappy"},
        {"a/b/c", "abc"},
        {"rw_level_up_start", "rw_level_up_start"},
        {"Ćao: svete/ 2", "Ćao__svete_2"},
        {"", ""},
    };
    for (const Case& c : cases) {
        LoneHub h;
        h.hub().LogujFirebase(c.in);
        h.hub().LogujFirebaseParameter("ftu1_30_mic_allow_click", c.in);
        // The same text is sent once as an event name and once as a parameter value, so both paths
        // must clean it alike. Events writes an event that has a value as name=value.
        EXPECT_EQ(h.doubles.Events(), (Strings{c.out, std::string("ftu1_30_mic_allow_click=") + c.out})) << c.in;
        EXPECT_EQ(h.doubles.analytics->Events().back().parameterName, "ime_eventa");
    }
}

// The four other logging methods still exist and accept the message, so callers that address them
// by name do not fail, but nothing is sent.
TEST(Analytics, OnlyTheAnalyticsAndAttributionOperationsReachAService) {
    LoneHub h;
    for (const char* m : {"LogujFlurryDogadjaj", "LogujDogadjaj", "LogujFBDogadjaj", "LogujFlurry"})
        EXPECT_TRUE(h.e.SendMessageTo("Comunication", m, std::string("Mini Igrice: Ulaz Snake"))) << m;
    EXPECT_TRUE(h.doubles.analytics->Events().empty());
    // Each method feeds one service only. An event meant for both needs both calls.
    h.e.SendMessageTo("Comunication", "LogujAppsFlyer", std::string("level_10_complete"));
    h.e.SendMessageTo("Comunication", "LogujFirebase", std::string("level_10_complete"));
    EXPECT_EQ(h.doubles.Events("attribution"), (Strings{"level_10_complete"}));
    EXPECT_EQ(h.doubles.Events("analytics"), (Strings{"level_10_complete"}));
}

// Only the hub's own component is created here. The call must survive that, and the log line names
// the lost event.
TEST(Analytics, WithoutTheStarterAnEventIsDroppedWithAnErrorLine) {
    hubtest::Game g;
    g.e.CreateObject("Comunication")->AddComponent<Comunication>();
    g.Frames(1);
    g.hub().LogujFirebase("shop_btn_home_click");
    EXPECT_TRUE(g.doubles.analytics->Events().empty());
    EXPECT_TRUE(g.log.Has("shop_btn_home_click is dropped"));
}

// The return value says whether the event was sent now. The stored mark blocks a repeat, so it
// must be written only when the event really goes out.
TEST(Analytics, FunnelEventsAreSentOncePerInstallForAFirstTimePlayerOnly) {
    LoneHub h;
    EXPECT_FALSE(h.hub().LogujPrviPut("ftu1_6_loading_screen_imp")) << "not a first-time player";
    ConstSet::firstTimeUser = true;
    // The refused call above did not use up the name: once the player counts as a first-time one,
    // the same event is still sent.
    EXPECT_TRUE(h.hub().LogujPrviPut("ftu1_6_loading_screen_imp"));
    EXPECT_FALSE(h.hub().LogujPrviPut("ftu1_6_loading_screen_imp"));
    EXPECT_TRUE(h.hub().LogujPrviPut("ftu1_30_mic_allow_click", "ok"));
    EXPECT_EQ(h.doubles.Events(), (Strings{"ftu1_6_loading_screen_imp", "ftu1_30_mic_allow_click=ok"}));
    // The mark sits in the prefs under the event's own name, so it outlives the session and any
    // other use of that key would silence the event.
    EXPECT_EQ(h.prefs().GetString("ftu1_6_loading_screen_imp"), "asd");
}

TEST(Analytics, TheDesktopLogAppendsOneJsonLinePerEventInOrder) {
    TempDir dir("jsonl");
    std::string file = (dir.path / "analytics.jsonl").string();
    platform::JsonLinesAnalytics log(file);
    // An empty parameter and value are left out of the line altogether, not written as empty
    // strings.
    log.Log({"analytics", "first", "", ""});
    // The quotes and the line break have to be escaped. A raw line break would split one event
    // over two lines of the file.
    log.Log({"analytics", "say \"hi\"\n", "ime_eventa", "ok"});
    platform::AnalyticsEvent click{"attribution", "cross_promotion_click", "odakle", "bubble_"};
    // Details follow the fixed fields as further keys of the same object.
    click.details = {{"campaign", "VellopCampaign"}};
    log.Log(click);
    // The log is still open while the file is read, so each line must have reached the file by the
    // time Log returned.
    std::ifstream in(file);
    std::string l1, l2, l3, rest;
    std::getline(in, l1);
    std::getline(in, l2);
    std::getline(in, l3);
    EXPECT_EQ(l1, R"({"service":"analytics","event":"first"})");
    EXPECT_EQ(l2, R"({"service":"analytics","event":"say \"hi\"\n","parameter":"ime_eventa","value":"ok"})");
    EXPECT_EQ(l3, R"({"service":"attribution","event":"cross_promotion_click","parameter":"odakle","value":"bubble_","campaign":"VellopCampaign"})");
    EXPECT_FALSE(std::getline(in, rest));
}

TEST(RemoteConfig, FetchedValuesReachConstSet) {
    hubtest::Game g;
    // The values arrive as text, so "true" and "false" have to be turned into switches on the way
    // to ConstSet.
    g.doubles.remote->values = {{"user_country", "high_country"},
                                {"churn", "true"},
                                {"first_interstitial_or_rate", "rate"},
                                {"revoke_consent_settings_required", "false"}};
    g.e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
    // The fetch goes through several stages, and eight frames are enough for it to reach Done.
    g.Frames(8);
    EXPECT_EQ(ConstSet::countryType, "high_country");
    EXPECT_TRUE(ConstSet::userIsChurn);
    EXPECT_EQ(ConstSet::interstitial_or_rate, "rate");
    EXPECT_FALSE(ConstSet::userFromGDPRcountries);
    EXPECT_EQ(FirebaseSve::firebaseSve->stage(), FirebaseSve::Stage::Done);
}

// Nothing is taken over unless the services are there and the fetch succeeded. The last row
// reports Success with the services missing, so availability alone must stop it.
TEST(RemoteConfig, AFailedFetchOrMissingServicesKeepTheStartValues) {
    struct Case {
        bool available;
        platform::FetchStatus status;
    };
    for (Case c : {Case{true, platform::FetchStatus::Failure}, Case{true, platform::FetchStatus::Pending},
                   Case{true, platform::FetchStatus::Cancelled}, Case{false, platform::FetchStatus::Success}}) {
        hubtest::Game g;
        g.doubles.remote->available = c.available;
        g.doubles.remote->status = c.status;
        // A value that differs from the start value lies ready, so applying it by mistake would be
        // noticed.
        g.doubles.remote->values = {{"first_interstitial_or_rate", "rate"}};
        g.e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
        g.Frames(8);
        EXPECT_EQ(ConstSet::interstitial_or_rate, "interstitial");
        EXPECT_TRUE(ConstSet::userFromGDPRcountries);
        EXPECT_EQ(FirebaseSve::firebaseSve->stage(), FirebaseSve::Stage::Stopped);
    }
}

// Unlike a failed fetch, a successful one without values does change something: the consent switch
// goes to false, where a failure keeps it true. The other settings keep their defaults.
TEST(RemoteConfig, WithoutRemoteValuesTheDefaultsStand) {
    hubtest::Game g;
    ConstSet::interstitial_or_rate = "interstitial";
    g.e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
    g.Frames(8);
    EXPECT_EQ(ConstSet::interstitial_or_rate, "interstitial");
    EXPECT_EQ(ConstSet::countryType, "");
    EXPECT_FALSE(ConstSet::userFromGDPRcountries) << "read once, the consent value is false when unset";
}

// Where the server gives no consent value, the settings' consent row follows the
// consent region, so a player asked for consent can change the answer later; a value
// the server gives still decides.
TEST(RemoteConfig, WithoutTheRemoteConsentValueTheConsentRegionDecides) {
    struct Case {
        const char* region;
        const char* remote;  // nullptr: the server has no such value
        bool row;
    };
    const Case cases[] = {{"eea", nullptr, true},  {"other", nullptr, false}, {"eea", "false", false},
                          {"other", "true", true}, {"eea", "true", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.region << " " << (c.remote ? c.remote : "(none)"));
        TempDir dir("consent-region");
        hubtest::Game g;
        // The region is set before the consent service is made and before FirebaseSve runs, so
        // both find it in place.
        g.doubles.settings->Set("desktop_consent_region", c.region);
        platform::ConsentService::SetCurrent(std::make_shared<platform::DesktopConsentService>(dir.path / "consent.txt"));
        if (c.remote) g.doubles.remote->values = {{"revoke_consent_settings_required", c.remote}};
        // Starts from the opposite of the expected result, so a pass proves that the switch was
        // written and not just left alone.
        ConstSet::userFromGDPRcountries = !c.row;
        g.e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
        g.Frames(8);
        EXPECT_EQ(ConstSet::userFromGDPRcountries, c.row);
        // The current service is global. Clearing it keeps the next row and later tests from using
        // this one.
        platform::ConsentService::SetCurrent(nullptr);
    }
}

struct Segmentation : hubtest::Game {
    void Run(std::optional<std::string> reply, bool enabled, const std::string& country = "") {
        // The reply and the remote values have to be in place before FirebaseSve is created, since
        // it reads them during the frames that follow. A reply of nullopt stands for a failed
        // call.
        doubles.cloud->reply = std::move(reply);
        doubles.remote->values = {{"cloud_function_enabled", enabled ? "true" : "false"}, {"user_country", country}};
        e.CreateObject("Comunication")->AddComponent<Comunication>();
        e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
        Frames(10);
    }
};

// The answer is compared exactly, either as the bare word or as the "segment" field of a JSON
// reply. "TRUE" therefore counts as a no. A high answer sends the world event, and the buyer event
// as well when the country is "high_country".
TEST(RemoteConfig, TheDeviceSegmentationAsksOnceAndSendsTheHighValueEvents) {
    struct Case {
        std::optional<std::string> reply;
        const char* country;
        bool high;
        // An empty or failed reply leaves the mark empty, so it is not recorded as a no.
        const char* mark;
        Strings events;
    };
    const Case cases[] = {
        {"true", "high_country", true, "true", {"device_high_ltv_buyer", "device_high_ltv_world"}},
        {"{\"segment\": \"true\"}", "low", true, "true", {"device_high_ltv_world"}},
        {"TRUE", "high_country", false, "false", {}},
        {"false", "high_country", false, "false", {}},
        {std::string(""), "high_country", false, "", {}},
        {std::nullopt, "high_country", false, "", {}},
    };
    for (const Case& c : cases) {
        Segmentation s;
        s.Run(c.reply, true, c.country);
        ASSERT_EQ(s.doubles.cloud->calls.size(), 1u);
        EXPECT_EQ(s.doubles.cloud->calls[0].name, "addMessage");
        EXPECT_EQ(s.doubles.cloud->calls[0].data.at("text"), "Test Device");
        EXPECT_EQ(s.doubles.cloud->calls[0].data.at("push"), "true");
        EXPECT_EQ(ConstSet::highLtvDevice, c.high) << c.reply.value_or("(failed)");
        EXPECT_EQ(s.prefs().GetString("DeviceSegmentationComplete"), c.mark) << c.reply.value_or("(failed)");
        EXPECT_EQ(s.doubles.Events("analytics"), c.events) << c.reply.value_or("(failed)");
        EXPECT_EQ(s.doubles.Events("attribution"), c.events) << c.reply.value_or("(failed)");
    }
}

TEST(RemoteConfig, TheSegmentationIsNotAskedWhenDisabledOrAlreadyAnswered) {
    Segmentation off;
    off.Run(std::string("true"), false);
    EXPECT_TRUE(off.doubles.cloud->calls.empty());
    EXPECT_FALSE(off.prefs().HasKey("DeviceSegmentationComplete"));
    Segmentation answered;
    // Any recorded answer stops the question, even a "false", so a device is not asked again at
    // each start.
    answered.prefs().SetString("DeviceSegmentationComplete", "false");
    answered.Run(std::string("true"), true);
    EXPECT_TRUE(answered.doubles.cloud->calls.empty());
}

TEST(RemoteConfig, TheDesktopReadsAFlatJsonObjectFromTheDataFolder) {
    struct Case {
        const char* text;
        bool ok;
        const char* rate;
    };
    const Case cases[] = {
        {R"({"first_interstitial_or_rate": "rate", "churn": true, "n": 3.5e1})", true, "rate"},
        {R"({ })", true, "interstitial"},
        {R"({"first_interstitial_or_rate": "\u0072ate"})", true, "rate"},
        {R"({"first_interstitial_or_rate": {"nested": 1}})", false, "interstitial"},
        {R"({"first_interstitial_or_rate": "rate",})", false, "interstitial"},
        {R"(["rate"])", false, "interstitial"},
        {R"({"a": "b"} trailing)", false, "interstitial"},
        {"", false, "interstitial"},
    };
    for (const Case& c : cases) {
        TempDir dir("remote");
        // The stream is a temporary, so the file is closed and complete when this statement ends,
        // before anything reads it.
        std::ofstream(dir.path / "remote_config.json") << c.text;
        hubtest::Game g(dir.str());
        // Replaces the test double that comes with the Game, so it has to follow the Game's
        // creation and precede FirebaseSve's.
        platform::RemoteConfig::SetCurrent(std::make_shared<platform::DesktopRemoteConfig>(dir.path / "remote_config.json"));
        g.e.CreateObject("FirebaseSve")->AddComponent<FirebaseSve>();
        g.Frames(8);
        EXPECT_EQ(ConstSet::interstitial_or_rate, c.rate) << c.text;
        EXPECT_EQ(platform::ParseFlatJsonObject(c.text).has_value(), c.ok) << c.text;
    }
}

TEST(Settings, TheDataFolderFileOverridesEntryByEntry) {
    TempDir dir("settings");
    std::ofstream(dir.path / "settings.xml") << R"(<settings>
        <setting name="desktop_network">no</setting>
        <setting name="faq_url">https://elsewhere.example.org/help</setting>
        <setting name="bad name!">x</setting>
      </settings>)";
    // Loading without a folder gives the shipped values, which the override is compared with.
    auto base = platform::Settings::Load("");
    auto s = platform::Settings::Load(dir.str());
    EXPECT_EQ(s->Get("faq_url"), "https://elsewhere.example.org/help");
    // The fallback is true, so a false can only have come from the file's "no".
    EXPECT_FALSE(s->GetBool("desktop_network", true));
    EXPECT_EQ(s->Get("store_page_url"), base->Get("store_page_url"));
    // Guards the comparison above, which would also hold if both sides were empty.
    EXPECT_FALSE(s->Get("store_page_url").empty());
    // An entry with an unusable name is dropped on its own, and the others in the file still
    // count.
    EXPECT_FALSE(s->Has("bad name!"));
}

// The file breaks off inside its first entry. The half-read "oops" must not get through, so a file
// that cannot be parsed changes nothing.
TEST(Settings, ABrokenOverrideLeavesTheShippedValues) {
    TempDir dir("settings-bad");
    std::ofstream(dir.path / "settings.xml") << "<settings><setting name=\"faq_url\">oops";
    auto base = platform::Settings::Load("");
    auto s = platform::Settings::Load(dir.str());
    EXPECT_EQ(s->Get("faq_url"), base->Get("faq_url"));
}

TEST(Settings, NumbersAndSwitchesOutsideTheirRangeTakeTheFallback) {
    platform::Settings s;
    s.Set("level", "12");
    s.Set("big", "99");
    s.Set("word", "ten");
    s.Set("flag", "maybe");
    EXPECT_EQ(s.GetInt("level", 10, 0, 15), 12);
    // A number outside 0 to 15 gives the fallback 10 and is not pulled to the nearest limit, which
    // would be 15.
    EXPECT_EQ(s.GetInt("big", 10, 0, 15), 10);
    EXPECT_EQ(s.GetInt("word", 10, 0, 15), 10);
    EXPECT_EQ(s.GetInt("missing", 10, 0, 15), 10);
    EXPECT_TRUE(s.GetBool("flag", true));
    s.Set("list", " a, ,b ,");
    // Items are trimmed and blank ones dropped, so " a, ,b ," has two entries.
    EXPECT_EQ(s.GetList("list"), (Strings{"a", "b"}));
}

TEST(DesktopDevice, TheDesktopHasANetworkAndARealVolumeUnlessTheSettingsSayOtherwise) {
    LoneHub h;
    platform::DesktopDeviceHelper d;
    EXPECT_TRUE(d.HasNetworkConnection());
    ASSERT_TRUE(d.ReturnDeviceVolumeLevel().has_value());
    EXPECT_GE(*d.ReturnDeviceVolumeLevel(), 3) << "a desktop start shows no volume hint";
    // The helper was made before these changes, so it must read the settings at each call instead
    // of keeping them from its creation.
    h.doubles.settings->Set("desktop_network", "no");
    h.doubles.settings->Set("desktop_volume_level", "1");
    h.doubles.settings->Set("desktop_installed_packages", "com.viber.voip, com.vellopgames.dablo");
    EXPECT_FALSE(d.HasNetworkConnection());
    EXPECT_EQ(d.ReturnDeviceVolumeLevel(), 1);
    EXPECT_TRUE(d.IsPackageInstalled("com.vellopgames.dablo"));
    // Names are compared whole: the beginning of a listed package does not count as installed.
    EXPECT_FALSE(d.IsPackageInstalled("com.vellopgames"));
    platform::DeviceInfo info = d.Info();
    // Zero-filled and filled to at most 255 characters, so the name is always terminated, even if
    // it is cut short or the call fails.
    char host[256] = {};
    ::gethostname(host, sizeof host - 1);
    for (const std::string& field : {info.model, info.name, info.type, info.operatingSystem}) {
        EXPECT_FALSE(field.empty());
        // An empty host name would be found in any text, so the check makes sense only when there
        // is one.
        if (*host) {
            EXPECT_EQ(field.find(host), std::string::npos) << "the machine's name stays private";
        }
    }
}

TEST(DesktopDevice, AToastIsShownAndLeavesByItself) {
    LoneHub h;
    platform::DesktopDeviceHelper d;
    d.ShowToastMessage("Please try again later");
    h.Frames(1);
    engine::GameObject* toast = h.e.Find("DesktopToast");
    ASSERT_NE(toast, nullptr);
    EXPECT_EQ(toast->transform().Find("Text")->gameObject().GetComponent<engine::TextMesh>()->text, "Please try again later");
    // The toast removes itself within this time, with no call from the code that showed it.
    h.Seconds(2.7);
    EXPECT_EQ(h.e.Find("DesktopToast"), nullptr);
}

TEST(DesktopDevice, TheMicrophoneFollowsTheCaptureDeviceUnlessTheSettingSaysOtherwise) {
    LoneHub h;
    platform::DesktopPermissions p;
    // The expected value comes from the machine the test runs on, so the test holds with and
    // without a capture device.
    bool hasDevice = !h.e.microphone().Devices().empty();
    EXPECT_EQ(p.IsGranted(platform::Permissions::kMicrophone), hasDevice);
    EXPECT_TRUE(p.IsGranted(platform::Permissions::kWriteStorage));
    h.doubles.settings->Set("desktop_permission_microphone", "denied_for_good");
    // Stays empty until the callback runs, which is how an answer that came too early, inside
    // Request, would be caught.
    std::optional<platform::PermissionAnswer> got;
    p.Request(platform::Permissions::kMicrophone, [&](platform::PermissionAnswer a) { got = a; });
    EXPECT_FALSE(got.has_value()) << "the answer comes in a later frame";
    h.Frames(1);
    EXPECT_EQ(got, platform::PermissionAnswer::DeniedForGood);
}

TEST(MainThread, AResultPostedFromAWorkerThreadLandsOnTheMainThread) {
    LoneHub h;
    const std::thread::id mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ran = false;
    std::thread worker([&h, &ranOn, &ran] {
        // The posted function keeps references to locals of this test. They remain valid because
        // the frame that runs it comes before the test ends.
        h.e.mainThread().Post([&ranOn, &ran] {
            ranOn = std::this_thread::get_id();
            ran = true;
            Comunication::ImaNet = true;
        });
    });
    // Joining first means that the post is complete and the flags can be read without a race.
    // Whatever has not run by now is waiting for the next frame.
    worker.join();
    EXPECT_FALSE(ran) << "nothing runs off the main thread";
    EXPECT_FALSE(Comunication::ImaNet);
    h.Frames(1);
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, mainId);
    EXPECT_TRUE(Comunication::ImaNet);
}

}  // namespace
