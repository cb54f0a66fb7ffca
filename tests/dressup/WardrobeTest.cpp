// The wardrobe: a costume excludes the single pieces and the other way round, the
// eye colour, recolouring by combinations, previewed colours kept, and the display
// coming back to the chosen items.
#include <gtest/gtest.h>

#include "dressup/DressCharacter.hpp"
#include "tests/dressup/CatalogueTestSupport.hpp"

using dressuptest::Category;
using dressuptest::Free;
using dressuptest::Tint;
using engine::Color;
using engine::PlayerPrefs;

namespace {

// Each colour is distinct, so a tint read from a layer identifies the combination and the place
// within it.
const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1}, kGold{1, 0.8f, 0, 1}, kInk{0.1f, 0.1f, 0.1f, 1};

class Wardrobe : public ::testing::Test {
protected:
    dressuptest::Fresh fresh;
    engine::Engine e;
    // Built after the engine declared above it, which it needs; the two parents below are handed
    // to the wardrobe in SetUp so that it can show or hide costumes and pieces as whole groups.
    DressCharacter* w = e.CreateObject("DressCharacter")->AddComponent<DressCharacter>();
    engine::GameObject* costumes = e.CreateObject("Costumes");
    engine::GameObject* pieces = e.CreateObject("AllButCostumes");

    void SetUp() override {
        std::vector<CatalogueCategory> cats;
        cats.push_back(Category(e, "Costumes", 0, Free(4), 2, true));
        for (int c = 1; c <= 4; ++c) cats.push_back(Category(e, "Piece" + std::to_string(c), c, Free(5), 2, true));
        // The eyes are pushed sixth and so are category 5 in the calls and in keys such as
        // colorActiveCharacterC5E0, whatever the third argument says.
        cats.push_back(Category(e, "Eyes", 6, Free(1), 0, true));
        // Every piece: four combinations of two colours.
        for (int c = 1; c <= 4; ++c)
            for (auto& el : cats[std::size_t(c)].elements) {
                // The outer index is the colour picked on the wheel and the inner one the layer:
                // combination 2 paints layer 0 green and layer 1 gold.
                el.combination = {{{kRed, kInk}}, {{kBlue, kInk}}, {{kGreen, kGold}}, {{kGold, kRed}}};
                // Selects which colour of each combination stands for it on the wheel. With 0 the
                // wheel reads red, blue, green, gold.
                el.indexOfColorToShow = 0;
            }
        // The eye item: sides 0 and 1, each with the iris at child 2.
        auto& eye = cats[5].elements[0];
        for (engine::GameObject* o : {eye.Object1, eye.Object2, eye.Object3})
            for (int side = 0; side < 2; ++side) {
                engine::GameObject* s = e.CreateObject("Side", o);
                for (int i = 0; i < 3; ++i) e.CreateObject("P", s)->AddComponent<engine::SpriteRenderer>();
            }
        // An eye combination holds one colour, which both irises share.
        eye.combination = {{{kInk}}, {{kGreen}}, {{kBlue}}, {{kGold}}};
        w->catArray = std::move(cats);
        w->costumesParent = {costumes};
        w->allButCostumesParent = {pieces};
    }

    engine::Color Iris(engine::GameObject* o, int side) {
        return o->transform().GetChild(side)->GetChild(2)->gameObject().GetComponent<engine::SpriteRenderer>()->color;
    }
    // Makes a full choice: show the item, mark it active, then store the category. ViewElement
    // alone is only a preview. The parameter is e_ because e is the engine.
    void Choose(int c, int e_) {
        w->ViewElement(c, e_);
        w->SetActiveProp(c, e_);
        w->SetActiveDataForCategory(c);
    }
};

