// The rules every catalogue shares: the select-button state and what the select
// button does, the new-item rule and the badge, browsing and its wrap, the seen
// and bought marks in the store, names by language and the creation reorder.
#include <gtest/gtest.h>

#include "core/PrefsArrays.hpp"
#include "dressup/DressKitchen.hpp"
#include "dressup/DressLiving.hpp"
#include "engine/TextMesh.hpp"
#include "tests/dressup/CatalogueTestSupport.hpp"

using dressuptest::Category;
using dressuptest::Free;
using dressuptest::ItemSpec;
using engine::PlayerPrefs;

namespace {

// The numbers SelectButtonState is expected to return for the four states tested here.
constexpr int kSelected = 0, kLocked = 1, kSelect = 2, kBuy = 4;

class Kitchen : public ::testing::Test {
protected:
    // Members are built in this order and destroyed in reverse: e must come before k, whose
    // initialiser uses it, and the defaults are restored only after the engine is gone.
    dressuptest::Fresh fresh;
    engine::Engine e;
    DressKitchen* k = e.CreateObject("DressKitchen")->AddComponent<DressKitchen>();

    // Six categories as the kitchen has them; category 0 holds the items under test.
    void Make(const std::vector<ItemSpec>& first) {
        std::vector<CatalogueCategory> cats;
        cats.push_back(Category(e, "Fridge", 0, first));
        // Category 2 gets type 5 and the others type 0. Each has three items, a length that the
        // store test below relies on for category 5.
        for (int c = 1; c < 6; ++c) cats.push_back(Category(e, "Other" + std::to_string(c), c == 2 ? 5 : 0, Free(3)));
        k->catArray = std::move(cats);
    }
};

struct StateCase {
    int level, unlock, price;
    bool bought, chosen;
    int state;
};

TEST_F(Kitchen, ButtonStateFollowsLevelPriceAndBought) {
    const StateCase cases[] = {
        {10, 10, 0, false, false, kSelect},  // free, reached
        {9, 10, 0, false, false, kLocked},   // free waits for its level
        {9, 10, 1, false, false, kBuy},      // priced is never locked
        {20, 10, 50, false, false, kBuy},    // priced, reached, not bought
        {20, 10, 50, true, false, kSelect},  // bought
        {3, 10, 50, true, false, kSelect},   // bought before its level, no longer chosen
        {3, 10, 50, true, true, kSelected},
        {1, 0, 0, false, true, kSelected},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " unlock " << c.unlock << " price " << c.price
                                        << " bought " << c.bought << " chosen " << c.chosen);
        // The first item is chosen whenever the tested one is not, so the category has exactly one
        // chosen item in every row.
        Make({{0, 0, !c.chosen}, {c.unlock, c.price, c.chosen}});
        k->catArray[0].elements[1].bought = c.bought;
        ConstSet::level = c.level;
        // SelectButtonState takes no index and answers for the item in view, so the level, the
        // bought mark and the view all have to be set before it is asked.
        k->ViewElement(0, 1);
        EXPECT_EQ(k->SelectButtonState(), c.state);
    }
}

struct ClickCase {
    int coins, price, unlock, level;
    bool bought;
    int coinsAfter;
    bool chosen;
    bool boughtAfter;
};

// The select button's three steps, as the screens run them.
void Click(Catalogue& c) {
    // A selectable item is chosen and stored at no cost. A locked item is neither selectable nor
    // buyable, so both branches are skipped and nothing changes.
    if (c.IsCurrentElementSelect()) {
        c.SetActiveProp(c.getCurrentCategoryIndex(), c.getCurrentElementIndex(c.getCurrentCategoryIndex()));
        c.SetActiveDataForCategory(c.getCurrentCategoryIndex());
    } else if (c.IsCurrentElementBuyable()) {
        // The comparison is strict, so 100 coins buy an item for 100 and leave 0, while 99 coins
        // return before anything is spent or marked.
        if (ConstSet::coinsCount < c.getCurrentElementPrice()) return;
        ConstSet::coinsCount -= c.getCurrentElementPrice();
        c.SetCurrentElementBought();
        c.SetActiveProp(c.getCurrentCategoryIndex(), c.getCurrentElementIndex(c.getCurrentCategoryIndex()));
        c.SetActiveDataForCategory(c.getCurrentCategoryIndex());
    }
}

