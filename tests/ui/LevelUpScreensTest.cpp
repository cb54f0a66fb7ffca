/*
 * Covers the three level-up panels: the ordinary one (2), the one above the top level (12) and the
 * one where the pet grows (16). LevelUp sets the level, has the level model work out the reward,
 * then opens the panel through the navigator in that order. After that a star flies, a delay runs,
 * and the player may leave; leaving pays the reward and may ask for an advert or the rating. Tests
 * follow this path frame by frame and compare coins, panels and the requests recorded at the hub.
 * Star flight and name wrapping are also tested by themselves, without the panels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/LevelController.hpp"
#include "engine/Animator.hpp"
#include "engine/Prefs.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "tests/ui/DialogTestSupport.hpp"
#include "ui/FixTextLevelUpItems.hpp"
#include "ui/LevelUpAboveMaxFullScreenInterface.hpp"
#include "ui/LevelUpGrowFullScreenInterface.hpp"
#include "ui/LevelUpItemsInterface.hpp"
#include "ui/StarMoving.hpp"

namespace {

using engine::PlayerPrefs;

// Indexed by panel number. Only 2, 12 and 16 hold a name, and Path builds a string from the entry,
// so it must not be called with another number.
const char* const kPanelName[17] = {nullptr, nullptr, "Full Screen (2) - Level Up", nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    "Full Screen (12) - Level up above Max level", nullptr, nullptr, nullptr,
                                    "Full Screen (16) - Level Up Grow"};

struct LevelUp : dialogtest::HouseWithHub {
    // Initialised after the base class has built the house, so the object named here already
    // exists. Tests count the requests it recorded by name.
    dialogtest::Requests& hub = Record("Comunication");

    LevelUpFullScreenInterface& screen(int type) {
        return *panels().Panel(type)->GetComponent<LevelUpFullScreenInterface>();
    }
    LevelController& levels() { return *e.Find("LevelControler")->GetComponent<LevelController>(); }
    // Gives the same items for every level and belongs to one panel only. The lambda keeps its own
    // copy of the list.
    void Items(int type, std::vector<UnlockedItem> items) {
        screen(type).unlockedItems = [items](int) { return items; };
    }
    // The navigator's opening of the screen for a new level, as the level model does it.
    void Open(int type, int level) {
        // The reward is worked out before the panel opens, because the panel shows it as it
        // appears. The trailing frame lets the new screen run once.
        ConstSet::level = level;
        levels().SetCoinsForLevelUp(level);
        if (type == 2) nav().FullScreenLevelUp();
        else if (type == 12) nav().FullScreenLevelUpAboveMax();
        else nav().FullScreenLevelUpGrow();
        e.Frame(1.0 / 60);
    }
    // Frames until the screen lets the player go; the seconds that took.
    double UntilLeavable(int type, double limit = 20) {
        // The limit is scene time, so a screen that never lets go ends the loop after 20 seconds
        // and fails the checks after it.
        double t = 0;
        while (!screen(type).exitAllowed && t < limit) {
            e.Frame(1.0 / 60);
            t += 1.0 / 60;
        }
        return t;
    }
    std::string Path(int type, const std::string& part) { return std::string(kPanelName[type]) + "/" + part; }
    // Lists the names in slot order, skipping missing and hidden slots. Text left in a hidden slot
    // is therefore not reported.
    std::vector<std::string> ShownNames(int type) {
        std::vector<std::string> out;
        for (engine::Transform* slot : screen(type).unlockObjects)
            if (slot && slot->gameObject().activeSelf())
                out.push_back(slot->gameObject().GetComponent<LevelUpItemsInterface>()->text->text);
        return out;
    }
    std::string Icon(int type, int slot) {
        return screen(type).unlockObjects[std::size_t(slot)]->gameObject().GetComponent<LevelUpItemsInterface>()->ico->sprite;
    }
};

// The first number is the item's group and the second its place within that group's catalogue; the
// slot groups and icon numbers expected below are derived from them.
const std::vector<UnlockedItem> kFive = {
    {0, 3, "Party hat"}, {2, 2, "Tiles"}, {4, 5, "Sheets"}, {1, 0, "Console"}, {3, 1, "Towel"}};

TEST(LevelUpScreen, FillsAtMostItsThreeSlotsAndClearsTheRest) {
    struct Case {
        std::size_t items;
        std::vector<std::string> shown;
        // A group of -1 marks a slot without an item. It is checked besides the names, because a
        // hidden slot that kept its old group would not show up in the names.
        std::vector<int> groups;
    } cases[] = {
        {0, {}, {-1, -1, -1}},
        {1, {"Party hat"}, {0, -1, -1}},
        {3, {"Party hat", "Tiles", "Sheets"}, {0, 2, 4}},
        {5, {"Party hat", "Tiles", "Sheets"}, {0, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        LevelUp h;
        // An earlier level-up filled every slot: nothing of it may stay on show.
        h.Items(2, kFive);
        h.Open(2, 4);
        h.panels().FullScreenOff();
        h.e.Frame(1.0 / 60);
        h.Items(2, std::vector<UnlockedItem>(kFive.begin(), kFive.begin() + long(c.items)));
        h.Open(2, 6);
        EXPECT_EQ(h.ShownNames(2), c.shown);
        for (int s = 0; s < 3; ++s) EXPECT_EQ(h.screen(2).SlotGroup(s), c.groups[std::size_t(s)]) << "slot " << s;
        // Find gives null for a hidden object, so this tests that the heading is visible exactly
        // when there is something to list.
        EXPECT_EQ(h.e.Find(h.Path(2, "LevelUp/Reveal/Shown/ItemsHeading").c_str()) != nullptr, c.items > 0);
        if (c.items >= 3) {
            // Icons are numbered across the catalogues: wardrobe from 0, kitchen from 11, bedroom from 22.
            EXPECT_EQ(h.Icon(2, 0), "LevelUp/item_3");
            // Tiles have place 2 in a catalogue starting at 11, which gives 13; Sheets have place
            // 5 from 22, which gives 27.
            EXPECT_EQ(h.Icon(2, 1), "LevelUp/item_13");
            EXPECT_EQ(h.Icon(2, 2), "LevelUp/item_27");
        }
    }
}

TEST(LevelUpScreen, TwoItemsHideTheThirdSlotAndTheNextLevelShowsThreeAgain) {
    LevelUp h;
    h.Items(2, {kFive[0], kFive[1]});
    h.Open(2, 4);
    EXPECT_EQ(h.ShownNames(2), (std::vector<std::string>{"Party hat", "Tiles"}));
    // Reads the position anew on each call, so the same lambda serves before and after the slots
    // are laid out again.
    auto x = [&](int slot) { return h.screen(2).unlockObjects[std::size_t(slot)]->localPosition().x; };
    EXPECT_FLOAT_EQ(x(0), -x(1)) << "two items sit centred";
    EXPECT_LT(x(0), 0);
    h.panels().FullScreenOff();
    h.e.Frame(1.0 / 60);
    h.Items(2, {kFive[2], kFive[3], kFive[4]});
    h.Open(2, 5);
    EXPECT_EQ(h.ShownNames(2), (std::vector<std::string>{"Sheets", "Console", "Towel"}));
    // With three items the middle slot returns to 0 and the outer two mirror each other, so the
    // layout for two must not remain.
    EXPECT_FLOAT_EQ(x(1), 0);
    EXPECT_FLOAT_EQ(x(0), -x(2));
}

TEST(LevelUpScreen, ItemNamesAreWrappedInTheirSlot) {
    LevelUp h;
    h.Items(2, {{0, 1, "Rainbow pyjamas with stars"}, {1, 2, "Abcdefghijklmnopqrstuvwxy"}});
    h.Open(2, 4);
    // The first name breaks at its last blank within 18 characters, the one after "pyjamas". The
    // second has no blank, so it is cut after 18 letters and given a hyphen.
    EXPECT_EQ(h.ShownNames(2), (std::vector<std::string>{"Rainbow pyjamas\nwith stars", "Abcdefghijklmnopqr-\nstuvwxy"}));
}

TEST(LevelUpScreen, ShowsAndPaysTheRewardOfItsLevelBand) {
    struct Case {
        int type, level, reward;
    } cases[] = {{2, 2, 20}, {2, 9, 30}, {2, 12, 40}, {2, 44, 100}, {2, 45, 120}, {2, 66, 200}, {12, 67, 200}, {12, 120, 200},
                 {16, 5, 30}, {16, 10, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE("panel " + std::to_string(c.type) + " at level " + std::to_string(c.level));
        LevelUp h;
        h.Open(c.type, c.level);
        EXPECT_EQ(h.screen(c.type).coinsCount[0]->text, "+" + std::to_string(c.reward));
        EXPECT_EQ(h.screen(c.type).lvlNo[0]->text, std::to_string(c.level));
        // Read after opening, so a payment made while waiting would show as a difference before
        // the player leaves.
        const int before = h.Coins();
        h.UntilLeavable(c.type);
        EXPECT_EQ(h.Coins(), before) << "nothing is paid before the player leaves";
        // On panel 16 the X belongs to the part shown after the growth, hence the longer path.
        h.TapObject(h.Path(c.type, c.type == 16 ? "LevelUp/X" : "X"));
        EXPECT_EQ(h.Coins(), before + c.reward);
        EXPECT_EQ(h.ShownPanel(), -1);
        EXPECT_EQ(h.ShownRoom(), 0);
        EXPECT_FALSE(ConstSet::levelUpActive);
    }
}

TEST(LevelUpScreen, LeavingWaitsForTheStarAndThenItsOwnDelay) {
    struct Case {
        int type;
        double delay;
    } cases[] = {{2, LevelUpFullScreenInterface::kExitDelay}, {12, LevelUpAboveMaxFullScreenInterface::kExitDelay}};
    for (const Case& c : cases) {
        SCOPED_TRACE("panel " + std::to_string(c.type));
        LevelUp h;
        h.Open(c.type, c.type == 2 ? 3 : 70);
        LevelUpFullScreenInterface& s = h.screen(c.type);
        EXPECT_FALSE(s.mainHudStar->activeSelf()) << "the HUD's star flies";
        while (s.newLevelUpStar->moveAndRotateStar) h.e.Frame(1.0 / 60);
        const int before = h.Coins();
        // Stops 0.2 s short of the delay, where leaving is still refused. The 0.3 s added further
        // down go 0.1 s past it.
        h.Seconds(c.delay - 0.2);
        EXPECT_FALSE(s.exitAllowed);
        // Every way out is refused until then, without a sound.
        const int clicks = h.SoundsPlayed(0);
        h.TapObject(h.Path(c.type, "X"));
        h.BackKey();
        h.TapObject(h.Path(c.type, "ColliderForbid"));
        EXPECT_EQ(h.ShownPanel(), c.type);
        EXPECT_EQ(h.Coins(), before);
        EXPECT_EQ(h.SoundsPlayed(0), clicks);
        h.Seconds(0.3);
        EXPECT_TRUE(s.exitAllowed);
        EXPECT_TRUE(s.mainHudStar->activeSelf());
        // A tap anywhere on the panel leaves as X does.
        h.TapObject(h.Path(c.type, "ColliderForbid"));
        EXPECT_EQ(h.ShownPanel(), -1);
        EXPECT_GT(h.Coins(), before);
    }
}

TEST(LevelUpScreen, XAsksForTheRatingOnceOrAnAdvertTheBackButtonForNeither) {
    struct Case {
        const char* name;
        int type;
        std::string mode;
        int level;
        bool shownBefore;
        bool back;
        bool rate, advert;
    } cases[] = {
        {"due", 2, "rate", 3, false, false, true, false},
        {"other case", 2, "Rate", 3, false, false, false, true},
        {"level 2", 2, "rate", 2, false, false, false, true},
        {"asked before", 2, "rate", 5, true, false, false, true},
        {"interstitial", 2, "interstitial", 8, false, false, false, true},
        {"back button", 2, "rate", 3, false, true, false, false},
        {"above the top: X", 12, "rate", 70, false, false, false, true},
        {"above the top: back", 12, "rate", 70, false, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelUp h;
        ConstSet::interstitial_or_rate = c.mode;
        // Stands for a rating asked for in an earlier session.
        if (c.shownBefore) PlayerPrefs::SetString("rateDialogShown", "asd");
        h.Open(c.type, c.level);
        h.UntilLeavable(c.type);
        const int before = h.Coins();
        h.TapObject(h.Path(c.type, c.back ? "BackButton" : "X"));
        // The rating is dialog number 0, so the comparison turns "this dialog is shown" into a
        // bool to match the case.
        EXPECT_EQ(h.ShownDialog() == 0, c.rate);
        EXPECT_EQ(h.hub.Count("Reklame LevelUp"), c.advert ? 1 : 0);
        EXPECT_EQ(h.Coins(), before + ConstSet::coinsForNextLevel) << "every way out pays";
        // The key must appear when the rating is shown and remain if it was there before. A way
        // out that did not ask must not create it, or the player would never be asked.
        EXPECT_EQ(PlayerPrefs::HasKey("rateDialogShown"), c.rate || c.shownBefore);
        if (c.rate) {
            EXPECT_EQ(PlayerPrefs::GetString("rateDialogShown"), "asd");
        }
    }
}

TEST(LevelUpScreen, TheVideoDoublesTheRewardThroughTheRewardDialogOnly) {
    for (bool video : {true, false}) {
        SCOPED_TRACE(video ? "a video is ready" : "no video");
        LevelUp h;
        ConstSet::hasVideo = video;
        h.Open(2, 12);
        // Level 12 pays 40, so the doubled reward further down is 80.
        ASSERT_EQ(ConstSet::coinsForNextLevel, 40);
        h.e.Frame(1.0 / 60);
        EXPECT_EQ(h.Shown(h.Path(2, "LevelUp/Reveal/Shown/DoubleReward")), video);
        // The offer needs no wait.
        h.screen(2).DoubleReward();
        EXPECT_EQ(h.hub.Count("PustiVideoReklame"), video ? 1 : 0);
        if (!video) {
            // Without a video the request does nothing and the panel stays open, so the rest of
            // the steps do not apply.
            EXPECT_EQ(h.ShownPanel(), 2);
            continue;
        }
        EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::LevelUp);
        EXPECT_EQ(ConstSet::watchedVideoLevelUpReward, 80);
        const int before = h.Coins();
        // The hub, once the video has paid out.
        ConstSet::watchedVideoReward = true;
        // The message goes by object name, and the reward flag is set before it, as the screen
        // reads the flag when the message arrives.
        h.e.SendMessageTo("Full Screen (2) - Level Up", "WatchedDoubleRewardVideo");
        h.e.Frame(1.0 / 60);
        EXPECT_EQ(h.ShownPanel(), -1);
        EXPECT_EQ(h.ShownDialog(), 6);
        EXPECT_EQ(h.Coins(), before) << "the screen itself pays nothing on this way";
        EXPECT_EQ(h.hub.Count("Reklame LevelUp"), 0);
        h.TapObject("Dialog (6) - Reward/X");
        // Exactly 80 is paid, when the dialog closes. If the screen had paid its own 40 as well,
        // the total would be 120.
        EXPECT_EQ(h.Coins(), before + 80);
    }
}

TEST(LevelUpScreen, AnItemOpensItsEditorAndPays) {
    struct Case {
        int group;
        const char* request;
        // Group 0 opens dressing up in room 8. Groups 1 to 4 open room decoration in the room with
        // the group's number plus 3, so group 2 gives room 5.
        int activeRoom;
    } cases[] = {{0, "ActivateAvatarDressUp", 8}, {1, "ActivateAppropriateRoomDecor", 4},
                 {2, "ActivateAppropriateRoomDecor", 5}, {3, "ActivateAppropriateRoomDecor", 6},
                 {4, "ActivateAppropriateRoomDecor", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE("group " + std::to_string(c.group));
        LevelUp h;
        h.Items(2, {{c.group, 1, "Thing"}});
        h.Open(2, 6);
        const int before = h.Coins();
        // Before the screen lets the player go, too.
        h.TapObject(h.Path(2, "LevelUp/Reveal/Shown/Item 1"));
        EXPECT_TRUE(h.Asked(c.request));
        EXPECT_EQ(ConstSet::activeRoomIndex, c.activeRoom);
        EXPECT_EQ(h.Coins(), before + ConstSet::coinsForNextLevel);
        EXPECT_EQ(h.hub.Count("Reklame LevelUp"), 1);
        EXPECT_EQ(h.ShownPanel(), -1);
        EXPECT_FALSE(ConstSet::levelUpActive);
    }
}

TEST(LevelUpScreen, LeavingReopensThePanelItInterruptedOrShowsTheRoom) {
    for (bool overShop : {true, false}) {
        SCOPED_TRACE(overShop ? "over the coins shop" : "from the room");
        LevelUp h;
        // Level and reward are set by hand here, because the fixture's Open goes through the
        // navigator and one of the two cases must not.
        ConstSet::level = 4;
        h.levels().SetCoinsForLevelUp(4);
        if (overShop) {
            // The panel controller remembers a panel the level-up screen is shown over.
            h.nav().FullScreenCoinsShop();
            h.Seconds(0.2);
            h.panels().ShowFullScreen(2);
            EXPECT_TRUE(ConstSet::fullScreenActiveOnLevelUp);
        } else {
            h.nav().FullScreenLevelUp();
        }
        h.e.Frame(1.0 / 60);
        EXPECT_EQ(h.ShownPanel(), 2);
        h.UntilLeavable(2);
        const int before = h.Coins();
        h.BackKey();
        EXPECT_EQ(h.Coins(), before + ConstSet::coinsForNextLevel);
        // Panel 6 is the coins shop that was interrupted. With nothing to return to, no panel is
        // shown and room 0 appears; over the shop the room stays hidden.
        EXPECT_EQ(h.ShownPanel(), overShop ? 6 : -1);
        h.Seconds(0.5);
        EXPECT_EQ(h.ShownRoom(), overShop ? -1 : 0);
    }
}

// ------------------------------------------------------------------ the star

struct StarRig {
    coretest::MainScene s;
    engine::GameObject* root = s.e.CreateObject("Star");
    engine::GameObject* child = s.e.CreateObject("Art", root);
    StarMoving* star = root->AddComponent<StarMoving>();
    // One flight from (-2, 3) to the origin; the turn when it ended and whether it
    // ever stopped turning before the star was in place at full size.
    struct Flight {
        float turned = 0;
        bool settledEarly = false;
        int frames = 0;
    };
    Flight Fly(engine::Quat end) {
        star->InitializeStar({-2, 3, 0}, {0, 0, 0}, engine::Quat::Euler({0, 0, 30}), end);
        Flight f;
        // Read after InitializeStar. The turn count is not reset between flights, so only the
        // difference belongs to this one.
        const float startTurn = star->rotacija;
        // The cap of 5000 steps ends a flight that never settles. The test then sees
        // moveAndRotateStar still set.
        while (star->moveAndRotateStar && f.frames < 5000) {
            star->Step(1.0f / 60);
            ++f.frames;
            // The star is in place once it has stopped both moving and growing. If turning stops
            // while one of these still runs, the flight has settled too early.
            const bool inPlace = !star->moveStar && !star->scaleStar;
            if (!star->rotateStar && !inPlace) f.settledEarly = true;
        }
        f.turned = star->rotacija - startTurn;
        return f;
    }
};

TEST(StarMoving, LandsGrownAndSettlesAfterItsTurnsThenAtOnceOnLaterFlights) {
    StarRig r;
    const engine::Quat end = engine::Quat::Euler({0, 0, 12});
    StarRig::Flight first = r.Fly(end);
    EXPECT_FALSE(r.star->moveAndRotateStar);
    EXPECT_FALSE(first.settledEarly);
    EXPECT_LT(engine::Vec3::Distance(r.root->transform().position(), {0, 0, 0}), 1e-4f);
    EXPECT_EQ(r.root->transform().localScale().x, r.star->EndScale.x);
    EXPECT_GT(std::fabs(first.turned), StarMoving::kSettleTurn);
    // The upper bound leaves 10 degrees of room, since the turn grows in steps and the last one
    // can pass the limit.
    EXPECT_LE(std::fabs(first.turned), StarMoving::kForceTurn + 10);
    const engine::Vec3 angles = r.child->transform().localEulerAngles();
    // Adding 360 before the remainder brings an angle such as -348 to 12 too, so the check does
    // not depend on the direction of the turning.
    EXPECT_NEAR(std::fmod(angles.z + 360, 360), 12, 0.01f);
    // The turn is counted across flights: the next one settles once landed and grown.
    StarRig::Flight second = r.Fly(end);
    EXPECT_FALSE(second.settledEarly);
    // The first flight has already turned past the settling angle, so the second need not repeat
    // those turns and only has to land and grow.
    EXPECT_LT(std::fabs(second.turned), StarMoving::kSettleTurn);
}

// ------------------------------------------------------------------ names

TEST(FixTextLevelUpItems, BreaksOnceAtTheLastBlankOrWithAHyphen) {
    // Lengths are counted in characters: "Зелёная шапка с ушками" breaks at the blank after 15 of
    // them, though its letters take two bytes each. A blank directly after the 18th character
    // still counts as a break, whereas one after the 19th is too late and the word gets a hyphen.
    // The rest goes on the second line and is not broken again.
    struct Case {
        std::string in;
        int limit;
        std::string out;
    } cases[] = {
        {"Short name", 18, "Short name"},
        {"Exactly eighteen c", 18, "Exactly eighteen c"},
        {"Abcdefghijklmnopqrstuvwxy", 18, "Abcdefghijklmnopqr-\nstuvwxy"},
        {"Rainbow pyjamas with stars", 18, "Rainbow pyjamas\nwith stars"},
        {"Abcdefghijklmnopqr stuvw", 18, "Abcdefghijklmnopqr\nstuvw"},  // the blank at the limit itself
        {"Abcdefghijklmnopqrs tuvw", 18, "Abcdefghijklmnopqr-\ns tuvw"},
        {"Зелёная шапка с ушками", 18, "Зелёная шапка с\nушками"},
        {"Ééééééééééééééééééééé", 18, "Éééééééééééééééééé-\nééé"},
        {"Sombrero de fiesta rojo", 20, "Sombrero de fiesta\nrojo"},
    };
    for (const Case& c : cases) EXPECT_EQ(FixTextLevelUpItems::Wrap(c.in, c.limit), c.out) << c.in;
    // Spanish rows hold 20 characters and English ones 18, which is why the Spanish name above is
    // tested with a limit of 20.
    EXPECT_EQ(FixTextLevelUpItems::RowFor("Spanski"), 20);
    EXPECT_EQ(FixTextLevelUpItems::RowFor("Engleski"), 18);
}

// ------------------------------------------------------------------ growth

TEST(GrowthScreen, ShowsTheStageNameOfTheNewSize) {
    struct Case {
        int size;
        std::string name;
    } cases[] = {{1, "Stage: Baby"}, {2, "Stage: Kindergartner"}, {3, "Stage: Kid"}, {4, "Stage: Teen"},
                 {5, "Stage: Student"}, {6, "Stage: Adult"}, {0, "Baby"}, {7, "Baby"}};
    LevelUp h;
    for (const Case& c : cases) {
        ConstSet::size = c.size;
        h.Open(16, 10);
        EXPECT_EQ(h.panels().Panel(16)->GetComponent<LevelUpGrowFullScreenInterface>()->sizeTexts[0]->text, c.name)
            << "size " << c.size;
        h.panels().FullScreenOff();
        h.e.Frame(1.0 / 60);
    }
}

TEST(GrowthScreen, AtAGrowthLevelThePetCopyGrowsOverThePetThenTheLevelUpFollows) {
    for (int level : {5, 10, 25}) {
        SCOPED_TRACE("level " + std::to_string(level));
        LevelUp h;
        // Size and level are set both in the stored values and in ConstSet, so that the model
        // starts from one consistent state: size 2, one level below the growth level.
        PlayerPrefs::SetInt("characterSize", 2);
        ConstSet::size = 2;
        ConstSet::level = level - 1;
        PlayerPrefs::SetInt("level", level - 1);
        // Goes through the level model and not through Open, so the choice of panel 16 and the
        // step from size 2 to 3 are tested too.
        h.levels().LevelUp(level);
        h.e.Frame(1.0 / 60);
        ASSERT_EQ(h.ShownPanel(), 16);
        auto& grow = *h.panels().Panel(16)->GetComponent<LevelUpGrowFullScreenInterface>();
        EXPECT_EQ(ConstSet::size, 3);
        EXPECT_EQ(grow.sizeTexts[0]->text, "Stage: Kid");
        EXPECT_FALSE(grow.mainAvatar->activeSelf()) << "the copy stands in for the room's pet";
        EXPECT_TRUE(grow.Grow->activeSelf());
        EXPECT_FALSE(grow.LevelUp->activeSelf());
        EXPECT_EQ(grow.growAnimator->GetInteger("idAnim"), 1);
        const engine::Vec3 pet = grow.mainAvatar->transform().position();
        const engine::Vec3 copy = grow.levelUpAvatar->transform().position();
        // The copy must stand exactly where the hidden pet stood and at the same scale, or the pet
        // would seem to jump when the two are exchanged.
        EXPECT_NEAR(copy.x, pet.x, 1e-4f);
        EXPECT_NEAR(copy.y, pet.y, 1e-4f);
        EXPECT_EQ(grow.levelUpAvatar->transform().localScale().x, grow.mainAvatar->transform().localScale().x);
        EXPECT_TRUE(grow.mainHudStar->activeSelf()) << "the star flies only after the growth";
        // Just past the end of the growth: the pet is back, the growth part has given way to the
        // level-up part, and the star has taken off.
        h.Seconds(LevelUpGrowFullScreenInterface::kGrowSeconds + 0.05);
        EXPECT_TRUE(grow.mainAvatar->activeSelf());
        EXPECT_FALSE(grow.Grow->activeSelf());
        EXPECT_TRUE(grow.LevelUp->activeSelf());
        EXPECT_FALSE(grow.mainHudStar->activeSelf());
        EXPECT_TRUE(grow.newLevelUpStar->moveAndRotateStar);
        // The back button leaves as X does: an advert and the reward.
        const double wait = h.UntilLeavable(16);
        // The wait covers the rest of the star's flight as well as the delay, so it is longer than
        // the delay alone.
        EXPECT_GT(wait, LevelUpGrowFullScreenInterface::kExitDelay);
        const int before = h.Coins();
        h.TapObject(h.Path(16, "LevelUp/BackButton"));
        EXPECT_EQ(h.hub.Count("Reklame LevelUp"), 1);
        EXPECT_EQ(h.Coins(), before + ConstSet::coinsForNextLevel);
        EXPECT_EQ(h.ShownPanel(), -1);
    }
}

TEST(GrowthScreen, ClosingItDuringTheGrowthShowsThePetAndTheDecorationsAgain) {
    LevelUp h;
    // Taken while the panel is still closed. The same component is used throughout, so its
    // references can be checked before, during and after the growth.
    auto& grow = *h.panels().Panel(16)->GetComponent<LevelUpGrowFullScreenInterface>();
    ASSERT_NE(grow.sheetAndPillow, nullptr);
    ASSERT_NE(grow.table, nullptr);
    h.Open(16, 5);
    EXPECT_FALSE(grow.sheetAndPillow->activeSelf());
    EXPECT_FALSE(grow.table->activeSelf());
    // Stops in the middle of the growth, while the pet and the decorations are still hidden.
    h.Seconds(0.5);
    // The video way closes every panel without waiting for the growth.
    ConstSet::watchedVideoReward = true;
    h.e.SendMessageTo("Full Screen (16) - Level Up Grow", "WatchedDoubleRewardVideo");
    h.e.Frame(1.0 / 60);
    EXPECT_EQ(h.ShownPanel(), -1);
    // The growth never reaches its normal end here, so closing the panel itself has to bring back
    // what was hidden at the start. Otherwise the room would stay without its pet, table and
    // bedding.
    EXPECT_TRUE(grow.sheetAndPillow->activeSelf());
    EXPECT_TRUE(grow.table->activeSelf());
    EXPECT_TRUE(grow.mainAvatar->activeSelf());
    EXPECT_FALSE(ConstSet::levelUpActive);
}

}  // namespace
