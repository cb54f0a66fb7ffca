/*
 * Drives the potion shops through a simulated house: a test opens a shop, buys by a tap or a
 * direct call, then compares the coins in memory, the stored prefs and what the screen shows.
 * ShopHouse supplies the shortcuts, and a new one is built for each case so that purchases do not
 * carry over. Potions are sold in two places, the potions tab inside full screen 6 and the
 * separate full screen 9. Coins are set before the shop opens, and shelves are reached after it,
 * because the tab cannot be found while hidden. The falling potion is tested alone, stepped by
 * hand instead of by frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "tests/ui/HouseFixture.hpp"
#include "ui/AddedFood.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/FoodShopFullScreenInterface.hpp"
#include "ui/FoodShopNewInterface.hpp"
#include "ui/PadajPotion.hpp"

namespace {

using engine::PlayerPrefs;
using Shop = CoinsShopFullScreenInterface;

const std::string kShop = "Full Screen (6) - Coins Shop";
const std::string kTab = kShop + "/PotionsTab";

struct ShopHouse : housetest::House {
    // The coin count lives both in ConstSet and in the prefs, so both must start equal. Save
    // leaves no write pending, which lets a later HasPendingChanges check speak for the purchase
    // alone.
    void SetCoins(int n) {
        ConstSet::coinsCount = n;
        PlayerPrefs::SetInt("coinsCount", n);
        PlayerPrefs::Save();
    }
    // FullScreenFoodShop leads to panel 6 with the potions tab in front, not to full screen 9. The
    // 0.2 s of frames let the panel appear before a test looks for its objects.
    void OpenPotions() {
        nav().FullScreenFoodShop();
        Seconds(0.2);
    }
    // Null while the tab is hidden. The lookup is repeated on each call, so no pointer is carried
    // from one opening of the shop to the next.
    FoodShopNewInterface* tab() {
        engine::GameObject* g = e.Find(kTab);
        return g ? g->GetComponent<FoodShopNewInterface>() : nullptr;
    }
    // Dereferences tab() unchecked, so the potions tab must be on screen. Child 0 is the newest
    // potion and higher indexes are older.
    engine::Transform& pile() { return tab()->holderZaKupljenuHranu->transform(); }
    // One count per shelf, indexed by slot; a player who has bought nothing reads as four zeros.
    std::vector<int> Stock() { return PrefsArrays::GetIntArray(FoodShopNewInterface::kPotionsKey, 0, 4); }
    // The text "(hidden)" can never equal a number, so an absent count label fails the comparison
    // readably instead of crashing on null.
    std::string CountShown(int slot) {
        auto* g = e.Find(kTab + "/Shelf" + std::to_string(slot) + "/Count/Amount");
        return g ? g->GetComponent<engine::TextMesh>()->text : "(hidden)";
    }
};

struct BuyCase {
    const char* name;
    int coins;
    int slot;
    bool bought;
    int coinsAfter;
};

// The cases imply prices of 100, 200, 400 and 3000 for slots 0 to 3. The edges matter most: 400
// coins buy the 400 potion and leave 0, while 2999 coins do not buy the 3000 one.
TEST(PotionsTab, BuysWhenTheCoinsCoverThePriceAndStoresCoinsAndStockTogether) {
    const BuyCase cases[] = {
        {"energy 100 of 150", 150, 0, true, 50},
        {"hunger 200 of 150", 150, 1, false, 150},
        {"max health 400 of exactly 400", 400, 2, true, 0},
        {"size 3000 of 2999", 2999, 3, false, 2999},
        {"size 3000 of 5000", 5000, 3, true, 2000},
    };
    for (const BuyCase& c : cases) {
        SCOPED_TRACE(c.name);
        ShopHouse h;
        h.SetCoins(c.coins);
        h.OpenPotions();
        ASSERT_EQ(h.ShownPanel(), 6);
        ASSERT_NE(h.tab(), nullptr) << "the potions tab is not shown";
        h.TapObject(kTab + "/Shelf" + std::to_string(c.slot) + "/Hrana" + std::to_string(c.slot));
        EXPECT_EQ(ConstSet::coinsCount, c.coinsAfter);
        EXPECT_EQ(PlayerPrefs::GetInt("coinsCount"), c.coinsAfter);
        std::vector<int> expected(4, 0);
        if (c.bought) expected[std::size_t(c.slot)] = 1;
        EXPECT_EQ(h.Stock(), expected);
        // Nothing of the purchase waits for a later save: a kill now keeps both.
        EXPECT_FALSE(engine::Prefs::Current()->HasPendingChanges());
        // A refused purchase moves the player to the coins tab, so ActiveTab tells the two
        // outcomes apart. With 150 coins, slot 1 leaves the wallet at 150 and ends on Shop::Coins.
        EXPECT_EQ(Shop::ActiveTab, c.bought ? Shop::Potions : Shop::Coins);
        if (c.bought) {
            EXPECT_EQ(h.CountShown(c.slot), "1");
            ASSERT_EQ(h.pile().childCount(), 1);
            EXPECT_EQ(h.pile().GetChild(0)->gameObject().name(), "Hrana" + std::to_string(c.slot) + "(Clone)");
        } else {
            EXPECT_TRUE(h.Shown(kShop + "/CoinsTab"));
            EXPECT_FALSE(h.Shown(kTab));
        }
    }
}

TEST(PotionsTab, CountsAddToTheStoredStockAndShowOnTheShelves) {
    ShopHouse h;
    // Stored before the shop opens, so the first two count checks prove that the shelves read the
    // saved stock and not just purchases of this visit.
    PrefsArrays::SetIntArray(FoodShopNewInterface::kPotionsKey, {2, 0, 5, 1});
    h.SetCoins(1000);
    h.OpenPotions();
    EXPECT_EQ(h.CountShown(0), "2");
    EXPECT_EQ(h.CountShown(2), "5");
    // Direct calls skip the tap. Slots 0 and 1 cost 100 and 200, so 1000 coins become 700 and the
    // stock {2, 0, 5, 1} becomes {3, 1, 5, 1}.
    h.tab()->KupiHranu(0);
    h.tab()->KupiHranu(1);
    EXPECT_EQ(h.Stock(), (std::vector<int>{3, 1, 5, 1}));
    EXPECT_EQ(h.CountShown(0), "3");
    EXPECT_EQ(h.CountShown(1), "1");
    EXPECT_EQ(ConstSet::coinsCount, 700);
}

TEST(PotionsTab, ThePileKeepsTheFiftyNewestAndEmptiesWhenTheShopOpens) {
    ShopHouse h;
    // Enough for all 51 purchases, 50 * 100 + 400 = 5400, so no refusal switches the tab away in
    // the middle of the loop.
    h.SetCoins(100000);
    h.OpenPotions();
    for (int i = 0; i < 50; ++i) h.tab()->KupiHranu(0);
    // Remembers the first potion bought, now last in the pile, so that the loop below can show
    // that this one was dropped by the 51st purchase.
    engine::GameObject* oldest = h.pile().GetChild(49) ? &h.pile().GetChild(49)->gameObject() : nullptr;
    ASSERT_EQ(h.pile().childCount(), 50);
    h.tab()->KupiHranu(2);
    ASSERT_EQ(h.pile().childCount(), 50);
    EXPECT_EQ(&h.pile().GetChild(0)->gameObject(), h.tab()->prosli);
    EXPECT_EQ(h.pile().GetChild(0)->gameObject().name(), "Hrana2(Clone)");
    for (int i = 0; i < 50; ++i) {
        EXPECT_NE(&h.pile().GetChild(i)->gameObject(), oldest);
        // Depth follows the index: the newest potion is at 0 and child 3 at three steps. Adding
        // one therefore has to move the older ones back, not just insert a child.
        EXPECT_FLOAT_EQ(h.pile().GetChild(i)->localPosition().z, float(i) * AddedFood::kDepthStep) << i;
    }
    EXPECT_EQ(h.Stock(), (std::vector<int>{50, 0, 1, 0}));
    h.nav().ActivateAppropriateRoom();
    h.Seconds(0.5);
    h.OpenPotions();
    EXPECT_EQ(h.pile().childCount(), 0);
}

TEST(PotionsTab, TheTabsExitReturnsTheShopToItsCoinsTabAndTheXKeepsThePotions) {
    struct Case {
        const char* name;
        std::string leaveBy;
        Shop::tabType reopenedOn;
    };
    const Case cases[] = {
        {"the tab's exit", kTab + "/ExitButton", Shop::Coins},
        {"the shop's X", kShop + "/X", Shop::Potions},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopHouse h;
        h.OpenPotions();
        EXPECT_TRUE(h.Shown(kTab));
        EXPECT_FALSE(h.Shown(kShop + "/CoinsTab"));
        h.TapObject(c.leaveBy);
        h.Seconds(1.0);
        EXPECT_EQ(h.ShownPanel(), -1);
        // Reopens through the coins entrance because OpenPotions would bring up the potions tab
        // whichever way the shop was left, hiding the difference between the two exits.
        h.nav().FullScreenCoinsShop();
        h.Seconds(0.2);
        EXPECT_EQ(h.ShownPanel(), 6);
        EXPECT_EQ(h.Shown(kTab), c.reopenedOn == Shop::Potions);
        EXPECT_EQ(h.Shown(kShop + "/CoinsTab"), c.reopenedOn == Shop::Coins);
    }
}

TEST(PadajPotion, FallsAlongItsCurveOntoItsEndPointAtItsShelfsSpeed) {
    struct Case {
        const char* name;
        float dt;
        float speed;
    };
    const Case cases[] = {
        {"Hrana0(Clone)", 1.0f / 60, 1.4f},
        {"Hrana3(Clone)", 1.0f / 60, 2.0f},
        {"Other", 1.0f / 60, 1.0f},
        // One long frame jumps past the pile: it still lands on its end point.
        {"Hrana1(Clone)", 2.0f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopHouse h;
        engine::GameObject* g = h.e.CreateObject(c.name);
        g->transform().SetPosition({1.3f, 1.9f, -2.2f});
        auto* p = g->AddComponent<PadajPotion>();
        // The end point must be set before Setuj_Bezijera prepares the curve. Its z is the
        // component's own zPozicija, so the test chooses just x and y.
        p->krajnja_pozicija = {0.5f, -3.6f, p->zPozicija};
        p->Setuj_Bezijera();
        EXPECT_FLOAT_EQ(p->normalizacioni_koeficijent_u_odnosu_na_policu_sa_koje_skace, c.speed);
        EXPECT_TRUE(p->skace);
        // The control point lies beyond the start, away from the end, so the potion first hops up.
        EXPECT_GT(p->ControllY, p->StartY);
        int steps = 0;
        // The cap turns a potion that never lands into a failed check instead of an endless loop.
        // Fewer than 200 steps of 1/60 s means landing within about 3.3 s.
        while (p->skace && steps < 1000) {
            p->Step(c.dt);
            ++steps;
        }
        EXPECT_FALSE(p->skace);
        EXPECT_LT(steps, 200);
        const engine::Vec3 end = g->transform().position();
        EXPECT_FLOAT_EQ(end.x, 0.5f);
        EXPECT_FLOAT_EQ(end.y, -3.6f);
    }
}

// Full screen 9, the older potion shop: the same shelves, but it leaves to the room and
// sends the player to the coins shop or the not-enough-coins dialog instead of switching tabs.
TEST(FoodShopScreen, BuysLikeThePotionsTabAndLeavesByItsOwnWays) {
    const std::string kOld = "Full Screen (9) - Food Shop";
    struct Case {
        const char* name;
        int coins;
        std::string tap;  // empty: the back key
        int panelAfter;
        int dialogAfter;
        bool wentToShop;
        int coinsAfter;
        int energyStock;
    };
    const Case cases[] = {
        {"energy bought", 150, kOld + "/Potions/Shelf0/Hrana0", 9, -1, false, 50, 1},
        {"too dear: the not-enough-coins dialog", 150, kOld + "/Potions/Shelf3/Hrana3", 9,
         int(DialogController::type::NotEnoughCoins), true, 150, 0},
        {"the coin button opens the coins shop", 150, kOld + "/CoinsHolderButton", 6, -1, true, 150, 0},
        {"its exit goes back to the room", 150, kOld + "/ExitButton", -1, -1, false, 150, 0},
        {"the back key goes back to the room", 150, "", -1, -1, false, 150, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShopHouse h;
        // This flag is static and would otherwise keep the value left by the previous case.
        FoodShopFullScreenInterface::shopIzFrizidera = false;
        // Starts on Potions so that a reset to Coins would be noticed, above all in the case that
        // ends on panel 6 through the coin button.
        Shop::ActiveTab = Shop::Potions;
        h.SetCoins(c.coins);
        h.panels().ShowFullScreen(9);
        h.Seconds(0.3);
        ASSERT_EQ(h.ShownPanel(), 9);
        EXPECT_FALSE(h.Shown(kOld + "/Potions/Shelf0/Count")) << "this shop shows no stock";
        if (c.tap.empty()) h.BackKey();
        else h.TapObject(c.tap);
        h.Seconds(1.0);
        EXPECT_EQ(h.ShownPanel(), c.panelAfter);
        // A value of -1 stands for no dialog, as it does for no panel. The refused purchase keeps
        // panel 9 open beneath its dialog.
        EXPECT_EQ(h.ShownDialog(), c.dialogAfter);
        EXPECT_EQ(FoodShopFullScreenInterface::shopIzFrizidera, c.wentToShop);
        EXPECT_EQ(PlayerPrefs::GetInt("coinsCount"), c.coinsAfter);
        EXPECT_EQ(h.Stock()[0], c.energyStock);
        if (c.energyStock > 0) {
            EXPECT_FALSE(engine::Prefs::Current()->HasPendingChanges()) << "coins and stock stored together";
        }
        // The shop it came from keeps the tab it was on.
        EXPECT_EQ(Shop::ActiveTab, Shop::Potions);
    }
}

}  // namespace