TEST_F(Kitchen, SelectOrBuyOutcome) {
    const ClickCase cases[] = {
        {100, 100, 0, 1, false, 0, true, true},     // exactly the price is enough
        {99, 100, 0, 1, false, 99, false, false},   // one short: nothing
        {500, 100, 30, 2, false, 400, true, true},  // priced, bought before its level
        {500, 0, 0, 1, false, 500, true, false},    // free: chosen, nothing spent
        {500, 0, 5, 2, false, 500, false, false},   // locked: nothing
        {500, 100, 30, 2, true, 500, true, true},   // bought earlier: chosen again for free
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "coins " << c.coins << " price " << c.price << " unlock " << c.unlock
                                        << " level " << c.level << " bought " << c.bought);
        // Clears the choice stored by the previous row; otherwise a row that expects no choice
        // could read an old kitchenActive0 instead of the default -1.
        PlayerPrefs::DeleteAll();
        Make({{0, 0, true}, {c.unlock, c.price, false}});
        k->catArray[0].elements[1].bought = c.bought;
        ConstSet::level = c.level;
        ConstSet::coinsCount = c.coins;
        k->ViewElement(0, 1);
        Click(*k);
        EXPECT_EQ(ConstSet::coinsCount, c.coinsAfter);
        EXPECT_EQ(k->getActiveElementIndex(0), c.chosen ? 1 : 0);
        // The -1 is GetInt's default, so it stands for a key that was not written: a refused click
        // must leave the store alone, not write the old choice again.
        EXPECT_EQ(PlayerPrefs::GetInt("kitchenActive0", -1), c.chosen ? 1 : -1);
        EXPECT_EQ(k->catArray[0].elements[1].bought, c.boughtAfter);
        if (c.chosen) { EXPECT_EQ(k->SelectButtonState(), kSelected); }
    }
}

TEST_F(Kitchen, APurchaseIsStoredTheMomentItIsMade) {
    Make({{0, 0, true}, {0, 70, false}, {0, 0, false}});
    k->ViewElement(0, 1);
    k->SetCurrentElementBought();
    // No screen has closed: the mark is in the store already.
    const auto stored = PrefsArrays::GetBoolArray("boughtKitchen0");
    // The whole category is stored, one flag for each of its three items, with only the viewed one
    // set. The last check shows that the neighbouring category was not written.
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_TRUE(stored[1]);
    EXPECT_FALSE(stored[0]);
    EXPECT_FALSE(PlayerPrefs::HasKey("boughtKitchen1"));
}

struct NewCase {
    int unlock, level;
    bool seen, isNew;
};

// An item is new when it is unseen, its unlock level is reached and that level is at least 2.
// Items from level 0 or 1 were there from the start and do not count, even at level 50.
TEST_F(Kitchen, NewItemRuleAtItsEdges) {
    const NewCase cases[] = {
        {10, 10, false, true}, {11, 10, false, false}, {10, 10, true, false}, {1, 50, false, false},
        {0, 50, false, false}, {2, 2, false, true},    {2, 1, false, false},
    };
    for (const NewCase& c : cases) {
        CatalogueElement el;
        el.unlockAtLvl = c.unlock;
        el.seen = c.seen;
        // The level is passed in, so this check does not depend on ConstSet::level.
        EXPECT_EQ(Catalogue::IsNew(el, c.level), c.isNew) << "unlock " << c.unlock << " level " << c.level;
    }
}

TEST_F(Kitchen, BadgeCountsNewItemsAndShowsOnlyWithSome) {
    Make({{0, 0, true}, {3, 0, false}, {5, 0, false}, {6, 90, false}});
    engine::GameObject* badge = e.CreateObject("Badge");
    auto* text = e.CreateObject("Count")->AddComponent<engine::TextMesh>();
    k->MainDressUpBadge = badge;
    k->newElementsCountBadge = text;
    // At level 5 the items from levels 3 and 5 count, the one from level 6 is still ahead and the
    // one from level 0 is not new. That gives the 2 on the badge and the positions 1 and 2.
    ConstSet::level = 5;
    k->SetNewElementsBadgeMainInterface();
    EXPECT_TRUE(badge->activeSelf());
    EXPECT_EQ(text->text, "2");
    EXPECT_EQ(k->getUnseenElements(0), (std::vector<int>{1, 2}));
    EXPECT_EQ(k->GetCategoryIndecesAndElementsNumberForUnseenElements(), (std::vector<int>{2, 0, 0, 0, 0, 0}));
    // Viewing marks an item as seen once its level is reached. After both views nothing is new,
    // and the next refresh of the badge hides it.
    k->ViewElement(0, 1);
    k->ViewElement(0, 2);
    k->SetNewElementsBadgeMainInterface();
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(text->text, "0");
}

