// Room decoration: surfaces textured by item position with their repeat, rug
// colours per rug or shared, stored at once and kept after leaving.
#include <gtest/gtest.h>

#include <memory>

#include "dressup/DressBathRoom.hpp"
#include "dressup/DressBedRoom.hpp"
#include "dressup/DressLiving.hpp"
#include "dressup/SurfaceRenderer.hpp"
#include "tests/dressup/CatalogueTestSupport.hpp"

using dressuptest::Category;
using dressuptest::Free;
using dressuptest::Tint;
using engine::Color;
using engine::PlayerPrefs;

namespace {

// Red is the same for the whole palette and green climbs by 0.1 per entry, so a colour read back
// from a sprite tells both which palette it came from and its index. Palette(4, 0.2) runs from
// green 0 to 0.3.
std::vector<Color> Palette(int n, float base) {
    std::vector<Color> v;
    for (int i = 0; i < n; ++i) v.push_back({base, float(i) / 10, 0, 1});
    return v;
}

TEST(RoomDecor, ChoosingAWallStoresItAndLoadsTheTextureNamedByPosition) {
    dressuptest::Fresh fresh;
    engine::Engine e;
    auto* bed = e.CreateObject("DressBedRoom")->AddComponent<DressBedRoom>();
    auto mat = std::make_shared<SurfaceMaterial>();
    std::vector<CatalogueCategory> cats;
    for (int c = 0; c < 6; ++c) cats.push_back(Category(e, "C" + std::to_string(c), c, Free(c < 3 ? 10 : 20)));
    for (int i = 0; i < 20; ++i) {
        // All twenty wallpapers point at one material, so viewing an item rewrites the texture and
        // repeat on the surface the wall already draws.
        cats[4].elements[std::size_t(i)].mat = mat;
        // The repeat varies with the item so that a wrong index shows up: item 4 gets 2 + 4 % 3 =
        // 3 across and 5 up.
        cats[4].elements[std::size_t(i)].materialElements = {2 + i % 3, 5, ""};
    }
    bed->catArray = std::move(cats);
    auto* wall = e.CreateObject("Wall")->AddComponent<SurfaceRenderer>();
    wall->material = mat;
    wall->area = {5.4f, 7};

    bed->ViewElement(4, 4);
    bed->SetActiveProp(4, 4);
    bed->SetActiveDataForCategory(4);
    EXPECT_EQ(PlayerPrefs::GetInt("bedroomActive4", -1), 4);
    EXPECT_EQ(mat->mainTexture, "Rooms/Wallpapers/4");
    EXPECT_EQ(mat->xTiling, 3);
    EXPECT_EQ(mat->yTiling, 5);
    // The tiles are counted only after a frame has run. 3 across times 5 up makes 15.
    e.Frame(1.0 / 60);
    EXPECT_EQ(wall->tileCount(), 15);
    // A position with no texture file leaves the surface bare.
    bed->catArray[4].elements.resize(25, bed->catArray[4].elements[0]);
    // The five added entries are copies of item 0, shared material included. The texture name
    // follows position 24 and not the copied data, and the empty result also shows that wallpaper
    // 4 does not linger on the surface.
    bed->ViewElement(4, 24);
    EXPECT_EQ(mat->mainTexture, "");
}

class Living : public ::testing::Test {
protected:
    dressuptest::Fresh fresh;
    engine::Engine e;
    // Members are built in declaration order, so the engine must stay above this line, which
    // already creates an object in it.
    DressLiving* lr = e.CreateObject("DressLiving")->AddComponent<DressLiving>();
    void SetUp() override {
        std::vector<CatalogueCategory> cats;
        cats.push_back(Category(e, "Console", 3, Free(5)));
        cats.push_back(Category(e, "Dentist", 4, Free(5)));
        // The tests and the stored keys address a category by its place in this vector, not by the
        // third argument: the rug is pushed third, so it is category 2 in ViewElement(2, 5) and in
        // colorActiveLivingC2E5.
        cats.push_back(Category(e, "Rug", 0, Free(8), 2));
        cats.push_back(Category(e, "Floor", 1, Free(3)));
        cats.push_back(Category(e, "Wall", 2, Free(3)));
        for (int c : {3, 4})
            for (auto& el : cats[std::size_t(c)].elements) el.mat = std::make_shared<SurfaceMaterial>();
        lr->catArray = std::move(cats);
        // Rug r has 4 + r colours, from 4 for rug 0 to 11 for rug 7. The different lengths let the
        // tests below tell from a length alone which rug was asked about.
        for (int r = 0; r < 8; ++r) lr->palette.push_back({"", Palette(4 + r, 0.1f * float(r))});
    }
};

TEST_F(Living, AColourOnAPreviewedRugIsStoredAtOnceAndKept) {
    lr->GetActiveData();
    lr->ViewElement(2, 5);
    lr->ColorElement(2, 5, 2);
    EXPECT_EQ(PlayerPrefs::GetInt("colorActiveLivingC2E5", -1), 2);
    const Color c = lr->palette[5].list[2];
    // One palette colour goes onto both layers and both display objects of the rug, whereas a
    // wardrobe piece takes a separate colour for each layer.
    EXPECT_EQ(Tint(lr->catArray[2].elements[5].Object1, 0), c);
    EXPECT_EQ(Tint(lr->catArray[2].elements[5].Object2, 1), c);
    // Leaving: the chosen rug again; rug 5 keeps its colour.
    lr->SetOnEnd();
    // Nothing was ever stored under livingActive2, so reloading falls back to rug 0 while the
    // colour of rug 5 is read back as 2.
    lr->GetActiveData();
    EXPECT_TRUE(lr->catArray[2].elements[0].Object1->activeSelf());
    EXPECT_FALSE(lr->catArray[2].elements[5].Object1->activeSelf());
    EXPECT_EQ(lr->getCurrentColorIndex(2, 5), 2);
    EXPECT_EQ(Tint(lr->catArray[2].elements[5].Object1, 0), c);
    EXPECT_EQ(PlayerPrefs::GetInt("livingActive2", -1), -1) << "a preview chooses nothing";
}

TEST_F(Living, ActivationWithNoColoursStoredGivesEveryRugColourZero) {
    lr->GetActiveData();
    for (int r = 0; r < 8; ++r) {
        // The default of -1 makes a missing key fail, so loading must really have written the zero
        // for each rug and not just assumed it.
        EXPECT_EQ(PlayerPrefs::GetInt("colorActiveLivingC2E" + std::to_string(r), -1), 0) << r;
        EXPECT_EQ(Tint(lr->catArray[2].elements[std::size_t(r)].Object1, 0), lr->palette[std::size_t(r)].list[0]);
    }
    // The argument here is a rug, and 4 + 3 gives 7. The next and previous calls below take a
    // category and work from its current item.
    EXPECT_EQ(lr->getColorPaletteLengthForCurrentElement(3), 7);
    lr->ViewElement(2, 7);
    EXPECT_EQ(lr->getColorPaletteLengthForNextElement(2), 4);      // wraps to rug 0
    EXPECT_EQ(lr->getColorPaletteLengthForPreviousElement(2), 10);  // rug 6
    EXPECT_TRUE(lr->getColorsForElement(0, 1).empty());
}

TEST_F(Living, AStoredColourOutsideTheRugsPaletteResetsToZero) {
    // The same stored 5 is tried on both sides of the limit: it is one past the end for rug 1 but
    // the last valid index for rug 2. A reset also has to reach the store, not only the index in
    // memory.
    PlayerPrefs::SetInt("colorActiveLivingC2E1", 5);  // rug 1 has 5 colours: 0..4
    PlayerPrefs::SetInt("colorActiveLivingC2E2", 5);  // rug 2 has 6
    lr->GetActiveData();
    EXPECT_EQ(lr->getCurrentColorIndex(2, 1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("colorActiveLivingC2E1", -1), 0);
    EXPECT_EQ(lr->getCurrentColorIndex(2, 2), 5);
}

TEST(RoomDecor, BathroomRugsShareOnePaletteButRememberTheirOwnColour) {
    dressuptest::Fresh fresh;
    engine::Engine e;
    auto* bath = e.CreateObject("DressBathRoom")->AddComponent<DressBathRoom>();
    std::vector<CatalogueCategory> cats;
    cats.push_back(Category(e, "Toilets", 0, Free(3)));
    cats.push_back(Category(e, "Towels", 1, Free(3)));
    cats.push_back(Category(e, "Rugs", 2, Free(4)));
    cats.push_back(Category(e, "Floor", 3, Free(2)));
    cats.push_back(Category(e, "Wall", 4, Free(2)));
    for (int c : {3, 4})
        for (auto& el : cats[std::size_t(c)].elements) el.mat = std::make_shared<SurfaceMaterial>();
    bath->catArray = std::move(cats);
    // A single palette entry serves all four rugs, so the colour lists are equal for each rug
    // while the chosen index is kept per rug.
    bath->palette = {{"", Palette(6, 0.5f)}};
    bath->GetActiveData();
    bath->ColorElement(2, 1, 4);
    bath->ColorElement(2, 3, 1);
    EXPECT_EQ(bath->getColorsForElement(2, 0), bath->getColorsForElement(2, 3));
    EXPECT_EQ(bath->getCurrentColorIndex(2, 1), 4);
    EXPECT_EQ(bath->getCurrentColorIndex(2, 3), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("colorActiveBathC2E1", -1), 4);
    EXPECT_EQ(PlayerPrefs::GetInt("colorActiveBathC2E3", -1), 1);
    // The first notification after creation is the start-up's own; later resumes re-apply.
    PlayerPrefs::SetInt("bathActive0", 2);
    // The store was changed directly, so the active index shows which notification reads it: still
    // 0 after the first resume, still 0 after the pause, and 2 only after the second resume.
    bath->OnApplicationPause(false);
    EXPECT_EQ(bath->getActiveElementIndex(0), 0);
    bath->OnApplicationPause(true);
    EXPECT_EQ(bath->getActiveElementIndex(0), 0);
    bath->OnApplicationPause(false);
    EXPECT_EQ(bath->getActiveElementIndex(0), 2);
}

}  // namespace
