/*
 * Checks how a keyed pose is laid over the rest pose of a part. Combine picks the sprite to show,
 * AnimationTrack::Sample gives the pose in force at a time, and ClipPose::Apply puts the outcome
 * on the object's transform. An empty key sprite leaves the rest sprite, while "@rest" actively
 * returns to it after a swap.
 */
#include <gtest/gtest.h>

#include "engine/AnimationClip.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"

namespace {

struct SpriteCase {
    const char* rest;
    const char* key;
    const char* shown;
};

class PoseSprite : public ::testing::TestWithParam<SpriteCase> {};

TEST_P(PoseSprite, AKeySwapsTheSpriteOrReturnsToTheRestOne) {
    const SpriteCase& c = GetParam();
    engine::PartPose rest, key;
    rest.sprite = c.rest;
    key.sprite = c.key;
    EXPECT_EQ(engine::Combine(rest, key).sprite, c.shown) << "rest " << c.rest << ", key " << c.key;
}

INSTANTIATE_TEST_SUITE_P(Keys, PoseSprite,
                         ::testing::Values(SpriteCase{"Pet/eye_tired", "", "Pet/eye_tired"},
                                           SpriteCase{"Pet/eye_tired", "Pet/eye_shut", "Pet/eye_shut"},
                                           SpriteCase{"Pet/eye_tired", "@rest", "Pet/eye_tired"},
                                           SpriteCase{"", "@rest", ""}));

TEST(PoseSprite, ARestKeyHoldsUntilTheNextSwap) {
    engine::AnimationTrack track;
    track.path = "Rig/Eye";
    for (auto [t, sprite] : {std::pair{0.0f, "@rest"}, {1.0f, "shut"}, {1.2f, "@rest"}}) {
        engine::Keyframe k;
        k.time = t;
        k.pose.sprite = sprite;
        track.keys.push_back(k);
    }
    engine::PartPose rest;
    rest.sprite = "tired";
    EXPECT_EQ(engine::Combine(rest, track.Sample(0.5f)).sprite, "tired");
    // Sprites do not blend: 1.1 lies between the keys at 1.0 and 1.2, so the earlier one still
    // holds.
    EXPECT_EQ(engine::Combine(rest, track.Sample(1.1f)).sprite, "shut");
    EXPECT_EQ(engine::Combine(rest, track.Sample(2.0f)).sprite, "tired");
}

TEST(ClipPose, TheEmptyPathMovesTheAnimatedObjectFromTheRestItWasGiven) {
    engine::Engine e;
    engine::GameObject* slide = e.CreateObject("Slide");
    engine::AnimationClipSet set;
    engine::AnimationClip open{"Open", 1, false, {}};
    engine::AnimationTrack track;
    // The empty path stands for the object handed to Apply itself, not for one below it.
    track.path = "";
    engine::Keyframe low, up;
    low.pose.position = {0, -2, 0};
    up.time = 1;
    track.keys = {low, up};
    open.tracks.push_back(track);
    set.byState["Open"] = open;
    engine::ClipPose pose;
    pose.SetRest("", engine::PartPose{});
    // Moved before the first pose: the given rest still holds.
    slide->transform().SetLocalPosition({0, -2, 0});
    // The key's position is an offset from the rest. Were the rest taken from the moved object,
    // this pose would end at y -2 instead of 0.
    pose.Apply(*slide, set, set.Find("Open"), 1);
    EXPECT_FLOAT_EQ(slide->transform().localPosition().y, 0);
    // Halfway between the offsets -2 and 0, on a rest at 0, gives -1.
    pose.Apply(*slide, set, set.Find("Open"), 0.5f);
    EXPECT_FLOAT_EQ(slide->transform().localPosition().y, -1);
}

}  // namespace