TEST_F(Kitchen, ViewingBelowTheUnlockLevelDoesNotMarkSeen) {
    Make({{0, 0, true}, {8, 0, false}});
    // If a view at level 7 marked the item as seen, it would no longer count as new when level 8
    // unlocks it.
    ConstSet::level = 7;
    k->ViewElement(0, 1);
    EXPECT_FALSE(k->catArray[0].elements[1].seen);
    ConstSet::level = 8;
    k->ViewElement(0, 1);
    EXPECT_TRUE(k->catArray[0].elements[1].seen);
}

TEST_F(Kitchen, BrowsingWrapsAndShowsOneObject) {
    Make(Free(4));
    struct Step {
        int from;  // -1: nothing current
        int next, prev;
    } steps[] = {{-1, 0, 0}, {0, 1, 3}, {3, 0, 2}};
    for (const Step& s : steps) {
        // The flags are set directly, without ViewElement, because that is how the state with no
        // current item is reached. From there both directions lead to item 0.
        for (auto& el : k->catArray[0].elements) el.current = false;
        if (s.from >= 0) k->catArray[0].elements[std::size_t(s.from)].current = true;
        EXPECT_EQ(k->getNextElementIndex(0), s.next) << "from " << s.from;
        EXPECT_EQ(k->getPreviousElementIndex(0), s.prev) << "from " << s.from;
    }
    k->ViewElement(0, 2);
    k->ViewNextElement(0);
    EXPECT_EQ(k->getCurrentElementIndex(0), 3);
    for (int i = 0; i < 4; ++i) {
        // Both display objects of an item are switched together, and those of the item viewed
        // before must go off.
        EXPECT_EQ(k->catArray[0].elements[std::size_t(i)].Object1->activeSelf(), i == 3);
        EXPECT_EQ(k->catArray[0].elements[std::size_t(i)].Object2->activeSelf(), i == 3);
    }
}

TEST_F(Kitchen, MarksRoundTripAndMalformedInputReadsSafely) {
    Make({{0, 0, true}, {0, 0, false}, {0, 0, false}, {0, 0, false}});
    struct Stored {
        const char* what;
        bool write;
        std::vector<bool> seen;   // stored under KitchenSeen0 (if write)
        const char* raw;          // or this text
        std::vector<bool> expect;
    } cases[] = {
        {"absent", false, {}, nullptr, {false, false, false, false}},
        {"same length", true, {true, false, true, false}, nullptr, {true, false, true, false}},
        {"short array padded", true, {true, true}, nullptr, {true, true, false, false}},
        {"long array cut", true, {false, true, true, true, true, true}, nullptr, {false, true, true, true}},
        {"not base64", false, {}, "%%%not an array", {false, false, false, false}},
        {"an int array", false, {}, nullptr, {false, false, false, false}},
    };
    for (const Stored& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts from an empty store; the absent row in particular depends on it, as do
        // the sizes checked after writing back.
        PlayerPrefs::DeleteAll();
        if (c.write) PrefsArrays::SetBoolArray("KitchenSeen0", c.seen);
        if (c.raw) PlayerPrefs::SetString("KitchenSeen0", c.raw);
        // This row is picked by its text because the struct has no field for an int array.
        // Renaming it would turn it into a second absent row that still passes.
        if (std::string(c.what) == "an int array") PrefsArrays::SetIntArray("KitchenSeen0", {1, 1, 1, 1});
        // Copies the stored marks into the items. Two stored flags for four items leave the last
        // two false, and of six stored flags the last two are dropped.
        k->GetNotSeenObj();
        std::vector<bool> got;
        for (const auto& el : k->catArray[0].elements) got.push_back(el.seen);
        EXPECT_EQ(got, c.expect);
        // Writing back stores the category's own length.
        k->SetOnEnd();
        EXPECT_EQ(PrefsArrays::GetBoolArray("KitchenSeen0"), c.expect);
        // The store was cleared above, so this array can only come from the write back, which
        // therefore covers the last category too, at its own length of three.
        EXPECT_EQ(PrefsArrays::GetBoolArray("boughtKitchen5").size(), 3u);
    }
}

