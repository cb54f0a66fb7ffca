/*
 * Checks the mapping between screen and world, picking by ray, the input state of a frame, and the
 * choice of the main camera. For picking, a world point becomes a screen point, then a ray, and
 * Physics::Raycast reports the collider it meets. The camera tests share the fixture's engine and
 * camera. Input events are queued first and read after Frame has run, because the pressed and
 * released states last for one frame.
 */
#include <gtest/gtest.h>

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Physics.hpp"
#include "tests/engine/EngineTestSupport.hpp"

using namespace engine;

namespace {

// The camera stands at z -10 and shows 4.8 units above and below its centre, so 960 pixels span
// 9.6 units. The log guard is declared before the engine and therefore outlives it.
struct CameraFixture : ::testing::Test {
    enginetest::QuietLog quiet;
    Engine e;  // 540 x 960 screen
    Camera* cam = nullptr;
    CameraFixture() {
        GameObject* c = e.CreateObject("Main Camera");
        c->SetTag("MainCamera");
        c->transform().SetLocalPosition({0, 0, -10});
        cam = c->AddComponent<Camera>();
        cam->orthographicSize = 4.8f;
    }
    GameObject* Box(const char* name, Vec3 pos, float size) {
        GameObject* g = e.CreateObject(name);
        g->transform().SetLocalPosition(pos);
        g->AddComponent<BoxCollider>()->size = {size, size, size};
        return g;
    }
};

TEST_F(CameraFixture, ScreenPointsMapToTheWorldAtADepthAndBack) {
    EXPECT_EQ(Camera::main(), cam);
    // The z of a screen point is the distance from the camera: 10 in front of z -10 lands on the
    // plane z 0.
    Vec3 centre = cam->ScreenToWorldPoint({270, 480, 10});
    EXPECT_NEAR(centre.x, 0, 1e-5);
    EXPECT_NEAR(centre.y, 0, 1e-5);
    EXPECT_NEAR(centre.z, 0, 1e-5);
    Vec3 topRight = cam->ScreenToWorldPoint({540, 960, 10});
    EXPECT_NEAR(topRight.y, 4.8f, 1e-4);
    // Half the width is half the height times the aspect: 4.8 * 540 / 960 = 2.7.
    EXPECT_NEAR(topRight.x, 4.8f * 540 / 960, 1e-4);
    Vec3 s = cam->WorldToScreenPoint({1, -2, 0});
    Vec3 back = cam->ScreenToWorldPoint({s.x, s.y, s.z});
    EXPECT_NEAR(back.x, 1, 1e-4);
    EXPECT_NEAR(back.y, -2, 1e-4);
    EXPECT_NEAR(s.z, 10, 1e-4);

    cam->orthographic = false;
    cam->fieldOfView = 60;
    // The field of view is the full vertical angle, so the top edge lies 30 degrees above the
    // centre: about 5.77 units up at depth 10.
    Vec3 p = cam->ScreenToWorldPoint({270, 960, 10});
    EXPECT_NEAR(p.y, std::tan(30 * kDeg2Rad) * 10, 1e-4);
}

TEST_F(CameraFixture, RayPickingFindsTheNearestShownColliderWithinReach) {
    GameObject* front = Box("Front", {0, 0, 0}, 1);
    GameObject* back = Box("Back", {0, 0, 5}, 1);
    Box("Aside", {3, 0, 0}, 1);
    Vec3 s = cam->WorldToScreenPoint({0, 0, 0});
    Ray ray = cam->ScreenPointToRay({s.x, s.y});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), front);
    // Distance counts from the near plane, not from the camera. The front face at z -0.5 is 9.5
    // from the camera, less the near distance.
    EXPECT_NEAR(hit.distance, 9.5f - cam->nearClipPlane, 1e-3);

    EXPECT_FALSE(Physics::Raycast(ray, hit, 5)) << "the collider lies beyond the maximum distance";

    front->SetActive(false);
    ASSERT_TRUE(Physics::Raycast(ray, hit));
    EXPECT_EQ(hit.gameObject(), back) << "hidden colliders are not hit";
    back->GetComponent<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(ray, hit));
}

TEST_F(CameraFixture, RotatedAndScaledBoxesAreHitWhereTheyAre) {
    GameObject* g = Box("Plank", {0, 0, 0}, 1);
    g->transform().SetLocalScale({4, 0.2f, 1});
    // The turned box reaches y -2 to 2 but only x -0.1 to 0.1, so a point 1.8 up hits and one 1.8
    // to the side misses.
    g->transform().SetLocalEulerAngles({0, 0, 90});  // now tall and thin
    auto hitAt = [&](Vec3 world) {
        Vec3 s = cam->WorldToScreenPoint(world);
        RaycastHit hit;
        return Physics::Raycast(cam->ScreenPointToRay({s.x, s.y}), hit);
    };
    EXPECT_TRUE(hitAt({0, 1.8f, 0}));
    EXPECT_FALSE(hitAt({1.8f, 0, 0}));
    GameObject* ball = e.CreateObject("Ball");
    ball->transform().SetLocalPosition({3, 3, 0});
    ball->AddComponent<SphereCollider>()->radius = 0.5f;
    // The ball's edge is at x 3.5, between the two points tried.
    EXPECT_TRUE(hitAt({3.4f, 3, 0}));
    EXPECT_FALSE(hitAt({3.6f, 3, 0}));
}

