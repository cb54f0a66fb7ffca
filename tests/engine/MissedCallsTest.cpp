/*
 * Drives one small engine scene per table row and checks the log of missed calls it leaves behind.
 * Each row's action runs against a fresh engine holding a listening object, a box with a listening
 * child and one registered scene. The resulting records are flattened to text by Kinds and
 * compared with the row's expected string, so an empty string means nothing was recorded. Because
 * the engine is rebuilt for each row, a repeat count comes from that row's action alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

// Takes "Hello" and nothing else, so "Bye" sent to its object finds the object but no receiver.
class Listener : public engine::Component {
public:
    Listener() { Expose("Hello", &Listener::Hello); }
    void Hello() { heard++; }
    int heard = 0;
};

// Joins the records in the order the engine returns them, as kind:target:what, then x and the
// count. Two sends of "Hello" to a missing "Ghost" give "no object:Ghost:Hellox2;", one record
// with a count of 2.
std::string Kinds(const engine::Engine& e) {
    std::string out;
    for (const auto& m : e.missedCalls()) out += m.kind + ":" + m.target + ":" + m.what + "x" + std::to_string(m.times) + ";";
    return out;
}

}  // namespace

// What counts as a miss: only a call that finds nothing where something was asked for.
TEST(MissedCalls, OnlyCallsThatFindNothingAreRecorded) {
    enginetest::QuietLog quiet;
    struct Case {
        const char* name;
        void (*act)(engine::Engine&);
        const char* expected;
    };
    const Case cases[] = {
        {"a message that lands", [](engine::Engine& e) { e.SendMessageTo("Ear", "Hello"); }, ""},
        {"a message nobody takes", [](engine::Engine& e) { e.SendMessageTo("Ear", "Bye"); }, "no receiver:Ear:Byex1;"},
        {"a message to nobody", [](engine::Engine& e) { e.SendMessageTo("Ghost", "Hello"); }, "no object:Ghost:Hellox1;"},
        // A hidden object is not shown, so a message to it is a message to nobody.
        {"a message to a hidden object", [](engine::Engine& e) {
             e.Find("Ear")->SetActive(false);
             e.SendMessageTo("Ear", "Hello");
         }, "no object:Ear:Hellox1;"},
        {"a direct send to a hidden object", [](engine::Engine& e) {
             engine::GameObject* ear = e.Find("Ear");
             ear->SetActive(false);
             ear->SendMessage("Bye");
         }, ""},
        {"a broadcast a child takes", [](engine::Engine& e) { e.Find("Box")->BroadcastMessage("Hello"); }, ""},
        {"a broadcast nobody takes, once", [](engine::Engine& e) { e.Find("Box")->BroadcastMessage("Bye"); }, "no receiver:Box:Byex1;"},
        {"the same miss twice", [](engine::Engine& e) {
             e.SendMessageTo("Ghost", "Hello");
             e.SendMessageTo("Ghost", "Hello");
         }, "no object:Ghost:Hellox2;"},
        {"a needed look-up that finds nothing", [](engine::Engine& e) { e.FindNeeded("Ghost", "the pet"); }, "no lookup:Ghost:the petx1;"},
        {"a needed look-up that finds", [](engine::Engine& e) { e.FindNeeded("Ear", "the pet"); }, ""},
        {"an unregistered scene, three ways", [](engine::Engine& e) {
             // The three ways of loading share one record under the name LoadScene, which is why
             // the count is 3.
             e.LoadScene(42);
             e.LoadSceneAsync(42);
             e.LoadSceneNow(42);
         }, "no scene:42:LoadScenex3;"},
        {"a registered scene", [](engine::Engine& e) { e.LoadSceneNow(1); }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Engine e;
        e.sceneTable().Register(1, "One", [](engine::Engine&) {});
        e.CreateObject("Ear")->AddComponent<Listener>();
        engine::GameObject* box = e.CreateObject("Box");
        // Box has no listener itself, so a broadcast from it can be taken only by this child.
        e.CreateObject("Inner", box)->AddComponent<Listener>();
        c.act(e);
        EXPECT_EQ(Kinds(e), c.expected);
    }
}
