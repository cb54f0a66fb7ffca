/*
 * Pins down how game objects behave: look-up by name, messages sent by method name, the order of
 * component callbacks, and transforms under a parent. The tests build a small tree in an engine,
 * change it, and compare the results directly or through a log that Recorder components write to.
 * Creating, showing and hiding act at once, while Start, Update and destruction wait for a frame,
 * so the place of each Frames call between the checks matters. A log passed to a Recorder must
 * outlive the engine, because closing the engine still calls back into it.
 */
#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "tests/engine/EngineTestSupport.hpp"

using namespace engine;
using enginetest::Frames;
using enginetest::Recorder;

namespace {

// Has one exposed method for no argument and one for each of four argument types, so a message can
// be checked both for arriving and for the value it carries. Each method stores into its own
// field, which shows a message that reached the wrong one.
class Receiver : public Component {
public:
    Receiver() {
        Expose("Ping", &Receiver::Ping);
        Expose("SetLevel", &Receiver::SetLevel);
        Expose("SetScale", &Receiver::SetScale);
        Expose("SetName", &Receiver::SetName);
        Expose("Toggle", &Receiver::Toggle);
    }
    void Ping() { pings++; }
    void SetLevel(int v) { level = v; }
    void SetScale(float v) { scale = v; }
    void SetName(std::string v) { name = std::move(v); }
    void Toggle(bool v) { flag = v; }
    int pings = 0, level = 0;
    float scale = 0;
    std::string name;
    bool flag = false;
};

TEST(Objects, FindSeesOnlyShownObjects) {
    enginetest::QuietLog quiet;
    Engine e;
    GameObject* room = e.CreateObject("Room");
    GameObject* lamp = e.CreateObject("Lamp", room);
    EXPECT_EQ(e.Find("Lamp"), lamp);
    EXPECT_EQ(e.Find("Room/Lamp"), lamp);
    // Room's own flag is turned off while Lamp's stays on, so the failed look-ups of Lamp below
    // come from its parent.
    room->SetActive(false);
    EXPECT_EQ(e.Find("Lamp"), nullptr) << "a child of a hidden parent is hidden";
    EXPECT_EQ(e.Find("Room"), nullptr);
    EXPECT_EQ(e.Find("Room/Lamp"), nullptr);
    EXPECT_EQ(room->transform().Find("Lamp"), &lamp->transform()) << "a transform still finds hidden children";
    room->SetActive(true);
    // The look-up must follow the new name at once; an index still keyed by the old one would fail
    // both checks below.
    lamp->SetName("Light");
    EXPECT_EQ(e.Find("Lamp"), nullptr);
    EXPECT_EQ(e.Find("Light"), lamp);
}

TEST(Objects, MessagesReachMethodsByNameAndArgument) {
    enginetest::QuietLog quiet;
    Engine e;
    GameObject* g = e.CreateObject("Hub");
    auto* r = g->AddComponent<Receiver>();

    EXPECT_FALSE(e.SendMessageTo("Nobody", "Ping")) << "a message nobody receives is ignored";
    EXPECT_FALSE(e.SendMessageTo("Hub", "NoSuchMethod", 3));

    EXPECT_TRUE(e.SendMessageTo("Hub", "Ping", std::string("extra")))
        << "a message with an argument also reaches a method that takes none";
    EXPECT_EQ(r->pings, 1);

    struct Case {
        const char* method;
        MessageArg arg;
    };
    // SetScale is given the int 2 on purpose, to exercise the widening to a float parameter. The
    // text case is wrapped in std::string so that the argument is built from a string and not from
    // a bare character pointer.
    for (const Case& c : {Case{"SetLevel", 7}, Case{"SetScale", 2}, Case{"SetName", std::string("Engleski")},
                          Case{"Toggle", true}})
        EXPECT_TRUE(e.SendMessageTo("Hub", c.method, c.arg)) << c.method;
    EXPECT_EQ(r->level, 7);
    EXPECT_FLOAT_EQ(r->scale, 2.0f) << "an int reaches a float parameter";
    EXPECT_EQ(r->name, "Engleski");
    EXPECT_TRUE(r->flag);

    EXPECT_FALSE(e.SendMessageTo("Hub", "SetLevel", std::string("seven"))) << "text does not reach an int";
    // The level stays at the 7 set above, so the refused message did not call the method with some
    // fallback value.
    EXPECT_EQ(r->level, 7);

    g->SetActive(false);
    EXPECT_FALSE(g->SendMessage("Ping")) << "a hidden object receives nothing";
    EXPECT_EQ(r->pings, 1);
}

TEST(Objects, CallbacksComeInOrderAndHidingDisablesEverythingBelow) {
    enginetest::QuietLog quiet;
    // The log outlives the engine: destroying the engine still writes into it.
    std::vector<std::string> log;
    Engine e;
    GameObject* parent = e.CreateObject("Parent");
    GameObject* child = e.CreateObject("Child", parent);
    GameObject* grandchild = e.CreateObject("Grandchild", child);
    auto* rp = parent->AddComponent<Recorder>(&log, "p");
    child->AddComponent<Recorder>(&log, "c");
    grandchild->AddComponent<Recorder>(&log, "g");
    // No frame has run yet: Awake and OnEnable come from within AddComponent itself, in the order
    // the components were added.
    EXPECT_EQ(log, (std::vector<std::string>{"p:Awake", "p:OnEnable", "c:Awake", "c:OnEnable", "g:Awake", "g:OnEnable"}));
    log.clear();
    Frames(e, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"p:Start", "c:Start", "g:Start"}));
    EXPECT_EQ(rp->updates, 1) << "Start comes before the first Update of the same frame";
    log.clear();

    parent->SetActive(false);
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "c:OnDisable", "g:OnDisable"}));
    Frames(e, 2);
    EXPECT_EQ(rp->updates, 1) << "hidden objects are not updated";
    log.clear();
    child->SetActive(false);  // hidden under a hidden parent: nothing to disable
    parent->SetActive(true);
    // The child's own flag is now off, so showing the parent brings back the parent alone; the
    // grandchild stays hidden beneath the child.
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnEnable"}));
    log.clear();

    e.Destroy(parent);
    EXPECT_TRUE(log.empty()) << "destruction waits for the end of the frame";
    Frames(e, 1);
    // Disabling comes first and touches only the parent, as the two below it were hidden already.
    // OnDestroy then runs from the deepest object upward, so a child is gone before its parent.
    EXPECT_EQ(log, (std::vector<std::string>{"p:OnDisable", "g:OnDestroy", "c:OnDestroy", "p:OnDestroy"}));
    EXPECT_EQ(e.ObjectCount(), 0u);
}

