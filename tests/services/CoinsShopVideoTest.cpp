// The coins shop's video for coins, on the test advert service and the real wallet.
#include <gtest/gtest.h>

#include "core/ConstSet.hpp"
#include "engine/GameObject.hpp"
#include "engine/TextMesh.hpp"
#include "services/GameAds.hpp"
#include "tests/services/HubFixture.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"
#include "ui/ControlFlow.hpp"

namespace {

// Used both alone, to fetch the shop's component, and as the head of slash-separated paths to its
// children, so it must match the object's name in the scene exactly.
const std::string kShop = "Full Screen (6) - Coins Shop";

// The balance is set after the scene has loaded and run two frames, so it replaces whatever
// start-up wrote there. The live count and the stored one both begin at 1234, which lets a test
// tell a payment that reached only one of them.
struct ShopHouse : hubtest::Game {
    ShopHouse() {
        e.LoadSceneNow(1);
        Frames(2);
        ConstSet::coinsCount = 1234;
        prefs().SetInt("coinsCount", 1234);
        CoinsShopFullScreenInterface::ActiveTab = CoinsShopFullScreenInterface::Coins;
    }
    CoinsShopFullScreenInterface* shop() {
        engine::GameObject* g = e.Find(kShop);
        return g ? g->GetComponent<CoinsShopFullScreenInterface>() : nullptr;
    }
    // Shown means that Find returns an object at that path; a button or panel it does not return
    // counts as hidden.
    bool Shown(const std::string& path) { return e.Find(kShop + "/" + path) != nullptr; }
};

TEST(CoinsShopVideo, TheWatchButtonShowsOnlyWhileAVideoIsLoaded) {
    for (bool loaded : {true, false}) {
        SCOPED_TRACE(loaded ? "loaded" : "none");
        ShopHouse h;
        h.e.Find("ControlFlow")->GetComponent<ControlFlow>()->FullScreenCoinsShop();
        h.Frames(2);
        ASSERT_NE(h.shop(), nullptr);
        h.AnswerLoad(GameAds::RewardedVideo(), loaded);
        h.Frames(2);
        EXPECT_EQ(h.Shown("CoinsTab/WatchVideoActiveButton"), loaded);
        EXPECT_EQ(h.Shown("CoinsTab/WatchVideoInactiveButton"), !loaded);
    }
}

TEST(CoinsShopVideo, AWatchedVideoPays100AtOnceAndTheRewardPanelOnlyAnnouncesIt) {
    for (bool toTheEnd : {true, false}) {
        SCOPED_TRACE(toTheEnd ? "watched" : "closed early");
        ShopHouse h;
        h.e.Find("ControlFlow")->GetComponent<ControlFlow>()->FullScreenCoinsShop();
        h.Frames(2);
        auto p = h.doubles.ads->Last(GameAds::RewardedVideo().adUnitID());
        // Opening the shop may already have requested a video. Only a pending request is answered
        // here, and the last one is fetched again afterwards because its listener is driven by
        // hand below.
        if (p && !p->answered) h.AnswerLoad(GameAds::RewardedVideo(), true);
        p = h.doubles.ads->Last(GameAds::RewardedVideo().adUnitID());
        ASSERT_NE(p, nullptr);
        h.shop()->ClickedWatchVideoButton();
        EXPECT_EQ(ConstSet::videoType, ConstSet::VideoAdType::ShopButton);
        p->listener.opened();
        // The reward arrives between opened and closed. Leaving it out is all that makes the
        // early-closed case, so the balance stays 1234 instead of becoming 1234 + 100 = 1334.
        if (toTheEnd) p->listener.rewardEarned();
        p->listener.closed();
        h.Frames(2);
        const int paid = toTheEnd ? 1334 : 1234;
        EXPECT_EQ(ConstSet::coinsCount, paid);
        EXPECT_EQ(h.prefs().GetInt("coinsCount"), paid);
        EXPECT_EQ(h.Shown("ShopRewardDialog"), toTheEnd);
        if (!toTheEnd) continue;
        EXPECT_EQ(h.e.Find(kShop + "/ShopRewardDialog/coinsAmountShopRewardDialog")->GetComponent<engine::TextMesh>()->text,
                  "+100");
        h.shop()->ExitShopRewardDialog();
        h.Frames(2);
        EXPECT_FALSE(h.Shown("ShopRewardDialog"));
        EXPECT_EQ(ConstSet::coinsCount, 1334) << "closing the panel pays nothing more";
        EXPECT_TRUE(h.Shown("CoinsTab")) << "the shop stays open";
    }
}

}  // namespace
