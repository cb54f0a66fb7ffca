/*
 * Runs a simulated house and checks how its living room behaves over time and under taps, key
 * presses and changed needs. Tests that need the scene build their own House, move time with
 * Seconds, and read results from the LivingRoomMain in the scene or from the fixture's shown
 * panel, dialog and room. Needs, the video flag and the video type are static in ConstSet, so the
 * tests set or read them directly.
 */
#include <gtest/gtest.h>

#include "core/StoredDate.hpp"
#include "core/ControlBubbles.hpp"
#include "rooms/LivingRoomMain.hpp"
#include "tests/ui/HouseFixture.hpp"

namespace {

using housetest::House;

// The object is dereferenced unchecked, so the house must contain a living room; the reference is
// good only while that House lives.
LivingRoomMain& Living(House& h) { return *h.e.FindObjectOfType<LivingRoomMain>(true); }

TEST(LivingRoom, BubbleChecksComeTwoSecondsAfterShowingThenEveryTen) {
    House h;  // the living room has been shown for 0.1 s
    LivingRoomMain& lr = Living(h);
    ASSERT_TRUE(lr.gameObject().activeInHierarchy());
    // nat_bubble flips at every check, so it tells when the checks ran.
    const struct {
        double until;  // seconds after the room was shown
        bool natBubble;
    } steps[] = {{1.9, true}, {2.2, false}, {11.9, false}, {12.4, true}, {22.6, false}};
    double shownFor = 0.1;
    for (const auto& s : steps) {
        // Each step gives a time since showing, so only the difference is played: 1.9 - 0.1 = 1.8
        // s first, then 0.3 s to reach 2.2.
        h.Seconds(s.until - shownFor);
        shownFor = s.until;
        EXPECT_EQ(lr.nat_bubble, s.natBubble) << "at " << s.until << " s";
    }
    // Showing the room again re-arms the first check.
    h.nav().ActivateKitchen();
    h.Seconds(0.3);
    h.nav().ActivateLivingRoom();
    h.Seconds(0.3);
    const bool before = lr.nat_bubble;
    // 0.3 + 1.5 = 1.8 s after showing, still short of the first check; the next 0.6 s reach 2.4 s
    // and pass it.
    h.Seconds(1.5);
    EXPECT_EQ(lr.nat_bubble, before);
    h.Seconds(0.6);
    EXPECT_NE(lr.nat_bubble, before);
}

TEST(LivingRoom, TheNeedTurnPicksTheMostPressingNeed) {
    // Overlapping needs show the precedence: sick beats hungry, piss beats hungry, tired and
    // bored, hungry beats tired, tired beats bored. With no need the result is 5.
    const struct {
        bool sick, piss, hungry, tired, bored;
        int bubble;
    } cases[] = {
        {false, false, false, false, false, 5}, {false, false, false, false, true, 0},
        {true, false, true, false, false, 2},   {false, true, true, true, true, 1},
        {false, false, true, true, false, 3},   {false, false, false, true, true, 4},
    };
    for (const auto& c : cases) {
        ConstSet::isSick = c.sick;
        ConstSet::isGonnaPiss = c.piss;
        ConstSet::isHungry = c.hungry;
        ConstSet::isTired = c.tired;
        ConstSet::isBored = c.bored;
        EXPECT_EQ(LivingRoomMain::NeedBubble(), c.bubble);
    }
    // The flags are static and outlive this test, so they are put back for the tests after it.
    ConstSet::ResetToDefaults();
}

TEST(LivingRoom, ItsAdvertTurnTakesBackTheBedroomsStayingAdvert) {
    House h;
    auto* cb = h.e.FindObjectOfType<ControlBubbles>(true);
    // The bedroom asked for a sleeping pet's advert bubble, which stays until tapped; the
    // living room's own advert bubble must hide itself again.
    cb->bedroomNativeAd = true;
    LivingRoomMain& lr = Living(h);
    lr.nat_bubble = true;  // a need turn with no need: the advert bubble
    h.Seconds(2.5);
    ASSERT_FALSE(lr.nat_bubble) << "the first check ran";
    EXPECT_FALSE(cb->bedroomNativeAd);
    cb->bedroomNativeAd = true;
    // 2.5 + 10 = 12.5 s, just past the second check at 12 s.
    h.Seconds(10);
    ASSERT_TRUE(lr.nat_bubble) << "the advert turn ran";
    EXPECT_FALSE(cb->bedroomNativeAd);
}

TEST(LivingRoom, GameConsoleOpensTheMiniGamesOrTheTooSickDialog) {
    for (bool sick : {false, true}) {
        House h;
        ConstSet::isSick = sick;
        h.TapObject("GameConsole");
        EXPECT_EQ(h.ShownPanel(), sick ? -1 : 4) << sick;
        EXPECT_EQ(h.ShownDialog(), sick ? 18 : -1) << sick;
    }
}

TEST(LivingRoom, APressAndAReleaseOnDifferentObjectsDoNothing) {
    House h;
    h.PressRelease("GameConsole", "DentistConsole");
    h.Seconds(1);
    EXPECT_EQ(h.ShownPanel(), -1);
    EXPECT_EQ(h.e.activeScene(), 1);
}

TEST(LivingRoom, TheBackKeyStoresAndGoesToTheBackgroundOnlyWithoutADialog) {
    for (bool dialog : {false, true}) {
        House h;
        // With the key removed first, finding it later proves that the back key wrote it.
        engine::PlayerPrefs::DeleteKey("OldExitTime");
        if (dialog) h.nav().DialogRate1();
        h.BackKey();
        EXPECT_EQ(h.e.backgroundRequests(), dialog ? 0 : 1) << dialog;
        EXPECT_EQ(engine::PlayerPrefs::HasKey("OldExitTime"), !dialog) << dialog;
        EXPECT_EQ(h.ShownRoom(), 0);
    }
}

TEST(LivingRoom, TheChestWaitsForTheHubsAnswer) {
    House h;
    LivingRoomMain& lr = Living(h);
    EXPECT_FALSE(lr.Kovceg->activeSelf()) << "hidden until a video is known to be there";
    // The repeated true checks that the chest can come back after having been hidden.
    for (bool hasVideo : {true, false, true}) {
        ConstSet::hasVideo = hasVideo;
        lr.VideosChecked();
        EXPECT_EQ(lr.Kovceg->activeSelf(), hasVideo);
    }
    lr.PustiVideo();
    EXPECT_FALSE(lr.Kovceg->activeSelf());
    EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::TreasureChest);
}

}  // namespace
