/*
 * Drives the house's dialogs as a player would and checks what they show, pay, ask for and leave
 * stored. A case builds a new HouseWithHub, puts the ConstSet flags and prefs in place, opens a
 * dialog and lets 0.1 seconds or so run before it taps an object by its scene path or presses the
 * back key. The flags have to be set before the opening, because several dialogs choose their text
 * or amount from them while they appear. Results are read from the shown slot (-1 for none), the
 * coin count, the prefs and recorders that count the messages an object got.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/PrefsArrays.hpp"
#include "core/SoundController.hpp"
#include "engine/TextMesh.hpp"
#include "services/Comunication.hpp"
#include "tests/ui/DialogTestSupport.hpp"
#include "ui/RewardDialog.hpp"
#include "ui/TooSickDialog.hpp"
#include "ui/TooTiredDialog.hpp"
#include "ui/WatchVideoForCoinsDialog.hpp"

namespace {

using dialogtest::HouseWithHub;
using engine::PlayerPrefs;

// Gives a marker instead of following a null pointer, so a failed comparison prints whether the
// object was hidden or merely had no TextMesh.
std::string Shown(HouseWithHub& h, const std::string& path) {
    engine::GameObject* g = h.e.Find(path);
    if (!g) return "(hidden)";
    auto* t = g->GetComponent<engine::TextMesh>();
    return t ? t->text : "(no text)";
}

// One mix of pending rewards. The expected amount is checked twice, as the text with a plus sign
// and as the coins added, so what is shown and what is paid cannot drift apart.
struct RewardCase {
    const char* name;
    bool pool;
    int poolCoins;
    bool video;
    // Counts only while the video flag is up: the first row has 200 here with the flag down and
    // still expects the default 100.
    int videoCoins;
    int expected;
    // True when the video's reward must still be waiting after this dialog, for a later one to
    // pay.
    bool videoFlagAfter;
};

TEST(RewardDialog, ShowsAndPaysThePoolThenTheVideoRewardThenTheDefault) {
    // The flags choose the source, not the amounts. With 70 in the pool and 350 from a video the
    // dialog shows +70, pays 70 and leaves the video flag up; with an empty pool whose flag is up
    // it shows +0 and pays nothing, rather than falling through to the 350.
    const RewardCase cases[] = {
        {"nothing pending: the default reward", false, 0, false, 200, 100, false},
        {"the newsletter's 200 from the pool", true, 200, false, 200, 200, false},
        {"a watched video's reward", false, 0, true, 350, 350, false},
        {"both pending: the pool now, the video's reward waits", true, 70, true, 350, 70, true},
        {"an empty pool still wins over the video", true, 0, true, 350, 0, true},
    };
    for (const RewardCase& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWithHub h;
        // These are statics that outlive the house, so all four are written for each row and
        // nothing is carried over from the row before.
        ConstSet::miniGamesReward = c.pool;
        ConstSet::coinsfromminigames = c.poolCoins;
        ConstSet::watchedVideoReward = c.video;
        ConstSet::watchedVideoCoinsReward = c.videoCoins;
        const int before = h.Coins();
        h.nav().DialogRewardFBVideoTWVK("newsletter");
        h.Seconds(0.1);
        ASSERT_EQ(h.ShownDialog(), 6);
        const std::string plus = "+" + std::to_string(c.expected);
        EXPECT_EQ(Shown(h, "Dialog (6) - Reward/CoinsAmount"), plus);
        EXPECT_EQ(Shown(h, "Dialog (6) - Reward/CoinsAmountUI"), plus);
        // The pool is emptied when the dialog appears, while the coins come only when it is
        // closed. Between the two, the dialog itself has to remember the amount.
        EXPECT_FALSE(ConstSet::miniGamesReward);
        EXPECT_EQ(ConstSet::coinsfromminigames, 0);
        EXPECT_EQ(ConstSet::watchedVideoReward, c.videoFlagAfter);
        EXPECT_EQ(h.Coins(), before) << "nothing is paid before the player takes it";
        h.TapObject("Dialog (6) - Reward/X");
        EXPECT_EQ(h.ShownDialog(), -1);
        EXPECT_EQ(h.Coins(), before + c.expected);
    }
}

// The X, the tap area behind it and the back key must share one payout. Nothing is pending here,
// so the default 100 is due; 200 would mean that two of the ways out ran for one action.
TEST(RewardDialog, EveryWayOutPaysOnceWithOneClick) {
    for (const char* way : {"X", "background", "back key"}) {
        SCOPED_TRACE(way);
        HouseWithHub h;
        const int before = h.Coins();
        h.nav().DialogRewardFBVideoTWVK("invite");
        h.Seconds(0.3);  // the dialog's own sound stop has passed
        // Compared as a difference, so clicks heard while the dialog opened do not count against
        // the way out.
        const int clicksBefore = h.SoundsPlayed(0);
        if (std::string(way) == "X") h.TapObject("Dialog (6) - Reward/X");
        else if (std::string(way) == "background") h.TapObject("Dialog (6) - Reward/TapToContinue");
        else h.BackKey();
        EXPECT_EQ(h.ShownDialog(), -1);
        EXPECT_EQ(h.Coins(), before + 100);
        EXPECT_EQ(h.SoundsPlayed(0) - clicksBefore, 1);
    }
}

// The sound has two chances to start: the update of the frame after the dialog is shown, or the
// end of that same frame when the application has no focus. It must use just one of them.
TEST(RewardDialog, TheRewardSoundWaitsAFrameAndInTheBackgroundForTheFrameToEnd) {
    for (bool background : {false, true}) {
        SCOPED_TRACE(background ? "in the background" : "in front");
        HouseWithHub h;
        auto& d = h.Dialog<RewardDialog>(6);
        d.applicationFocused = !background;
        // Shown directly, so the focus flag stays as set above.
        h.dialogs().dialogs[6]->SetActive(true);
        // Reads the count anew at each call, so the same question can be asked at every point of
        // the frame.
        auto heard = [&] { return h.SoundsPlayed(RewardDialog::kRewardSound); };
        EXPECT_EQ(heard(), 0) << "not in the frame it was shown";
        // Step and FinishFrame split one frame in two. After Step the count is 1 in front and 0 in
        // the background; after FinishFrame it is 1 in both.
        h.e.Step(1.0 / 60);
        EXPECT_EQ(heard(), background ? 0 : 1) << "the next frame's update";
        h.e.FinishFrame();
        EXPECT_EQ(heard(), 1) << "at the latest when that frame ends";
        // Half a second more would bring out a second start, for example if the frame's end played
        // the sound again after the update had.
        h.Seconds(0.5);
        EXPECT_EQ(heard(), 1) << "once";
    }
}

// ------------------------------------------------------------------ too tired

struct TiredCase {
    const char* name;
    // The first of the four stored counts, and the number shown on the button.
    int potions;
    bool fromMiniGames;
    int potionsAfter;
    // Decides two expectations: the tired flag is down, and the bedroom energy is 100 instead of
    // the 5 it began with.
    bool drunk;
    // Needs both a potion and the mini-games menu as the origin; a potion drunk in the room starts
    // no game.
    bool gameStarted;
    bool shopOpened;
};

TEST(TooTiredDialog, ThePotionButtonDrinksOrLeadsToThePotionsShop) {
    // With 2 potions one is drunk and 1 is left. With 0 or -3 the same button opens the shop
    // instead, and -3 is stored unchanged, neither lowered to -4 nor raised to 0.
    const TiredCase cases[] = {
        {"a potion, from the room", 2, false, 1, true, false, false},
        {"a potion, from the mini-games menu", 1, true, 0, true, true, false},
        {"no potion: the shop on its potions tab", 0, false, 0, false, false, true},
        {"no potion, from the mini-games menu", 0, true, 0, false, false, true},
        {"a count gone below zero stays there", -3, false, -3, false, false, true},
    };
    for (const TiredCase& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWithHub h;
        // The other three entries have values of their own, so a write to the wrong place or a
        // shortened array shows up in the comparison below.
        PrefsArrays::SetIntArray(TooTiredDialog::kPotionsKey, {c.potions, 4, 5, 6});
        // The low energy must be stored before Awake and CheckBedroom run, since they turn it into
        // the tired flag. The assert stops the row if they did not, as the later check on that
        // flag would then prove nothing.
        PlayerPrefs::SetInt("EnergyBedroom", 5);
        h.energy().Awake();
        h.energy().CheckBedroom();
        ASSERT_TRUE(ConstSet::isTired);
        ConstSet::tooTiredDialogFromMiniGames = c.fromMiniGames;
        auto& menu = h.Record(h.panels().Panel(4));
        h.nav().DialogTooTired();
        h.Seconds(0.1);
        ASSERT_EQ(h.ShownDialog(), 2);
        EXPECT_EQ(Shown(h, "Dialog (2) - Too Tired/PotionsButton/EnergyPotionsAmount"), std::to_string(c.potions));
        h.TapObject("Dialog (2) - Too Tired/PotionsButton");
        EXPECT_EQ(h.ShownDialog(), -1);
        EXPECT_EQ(PrefsArrays::GetIntArray(TooTiredDialog::kPotionsKey),
                  (std::vector<int>{c.potionsAfter, 4, 5, 6}));
        EXPECT_EQ(!ConstSet::isTired, c.drunk);
        EXPECT_EQ(PlayerPrefs::GetInt("EnergyBedroom"), c.drunk ? 100 : 5);
        // The menu hears of the potion just once, and not at all when the dialog was opened from
        // the room or the shop was opened instead.
        EXPECT_EQ(menu.Count("DrinkedEnergyPotion"), c.gameStarted ? 1 : 0);
        EXPECT_EQ(h.Asked("FullScreenFoodShop"), c.shopOpened);
    }
}

// ------------------------------------------------------------------ the rest

TEST(WatchVideoForCoinsDialog, TheTickDecidesWhetherTheNextOfferAsks) {
    struct Case {
        const char* name;
        bool untick;
        // Whether the don't-show key exists after the watch button; its presence makes the next
        // offer skip the question.
        bool storedAfter;
    } cases[] = {{"tick left on", false, true}, {"tick cleared", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWithHub h;
        auto& hub = h.Record("Comunication");
        auto& room = h.Record("0LivingRoom");
        h.nav().DialogWatchVideoForCoins();
        h.Seconds(0.1);
        EXPECT_EQ(Shown(h, "Dialog (5) - Watch Video For Coins/CoinsAmount"), "100-200");
        EXPECT_EQ(hub.Count("PustiVideoReklame"), 0) << "the first offer asks";
        // The tick starts switched on, so one tap clears it and leaving it alone is the other
        // case.
        if (c.untick) h.TapObject("Dialog (5) - Watch Video For Coins/CheckmarkButton");
        EXPECT_EQ(h.e.Find("Dialog (5) - Watch Video For Coins/CheckmarkButton/Checkmark") != nullptr, !c.untick);
        h.TapObject("Dialog (5) - Watch Video For Coins/WatchButton");
        EXPECT_EQ(hub.Count("PustiVideoReklame"), 1);
        EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::TreasureChest);
        EXPECT_EQ(room.Count("DeaktivirajKovceg"), 1);
        EXPECT_EQ(h.ShownDialog(), 5) << "the offer stays until the video pays";
        EXPECT_EQ(PlayerPrefs::HasKey(WatchVideoForCoinsDialog::kDontShowKey), c.storedAfter);
        // The offer is still open after the watch button, so it is closed by hand before the next
        // one is asked for.
        h.nav().DialogsOff();
        h.nav().DialogWatchVideoForCoins();
        h.Seconds(0.1);
        // With the key stored, the second opening requests a video by itself and the count goes
        // from 1 to 2. Without it the dialog asks again and the count stays at 1 until someone
        // taps.
        EXPECT_EQ(hub.Count("PustiVideoReklame"), c.storedAfter ? 2 : 1);
    }
}

TEST(ModalDialogs, TheBackKeyUnderAnOutsideAdvertOnlyClosesTheCarrot) {
    struct Case {
        const char* name;
        // Each row holds a call instead of an opened dialog, because its house is built only
        // inside the loop.
        std::function<void(ControlFlow&)> open;
        int slot;
        bool closes;
    } cases[] = {
        {"rate", [](ControlFlow& n) { n.DialogRate1(); }, 0, false},
        {"volume", [](ControlFlow& n) { n.DialogVolumeAndroid(); }, 8, false},
        {"too sick", [](ControlFlow& n) { n.DialogToSick(); }, 18, false},
        {"carrot", [](ControlFlow& n) { n.DialogCarrotOn(); }, 19, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWithHub h;
        c.open(h.nav());
        h.Seconds(0.1);
        ASSERT_EQ(h.ShownDialog(), c.slot);
        // Tells the dialogs that an outside advert is on screen. It is static, so it is lowered
        // right after the key press; otherwise the second press, and later tests, would still see
        // the advert.
        Comunication::Chartboost = true;
        h.BackKey();
        Comunication::Chartboost = false;
        // The same key press leaves slots 0, 8 and 18 open and takes slot 19 down to -1.
        EXPECT_EQ(h.ShownDialog(), c.closes ? -1 : c.slot);
        h.BackKey();
        EXPECT_EQ(h.ShownDialog(), -1) << "without the advert the back key closes it";
    }
}

// One table for the plain buttons: open, tap, then compare the request, the event, the navigator's
// operation and whether the dialog is gone.
TEST(ModalDialogs, ButtonsDoTheirPartOfTheGame) {
    struct Case {
        const char* name;
        std::function<void(ControlFlow&)> open;
        const char* tap;
        const char* hubGot;     // the request the hub has, or ""
        const char* logged;     // the analytics event sent, or ""
        const char* navigator;  // the navigator's operation asked, or ""
        bool closes;
    } cases[] = {
        {"rate: a sad face offers an advert", [](ControlFlow& n) { n.DialogRate1(); }, "Dialog (0) - Rate/SmileySad",
         "Reklame Rate", "Rate_I_dont_like", "", true},
        {"rate: the happy face, no advert", [](ControlFlow& n) { n.DialogRate1(); }, "Dialog (0) - Rate/SmileyHappy", "",
         "Rate_I_like", "", true},
        {"rate yes: the store page", [](ControlFlow& n) { n.DialogRate2(); }, "Dialog (1) - Rate 2/OkButton", "Rate",
         "Rate_on_Google_Play", "", true},
        {"rate no", [](ControlFlow& n) { n.DialogRate2(); }, "Dialog (1) - Rate 2/NoButton", "",
         "Rate_I_dont_want_to_rate", "", true},
        {"not enough coins: to the shop", [](ControlFlow& n) { n.DialogNotEnoughCoins(); },
         "Dialog (3) - Not Enough Coins/GoToShopButton", "", "shop_not_enough_coins_click", "FullScreenCoinsShop", true},
        {"microphone notice: OK", [](ControlFlow& n) { n.DialogMicrophoneIOS(); }, "Dialog (9) - Microphone/OkButton", "",
         "", "", true},
        {"too sick: an icon keeps the dialog until the dentist", [](ControlFlow& n) { n.DialogToSick(); },
         "Dialog (18) - Too Sick/SickIcon3", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWithHub h;
        auto& hub = h.Record("Comunication");
        c.open(h.nav());
        h.Seconds(0.1);
        h.TapObject(c.tap);
        // An empty string means that the row makes no claim in this column, so the check is
        // skipped rather than expecting silence.
        if (*c.hubGot) {
            EXPECT_EQ(hub.Count(c.hubGot), 1);
        }
        // The advert is the exception: its absence is checked on every row except the sad face, so
        // the happy face cannot bring one up unnoticed.
        if (std::string(c.hubGot) != "Reklame Rate") {
            EXPECT_EQ(hub.Count("Reklame Rate"), 0);
        }
        if (*c.logged) {
            EXPECT_TRUE(h.Logged(c.logged));
        }
        if (*c.navigator) {
            EXPECT_TRUE(h.Asked(c.navigator));
        }
        // Works both ways: a dialog that should stay, such as the too sick one, fails the row if
        // it closes.
        EXPECT_EQ(h.ShownDialog() == -1, c.closes);
    }
}

// The back key must leave slot 21 up, and its X then has to work, which shows that the dialog was
// ignoring the key and was not stuck.
TEST(ModalDialogs, TheMicrophoneNoticesIgnoreTheBackKey) {
    HouseWithHub h;
    h.nav().DialogMicrophoneIOSDenied();
    h.Seconds(0.1);
    ASSERT_EQ(h.ShownDialog(), 21);
    h.BackKey();
    EXPECT_EQ(h.ShownDialog(), 21);
    h.TapObject("Dialog (21) - Microphone Denied/X");
    EXPECT_EQ(h.ShownDialog(), -1);
}

// A click needs the press and the release on the same button. OK to No tries a press that slides
// off, and Body to OK tries a release that slides on; neither may send Rate or close the dialog.
TEST(ModalDialogs, APressOnAButtonReleasedElsewhereDoesNothing) {
    HouseWithHub h;
    auto& hub = h.Record("Comunication");
    h.nav().DialogRate2();
    h.Seconds(0.1);
    h.PressRelease("Dialog (1) - Rate 2/OkButton", "Dialog (1) - Rate 2/NoButton");
    h.PressRelease("Dialog (1) - Rate 2/Body", "Dialog (1) - Rate 2/OkButton");
    EXPECT_EQ(h.ShownDialog(), 1);
    EXPECT_EQ(hub.Count("Rate"), 0);
}

// Runs the four pairs of room and button. The room decides the handover and the button decides the
// stored key, each without regard to the other.
TEST(NotifPermDialog, ClosedOverTheBedroomItHandsOverToTheSkipSleepOffer) {
    for (bool bedroom : {false, true}) {
        for (bool ok : {false, true}) {
            SCOPED_TRACE(std::string(bedroom ? "bedroom" : "living room") + (ok ? ", OK" : ", X"));
            HouseWithHub h;
            // Find sees only shown objects, so the bedroom has to be open before a recorder can be
            // attached to it.
            if (bedroom) {
                h.nav().ActivateBedRoom();
                h.Seconds(0.3);
            }
            auto& room = h.Record(h.e.Find(bedroom ? "3 BedRoom" : "0LivingRoom"));
            h.dialogs().ShowDialog(17);
            h.Seconds(0.1);
            h.TapObject(ok ? "Dialog (17) - Notification Permission/OkButton"
                           : "Dialog (17) - Notification Permission/X");
            EXPECT_EQ(h.ShownDialog(), -1);
            // The recorder keeps a message together with its argument, so "true" is part of what
            // is compared. In the living room the count must be 0.
            EXPECT_EQ(room.Count("ActivateSkipSleepDialog true"), bedroom ? 1 : 0);
            // OK stores the key in both rooms and X in neither.
            EXPECT_EQ(PlayerPrefs::HasKey("NotifDialogShown"), ok);
        }
    }
}

TEST(WatchVideoAfterShowerDialog, TitlesEventsAndPayoutFollowItsOccasion) {
    struct Case {
        const char* name;
        bool bathroom, kitchen;
        // True when Title is shown and TitleFull hidden, false for the reverse; the two are never
        // up together.
        bool cleanTitle;
        const char* start;
        const char* done;
    } cases[] = {
        {"after the towel", true, false, true, "rw_washed_start", "rw_washed_done"},
        {"after a meal", false, true, false, "rw_full_start", "rw_full_done"},
        {"both flags: the bathroom title, the meal events", true, true, true, "rw_full_start", "rw_full_done"},
    };
    // Title and events look at the flags in a different order. When both are up the bathroom wins
    // the title but the kitchen wins the events, so a change to one choice must not be copied to
    // the other.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HouseWithHub h;
        auto& hub = h.Record("Comunication");
        ConstSet::afterShowerDialog_bathroom = c.bathroom;
        ConstSet::afterShowerDialog_kitchen = c.kitchen;
        const int before = h.Coins();
        h.nav().DialogVideoAfterShower();
        h.Seconds(0.1);
        const std::string d = "Dialog (20) - Watch Video After Shower";
        EXPECT_EQ(h.e.Find(d + "/Title") != nullptr, c.cleanTitle);
        EXPECT_EQ(h.e.Find(d + "/TitleFull") != nullptr, !c.cleanTitle);
        h.TapObject(d + "/WatchButton");
        EXPECT_EQ(hub.Count("PustiVideoReklame"), 1);
        EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::AfterShower);
        EXPECT_TRUE(h.Logged(c.start));
        // Asking for the video neither closes nor pays. VideoWatched does the rest: it logs the
        // second event, adds 200 coins, closes the dialog and lowers both flags.
        EXPECT_EQ(h.ShownDialog(), 20);
        // The hub finds the dialog by its name once the video has paid.
        EXPECT_TRUE(h.e.SendMessageTo(d, "VideoWatched"));
        EXPECT_TRUE(h.Logged(c.done));
        EXPECT_EQ(h.Coins(), before + 200);
        EXPECT_EQ(h.ShownDialog(), -1);
        // A flag left up would mix this occasion into the next one, as in the row where both are
        // set.
        EXPECT_FALSE(ConstSet::afterShowerDialog_bathroom || ConstSet::afterShowerDialog_kitchen);
    }
}

TEST(TooSickDialog, AnIconLoadsTheDentistHalfASecondLater) {
    HouseWithHub h;
    bool loaded = false;
    // Puts a scene in the dentist's place whose builder only raises the flag, so the load can be
    // seen without building the real one.
    h.e.sceneTable().Register(TooSickDialog::kDentistScene, "Dentist", [&](engine::Engine&) { loaded = true; });
    h.nav().DialogToSick();
    h.Seconds(0.1);
    h.TapObject("Dialog (18) - Too Sick/SickIcon1");
    h.Seconds(0.2);
    h.TapObject("Dialog (18) - Too Sick/SickIcon5");  // starts the wait again
    // About 0.6 seconds after the first tap but only 0.4 after the second, so a wait that was not
    // restarted would have loaded by now. The further 0.2 seconds take the second wait past its
    // half second.
    h.Seconds(0.4);
    EXPECT_FALSE(loaded);
    EXPECT_EQ(h.ShownDialog(), 18);
    h.Seconds(0.2);
    EXPECT_TRUE(loaded);
}

}  // namespace