TEST(Input, PressAndReleaseLandInSeparateFrames) {
    enginetest::QuietLog quiet;
    Engine e;
    auto& in = e.input();
    // Both events wait before the first frame, yet only the press is applied in it; the release is
    // held for the next. Without that a quick tap would never be seen as held down.
    in.QueuePress({10, 20});
    in.QueueRelease({10, 20});
    e.Frame(1.0 / 60);
    EXPECT_TRUE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButton(0));
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_EQ(in.touchCount(), 1);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Began);
    e.Frame(1.0 / 60);
    EXPECT_FALSE(in.GetMouseButtonDown(0));
    EXPECT_TRUE(in.GetMouseButtonUp(0));
    // An ended touch can still be read in the frame of its release and leaves the count one frame
    // later.
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Ended);
    e.Frame(1.0 / 60);
    EXPECT_FALSE(in.GetMouseButtonUp(0));
    EXPECT_EQ(in.touchCount(), 0);

    in.QueuePress({0, 0});
    e.Frame(1.0 / 60);
    in.QueueMove({5, 7});
    e.Frame(1.0 / 60);
    EXPECT_EQ(in.GetTouch(0).phase, TouchPhase::Moved);
    // The delta is the way gone since the frame before, here from 0, 0.
    EXPECT_EQ(in.GetTouch(0).deltaPosition, (Vec2{5, 7}));
    EXPECT_EQ(in.mousePosition(), (Vec3{5, 7, 0}));

    // Keys are spread over frames as the pointer is: down in one, up in the next.
    in.QueueKey(KeyCode::Escape, true);
    in.QueueKey(KeyCode::Escape, false);
    e.Frame(1.0 / 60);
    EXPECT_TRUE(in.GetKeyDown(KeyCode::Escape));
    e.Frame(1.0 / 60);
    EXPECT_TRUE(in.GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(in.GetKey(KeyCode::Escape));
}

}  // namespace

// The main camera is the first shown camera tagged so in hierarchy order, whatever
// order the tags were given in, and follows hiding, retagging, re-parenting and destroying.
TEST_F(CameraFixture, MainCameraIsTheFirstShownTaggedCameraInHierarchyOrder) {
    GameObject* rig = e.CreateObject("Rig");
    e.CreateObject("Filler", rig);
    GameObject* deep = e.CreateObject("Deep Camera", rig);
    Camera* deepCam = deep->AddComponent<Camera>();
    GameObject* early = e.CreateObject("Early Camera", rig);
    Camera* earlyCam = early->AddComponent<Camera>();
    // Tagged later than the second one, but it comes first below the rig.
    early->SetTag("MainCamera");
    deep->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), cam);  // the first root comes first
    // Hiding the object is enough to pass the role on, though its tag stays.
    cam->gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), deepCam);
    ASSERT_EQ(e.FindGameObjectsWithTag("MainCamera"), (std::vector<GameObject*>{deep, early}));
    // Index 2 is the last place below the rig, after Filler and Early Camera, so the two cameras
    // swap order with no tag changed.
    deep->transform().SetSiblingIndex(2);
    EXPECT_EQ(Camera::main(), earlyCam);
    deepCam->SetEnabled(false);
    early->SetTag("Untagged");
    // The first camera is hidden, the second switched off and the third untagged, so none
    // qualifies.
    EXPECT_EQ(Camera::main(), nullptr);
    deepCam->SetEnabled(true);
    EXPECT_EQ(Camera::main(), deepCam);
    // Hiding the parent takes out the camera below it, whose own settings are untouched.
    rig->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    rig->SetActive(true);
    e.Destroy(deep);
    enginetest::Frames(e, 1);
    EXPECT_EQ(Camera::main(), nullptr);
    // The first camera's object still has the tag but is hidden, so the search by tag skips hidden
    // objects too.
    EXPECT_TRUE(e.FindGameObjectsWithTag("MainCamera").empty());
    cam->gameObject().SetActive(true);
    EXPECT_EQ(Camera::main(), cam);
    // Objects without a tag of their own are found in hierarchy order too.
    EXPECT_EQ(e.FindGameObjectsWithTag("Untagged").front(), rig);
}
