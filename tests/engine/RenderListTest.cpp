#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/ParticleSystem.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "engine/backend/headless/HeadlessBackend.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using namespace engine;

// A game's own sprite type: drawn as any sprite is.
class Badge : public SpriteRenderer {};
class NotDrawn : public Component {};

struct DrawScene : ::testing::Test {
    enginetest::QuietLog quiet;
    Engine e;
    HeadlessBackend backend;
    GameObject* root = nullptr;
    GameObject* arm = nullptr;
    GameObject* hand = nullptr;

    DrawScene() {
        GameObject* cam = e.CreateObject("Main Camera");
        cam->transform().SetLocalPosition({0, 0, -10});
        cam->AddComponent<Camera>();
        root = e.CreateObject("Root");
        arm = e.CreateObject("Arm", root);
        hand = e.CreateObject("Hand", arm);
        arm->transform().SetLocalPosition({1, 0, 0});
        hand->transform().SetLocalPosition({0, 2, 0});
        hand->AddComponent<SpriteRenderer>()->sprite = "hand";
        Frame();
    }
    void Frame() { RunFrame(e, backend); }
    const RecordedDraw* Drawn(const std::string& content) const {
        for (const RecordedDraw& d : backend.lastFrame())
            if (d.content == content) return &d;
        return nullptr;
    }
};