TEST_F(Kitchen, StoredChoiceOutsideTheCategoryFallsBackToTheDefault) {
    Make({{0, 0, false}, {0, 0, true}, {0, 0, false}});
    // With three items the valid positions are 0 to 2, so 3 is the first one past the end. The
    // refused values give 1, the item authored as chosen, both as the active and as the current
    // item.
    for (int stored : {3, -1, 1000, 2}) {
        PlayerPrefs::SetInt("kitchenActive0", stored);
        k->GetActiveData();
        EXPECT_EQ(k->getActiveElementIndex(0), stored == 2 ? 2 : 1) << "stored " << stored;
        EXPECT_EQ(k->getCurrentElementIndex(0), stored == 2 ? 2 : 1) << "stored " << stored;
    }
}

TEST_F(Kitchen, NamesComeFromTheLanguageByEntryNumber) {
    Make(Free(2));
    k->catArray[0].elements[0].localizationIndex = 2;
    // The texts hold entries 0 to 2, so entry 7 has no name and the item keeps the one it had.
    k->catArray[0].elements[1].localizationIndex = 7;  // not in the texts
    k->catArray[0].elements[1].elementName = "kept";
    k->ChangeLanguage({"a", "b", "Frigo"}, {1, 1, 0.8f});
    EXPECT_EQ(k->catArray[0].elements[0].elementName, "Frigo");
    EXPECT_FLOAT_EQ(k->catArray[0].elements[0].localizationSize, 0.8f);
    EXPECT_EQ(k->catArray[0].elements[1].elementName, "kept");
    k->ViewElement(0, 0);
    EXPECT_EQ(k->GetCurrentElementName(), "Frigo");
}

TEST_F(Kitchen, CreationReorderMeansStoredIndicesAreShownPositions) {
    std::vector<CatalogueCategory> cats;
    // Category numbers the items by authored position in localizationIndex, so after Create that
    // field tells where each shown item came from.
    for (int c = 0; c < 6; ++c) cats.push_back(Category(e, "C" + std::to_string(c), 0, Free(10)));
    // Moves the authored choice from item 0 to item 6, which Create places first.
    cats[0].elements[6].active = true;
    cats[0].elements[0].active = false;
    k->Create(std::move(cats));
    // Shown position 0 is authored position 6 (and the other reordered positions follow).
    EXPECT_EQ(k->catArray[0].elements[0].localizationIndex, 6);
    EXPECT_EQ(k->catArray[0].elements[4].localizationIndex, 9);
    EXPECT_EQ(k->catArray[1].elements[0].localizationIndex, 7);
    EXPECT_EQ(k->catArray[5].elements[9].localizationIndex, 0);
    EXPECT_EQ(k->catArray[2].elements[3].localizationIndex, 3);  // not reordered
    PlayerPrefs::SetInt("kitchenActive0", 0);
    k->GetActiveData();
    EXPECT_TRUE(k->catArray[0].elements[0].Object1->activeSelf());
    // The name is built from category "C0", authored item 6 and the suffix "a" of the first
    // object, so stored position 0 did lead to authored item 6.
    EXPECT_EQ(k->catArray[0].elements[0].Object1->name(), "C06a");
}

TEST_F(Kitchen, AReorderOfTheWrongLengthIsRefused) {
    Make(Free(4));
    // The first order names three positions for four items; the next has the right length but
    // names 1 twice and leaves out 0. Both must leave the items as they were.
    EXPECT_FALSE(k->ReorderElements(0, {1, 0, 2}));
    EXPECT_FALSE(k->ReorderElements(0, {1, 1, 2, 3}));
    EXPECT_EQ(k->catArray[0].elements[0].localizationIndex, 0);
    EXPECT_TRUE(k->ReorderElements(0, {3, 2, 1, 0}));
    // Each entry names the old position that moves to this place, so with {3, 2, 1, 0} the old
    // item 3 comes first.
    EXPECT_EQ(k->catArray[0].elements[0].localizationIndex, 3);
}

}  // namespace
