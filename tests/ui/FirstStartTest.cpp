/*
 * Checks what happens when the house starts: the run is counted, a rating question or the volume
 * hint may appear, and without the microphone permission a prompt holds the house back. The first
 * tests set the prefs and static flags, start the scene and look at the slot shown and at what is
 * stored afterwards. The gate tests replace the current permissions before the scene loads, since
 * the gate decides during the load.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Prefs.hpp"
#include "platform/Permissions.hpp"
#include "scenes/SceneParts.hpp"
#include "services/Comunication.hpp"
#include "tests/ui/DialogTestSupport.hpp"
#include "ui/FirstStart.hpp"
#include "ui/PermissionsCheckThenStart.hpp"

namespace {

using engine::PlayerPrefs;

// What the rate key holds before the start: a number for a stage already reached, a text, or
// nothing at all when both are empty.
struct Stored {
    std::optional<int> number;
    std::optional<std::string> text;
};

// Writes only what is given, so an empty Stored leaves the key absent, which is a state of its own
// and differs from a stored 0.
void Store(const Stored& s) {
    if (s.number) PlayerPrefs::SetInt(FirstStart::kRateKey, *s.number);
    if (s.text) PlayerPrefs::SetString(FirstStart::kRateKey, *s.text);
}

// Each stage needs its run and the stage before it. Run 4 with nothing stored gives 1; run 8 with
// 1 stored gives 2, but only in the newer flow; run 20 gives 3 after stage 2 and still 2 after
// stage 1, so none is skipped. A stored 3, 0 or text gives no question.
TEST(FirstStart, RatingStagesByRunAndStoredStage) {
    struct Case {
        int run;
        Stored stored;
        bool newer;
        int stage;
    } cases[] = {
        {1, {}, false, 0},         {3, {}, true, 0},          {4, {}, false, 1},        {5, {1, {}}, false, 0},
        {7, {1, {}}, true, 0},     {8, {1, {}}, false, 0},    {8, {1, {}}, true, 2},    {9, {2, {}}, true, 0},
        {19, {2, {}}, true, 0},    {20, {2, {}}, true, 3},    {20, {1, {}}, true, 2},   {40, {3, {}}, true, 0},
        {30, {{}, "asd"}, true, 0}, {30, {0, {}}, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("run " + std::to_string(c.run) + (c.newer ? ", newer flow" : ""));
        // Start is not called: the stage follows from the two arguments and the stored key alone.
        coretest::MainScene s;
        Store(c.stored);
        EXPECT_EQ(FirstStart::RatingStage(c.run, c.newer), c.stage);
    }
}

struct RunCase {
    const char* name;
    // Runs before this one. The start adds one first, so 3 here tests the fourth run.
    int storedRuns;
    Stored stored;
    bool newer;
    bool volumeHint;
    int dialog;  // slot shown after the start, -1 none
    // The stage number expected under the rate key afterwards; empty when no number may be there.
    std::optional<int> storedStage;
};

TEST(FirstStart, TheCountedRunAsksForARatingOrShowsTheVolumeHint) {
    // A due rating comes before the volume hint: the fourth run has the hint switched on and still
    // shows slot 0. On the fifth the stage is already stored, so the hint in slot 8 gets its turn.
    const RunCase cases[] = {
        {"first run, volume hint on", 0, {}, false, true, 8, std::nullopt},
        {"first run, volume hint off", 0, {}, false, false, -1, std::nullopt},
        {"fourth run: the rating", 3, {}, false, true, 0, 1},
        {"fifth run after it: the volume hint", 4, {1, {}}, false, true, 8, 1},
        {"eighth run, newer flow: stage two", 7, {1, {}}, true, false, 0, 2},
        {"a text from the level-up screen ends the stages", 30, {{}, "asd"}, true, true, 8, std::nullopt},
    };
    for (const RunCase& c : cases) {
        SCOPED_TRACE(c.name);
        coretest::MainScene s;
        // All of this must be in place before Start, which reads it while the house comes up.
        PlayerPrefs::SetInt(FirstStart::kSessionKey, c.storedRuns);
        Store(c.stored);
        Comunication::noviRate = c.newer;
        ConstSet::showVolumeAndroid = c.volumeHint;
        s.Start();
        s.Seconds(0.3);
        // A static flag, put back so that later tests begin with the older flow.
        Comunication::noviRate = false;
        EXPECT_EQ(PlayerPrefs::GetInt(FirstStart::kSessionKey), c.storedRuns + 1);
        auto* dc = s.nav().dialogController;
        int shown = -1;
        for (int i = 0; i < DialogController::kSlots; ++i)
            if (dc->dialogs[std::size_t(i)] && dc->dialogs[std::size_t(i)]->activeSelf()) shown = i;
        EXPECT_EQ(shown, c.dialog);
        // Three outcomes: a stage number is stored, a text that was there is left as it was, or
        // the key is still missing. The default of -1 makes a missing key fail the first check.
        if (c.storedStage) {
            EXPECT_EQ(PlayerPrefs::GetInt(FirstStart::kRateKey, -1), *c.storedStage);
        } else if (c.stored.text) {
            EXPECT_EQ(PlayerPrefs::GetString(FirstStart::kRateKey), *c.stored.text);
        } else {
            EXPECT_FALSE(PlayerPrefs::HasKey(FirstStart::kRateKey));
        }
        EXPECT_FALSE(ConstSet::firstStart);
    }
}

// The first start lowers ConstSet::firstStart, and loading scene 1 again does not raise it. The
// count therefore stays at 1 instead of going to 2.
TEST(FirstStart, ASecondStartInTheSameRunIsNotCounted) {
    coretest::MainScene s;
    s.Start();
    s.Seconds(0.2);
    s.e.LoadSceneNow(1);
    s.Seconds(0.2);
    EXPECT_EQ(PlayerPrefs::GetInt(FirstStart::kSessionKey), 1);
}

// ------------------------------------------------------------------ the start gate

struct Gate : coretest::MainScene {
    // Has to be set up before the scene loads. The fake permissions grant by default, so only the
    // refusal needs an entry.
    explicit Gate(bool granted) {
        auto p = std::make_shared<platform::FakePermissions>();
        if (!granted) p->answers[platform::Permissions::kMicrophone] = platform::PermissionAnswer::Denied;
        platform::Permissions::SetCurrent(p);
    }
    // The current permissions are shared by all tests, so a refusal is replaced by a new granting
    // set when the gate goes.
    ~Gate() { platform::Permissions::SetCurrent(std::make_shared<platform::FakePermissions>()); }
    bool Shown(const std::string& name) { return e.Find(name) != nullptr; }
    void Tap(const std::string& path) {
        engine::GameObject* g = e.Find(path);
        ASSERT_NE(g, nullptr) << path;
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
        e.input().QueuePress(at);
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at);
        e.Frame(1.0 / 60);
    }
};

TEST(StartGate, WithThePermissionTheHouseStartsAndTheRunCounts) {
    Gate g(true);
    g.Start();
    g.Seconds(0.3);
    EXPECT_TRUE(g.Shown("ControlFlow"));
    EXPECT_TRUE(g.Shown("0LivingRoom"));
    EXPECT_FALSE(g.Shown("MikrofonEkranAndroid"));
    EXPECT_FALSE(g.Shown("MikrofonEkranAndroid2"));
    EXPECT_EQ(PlayerPrefs::GetInt(FirstStart::kSessionKey), 1);
}

struct PromptCase {
    const char* name;
    // The number the gate's draw is made to return: 0 gives the first prompt, 1 the second.
    int draw;
    const char* button;
    const char* asked;  // the hub's request, "" for none
    double reloadAfter;  // seconds from the tap until the loading screen shows
};

TEST(StartGate, APromptHoldsTheHouseBackAsksThenReloadsIt) {
    const PromptCase cases[] = {
        {"prompt 1, OK: the permission request", 0, "OkDugme", "PozoviPermisijuMicrophone", 0.6},
        {"prompt 1, X: the same request", 0, "xDugme", "PozoviPermisijuMicrophone", 0.6},
        {"prompt 2, OK: the settings page", 1, "OkDugme", "GoToSettingsMicrophone", 0.6},
        {"prompt 2, X: straight back", 1, "xDugme", "", 0.1},
    };
    for (const PromptCase& c : cases) {
        SCOPED_TRACE(c.name);
        Gate g(false);
        ConstSet::firstTimeUser = true;
        ConstSet::sceneIndexToLoad = 1;  // as the start-up leaves it for a returning player
        // Replaces the draw so that each prompt can be chosen. The lambda refers to the loop's
        // row, so it is taken out again as soon as the load has used it.
        PermissionsCheckThenStart::draw = [&] { return c.draw; };
        g.e.LoadSceneNow(1);
        PermissionsCheckThenStart::draw = nullptr;
        g.e.Frame(1.0 / 60);
        const std::string prompt = std::string("Comunication/") + (c.draw == 0 ? "MikrofonEkranAndroid" : "MikrofonEkranAndroid2");
        EXPECT_TRUE(g.Shown(prompt));
        EXPECT_FALSE(g.Shown("ControlFlow")) << "the house waits behind the prompt";
        EXPECT_FALSE(g.Shown("0LivingRoom"));
        EXPECT_FALSE(PlayerPrefs::HasKey(FirstStart::kSessionKey)) << "this run is not counted";
        EXPECT_EQ(PlayerPrefs::GetString(PermissionsCheckThenStart::kFunnelKey), "asd");
        // Attached after the prompt is up and before the tap, so the list holds only what the
        // button sends.
        auto* hub = g.e.Find("Comunication")->AddComponent<dialogtest::Requests>();
        g.Tap(prompt + "/" + c.button);
        EXPECT_EQ(hub->got, *c.asked ? std::vector<std::string>{c.asked} : std::vector<std::string>{})
            << "the request comes first";
        // The two waits close in on the reload from both sides: for 0.6 seconds the prompt must
        // still be there at about 0.55 and be gone by 0.65.
        g.Seconds(c.reloadAfter - 0.05);
        EXPECT_TRUE(g.Shown(prompt)) << "still asking";
        EXPECT_FALSE(g.Shown("LoaderGoogleGlavna"));
        g.Seconds(0.1);
        EXPECT_FALSE(g.Shown(prompt));
        EXPECT_TRUE(g.Shown("LoaderGoogleGlavna"));
        g.Seconds(2);  // the loader brings the house back
        EXPECT_TRUE(g.Shown("ControlFlow"));
        EXPECT_FALSE(g.Shown(prompt));
        EXPECT_FALSE(PlayerPrefs::HasKey(FirstStart::kSessionKey)) << "the reload is not counted either";
    }
}

// A permission granted while the prompt is up reaches the gate as a message, and the house then
// starts without passing through the loading screen.
TEST(StartGate, AGrantLaterFromTheHubStartsTheHouse) {
    Gate g(false);
    g.e.LoadSceneNow(1);
    g.e.Frame(1.0 / 60);
    ASSERT_FALSE(g.Shown("ControlFlow"));
    EXPECT_TRUE(g.e.SendMessageTo("PermissionsCheckThenStart", "ImaPermisijuMikrofon"));
    g.Seconds(0.3);
    EXPECT_TRUE(g.Shown("ControlFlow"));
    EXPECT_TRUE(g.Shown("0LivingRoom"));
}

TEST(StartGate, OutsideTheHouseItDoesNothing) {
    Gate g(false);
    g.e.sceneTable().Register(50, "Other", [](engine::Engine& e) {
        engine::GameObject* gate = scenes::parts::Object(e, "PermissionsCheckThenStart", {});
        gate->AddComponent<PermissionsCheckThenStart>();
        // Hidden content under the gate, as it would hold back the house; it must stay hidden,
        // because scene 50 is not the house.
        scenes::parts::Object(e, "Content", {}, gate)->SetActive(false);
    });
    g.e.LoadSceneNow(50);
    g.e.Frame(1.0 / 60);
    EXPECT_FALSE(g.Shown("Content"));
    EXPECT_TRUE(ConstSet::firstStart) << "the first start is left for the house";
}

}  // namespace