TEST(Objects, ClosingTheEngineDisablesEverythingBeforeDestroyingAnything) {
    // A component that looks at an object under another root when it is
    // disabled: that object must still be there, whichever root goes first.
    bool firstDestroyed = false, lastDestroyed = false;
    // The watchers write here while the engine is being destroyed, so this and the two flags are
    // declared outside the block that holds the engine.
    std::vector<bool> seenDestroyed;
    {
        enginetest::QuietLog quiet;
        Engine e;
        enginetest::MakeWatchingPair(e, &firstDestroyed, &lastDestroyed, &seenDestroyed);
        Frames(e, 1);
    }
    // Each entry is what one component saw of the other object when it was disabled. Two false
    // values mean both were told before either was destroyed, which holds only if disabling is a
    // full pass of its own.
    EXPECT_EQ(seenDestroyed, (std::vector<bool>{false, false}));
    EXPECT_TRUE(firstDestroyed);
    EXPECT_TRUE(lastDestroyed);
}

TEST(Objects, HiddenObjectsAwakeWhenFirstShown) {
    enginetest::QuietLog quiet;
    std::vector<std::string> log;
    Engine e;
    GameObject* g = e.CreateObject("Panel");
    // Hidden before the component is added, so AddComponent has to hold back Awake as well as
    // OnEnable.
    g->SetActive(false);
    g->AddComponent<Recorder>(&log);
    EXPECT_TRUE(log.empty());
    g->SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable"}));
    log.clear();
    e.Destroy(g);
    Frames(e, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"OnDisable", "OnDestroy"}))
        << "an object destroyed before its first frame never starts";
}

TEST(Objects, DisabledComponentGetsNoUpdateButKeepsItsObjectShown) {
    enginetest::QuietLog quiet;
    std::vector<std::string> log;
    Engine e;
    GameObject* g = e.CreateObject("Thing");
    auto* r = g->AddComponent<Recorder>(&log);
    r->SetEnabled(false);
    Frames(e, 3);
    EXPECT_EQ(r->updates, 0);
    // Three frames passed without a Start: it is put off until the first frame in which the
    // component is enabled, as the next part shows.
    EXPECT_EQ(log, (std::vector<std::string>{"Awake", "OnEnable", "OnDisable"}));
    log.clear();
    r->SetEnabled(true);
    Frames(e, 1);
    // Awake is not repeated on enabling again; it belongs to the component's first showing.
    EXPECT_EQ(log, (std::vector<std::string>{"OnEnable", "Start"}));
    EXPECT_EQ(r->updates, 1);
}

TEST(Objects, TransformsComposeThroughParents) {
    enginetest::QuietLog quiet;
    Engine e;
    GameObject* a = e.CreateObject("A");
    GameObject* b = e.CreateObject("B", a);
    a->transform().SetLocalPosition({1, 2, 0});
    a->transform().SetLocalScale({2, 2, 1});
    a->transform().SetLocalEulerAngles({0, 0, 90});
    b->transform().SetLocalPosition({1, 0, 0});
    Vec3 p = b->transform().position();
    // The parent's scale applies first, then its rotation, then its position: (1, 0) doubles to
    // (2, 0), turns by 90 degrees to (0, 2), and moves by (1, 2) to (1, 4). Another order would
    // give another point.
    EXPECT_NEAR(p.x, 1, 1e-5);
    EXPECT_NEAR(p.y, 4, 1e-5);
    // Setting a world position has to run the parent's transform backwards: (5, 5) less (1, 2) is
    // (4, 3), turned back is (3, -4), halved is (1.5, -2) as the local position. Reading it back
    // must return (5, 5).
    b->transform().SetPosition({5, 5, 0});
    Vec3 back = b->transform().position();
    EXPECT_NEAR(back.x, 5, 1e-4);
    EXPECT_NEAR(back.y, 5, 1e-4);
    // Re-parenting to the root keeps the world position.
    b->transform().SetParent(nullptr);
    // With no parent, local and world position are the same, so the local value must have been
    // rewritten from (1.5, -2) to (5, 5).
    EXPECT_NEAR(b->transform().localPosition().x, 5, 1e-4);
    EXPECT_EQ(b->parent(), nullptr);
    EXPECT_EQ(e.Roots().size(), 2u);
}

}  // namespace
