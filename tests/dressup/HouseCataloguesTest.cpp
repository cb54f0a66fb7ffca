// The catalogues as the house builds them from the shipped content: the HUD badge
// counts the real unseen items of levels 2 up to the pet's, the choices come back
// from the store, and the level screens' query lists a level's items in order.
#include <gtest/gtest.h>

#include "core/PrefsArrays.hpp"
#include "dressup/CatalogueContent.hpp"
#include "dressup/CatalogueQuery.hpp"
#include "dressup/DressCharacter.hpp"
#include "dressup/DressLiving.hpp"
#include "dressup/SurfaceRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "tests/core/MainSceneFixture.hpp"

using engine::PlayerPrefs;

namespace {

// Counted from the authored files, independently of the catalogues.
int UnseenUpTo(const char* catalogue, int level, int seenCategory = -1) {
    const CatalogueContent c = CatalogueContent::Load(CatalogueContent::ResourceOf(catalogue));
    int n = 0;
    for (std::size_t k = 0; k < c.categories.size(); ++k)
        for (const auto& e : c.categories[k].elements)
            if (int(k) != seenCategory && e.unlockAtLvl >= 2 && e.unlockAtLvl <= level) ++n;
    return n;
}

TEST(HouseCatalogues, TheWardrobeBadgeCountsUnseenItemsFromLevelTwoToThePets) {
    for (int level : {1, 2, 9, 30, 66, 120}) {
        SCOPED_TRACE(level);
        coretest::MainScene s;
        PlayerPrefs::SetInt("level", level);
        PlayerPrefs::SetInt("experience", 0);
        // Every hat seen: those no longer count.
        PrefsArrays::SetBoolArray("characterSeen3", std::vector<bool>(49, true));
        s.Start();
        auto* w = s.e.FindObjectOfType<DressCharacter>(true);
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(ConstSet::level, level);
        const int expected = UnseenUpTo("DressCharacter", level, 3);
        EXPECT_EQ(w->badgeCount, expected);
        ASSERT_NE(w->newElementsCountBadge, nullptr);
        EXPECT_EQ(w->newElementsCountBadge->text, std::to_string(expected));
        EXPECT_EQ(w->MainDressUpBadge->activeSelf(), expected > 0);
        if (level == 9) { EXPECT_GT(expected, 0) << "the content brings wardrobe items by level 9"; }
    }
}

TEST(HouseCatalogues, TheLivingRoomBadgeIsRefreshedWhenTheRoomShows) {
    coretest::MainScene s;
    PlayerPrefs::SetInt("level", 40);
    s.Start();
    s.Seconds(1);
    auto* lr = s.e.FindObjectOfType<DressLiving>(true);
    EXPECT_GT(lr->badgeRecounts, 0);
    EXPECT_EQ(lr->badgeCount, UnseenUpTo("DressLiving", 40));
}

TEST(HouseCatalogues, StoredChoicesAreWornAndFurnishedAtStart) {
    coretest::MainScene s;
    PlayerPrefs::SetInt("characterActive3", 4);
    PlayerPrefs::SetInt("colorActiveCharacterC3E4", 2);
    PlayerPrefs::SetInt("livingActive4", 7);
    s.Start();
    auto* w = s.e.FindObjectOfType<DressCharacter>(true);
    const auto& hat = w->catArray[3].elements[4];
    EXPECT_TRUE(hat.Object1->activeSelf());
    EXPECT_EQ(hat.currentColorIndex, 2);
    // The hat hangs on the house's pet, and on the dressing room's two.
    EXPECT_NE(hat.Object1->Path().find("Character/Rig"), std::string::npos);
    EXPECT_NE(hat.Object2->Path().find("DressUpCharacter/Rig"), std::string::npos);
    auto* lr = s.e.FindObjectOfType<DressLiving>(true);
    const auto& wall = lr->catArray[4].elements[7];
    ASSERT_TRUE(wall.mat);
    EXPECT_EQ(wall.mat->mainTexture, "Rooms/Wallpapers/7");
    // The care room and its editor draw the same surface.
    int drawers = 0;
    for (auto* r : s.e.FindObjectsOfType<SurfaceRenderer>(true)) drawers += r->material == wall.mat;
    EXPECT_EQ(drawers, 2);
}

TEST(HouseCatalogues, ALevelsItemsAreListedInGroupOrderWithTheirNames) {
    coretest::MainScene s;
    s.Start();
    for (int level : {2, 3, 61, 62, 66, 67}) {
        const auto items = CatalogueQuery::ItemsUnlockedAt(s.e, level);
        const std::size_t most = level <= 61 ? 3 : 2;
        if (level <= 61) { EXPECT_GE(items.size(), 2u) << level; }
        if (level == 67) { EXPECT_TRUE(items.empty()); }
        EXPECT_LE(items.size(), most) << level;
        for (std::size_t i = 0; i < items.size(); ++i) {
            EXPECT_FALSE(items[i].name.empty());
            if (i > 0) { EXPECT_LE(items[i - 1].group, items[i].group) << "wardrobe, living room, kitchen, bathroom, bedroom"; }
        }
    }
}

}  // namespace
