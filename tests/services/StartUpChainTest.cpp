// The hub's start-up chain from the entry scene, and its lifecycle.
#include <gtest/gtest.h>

#include "core/PrefsArrays.hpp"
#include "core/StoredDate.hpp"
#include "engine/GameObject.hpp"
#include "services/ControlNotifications.hpp"
#include "tests/services/HubFixture.hpp"

namespace {

using engine::PlayerPrefs;
using hubtest::Game;
using hubtest::LoneHub;
using Strings = std::vector<std::string>;

struct EntryScene : Game {
    // Someone who has had the tutorial: the entry scene leads to the house.
    void ReturningPlayer() {
        prefs().SetString("firstTimeUser", "sadinikadvise");
        prefs().SetString("TutorialShown", "aaa");
    }
    // The entry screen waits for the entry advert's load; here it fails to fill.
    void Enter() {
        e.LoadSceneNow(13);
        Frames(1);
        // The frame before this lets the scene ask for the advert, so that there is a load to
        // answer. An advert that fails to fill must not stop the start-up.
        AnswerLoad(GameAds::InterstitialAdOnEntry(), false);
    }
};

TEST(StartUpChain, AFirstStartStoresTheFreshInstallKeysAndChoosesTheTutorial) {
    EntryScene g;
    g.Enter();
    auto& p = g.prefs();
    EXPECT_EQ(p.GetString("language"), "Engleski");
    EXPECT_EQ(p.GetInt("Sesija"), 1);
    EXPECT_EQ(p.GetString("PrviPut"), "sad");
    EXPECT_EQ(p.GetString("TutorialShown"), "aaa");
    EXPECT_EQ(p.GetString("firstTimeUser"), "sadinikadvise");
    // The fresh-install gift is one potion of the first kind and none of the other three.
    EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions"), (std::vector<int>{1, 0, 0, 0}));
    // The key is checked apart from its value, since a missing count and a stored 0 would read the
    // same with a default of 0. The -1 defaults below serve the same purpose.
    EXPECT_TRUE(p.HasKey("brojKoina"));
    EXPECT_EQ(p.GetInt("brojKoina", -1), 0);
    EXPECT_EQ(p.GetInt("LeftToSleep", -1), 0);
    auto now = engine::DateTime::FromUnixSeconds(hubtest::kStart, engine::DateTimeKind::Local);
    // One second of slack covers what may be lost in storing the date. The fallback is an empty
    // date, so a key that was never written fails the check.
    EXPECT_NEAR(StoredDate::Load("OldExitTime", {}).ToUnixSeconds(), now.ToUnixSeconds(), 1.0);
    EXPECT_NEAR(StoredDate::Load("VremePrvogPaljenjaRetention", {}).ToUnixSeconds(), now.ToUnixSeconds(), 1.0);
    // The choice is stored at once, but the scene itself changes later, which is why the active
    // scene is checked after a further second.
    EXPECT_EQ(ConstSet::sceneIndexToLoad, 11);
    // The loading screen of the entry scene is on and takes the player to the tutorial.
    ASSERT_NE(g.e.Find("Loader"), nullptr);
    EXPECT_FALSE(g.log.Has("there is no scene"));
    EXPECT_FALSE(g.e.Find("ReklamaNaPocetku"));
    // The whole list is compared, so a repeated, missing or misplaced event fails too.
    EXPECT_EQ(g.doubles.Events(), (Strings{"ftu1_2_loading_screen_imp", "ftu1_6_loading_screen_imp"}));
    g.Seconds(1);
    EXPECT_EQ(g.e.activeScene(), 11);
}

TEST(StartUpChain, AReturningPlayerCountsTheSessionGetsNoGiftAndReachesTheHouse) {
    EntryScene g;
    auto& p = g.prefs();
    p.SetString("firstTimeUser", "sadinikadvise");
    p.SetString("PrviPut", "sad");
    p.SetString("TutorialShown", "aaa");
    p.SetString("language", "Nemacki");
    p.SetInt("Sesija", 1);
    // Different from the fresh-install gift of one, none, none, none, so a gift handed out again
    // would show. The 35 coins do the same for a reset of the balance.
    PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {2, 0, 1, 0});
    p.SetInt("brojKoina", 35);
    g.Enter();
    EXPECT_EQ(p.GetInt("Sesija"), 2);
    EXPECT_EQ(PrefsArrays::GetIntArray("kolicinaNamirnicaPotions"), (std::vector<int>{2, 0, 1, 0}));
    EXPECT_EQ(p.GetInt("brojKoina"), 35);
    EXPECT_EQ(p.GetString("language"), "Nemacki");
    EXPECT_EQ(ConstSet::sceneIndexToLoad, 1);
    EXPECT_FALSE(ConstSet::firstTimeUser);
    // The loading-screen events belong to the first start; a returning player sends none of them.
    EXPECT_TRUE(g.doubles.Events().empty());
    g.Seconds(1);
    EXPECT_EQ(g.e.activeScene(), 1);
    EXPECT_NE(g.e.Find("0LivingRoom"), nullptr);
}

