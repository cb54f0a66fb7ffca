// The 2D world: gravity, impulses, bodies moved by code, triggers and contacts
// reported by the other object's name, and bodies that leave with their object.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Physics.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using namespace engine;

// Keeps contacts as text in the order they arrive, so one comparison checks the kind, the other
// object's name, the order and that nothing was reported twice.
class ContactNotes : public Component {
public:
    std::vector<std::string> notes;
    void OnTriggerEnter2D(Collider2D& other) override { notes.push_back("enter " + other.gameObject().name()); }
    void OnTriggerExit2D(Collider2D& other) override { notes.push_back("exit " + other.gameObject().name()); }
    void OnCollisionEnter2D(const Collision2D& c) override { notes.push_back("hit " + c.gameObject->name()); }
};

// Makes a collider without a rigid body. Tests that need the object to move or fall add one with
// Body, so a Box on its own can serve as fixed ground or a fixed trigger area.
GameObject* Box(Engine& e, const std::string& name, Vec2 at, Vec2 size, bool trigger) {
    GameObject* g = e.CreateObject(name);
    g->transform().SetPosition({at.x, at.y, 0});
    auto* c = g->AddComponent<BoxCollider2D>();
    c->size = size;
    c->isTrigger = trigger;
    return g;
}

// A gravityScale of 0 leaves the body where code puts it unless an impulse or velocity moves it.
Rigidbody2D* Body(GameObject* g, float gravityScale, float mass = 1) {
    auto* rb = g->AddComponent<Rigidbody2D>();
    rb->gravityScale = gravityScale;
    rb->mass = mass;
    return rb;
}

TEST(Physics2D, GravityAcceleratesADynamicBodyAndWritesItsPosition) {
    enginetest::QuietLog q;
    Engine e;
    e.physics2D().SetGravity({0, -10});
    GameObject* ball = Box(e, "Ball", {0, 0}, {0.2f, 0.2f}, false);
    Rigidbody2D* rb = Body(ball, 1);
    enginetest::Frames(e, 50, 0.02);  // one second of fixed steps
    // The margins leave room for stepping: one 0.02 s step changes the velocity by 0.2, and the
    // exact fall of half of 10 times 1 squared, 5, is only approached by a sum of steps.
    EXPECT_NEAR(rb->velocity().y, -10, 0.3f);
    EXPECT_NEAR(ball->transform().position().y, -5, 0.4f);
    // Half the gravity scale, half the fall.
    GameObject* feather = Box(e, "Feather", {3, 0}, {0.2f, 0.2f}, false);
    Rigidbody2D* half = Body(feather, 0.5f);
    enginetest::Frames(e, 50, 0.02);
    EXPECT_NEAR(half->velocity().y, -5, 0.3f);
}

TEST(Physics2D, AnImpulseChangesVelocityByItsSizeOverTheMass) {
    enginetest::QuietLog q;
    Engine e;
    e.physics2D().SetGravity({0, 0});
    struct Case {
        float mass;
        Vec2 impulse;
        // The expected value is impulse divided by mass, worked out by hand: (2, 8) over 4 is
        // (0.5, 2), and (0, -1) over 0.5 is (0, -2).
        Vec2 velocity;
    } cases[] = {{1, {2, 0}, {2, 0}}, {4, {2, 8}, {0.5f, 2}}, {0.5f, {0, -1}, {0, -2}}};
    float x = 0;
    for (const Case& c : cases) {
        // Moving x on by 5 each time puts the pucks at 5, 10 and 15, too far apart to touch and
        // disturb each other's velocity.
        Rigidbody2D* rb = Body(Box(e, "Puck", {x += 5, 0}, {0.5f, 0.5f}, false), 0, c.mass);
        e.Frame(0.02);  // in the world
        rb->AddImpulse(c.impulse);
        // Read before another frame runs: the impulse must show in the velocity at once, not after
        // the next step.
        EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-4f) << c.mass;
        EXPECT_NEAR(rb->velocity().y, c.velocity.y, 1e-4f) << c.mass;
        e.Frame(0.02);
        EXPECT_NEAR(rb->velocity().x, c.velocity.x, 1e-3f) << "kept across a step, mass " << c.mass;
    }
}

