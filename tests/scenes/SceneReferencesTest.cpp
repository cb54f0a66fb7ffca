// Builds every scene the game registers and fails on a scene-set reference left empty.
// The references are listed once here, as data: for each holder the fields the scene
// must set. A holder that no scene builds is a fault too, so the list cannot go stale.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Prefs.hpp"
#include "rooms/BedRoomMain.hpp"
#include "rooms/SkipSleepDialog.hpp"
#include "scenes/SceneList.hpp"
#include "tests/scenes/SceneGame.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/FollowShopInterface.hpp"
#include "ui/MediatorAnimatorController.hpp"
#include "ui/ShareShopInterface.hpp"

namespace {

// One holder's fields: its name, and for each field its name and whether it is set.
struct Holder {
    std::string name;
    // Every live copy of the holder in the scene just built, as field checks.
    std::function<std::vector<std::vector<std::pair<std::string, bool>>>(engine::Engine&)> copies;
};

template <class T> using Field = std::pair<const char*, std::function<bool(const T&)>>;

template <class T> Holder Fields(std::string name, std::vector<Field<T>> fields) {
    return {std::move(name), [fields](engine::Engine& e) {
                std::vector<std::vector<std::pair<std::string, bool>>> out;
                for (const T* h : e.FindObjectsOfType<T>(true)) {
                    auto& row = out.emplace_back();
                    for (const auto& [field, set] : fields) row.emplace_back(field, set(*h));
                }
                return out;
            }};
}

#define SET(T, f) Field<T> { #f, [](const T& h) { return h.f != nullptr; } }

std::vector<Holder> Holders() {
    using M = MediatorAnimatorController;
    using Shop = CoinsShopFullScreenInterface;
    using Skip = SkipSleepDialog;
    return {
        // The main camera's holder: what the pet driver, the hub, the catch-up, the sound
        // bank and the potions reach through it.
        Fields<M>("MediatorAnimatorController",
                  {SET(M, anim), SET(M, listenBubble), SET(M, controlFlow), SET(M, ControlFlowTransform),
                   SET(M, coinsController), SET(M, CoinsShop), SET(M, KontrolaMikrofona), SET(M, LivingRoom),
                   SET(M, EfekatEnergy), SET(M, EfekatHungry), SET(M, EfekatMax), SET(M, EfekatSize),
                   SET(M, LoaderGoogleGlavna), SET(M, SkipSleepDialog)}),
        Fields<Shop>("CoinsShopFullScreenInterface",
                     {SET(Shop, CoinsTab), SET(Shop, PotionsTab), SET(Shop, ShareHolder), SET(Shop, FollowHolder),
                      SET(Shop, MainShareButton), SET(Shop, MainFollowButton), SET(Shop, WatchVideoActiveButton),
                      SET(Shop, WatchVideoInactiveButton), SET(Shop, ShopRewardDialog),
                      SET(Shop, coinsAmountShopRewardDialog), SET(Shop, coinsController), SET(Shop, controlFlow),
                      SET(Shop, xButton)}),
        Fields<ShareShopInterface>("ShareShopInterface",
                                   {SET(ShareShopInterface, ShareDefaultButton), SET(ShareShopInterface, ShareOnFacebookButton),
                                    SET(ShareShopInterface, ShareOnInstagramButton),
                                    SET(ShareShopInterface, ShareOnTwitterButton)}),
        Fields<FollowShopInterface>(
            "FollowShopInterface",
            {SET(FollowShopInterface, FollowOnLineButton), SET(FollowShopInterface, FollowOnCompanyFBButton),
             SET(FollowShopInterface, FollowOnGameFBButton), SET(FollowShopInterface, FollowOnSubscribeYTButton),
             SET(FollowShopInterface, FollowOnTwitterButton), SET(FollowShopInterface, FollowOnViberButton),
             SET(FollowShopInterface, FollowOnVKButton), SET(FollowShopInterface, FollowOnInstagramButton),
             SET(FollowShopInterface, FollowOnTelegramButton), SET(FollowShopInterface, content)}),
        Fields<Skip>("SkipSleepDialog", {SET(Skip, potionAmount), SET(Skip, WatchVideoActiveButton),
                                         SET(Skip, UsePotionButton), SET(Skip, BedRoom), SET(Skip, timer_text)}),
        Fields<BedRoomMain>("BedRoomMain", {SET(BedRoomMain, SkipSleepDijalog)}),
    };
}

#undef SET

TEST(SceneReferences, EveryScenesHoldersHaveEveryReferenceSet) {
    scenetest::SceneGame g;
    const std::vector<Holder> holders = Holders();
    std::set<std::string> found;
    std::string faults;
    for (const auto& [index, info] : g.e.sceneTable().All()) {
        if (index == scenes::kTestScene) continue;
        engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        g.e.LoadSceneNow(index);
        g.e.Frame(1.0 / 60);
        for (const Holder& h : holders)
            for (const auto& copy : h.copies(g.e)) {
                found.insert(h.name);
                for (const auto& [field, set] : copy)
                    if (!set) faults += "\n  scene " + std::to_string(index) + " (" + info.name + "): " + h.name + "." + field;
            }
    }
    for (const Holder& h : holders) EXPECT_TRUE(found.count(h.name)) << h.name << " is built by no scene";
    EXPECT_TRUE(faults.empty()) << "left empty:" << faults;
}

}  // namespace
