// Cached clips are dropped only when nothing else holds them.
#include <gtest/gtest.h>

#include "engine/Resources.hpp"
#include "tests/engine/EngineTestSupport.hpp"

TEST(ResourcesCache, UnloadingUnusedAssetsKeepsTheClipsInUse) {
    enginetest::QuietLog quiet;
    // Clips left cached by earlier tests are dropped first, so the counts of one below are exact.
    engine::Resources::UnloadUnusedAssets();
    auto held = engine::Resources::LoadClip("Sounds/s00_click");
    ASSERT_TRUE(held);
    { auto passing = engine::Resources::LoadClip("Sounds/s01_yelp"); ASSERT_TRUE(passing); }
    EXPECT_EQ(engine::Resources::LoadClip("Sounds/s00_click"), held) << "cached";
    // The yelp's pointer ended with its block, so only the cache still has that clip.
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 1) << "only the clip nobody holds";
    EXPECT_EQ(engine::Resources::LoadClip("Sounds/s00_click"), held);
    // A weak pointer is no holder: it watches the clip without keeping it in the cache.
    std::weak_ptr<const engine::AudioClip> watch = held;
    held.reset();
    EXPECT_EQ(engine::Resources::UnloadUnusedAssets(), 1);
    EXPECT_TRUE(watch.expired()) << "the memory is given back";
    EXPECT_TRUE(engine::Resources::LoadClip("Sounds/s00_click")) << "and the clip loads again when asked for";
}