TEST(StartUpChain, TheSessionCountStopsAtFour) {
    struct Case {
        int stored;
        int after;
    };
    // A stored 4 stays 4, but a stored 5 becomes 6, so four is matched as an exact value and is
    // not a ceiling.
    for (Case c : {Case{0, 1}, Case{3, 4}, Case{4, 4}, Case{5, 6}}) {
        LoneHub g;
        g.prefs().SetInt("Sesija", c.stored);
        g.prefs().SetString("PrviPut", "sad");
        g.hub().PodesiNaPocetku();
        EXPECT_EQ(g.prefs().GetInt("Sesija"), c.after) << "stored " << c.stored;
    }
}

TEST(StartUpChain, TheVolumeHintFollowsTheVolumeStepAndTheSessionIndex) {
    struct Case {
        std::optional<int> volume;
        int sessionindex;
        bool hint;
        bool languageWritten;
    };
    const Case cases[] = {
        {2, 0, true, true}, {2, 1, false, true}, {3, 0, false, true}, {15, 0, false, true},
        // An unreadable volume starts without the hint and skips the language step.
        {std::nullopt, 0, false, false},
        // A step the device cannot have is unreadable too.
        {40, 0, false, false},
    };
    for (const Case& c : cases) {
        LoneHub g;
        // Both an empty volume and a step of 40 take the unreadable path. Step 2 gives the hint
        // with session index 0 and not with 1, and step 3 gives none at all.
        g.doubles.device->volume = c.volume;
        g.prefs().SetInt("sessionindex", c.sessionindex);
        g.hub().UvodnaReklamaKraj("trlala");
        EXPECT_EQ(ConstSet::showVolumeAndroid, c.hint) << "volume " << c.volume.value_or(-1);
        EXPECT_EQ(g.prefs().HasKey("language"), c.languageWritten) << "volume " << c.volume.value_or(-1);
        // Loading begins in each row, so a volume that cannot be read costs the hint and the
        // language step but never holds up the game.
        EXPECT_TRUE(g.hub().poceoUcitavanjeScene);
    }
}

TEST(StartUpChain, TheSceneChoiceFollowsTheTutorialMarkAndTheBrushingRequest) {
    struct Case {
        bool tutorialShown;
        bool scrubAsked;
        const char* pom;
        int before;
        int chosen;
    };
    // The tutorial comes first: without its mark the choice is 11, even with brushing asked for
    // and 12 already stored. With the mark, "scrub" gives 12, an earlier request keeps the stored
    // 12, and anything else gives 1.
    const Case cases[] = {
        {true, false, "nepali", 7, 1},  {true, false, "scrub", 7, 12}, {true, true, "scrub", 7, 12},
        {true, true, "nepali", 12, 12}, {false, false, "scrub", 7, 11}, {false, true, "pali", 12, 11},
    };
    for (const Case& c : cases) {
        LoneHub g;
        if (c.tutorialShown) g.prefs().SetString("TutorialShown", "aaa");
        ConstSet::sceneIndexToLoad = c.before;
        g.hub().scrub = c.scrubAsked;
        g.hub().UpaliIgru(c.pom);
        EXPECT_EQ(ConstSet::sceneIndexToLoad, c.chosen) << c.pom << " shown " << c.tutorialShown;
        // Choosing a scene also leaves the tutorial mark behind, so the next choice no longer
        // leads to the tutorial.
        EXPECT_TRUE(g.prefs().HasKey("TutorialShown"));
    }
}

TEST(StartUpChain, TheSetUpRunsOncePerLaunch) {
    LoneHub g;
    g.hub().UvodnaReklamaKraj("");
    g.hub().UvodnaReklamaKraj("");
    // A second set-up would have made this 2.
    EXPECT_EQ(g.prefs().GetInt("Sesija"), 1);
    // The native main-scene request does nothing once the set-up has begun.
    g.hub().UcitajGlavnuScenu();
    EXPECT_EQ(g.prefs().GetInt("Sesija"), 1);
}