TEST(Physics2D, ABodyMovedByCodeEntersAndLeavesATriggerByName) {
    enginetest::QuietLog q;
    Engine e;
    e.physics2D().SetGravity({0, 0});
    // Covers y from -4.25 to -3.75. The walker at the origin reaches down to -0.25, so it starts
    // well clear and overlaps fully once moved to -4.
    Box(e, "BlokadaDole", {0, -4}, {6, 0.5f}, true);
    GameObject* walker = Box(e, "Walker", {0, 0}, {0.5f, 0.5f}, true);
    Body(walker, 0);
    auto* notes = walker->AddComponent<ContactNotes>();
    e.Frame(0.02);
    EXPECT_TRUE(notes->notes.empty());
    walker->transform().SetPosition({0, -4, 0});
    // Two frames follow the move so the contact has time to be found and reported before the
    // walker is taken away again.
    e.Frame(0.02);
    e.Frame(0.02);
    walker->transform().SetPosition({0, 0, 0});
    e.Frame(0.02);
    e.Frame(0.02);
    EXPECT_EQ(notes->notes, (std::vector<std::string>{"enter BlokadaDole", "exit BlokadaDole"}));
    // Hidden, it leaves the world without a word; shown again inside, it enters again.
    walker->transform().SetPosition({0, -4, 0});
    e.Frame(0.02);
    walker->SetActive(false);
    e.Frame(0.02);
    walker->SetActive(true);
    e.Frame(0.02);
    e.Frame(0.02);
    // The third entry comes from walking in again before being hidden, the fourth from being shown
    // again inside. No exit stands between them, because hiding reports none.
    EXPECT_EQ(notes->notes, (std::vector<std::string>{"enter BlokadaDole", "exit BlokadaDole", "enter BlokadaDole",
                                                      "enter BlokadaDole"}));
}

TEST(Physics2D, SolidBodiesCollideAndBothSidesHearOfIt) {
    enginetest::QuietLog q;
    Engine e;
    e.physics2D().SetGravity({0, -10});
    GameObject* floor = Box(e, "Pod", {0, -2}, {10, 1}, false);
    auto* floorNotes = floor->AddComponent<ContactNotes>();
    GameObject* ball = Box(e, "Lopta", {0, 0}, {0.5f, 0.5f}, false);
    Body(ball, 1);
    auto* ballNotes = ball->AddComponent<ContactNotes>();
    enginetest::Frames(e, 100, 0.02);
    // One note after 100 frames: a contact that goes on is reported when it begins, not in each
    // step that it lasts.
    EXPECT_EQ(ballNotes->notes, std::vector<std::string>{"hit Pod"});
    EXPECT_EQ(floorNotes->notes, std::vector<std::string>{"hit Lopta"});
    // The floor's top is at -2 + 0.5 = -1.5, and half the ball's height is 0.25, so its centre
    // rests at -1.25.
    EXPECT_NEAR(ball->transform().position().y, -1.25f, 0.05f) << "rests on the floor";
}

TEST(Physics2D, NoStepRunsWhileTimeStandsStillAndDestroyedObjectsLeave) {
    enginetest::QuietLog q;
    Engine e;
    e.physics2D().SetGravity({0, -10});
    GameObject* ball = Box(e, "Ball", {0, 0}, {0.2f, 0.2f}, false);
    Body(ball, 1);
    e.Frame(0.02);
    // Taken after one frame, so the ball is already in the world and falling when time stops; a
    // ball not yet added would pass the check for the wrong reason.
    const float y = ball->transform().position().y;
    e.time().timeScale = 0;
    enginetest::Frames(e, 30, 0.02);
    EXPECT_FLOAT_EQ(ball->transform().position().y, y);
    e.time().timeScale = 1;
    EXPECT_EQ(e.physics2D().BodyCount(), 1u);
    e.Destroy(ball);
    // Destroying waits for the end of a frame, so the body count is read only after frames have
    // run.
    enginetest::Frames(e, 2, 0.02);
    EXPECT_EQ(e.physics2D().BodyCount(), 0u);
}

}  // namespace
