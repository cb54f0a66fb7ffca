/*
 * Drives the house's navigator through rooms, panels and dialogs and compares what is on screen
 * with the room indices and flags kept in ConstSet. Room switches land about 0.2 s after they are
 * asked for, so the tests step simulated time between calls and look both before and after a
 * landing. Most sequences sit in one table whose rows each run in a new house; the separate tests
 * cover the room buttons, the placing of the pet, hiding the rooms, the delayed notification
 * dialog and the clearing of old video offers at start.
 */
#include <gtest/gtest.h>

#include <functional>

#include "core/StoredDate.hpp"
#include "engine/Transform.hpp"
#include "tests/ui/HouseFixture.hpp"
#include "ui/ControlCharacterPositionInRooms.hpp"

namespace {

using housetest::House;
using engine::PlayerPrefs;

// One scenario. The state is compared as soon as act returns, so act has to wait out any switch
// whose landing should count.
struct NavCase {
    const char* name;
    std::function<void(House&)> act;
    int room;    // care room shown, -1 none
    int panel;   // panel slot shown, -1 none
    int dialog;  // dialog slot shown, -1 none
    // Expected ConstSet room indices. They hold their values while no care room is shown: the
    // coins shop row ends with room -1 but active 1.
    int active, previous;
};

TEST(Navigator, WhatThePlayerSeesAfterEachSequence) {
    const NavCase cases[] = {
        {"the house opens in the living room", [](House&) {}, 0, -1, -1, 0, 0},
        {"a room button lands 0.2 s later",
         [](House& h) {
             h.nav().ActivateKitchen();
             h.Seconds(0.1);
             EXPECT_EQ(h.ShownRoom(), 0) << "the old room stays until the switch lands";
             h.Seconds(0.15);
         },
         1, -1, -1, 1, 0},
        {"two room buttons within 0.2 s: the second lands last",
         [](House& h) {
             // The kitchen lands at about 0.2 s and the bathroom at 0.3 s, inside the 0.45 s
             // waited. A previous index of 1, not 0, shows that the first switch took effect and
             // was not dropped.
             h.nav().ActivateKitchen();
             h.Seconds(0.1);
             h.nav().ActivateBathRoom();
             h.Seconds(0.35);
         },
         2, -1, -1, 2, 1},
        {"a panel opened during a pending switch keeps the room away",
         [](House& h) {
             h.nav().ActivateKitchen();
             h.Seconds(0.1);
             h.nav().FullScreenCoinsShop();
             h.Seconds(0.5);
         },
         -1, 6, -1, 1, 0},
        {"a level-up while a panel is open shows the care room behind it",
         [](House& h) {
             h.nav().ActivateBedRoom();
             h.Seconds(0.3);
             h.nav().FullScreenMiniGames();
             h.Seconds(0.1);
             h.nav().FullScreenLevelUp();
         },
         3, 2, -1, 3, 3},
        {"a level-up during a pending switch shows its target at once",
         [](House& h) {
             // Both calls come without a wait between them, so the kitchen can only be visible if
             // the level-up brings the switch forward. The half second afterwards outlasts the
             // pending switch, which must not disturb the room or the panel when its time comes.
             h.nav().ActivateKitchen();
             h.nav().FullScreenLevelUpGrow();
             EXPECT_EQ(h.ShownRoom(), 1);
             h.Seconds(0.5);
         },
         1, 16, -1, 1, 1},
        {"X on a panel returns to the room that was left",
         [](House& h) {
             h.nav().ActivateBathRoom();
             h.Seconds(0.3);
             h.nav().FullScreenSettings();
             h.Seconds(0.1);
             h.TapObject("X");
             h.Seconds(0.3);
         },
         2, -1, -1, 2, 2},
        {"X on the level-up returns to the room and releases experience",
         [](House& h) {
             // Set by hand and read straight after the tap, before the return to the room has had
             // its 0.3 s, so closing the screen itself has to clear it.
             ConstSet::levelUpActive = true;
             h.nav().FullScreenLevelUp();
             h.Seconds(8);  // the screen lets the player go once its star has landed
             h.TapObject("X");
             EXPECT_FALSE(ConstSet::levelUpActive);
             h.Seconds(0.3);
         },
         0, -1, -1, 0, 0},
        {"the back key closes a dialog and leaves the room",
         [](House& h) {
             h.nav().DialogToSick();
             h.BackKey();
             EXPECT_EQ(h.e.backgroundRequests(), 0);
         },
         0, -1, -1, 0, 0},
        {"the back key on a panel under a dialog only closes the dialog",
         [](House& h) {
             h.nav().FullScreenLevelInfo();
             h.nav().DialogNotEnoughCoins();
             h.BackKey();
         },
         -1, 3, -1, 0, 0},
        {"a panel opened from the wardrobe closes to the living room",
         [](House& h) {
             // The kitchen is visited first to show that it is not the room returned to. The 8
             // left as previous index is the wardrobe's.
             h.nav().ActivateKitchen();
             h.Seconds(0.3);
             h.nav().ActivateAvatarDressUp();
             h.Seconds(0.3);
             h.nav().FullScreenCoinsShop();
             h.nav().ActivateAppropriateRoom();
             h.Seconds(0.3);
         },
         0, -1, -1, 0, 8},
        {"returning twice lands in the same room",
         [](House& h) {
             // The first return goes from 3 to 1. The second must stay there, where a plain swap
             // of active and previous index would lead back to the bedroom.
             h.nav().ActivateKitchen();
             h.Seconds(0.3);
             h.nav().ActivateBedRoom();
             h.Seconds(0.3);
             h.nav().UpaliPrethodnuSobu();
             h.Seconds(0.3);
             h.nav().UpaliPrethodnuSobu();
             h.Seconds(0.3);
         },
         1, -1, -1, 1, 1},
        {"an instant switch from a decoration editor shows its care room",
         [](House& h) {
             // Nothing is waited for after the last call, so the room has to be visible when it
             // returns. The editor's own index, 6, stays behind as the previous one.
             h.nav().ActivateBathRoom();
             h.Seconds(0.3);
             h.nav().ActivateAppropriateRoomDecor();
             h.Seconds(0.3);
             EXPECT_EQ(h.ShownRoom(), -1);
             h.nav().ActivateAppropriateRoomInstant();
         },
         2, -1, -1, 2, 6},
        {"a dialog over a dialog replaces it; GamesReward closes it",
         [](House& h) {
             h.nav().DialogRate1();
             h.nav().DialogVideoAfterShower();
             EXPECT_EQ(h.ShownDialog(), 20);
             h.dialogs().ShowDialog(11);
         },
         0, -1, -1, 0, 0},
    };
    for (const NavCase& c : cases) {
        House h;
        c.act(h);
        EXPECT_EQ(h.ShownRoom(), c.room) << c.name;
        EXPECT_EQ(h.ShownPanel(), c.panel) << c.name;
        EXPECT_EQ(h.ShownDialog(), c.dialog) << c.name;
        EXPECT_EQ(ConstSet::activeRoomIndex, c.active) << c.name;
        EXPECT_EQ(ConstSet::previousRoomIndex, c.previous) << c.name;
        EXPECT_EQ(ConstSet::dialogActive, c.dialog >= 0) << c.name;
        EXPECT_EQ(ConstSet::fullScreenActive, c.panel >= 0) << c.name;
        // The common interface follows the care room, not the panels: it is expected behind a
        // level-up, and hidden with the room under the other panels.
        EXPECT_EQ(h.Shown("CommonInterfaceAndBubbles"), c.room >= 0) << c.name;
    }
}

TEST(Navigator, HudButtonsSwitchRoomsAfterTheirClick) {
    House h;
    const struct {
        const char* button;
        int room;
    } taps[] = {{"KitchenBut", 1}, {"BathBut", 2}, {"BedBut", 3}, {"LivingBut", 0}};
    for (const auto& t : taps) {
        h.TapObject(t.button);
        // One house goes through the taps in order, so the index before a tap is the room of the
        // row above: 1 before BathBut, 3 before LivingBut, and the opening room 0 before
        // KitchenBut.
        EXPECT_EQ(ConstSet::activeRoomIndex, t.room == 0 ? 3 : t.room - 1) << "nothing before 0.2 s: " << t.button;
        h.Seconds(0.5);
        EXPECT_EQ(h.ShownRoom(), t.room) << t.button;
        EXPECT_TRUE(h.Shown("Character")) << "the pet is in every care room";
    }
    // A tap during a level-up does nothing.
    ConstSet::levelUpActive = true;
    h.TapObject("KitchenBut");
    h.Seconds(0.5);
    EXPECT_EQ(h.ShownRoom(), 0);
}

TEST(Navigator, ThePetIsPlacedByRoomAndGrowthSize) {
    House h;
    auto& placer = *h.nav().controlCharacterPosInRooms;
    engine::Transform& pet = *placer.AvatarParent;
    // Positions are indexed by size minus one, so size 3 reads entry 2 and size 6 entry 5. Three
    // different values tell which array a room used; the bathroom takes the default one.
    placer.kitchenPosition[2] = {-1, -2, 0};
    placer.bedroomPosition[2] = {1, -1, 0};
    placer.defaultPosition[2] = {0, -1.5f, 0};
    const struct {
        int size, room;
        engine::Vec3 scale, position;
    } cases[] = {
        {3, 1, {0.95f, 0.95f, 1}, {-1, -2, 0}},
        {3, 3, {0.95f, 0.95f, 1}, {1, -1, 0}},
        {3, 2, {0.95f, 0.95f, 1}, {0, -1.5f, 0}},
        {3, 5, {0.95f, 0.95f, 1}, {0, -1.5f, 0}},  // an editor sets the scale only
        {0, 1, {0.95f, 0.95f, 1}, {0, -1.5f, 0}},  // sizes outside 1..6 change nothing
        {7, 3, {0.95f, 0.95f, 1}, {0, -1.5f, 0}},
        {6, 0, {1.12f, 1.12f, 1}, placer.defaultPosition[5]},
    };
    // The same pet passes through all the rows, so their order matters: the rows for the editor
    // and for sizes 0 and 7 expect the position left by size 3 in room 2.
    for (const auto& c : cases) {
        ConstSet::size = c.size;
        placer.SwitchRoom(c.room);
        EXPECT_EQ(pet.localScale(), c.scale) << "size " << c.size << " room " << c.room;
        EXPECT_EQ(pet.localPosition(), c.position) << "size " << c.size << " room " << c.room;
    }
    EXPECT_EQ(placer.GetRoom(), 0);
}

TEST(Navigator, RoomsOffHidesThePetUntilTheNextSwitch) {
    House h;
    h.nav().RoomsOff();
    EXPECT_FALSE(h.Shown("Character"));
    EXPECT_FALSE(h.Shown("CommonInterfaceAndBubbles"));
    h.nav().ActivateAppropriateRoom();
    h.Seconds(0.1);
    EXPECT_FALSE(h.Shown("Character"));
    h.Seconds(0.2);
    EXPECT_TRUE(h.Shown("Character"));
}

TEST(Navigator, TheNotificationDialogComesASecondLaterOnlyOnce) {
    for (bool shownBefore : {false, true}) {
        House h;
        if (shownBefore) PlayerPrefs::SetString("NotifDialogShown", "aaa");
        h.nav().DialogNotifPermission();
        // The rating dialog fills slot 0 during the delay, so the later check can tell a
        // notification dialog that replaced it, slot 17, from one that was held back by the stored
        // key.
        h.nav().DialogRate1();
        h.Seconds(0.9);
        EXPECT_EQ(h.ShownDialog(), 0);
        h.Seconds(0.2);
        EXPECT_EQ(h.ShownDialog(), shownBefore ? 0 : 17) << shownBefore;
    }
}

TEST(Navigator, StaleVideoOffersAreClearedAtStart) {
    const struct {
        double hoursAgo;
        bool cleared;
    } cases[] = {{23.9, false}, {24.0, true}, {72, true}};
    // The limit is inclusive: exactly 24 hours already counts as stale, while 23.9 is six minutes
    // short of it. The date and counters are stored before Start because the clearing happens
    // there.
    for (const auto& c : cases) {
        coretest::MainScene m;
        StoredDate::Save("AfterShowerVideoTime", engine::Clock::Now().AddHours(-c.hoursAgo));
        PlayerPrefs::SetInt("AfterShowerVideoTime_Counter", 3);
        PlayerPrefs::SetInt("AfterEatingVideoTime_Counter", 2);
        m.Start();
        EXPECT_EQ(PlayerPrefs::HasKey("AfterShowerVideoTime"), !c.cleared) << c.hoursAgo;
        EXPECT_EQ(PlayerPrefs::HasKey("AfterShowerVideoTime_Counter"), !c.cleared) << c.hoursAgo;
        EXPECT_TRUE(PlayerPrefs::HasKey("AfterEatingVideoTime_Counter")) << "its date was never stored";
    }
}

}  // namespace
