// A body switched between moved-by-code and moved-by-forces while in the world,
// as the flappy flyer and the spikes fish are at start, revive and resume.
#include <gtest/gtest.h>

#include "engine/Physics.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using namespace engine;

TEST(Physics2DKind, AKinematicBodyMadeDynamicFallsAndMadeKinematicAgainHolds) {
    enginetest::QuietLog q;
    Engine e;
    e.physics2D().SetGravity({0, -20});
    GameObject* flyer = e.CreateObject("Flyer");
    flyer->AddComponent<CircleCollider2D>()->radius = 0.3f;
    auto* rb = flyer->AddComponent<Rigidbody2D>();
    rb->bodyType = Rigidbody2D::BodyType::Kinematic;
    enginetest::Frames(e, 10, 0.02);
    EXPECT_FLOAT_EQ(flyer->transform().position().y, 0.0f);

    rb->bodyType = Rigidbody2D::BodyType::Dynamic;
    rb->SetVelocity({2, 0});
    rb->AddImpulse({0, 7});
    enginetest::Frames(e, 25, 0.02);  // half a second: up, then down
    const Vec3 flown = flyer->transform().position();
    EXPECT_NEAR(flown.x, 1.0f, 0.05f);
    EXPECT_LT(rb->velocity().y, 0.0f);

    rb->bodyType = Rigidbody2D::BodyType::Kinematic;
    rb->SetVelocity({0, 0});
    flyer->transform().SetPosition({flown.x, 1.5f, 0});
    enginetest::Frames(e, 20, 0.02);
    EXPECT_FLOAT_EQ(flyer->transform().position().y, 1.5f);
    EXPECT_FLOAT_EQ(flyer->transform().position().x, flown.x);
}

TEST(Physics2DKind, AFlyingBodyDestroyedWithItsSceneLeavesCleanly) {
    enginetest::QuietLog q;
    Engine e;
    GameObject* fish = e.CreateObject("Fish");
    fish->AddComponent<CircleCollider2D>();
    auto* rb = fish->AddComponent<Rigidbody2D>();
    rb->SetVelocity({3, 0});
    enginetest::Frames(e, 3, 0.02);
    e.Destroy(fish);
    // The next steps must not touch the destroyed body's parts (checked under the sanitizers).
    enginetest::Frames(e, 3, 0.02);
    EXPECT_EQ(e.physics2D().BodyCount(), 0u);
}

}  // namespace