TEST(StartUpChain, ScrubKeepsTheBrushingRoomAgainstALaterGameStart) {
    LoneHub g;
    engine::GameObject* loader = g.e.CreateObject("SomeLoader");
    // Switched off first, so that finding it on later can just be the work of the request.
    loader->SetActive(false);
    g.hub().SetLoader(loader);
    g.prefs().SetString("TutorialShown", "aaa");
    g.hub().Scrub("");
    EXPECT_TRUE(loader->activeSelf());
    EXPECT_TRUE(g.hub().scrub);
    g.hub().UpaliIgru("nepali");
    EXPECT_EQ(ConstSet::sceneIndexToLoad, 12);
    // Without a loading screen the request only stores the scene.
    LoneHub bare;
    // The index is static and still 12 from the first half, so it is moved away to make the check
    // below mean something.
    ConstSet::sceneIndexToLoad = 1;
    bare.hub().Scrub("");
    EXPECT_EQ(ConstSet::sceneIndexToLoad, 12);
    // With the flag down, a later ordinary start is free to choose the house again.
    EXPECT_FALSE(bare.hub().scrub);
}

TEST(StartUpChain, TheMainSceneRequestStartsTheGameWithoutTheHint) {
    LoneHub g;
    // This way in skips the volume step, so the hint stays off whatever the device reports, while
    // the session is counted as usual.
    g.hub().UcitajGlavnuScenu();
    EXPECT_EQ(g.prefs().GetInt("Sesija"), 1);
    EXPECT_FALSE(ConstSet::showVolumeAndroid);
    EXPECT_TRUE(g.hub().poceoUcitavanjeScene);
}

TEST(StartUpChain, TheSettingsCheckAppliesTheStoredSwitches) {
    LoneHub g;
    g.prefs().SetInt("NotificationOn", 0);
    g.prefs().SetInt("soundOn", 0);
    g.hub().ProveraDozvola();
    EXPECT_FALSE(ConstSet::notificationOn);
    // The scale is in decibels: -80 or less is taken as silence, and 0 leaves the sound at full
    // level.
    EXPECT_LE(g.e.audio().MasterVolumeDb(), -80.0f);
    g.prefs().SetInt("NotificationOn", 1);
    g.prefs().SetInt("soundOn", 1);
    g.hub().ProveraDozvola();
    EXPECT_TRUE(ConstSet::notificationOn);
    EXPECT_EQ(g.e.audio().MasterVolumeDb(), 0.0f);
}

TEST(HubLifecycle, ALaterHubDestroysItselfAndTheFirstSurvivesLoads) {
    EntryScene g;
    // Sends the entry scene on to the house rather than the tutorial, so that a second scene is
    // loaded while the first hub is alive.
    g.ReturningPlayer();
    g.Enter();
    Comunication* first = Comunication::cs;
    ASSERT_NE(first, nullptr);
    g.Seconds(1);
    ASSERT_EQ(g.e.activeScene(), 1);
    EXPECT_EQ(Comunication::cs, first);
    // A destroyed hub may still turn up in the search, so those are left out and just the living
    // ones are counted.
    int hubs = 0;
    for (auto* h : g.e.FindObjectsOfType<Comunication>(true))
        if (!h->destroyed()) ++hubs;
    EXPECT_EQ(hubs, 1);
    // In the main scene the hub takes the navigator and the main loader.
    EXPECT_NE(first->controlFlow(), nullptr);
    EXPECT_NE(first->loader(), nullptr);
    // The entry scene's loader went with its scene, so the hub must have moved on to another one.
    EXPECT_NE(first->loader(), g.e.Find("Loader"));
}

TEST(HubLifecycle, EverySceneLoadCancelsThePendingReminders) {
    EntryScene g;
    g.ReturningPlayer();
    g.Enter();
    g.Seconds(1);
    ASSERT_EQ(g.e.activeScene(), 1);
    auto* planner = g.e.FindObjectOfType<ControlNotifications>(true);
    ASSERT_NE(planner, nullptr);
    // At least one and not exactly one, because other parts of the start may cancel as well.
    EXPECT_GE(planner->cancels, 1);
    // A fresh planner comes with the reload; the load itself cancels through it.
    g.e.LoadScene(1);
    g.Frames(2);
    // Looked up again because the earlier pointer belonged to the scene that has just been
    // unloaded.
    planner = g.e.FindObjectOfType<ControlNotifications>(true);
    ASSERT_NE(planner, nullptr);
    EXPECT_GE(planner->cancels, 1);
}

TEST(HubLifecycle, AResumeRechecksTheNetworkAndAllowsReminders) {
    LoneHub g;
    g.doubles.device->network = false;
    // The flag is static, so it is lowered by hand first; finding it raised then proves that the
    // resume did it.
    Comunication::moguNotifikacije = false;
    g.e.ApplicationPause(true);
    g.e.ApplicationPause(false);
    EXPECT_FALSE(Comunication::ImaNet);
    EXPECT_TRUE(Comunication::moguNotifikacije);
    // The network value is refreshed by the pause and resume that follow, so the same hub has to
    // go from offline to online.
    g.doubles.device->network = true;
    g.e.ApplicationPause(true);
    g.e.ApplicationPause(false);
    EXPECT_TRUE(Comunication::ImaNet);
}

}  // namespace