// The world matrix is kept between frames: whatever moves, the object itself or
// any parent above it, the next frame draws it where it now is.
TEST_F(DrawScene, AMoveOfTheObjectOrAnyParentIsDrawnTheNextFrame) {
    struct Case {
        const char* what;
        std::function<void(DrawScene&)> move;
        Vec3 expected;
    };
    const Case cases[] = {
        {"nothing moves", [](DrawScene&) {}, {1, 2, 0}},
        {"the root moves", [](DrawScene& s) { s.root->transform().SetLocalPosition({0, -1, 0}); }, {1, 1, 0}},
        {"the parent is turned", [](DrawScene& s) { s.arm->transform().SetLocalEulerAngles({0, 0, 90}); },
         {-1, -1, 0}},
        {"the root is scaled", [](DrawScene& s) { s.root->transform().SetLocalScale({2, 2, 2}); }, {-2, -1, 0}},
        {"the object itself is moved", [](DrawScene& s) { s.hand->transform().Translate({0, 1, 0}); },
         {-4, -1, 0}},
        {"the parent is set in world space",
         [](DrawScene& s) { s.arm->transform().SetPosition({5, 5, 0}); }, {-1, 5, 0}},
        {"the object changes parents",
         [](DrawScene& s) { s.hand->transform().SetParent(&s.root->transform(), false); }, {0, 5, 0}},
        {"the old parent moves after it left", [](DrawScene& s) { s.arm->transform().SetLocalPosition({9, 9, 0}); },
         {0, 5, 0}},
    };
    // Each case builds on the ones before it, as moves do in a game.
    for (const Case& c : cases) {
        c.move(*this);
        Frame();
        const RecordedDraw* d = Drawn("hand");
        ASSERT_NE(d, nullptr) << c.what;
        EXPECT_NEAR(d->position.x, c.expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(d->position.y, c.expected.y, 1e-4f) << c.what;
        EXPECT_NEAR(d->position.z, c.expected.z, 1e-4f) << c.what;
        Vec3 asked = hand->transform().position();
        EXPECT_NEAR(asked.x, c.expected.x, 1e-4f) << c.what << ": the transform itself disagrees";
        EXPECT_NEAR(asked.y, c.expected.y, 1e-4f) << c.what << ": the transform itself disagrees";
    }
}

// The path recorded for a drawn object is kept too, and follows renames and moves.
TEST_F(DrawScene, TheRecordedPathFollowsRenamesAndNewParents) {
    EXPECT_EQ(Drawn("hand")->object, "Root/Arm/Hand");
    arm->SetName("LeftArm");
    Frame();
    EXPECT_EQ(Drawn("hand")->object, "Root/LeftArm/Hand");
    root->SetName("Body");
    Frame();
    EXPECT_EQ(Drawn("hand")->object, "Body/LeftArm/Hand");
    hand->transform().SetParent(nullptr);
    Frame();
    EXPECT_EQ(Drawn("hand")->object, "Hand");
    EXPECT_EQ(arm->Path(), "Body/LeftArm");
    // The camera's name, and what a part shows, are read again however still the tree stays.
    e.Find("Main Camera")->SetName("Far Camera");
    Frame();
    EXPECT_EQ(Drawn("hand")->camera, "Far Camera");
    hand->GetComponent<SpriteRenderer>()->sprite = "fist";
    Frame();
    ASSERT_NE(Drawn("fist"), nullptr);
    EXPECT_EQ(Drawn("fist")->object, "Hand");
    EXPECT_EQ(Drawn("fist")->kind, "sprite");
}

// What is drawn is known by a component's type, derived types included; hidden,
// disabled and culled things are left out, and the rest sorts by order.
TEST_F(DrawScene, WhatIsDrawnAndInWhichOrder) {
    GameObject* g = e.CreateObject("Things");
    auto* badge = g->AddComponent<Badge>();
    badge->sprite = "badge";
    badge->sortingOrder = 5;
    g->AddComponent<NotDrawn>();
    auto* label = g->AddComponent<TextMesh>();
    label->text = "label";
    label->sortingOrder = -1;
    auto* off = e.CreateObject("Off")->AddComponent<SpriteRenderer>();
    off->sprite = "disabled";
    off->SetEnabled(false);
    GameObject* hidden = e.CreateObject("Hidden");
    hidden->AddComponent<SpriteRenderer>()->sprite = "hidden";
    hidden->SetActive(false);
    GameObject* culled = e.CreateObject("Culled");
    culled->SetLayer(5);
    culled->AddComponent<SpriteRenderer>()->sprite = "culled";
    e.Find("Main Camera")->GetComponent<Camera>()->cullingMask = ~(1u << 5);
    Frame();
    std::string order;
    for (const RecordedDraw& d : backend.lastFrame()) order += d.kind + ":" + d.content + " ";
    EXPECT_EQ(order, "text:label sprite:hand sprite:badge ");

    // A second camera drawn later sees its own layers only.
    GameObject* cam2 = e.CreateObject("Layer Camera");
    cam2->transform().SetLocalPosition({0, 0, -10});
    auto* c2 = cam2->AddComponent<Camera>();
    c2->depth = 1;
    c2->cullingMask = 1u << 5;
    Frame();
    ASSERT_NE(Drawn("culled"), nullptr);
    EXPECT_EQ(Drawn("culled")->camera, "Layer Camera");
    EXPECT_EQ(backend.lastFrame().back().content, "culled");
}

// The order is worked out again each frame: a change of order, layer or depth (or a
// new item) between frames reorders what the frame before drew in another order.
TEST_F(DrawScene, TheOrderFollowsChangesBetweenFrames) {
    auto sprite = [&](const char* name, int order, float z) {
        GameObject* g = e.CreateObject(name);
        g->transform().SetLocalPosition({0, 0, z});
        auto* s = g->AddComponent<SpriteRenderer>();
        s->sprite = name;
        s->sortingOrder = order;
        return s;
    };
    auto* a = sprite("a", 1, 0);
    auto* b = sprite("b", 2, 0);
    auto* c = sprite("c", 2, 1);  // farther than b: drawn before it
    auto order = [&] {
        std::string out;
        for (const RecordedDraw& d : backend.lastFrame()) out += d.content + " ";
        return out;
    };
    Frame();
    EXPECT_EQ(order(), "hand a c b ");
    Frame();
    EXPECT_EQ(order(), "hand a c b ");
    a->sortingOrder = 3;
    Frame();
    EXPECT_EQ(order(), "hand c b a ");
    c->gameObject().transform().SetLocalPosition({0, 0, -1});
    Frame();
    EXPECT_EQ(order(), "hand b c a ");
    b->sortingLayer = -1;
    Frame();
    EXPECT_EQ(order(), "b hand c a ");
    // As many items as before, but another one: the new set is sorted afresh.
    c->SetEnabled(false);
    sprite("d", 0, 0);
    Frame();
    EXPECT_EQ(order(), "b hand d a ");
}

// What is drawn is walked again after every kind of change to the tree between frames.
TEST_F(DrawScene, EveryChangeOfTheTreeReachesTheNextFrame) {
    auto drawn = [&] {
        std::string out;
        for (const RecordedDraw& d : backend.lastFrame()) out += d.content + " ";
        return out;
    };
    GameObject* box = e.CreateObject("Box");
    auto* a = box->AddComponent<SpriteRenderer>();
    a->sprite = "a";
    GameObject* other = e.CreateObject("Other");
    Frame();
    EXPECT_EQ(drawn(), "hand a ");
    Frame();
    EXPECT_EQ(drawn(), "hand a ");
    struct Change {
        const char* what;
        std::function<void()> change;
        const char* expected;
    };
    const Change changes[] = {
        {"a component added", [&] { other->AddComponent<SpriteRenderer>()->sprite = "b"; }, "hand a b "},
        {"a component disabled", [&] { a->SetEnabled(false); }, "hand b "},
        {"a component enabled", [&] { a->SetEnabled(true); }, "hand a b "},
        {"an object hidden", [&] { root->SetActive(false); }, "a b "},
        {"an object shown", [&] { root->SetActive(true); }, "hand a b "},
        {"a new parent", [&] { other->transform().SetParent(&box->transform()); }, "hand a b "},
        {"a sibling order", [&] { box->transform().SetAsFirstSibling(); }, "a b hand "},
        {"a layer culled", [&] { box->SetLayer(5); }, "b hand "},  // a layer is not passed down
        {"a layer shown", [&] { box->SetLayer(0); }, "a b hand "},
        {"a component destroyed", [&] { e.Destroy(a); }, "b hand "},
        {"an object destroyed", [&] { e.Destroy(other); }, "hand "},
        {"an object made", [&] { e.CreateObject("New", root)->AddComponent<SpriteRenderer>()->sprite = "c"; }, "hand c "},
    };
    e.Find("Main Camera")->GetComponent<Camera>()->cullingMask = ~(1u << 5);
    for (const Change& c : changes) {
        c.change();
        Frame();
        // A destroyed one goes at the end of the frame it was destroyed in.
        Frame();
        EXPECT_EQ(drawn(), c.expected) << c.what;
    }
}

}  // namespace