TEST_F(Wardrobe, CostumeAndPiecesExcludeEachOther) {
    // Piece 3 of category 2 is placed in the store beforehand, so the loop below shows that
    // wearing a costume overwrites an earlier choice with 0.
    PlayerPrefs::SetInt("characterActive2", 3);
    Choose(0, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("costumeSelected", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("characterActive0", -1), 2);
    for (int p = 1; p <= 4; ++p) {
        EXPECT_EQ(PlayerPrefs::GetInt("characterActive" + std::to_string(p), -1), 0) << p;
        EXPECT_EQ(w->getActiveElementIndex(p), 0) << p;
    }
    // The eye colour goes with any costume, so category 5 is left out of the clearing and gets no
    // key.
    EXPECT_FALSE(PlayerPrefs::HasKey("characterActive5"));

    // Now the other way round: choosing a piece clears the costume flag and the costume index but
    // leaves the remaining pieces at 0. The colour of the chosen item is stored along with it.
    Choose(3, 4);  // a hat, say
    EXPECT_EQ(PlayerPrefs::GetInt("costumeSelected", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("characterActive0", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("characterActive3", -1), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("characterActive1", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("colorActiveCharacterC3E4", -1), 0);
    EXPECT_EQ(w->getActiveElementIndex(0), 0);
}

TEST_F(Wardrobe, WhileACostumeIsWornNoPieceShowsSelected) {
    Choose(0, 1);
    w->ViewElement(1, 0);  // the chosen piece of its category
    ASSERT_EQ(w->getActiveElementIndex(1), 0);
    // Item 0 is both current and active here, so comparing the two indices would say selected; the
    // worn costume has to overrule that for categories 1 to 4.
    EXPECT_FALSE(w->IsCurrentElementSelected());
    w->ViewElement(0, 1);
    EXPECT_TRUE(w->IsCurrentElementSelected());
    w->ViewElement(5, 0);
    EXPECT_TRUE(w->IsCurrentElementSelected()) << "the eye colour is always the chosen one";
}

TEST_F(Wardrobe, EyeColourStepsStoreTheChoiceAndTheColour) {
    auto& eye = w->catArray[5].elements[0];
    // None of the steps is 0 and each differs from the one before, so neither a default nor a
    // leftover colour can pass.
    for (int k : {2, 1, 3}) {
        w->ColorElement(5, 0, k);
        // Recolouring the eyes also stores their item as the choice, whereas recolouring a
        // previewed shirt leaves the choice alone.
        EXPECT_EQ(PlayerPrefs::GetInt("characterActive5", -1), 0);
        EXPECT_EQ(PlayerPrefs::GetInt("colorActiveCharacterC5E0", -1), k);
        for (engine::GameObject* o : {eye.Object1, eye.Object2, eye.Object3}) {
            EXPECT_EQ(Iris(o, 0), eye.combination[std::size_t(k)].list[0]);
            EXPECT_EQ(Iris(o, 1), eye.combination[std::size_t(k)].list[0]);
        }
    }
}

TEST_F(Wardrobe, EachLayerTakesItsOwnColourOfTheCombination) {
    auto& shirt = w->catArray[1].elements[2];
    w->ViewElement(1, 2);
    w->ColorElement(1, 2, 2);
    for (engine::GameObject* o : {shirt.Object1, shirt.Object2, shirt.Object3}) {
        EXPECT_EQ(Tint(o, 0), kGreen);
        EXPECT_EQ(Tint(o, 1), kGold);
    }
    EXPECT_EQ(w->getColorsForElement(1, 2), (std::vector<Color>{kRed, kBlue, kGreen, kGold}));
    EXPECT_TRUE(w->getColorsForElement(0, 1).empty()) << "costumes take no colours";
    // The argument is an item of the category on display: shirt 2 has four combinations, while
    // after the view of costume 1 the same call gives 0.
    EXPECT_EQ(w->getColorPaletteLengthForCurrentElement(2), 4);
    w->ViewElement(0, 1);
    EXPECT_EQ(w->getColorPaletteLengthForCurrentElement(1), 0);
}

TEST_F(Wardrobe, APreviewedColourIsStoredAndKeptAfterLeaving) {
    Choose(1, 1);
    w->ViewElement(1, 3);      // preview another shirt
    w->ColorElement(1, 3, 3);  // and recolour it
    EXPECT_EQ(PlayerPrefs::GetInt("colorActiveCharacterC1E3", -1), 3);
    EXPECT_EQ(PlayerPrefs::GetInt("characterActive1", -1), 1) << "a colour chooses nothing";
    // Leaving the screen: the chosen shirt is shown again.
    w->SetOnEnd();
    w->GetActiveData();
    EXPECT_TRUE(w->catArray[1].elements[1].Object1->activeSelf());
    EXPECT_FALSE(w->catArray[1].elements[3].Object1->activeSelf());
    // The previewed shirt shows its new colour the next time.
    w->catArray[1].elements[3].currentColorIndex = 0;
    // With the index in memory zeroed, gold can only appear if colour 3 survived elsewhere:
    // combination 3 starts with gold, combination 0 with red.
    w->ResetCategory(1);
    w->ViewElement(1, 3);
    EXPECT_EQ(Tint(w->catArray[1].elements[3].Object1, 0), kGold);
}

TEST_F(Wardrobe, ResumeShowsTheWornCostumeAndHidesThePieces) {
    PlayerPrefs::SetInt("costumeSelected", 1);
    PlayerPrefs::SetInt("characterActive0", 3);
    // The wardrobe applies the store on its very first resume, whereas the bathroom catalogue
    // ignores that one.
    w->OnApplicationPause(false);
    EXPECT_TRUE(w->costumeSelected);
    EXPECT_TRUE(costumes->activeSelf());
    EXPECT_FALSE(pieces->activeSelf());
    EXPECT_TRUE(w->catArray[0].elements[3].Object1->activeSelf());
    EXPECT_EQ(w->getActiveElementIndex(0), 3);
    PlayerPrefs::SetInt("costumeSelected", 0);
    PlayerPrefs::SetInt("characterActive4", 2);
    // The store still holds costume 3 at this point. The costumeSelected flag alone decides which
    // group is shown.
    w->OnApplicationPause(false);
    EXPECT_FALSE(costumes->activeSelf());
    EXPECT_TRUE(pieces->activeSelf());
    EXPECT_TRUE(w->catArray[4].elements[2].Object2->activeSelf());
}

TEST_F(Wardrobe, ABadStoredColourStartsAtColourZero) {
    // With four combinations the valid indices are 0 to 3, so these are the first value past the
    // end, a negative one and a very large one.
    for (int bad : {4, -3, 99999}) {
        PlayerPrefs::SetInt("colorActiveCharacterC2E1", bad);
        PlayerPrefs::SetInt("characterActive2", 1);
        w->GetActiveData();
        EXPECT_EQ(w->catArray[2].elements[1].currentColorIndex, 0) << bad;
        // The tint is checked as well as the index, because the piece must really be painted with
        // combination 0, whose first layer is red.
        EXPECT_EQ(Tint(w->catArray[2].elements[1].Object1, 0), kRed) << bad;
    }
}

TEST_F(Wardrobe, NoItemIndexShowsNothingAndLeavesNothingCurrent) {
    w->ViewElement(2, 1);
    // kNone is accepted as an item: it clears the current index but leaves the objects as they
    // were, so the piece viewed before stays visible.
    w->ViewElement(2, Catalogue::kNone);
    EXPECT_EQ(w->getCurrentElementIndex(2), Catalogue::kNone);
    EXPECT_TRUE(w->catArray[2].elements[1].Object1->activeSelf()) << "shows and hides nothing";
    w->SetActiveProp(2, Catalogue::kNone);
    EXPECT_EQ(w->getActiveElementIndex(2), Catalogue::kNone);
}

}  // namespace
