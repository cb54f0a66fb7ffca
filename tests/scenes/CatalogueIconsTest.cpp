// Every item of the five catalogues has a picture of its own, told apart from every
// other item of its catalogue; the level-up screen shows those pictures, so two items
// of one category that a level brings together (two tablecloths at level 2) look as
// different there as they do in the room.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "dressup/CatalogueQuery.hpp"
#include "engine/SpriteRenderer.hpp"
#include "ui/FullScreenController.hpp"
#include "ui/LevelInfoMap.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneProbe.hpp"

namespace {

const char* const kGroups[] = {"wardrobe", "living room", "kitchen", "bathroom", "bedroom"};

// What a player can tell apart: the pictures drawn and their colours, in order.
std::string Key(const std::vector<ItemPictureLayer>& picture) {
    std::string k;
    for (const auto& l : picture)
        k += l.art + "@" + std::to_string(int(l.color.r * 255)) + "," + std::to_string(int(l.color.g * 255)) + "," +
             std::to_string(int(l.color.b * 255)) + ";";
    return k;
}

struct House : coretest::MainScene {
    House() {
        Start();
        Seconds(0.5);
    }
};

TEST(CatalogueIcons, NoTwoItemsOfACatalogueShareOnePicture) {
    House h;
    const auto items = CatalogueQuery::AllItems(h.e);
    ASSERT_GT(items.size(), 400u) << "the five catalogues are built";
    std::map<std::string, std::string> seen;  // group and picture -> the first item with it
    for (const auto& item : items) {
        const std::string who = std::string(kGroups[item.group]) + " category " + std::to_string(item.category) +
                                " item " + std::to_string(item.element) + " \"" + item.name + "\"";
        // Only a category's "none" (nothing worn, nothing to show) has no picture.
        if (item.picture.empty()) {
            EXPECT_EQ(item.element, 0) << who << " has no picture of its own";
            continue;
        }
        for (const auto& l : item.picture) EXPECT_FALSE(l.art.empty()) << who;
        const std::string key = std::to_string(item.group) + "|" + Key(item.picture);
        const auto [at, fresh] = seen.emplace(key, who);
        EXPECT_TRUE(fresh) << who << " looks the same as " << at->second;
    }
}

// What each of the three slots named `slot` (then 1 to 3) draws, less its card.
std::vector<std::string> SlotPictures(House& h, const std::string& slotName) {
    std::vector<std::string> shown;
    for (int slot = 1; slot <= 3; ++slot) {
        const engine::GameObject* card = h.e.Find(slotName + " " + std::to_string(slot));
        if (!card) {
            ADD_FAILURE() << slotName << " " << slot << " is not shown";
            continue;
        }
        std::string drawn;
        for (const auto& seen : scenetest::WhatIsSeen(h.e))
            if (scenetest::Below(seen.owner, card))
                if (const auto* s = seen.owner->GetComponent<engine::SpriteRenderer>())
                    if (s->sprite != "LevelUp/item_card") drawn += s->sprite + ";";
        EXPECT_EQ(drawn.find("LevelUp/item_"), std::string::npos) << "slot " << slot << " shows a category icon: " << drawn;
        shown.push_back(drawn);
    }
    return shown;
}

TEST(CatalogueIcons, TheLevelUpScreenShowsEachItemsOwnPicture) {
    House h;
    ConstSet::level = 2;  // two tablecloths and a floor
    h.nav().fullScreenController->ShowFullScreen(2);
    h.Seconds(1);
    const auto shown = SlotPictures(h, "Item");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[1], shown[2]) << "Tablecloth 5 and Tablecloth 6 show one picture: " << shown[1];
    EXPECT_NE(shown[0], shown[1]);
}

TEST(CatalogueIcons, TheLevelMapShowsEachItemsOwnPicture) {
    House h;
    ConstSet::level = 5;
    h.nav().fullScreenController->ShowFullScreen(3);
    h.Seconds(1);
    auto* map = h.e.FindObjectOfType<LevelInfoMap>();
    ASSERT_NE(map, nullptr);
    map->RealSetElements(2, false);
    h.Seconds(0.1);
    const auto shown = SlotPictures(h, "Element");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_NE(shown[1], shown[2]) << "Tablecloth 5 and Tablecloth 6 show one picture: " << shown[1];
}

}  // namespace
