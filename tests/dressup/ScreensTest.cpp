// The catalogue screens in the house: category taps, wrapping, the release-only
// rule, the coins button, and every way out back to the room it came from.
#include <gtest/gtest.h>

#include "dressup/CharacterDressUpInterface.hpp"
#include "dressup/DressCharacter.hpp"
#include "dressup/DressLiving.hpp"
#include "dressup/BathroomDecorInterface.hpp"
#include "dressup/BedroomDecorInterface.hpp"
#include "dressup/KitchenDecorInterface.hpp"
#include "dressup/LivingRoomDecorInterface.hpp"
#include "dressup/SelectButtonInterface.hpp"
#include "tests/ui/DialogTestSupport.hpp"

using engine::PlayerPrefs;

namespace {

// Adds to the house fixture the steps that these tests share: opening a screen from a hub button
// and reaching the catalogues behind it.
struct Screens : dialogtest::HouseWithHub {
    void Open(const char* button, const char* screen) {
        TapObject(button);
        Seconds(0.4);
        // A failed ASSERT in a helper returns from the helper only, so the calling test carries
        // on; the screen name in the message tells which opening failed.
        ASSERT_TRUE(Shown(screen)) << screen;
    }
    DressLiving& living() { return *e.FindObjectOfType<DressLiving>(true); }
    DressCharacter& wardrobe() { return *e.FindObjectOfType<DressCharacter>(true); }
    // This is the item on display, which may be a mere preview. The chosen item is
    // getActiveElementIndex, and several tests compare the two to see whether a preview was
    // undone.
    int Current(Catalogue& c, int cat) { return c.getCurrentElementIndex(cat); }
};

// The editor opens on category 0 with item 0 shown. With nothing new, a tap moves one item on, so
// tapping category 2 twice goes 0, 1, 2. An unseen unlocked item takes precedence over that step,
// which is why the third case lands on 7 and not 1.
TEST(Screens, ARoomCategoryTapAlwaysStepsOn) {
    struct Case {
        const char* what;
        int first;     // category tapped first (-1: none)
        int tapped;    // then this one
        bool newRug;   // rug 7 unlocked and unseen
        int expect;    // the tapped category's current item
    } cases[] = {
        {"the category shown acts as the right arrow", -1, 0, false, 1},
        {"another category shows the item after its current one", -1, 2, false, 1},
        {"another category shows its first new item first", -1, 2, true, 7},
        {"a second tap steps on from there", 2, 2, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new house for each case keeps the previews and marks of one case from shifting the
        // starting item of the next.
        Screens s;
        if (c.newRug) {
            // The rug needs all three settings to count as new: an unlock level of 2, no seen
            // mark, and a player at level 2. They are made before the screen opens.
            s.living().catArray[2].elements[7].unlockAtLvl = 2;
            s.living().catArray[2].elements[7].seen = false;
            ConstSet::level = 2;
        }
        s.Open("RoomDecorBut", "LivingRoomDecorInterface");
        if (c.first >= 0) s.TapObject("LivingRoomDecorInterface/btn" + std::to_string(c.first));
        s.TapObject("LivingRoomDecorInterface/btn" + std::to_string(c.tapped));
        EXPECT_EQ(s.Current(s.living(), c.tapped), c.expect);
        EXPECT_EQ(s.living().getCurrentCategoryIndex(), c.tapped);
        // Every other category shows its chosen item again.
        for (int k = 0; k < 5; ++k)
            if (k != c.tapped) { EXPECT_EQ(s.Current(s.living(), k), s.living().getActiveElementIndex(k)) << k; }
    }
}

TEST(Screens, TheWardrobeShowsAnotherPagesCurrentItemWithoutSteppingOn) {
    Screens s;
    s.Open("DressUpBut", "CharacterDressUpInterface");
    EXPECT_EQ(s.wardrobe().getCurrentCategoryIndex(), 1) << "opens on the clothes without a costume";
    // Unlike in the room editors, the first tap on another page only shows its current item, here
    // 0. Only a tap on the page already open steps on, to 1.
    s.TapObject("CharacterDressUpInterface/btn3");
    EXPECT_EQ(s.Current(s.wardrobe(), 3), 0);
    s.TapObject("CharacterDressUpInterface/btn3");
    EXPECT_EQ(s.Current(s.wardrobe(), 3), 1);
    s.TapObject("CharacterDressUpInterface/btn2");
    EXPECT_EQ(s.Current(s.wardrobe(), 2), 0);
    // The hats page went back to the chosen hat as it was left.
    EXPECT_EQ(s.Current(s.wardrobe(), 3), 0);
}

TEST(Screens, ArrowsWrapAndTheCostumesPageSkipsNoCostume) {
    Screens s;
    s.Open("RoomDecorBut", "LivingRoomDecorInterface");
    s.TapObject("LivingRoomDecorInterface/btn1");  // dentist kits: 5
    // The tap on btn1 has already stepped to kit 1, so four arrows go 2, 3, 4 and then wrap to 0.
    for (int i = 0; i < 4; ++i) s.TapObject("LivingRoomDecorInterface/ArrowRight");
    EXPECT_EQ(s.Current(s.living(), 1), 0) << "past the last item comes item 0";
    s.TapObject("LivingRoomDecorInterface/ArrowLeft");
    EXPECT_EQ(s.Current(s.living(), 1), 4);
    s.TapObject("LivingRoomDecorInterface/ExitButton");
    // Time has to pass after the exit before the hub's wardrobe button is tapped.
    s.Seconds(0.4);

    s.Open("DressUpBut", "CharacterDressUpInterface");
    s.TapObject("CharacterDressUpInterface/btn0");
    EXPECT_EQ(s.Current(s.wardrobe(), 0), 1) << "no costume is never shown on the costumes page";
    // Item 0 of this page stands for no costume and is passed over in both directions: left from 1
    // goes to the last item, 27, and right from 27 goes to 1.
    s.TapObject("CharacterDressUpInterface/ArrowLeft");
    EXPECT_EQ(s.Current(s.wardrobe(), 0), 27);
    s.TapObject("CharacterDressUpInterface/ArrowRight");
    EXPECT_EQ(s.Current(s.wardrobe(), 0), 1) << "from the last costume to costume 1";
}

TEST(Screens, OnlyAReleaseOverThePressedButtonActs) {
    Screens s;
    s.Open("RoomDecorBut", "LivingRoomDecorInterface");
    // The first name is where the press lands and the second where it is released. Item 0 must
    // stay, since either arrow acting would have moved away from it.
    s.PressRelease("LivingRoomDecorInterface/ArrowRight", "LivingRoomDecorInterface/ArrowLeft");
    EXPECT_EQ(s.Current(s.living(), 0), 0) << "released over another button";
    // A press on nothing keeps the button pressed last, so releasing over it acts.
    s.PressRelease("LivingRoomDecorInterface/NamePlate", "LivingRoomDecorInterface/ArrowRight");
    EXPECT_EQ(s.Current(s.living(), 0), 1);
    // The right arrow is still the button pressed last, so a release over the left one does not
    // match it and the item stays at 1.
    s.PressRelease("LivingRoomDecorInterface/NamePlate", "LivingRoomDecorInterface/ArrowLeft");
    EXPECT_EQ(s.Current(s.living(), 0), 1) << "the left arrow was never pressed";
}

TEST(Screens, TheCoinsButtonLogsOnceAndLeavesTheChosenItemsShown) {
    Screens s;
    s.Open("RoomDecorBut", "LivingRoomDecorInterface");
    // Two taps bring wall 2 on display as a preview, 0 to 1 to 2, without choosing it. This gives
    // the coins button something to undo.
    s.TapObject("LivingRoomDecorInterface/btn4");
    s.TapObject("LivingRoomDecorInterface/btn4");
    ASSERT_EQ(s.Current(s.living(), 4), 2);
    s.TapObject("LivingRoomDecorInterface/CoinsButton");
    s.Seconds(0.3);
    int logged = 0;
    for (const auto& n : s.events->Names()) logged += n == "shop_other_way_click";
    EXPECT_EQ(logged, 1);
    EXPECT_EQ(s.ShownPanel(), 6);
    EXPECT_FALSE(s.Shown("LivingRoomDecorInterface"));
    // Wall 2 was on display when the button was tapped, so category 4 is the one that proves the
    // display went back to the chosen item.
    for (int k = 0; k < 5; ++k) EXPECT_EQ(s.Current(s.living(), k), s.living().getActiveElementIndex(k)) << k;
}

TEST(Screens, TooFewCoinsOpensTheDialogAndStoresTheMarks) {
    Screens s;
    // The purse is set before the screen opens; 10 coins cannot pay for the 800-coin costume that
    // the first tap brings up.
    ConstSet::coinsCount = 10;
    s.Open("DressUpBut", "CharacterDressUpInterface");
    s.TapObject("CharacterDressUpInterface/btn0");  // the bunny, 800 coins
    auto* button = s.e.Find("CharacterDressUpInterface/SelectButton")->GetComponent<SelectButtonInterface>();
    EXPECT_EQ(button->shown(), 4);
    s.TapObject("CharacterDressUpInterface/SelectButton");
    EXPECT_EQ(s.ShownDialog(), 3);
    // A refusal takes no coins and puts no costume on, yet the seen marks are still written.
    EXPECT_EQ(ConstSet::coinsCount, 10);
    EXPECT_EQ(PlayerPrefs::GetInt("costumeSelected", 0), 0);
    EXPECT_TRUE(PlayerPrefs::HasKey("characterSeen0")) << "the marks are stored with the refusal";
    // The back key belongs to the dialog while it is open.
    s.BackKey();
    s.Seconds(0.1);
    EXPECT_TRUE(s.Shown("CharacterDressUpInterface"));
    EXPECT_EQ(s.ShownDialog(), -1);
}

TEST(Screens, TheBackKeyFromEachEditorReturnsToItsRoom) {
    // Position r links the two arrays with the room numbers: the button at r opens room r, whose
    // editor is screens[r], and ShownRoom and activeRoomIndex report the same r. Keep the orders
    // in step when adding a room.
    const char* rooms[4] = {"LivingBut", "KitchenBut", "BathBut", "BedBut"};
    const char* screens[4] = {"LivingRoomDecorInterface", "KitchenDecorInterface", "BathroomDecorInterface",
                              "BedroomDecorInterface"};
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(screens[r]);
        Screens s;
        s.TapObject(rooms[r]);
        s.Seconds(0.5);
        ASSERT_EQ(s.ShownRoom(), r);
        s.Open("RoomDecorBut", screens[r]);
        // No room is shown while its editor is open, so the way back has to rely on a remembered
        // room, which activeRoomIndex confirms below.
        EXPECT_EQ(s.ShownRoom(), -1);
        s.BackKey();
        s.Seconds(0.5);
        EXPECT_FALSE(s.Shown(screens[r]));
        EXPECT_EQ(s.ShownRoom(), r);
        EXPECT_EQ(ConstSet::activeRoomIndex, r);
        // And the wardrobe, opened from this room, returns to it.
        s.Open("DressUpBut", "CharacterDressUpInterface");
        s.BackKey();
        s.Seconds(0.5);
        EXPECT_EQ(s.ShownRoom(), r);
        EXPECT_TRUE(s.Shown("Character")) << "the pet is back";
    }
}

TEST(Screens, WearingACostumeOpensOnTheCostumesWithNoWheel) {
    Screens s;
    PlayerPrefs::SetInt("costumeSelected", 1);
    PlayerPrefs::SetInt("characterActive0", 4);
    // The house has already started, so values put in the store now reach the wardrobe only
    // through this reload. It must come before the screen opens, because the opening page depends
    // on the worn costume.
    s.wardrobe().GetActiveData();
    s.Open("DressUpBut", "CharacterDressUpInterface");
    EXPECT_EQ(s.wardrobe().getCurrentCategoryIndex(), 0);
    EXPECT_EQ(s.Current(s.wardrobe(), 0), 4);
    EXPECT_FALSE(s.Shown("CharacterDressUpInterface/ColoringButtons"));
    s.TapObject("CharacterDressUpInterface/btn1");
    EXPECT_EQ(s.Current(s.wardrobe(), 1), 0) << "the chosen piece, none while a costume is worn";
    EXPECT_FALSE(s.Shown("CharacterDressUpInterface/ColoringButtons"));
    // Item 0 of the page is no piece at all and has nothing to recolour. The arrow moves to item
    // 1, and the wheel appears with it.
    s.TapObject("CharacterDressUpInterface/ArrowRight");
    EXPECT_TRUE(s.Shown("CharacterDressUpInterface/ColoringButtons")) << "a shirt has colours";
    // The shirt was only previewed, so leaving must take it off again and bring back costume 4.
    s.TapObject("CharacterDressUpInterface/ExitButton");
    s.Seconds(0.5);
    EXPECT_TRUE(s.wardrobe().catArray[0].elements[4].Object1->activeInHierarchy()) << "still wearing the costume";
}

}  // namespace
