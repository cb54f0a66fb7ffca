// Which component a key press or release reaches: the one in front when the frame
// begins, and nobody else that answers keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "tests/engine/EngineTestSupport.hpp"

namespace {

using engine::KeyCode;

// Notes the back key and the arrow it sees; on the back key it may show another object.
class KeyReader : public engine::Component {
public:
    KeyReader(int layer, std::vector<std::string>* log, std::string tag) : layer_(layer), log_(log), tag_(std::move(tag)) {}
    int KeyLayer() const override { return layer_; }
    // Escape is read on release and the arrow on press, so one Press can be noted in either of its
    // two frames. The note comes before the objects are switched, which keeps the log in the order
    // of handling.
    void Update() override {
        if (engine::Input::GetKeyUp(KeyCode::Escape)) {
            log_->push_back(tag_ + ":back");
            if (shows) shows->SetActive(true);
            if (hides) hides->SetActive(false);
        }
        if (engine::Input::GetKeyDown(KeyCode::LeftArrow)) log_->push_back(tag_ + ":left");
    }
    // Both are optional and not owned; null leaves that step out.
    engine::GameObject* shows = nullptr;
    engine::GameObject* hides = nullptr;

private:
    int layer_;
    std::vector<std::string>* log_;
    std::string tag_;
};

// Members are built in this order and destroyed in reverse, so the log is quiet for the engine's
// whole life. The list of notes goes before the engine does, so readers may write to it only from
// Update.
struct Keys {
    enginetest::QuietLog quiet;
    engine::Engine e;
    std::vector<std::string> log;
    KeyReader* Add(const std::string& name, int layer, bool shown = true) {
        engine::GameObject* g = e.CreateObject(name);
        auto* r = g->AddComponent<KeyReader>(layer, &log, name);
        g->SetActive(shown);
        return r;
    }
    // Press and release get a frame each, so a reader can see them as separate events.
    void Press(KeyCode k) {
        e.input().QueueKey(k, true);
        e.Frame(1.0 / 60);
        e.input().QueueKey(k, false);
        e.Frame(1.0 / 60);
    }
    // Leaves the log empty, so each comparison covers only what came after the last one.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

using L = std::vector<std::string>;
namespace KL = engine::KeyLayers;

TEST(KeyHandler, TheComponentInFrontTakesTheKeyAndNoOtherThatAnswersKeys) {
    struct Case {
        const char* what;
        std::vector<std::pair<std::string, int>> readers;  // shown in this order
        L seen;
    } cases[] = {
        {"the dialog over the screen over the room", {{"Room", KL::Scene}, {"Dialog", KL::Dialog}, {"Screen", KL::Screen}},
         {"Dialog:back"}},
        {"among equals the one shown last", {{"Pause", KL::Screen}, {"End", KL::Screen}}, {"End:back"}},
        {"one that answers no keys reads the back key only when nobody answers it",
         {{"Player", KL::None}, {"Game", KL::Scene}}, {"Game:back"}},
        {"with nobody answering keys everybody reads them", {{"A", KL::None}, {"B", KL::None}}, {"A:back", "B:back"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Keys k;
        for (const auto& [name, layer] : c.readers) {
            k.Add(name, layer);
            // A frame after each reader keeps their showing apart in time, which the case of equal
            // layers relies on.
            k.e.Frame(1.0 / 60);
        }
        k.Press(KeyCode::Escape);
        EXPECT_EQ(k.Take(), c.seen);
    }
}

// If Pause also took the release that shows it, the first Take would hold two notes and the screen
// would already be hidden again.
TEST(KeyHandler, WhatAReleaseShowsDoesNotTakeThatReleaseButTheNextOne) {
    Keys k;
    KeyReader* game = k.Add("Game", KL::Scene);
    KeyReader* pause = k.Add("Pause", KL::Screen, false);
    game->shows = &pause->gameObject();
    pause->hides = &pause->gameObject();
    k.e.Frame(1.0 / 60);
    // Shown and hidden again more than once: a screen that has run before must not
    // take the release that showed it either.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        k.Press(KeyCode::Escape);
        EXPECT_EQ(k.Take(), (L{"Game:back"}));
        EXPECT_TRUE(pause->gameObject().activeSelf());
        k.Press(KeyCode::Escape);
        EXPECT_EQ(k.Take(), (L{"Pause:back"}));
        EXPECT_FALSE(pause->gameObject().activeSelf());
    }
}

// Unlike the back key, which Player missed above, the arrow still reaches a reader on layer None.
// Room answers keys but lies behind Screen, so it gets nothing.
TEST(KeyHandler, PlayKeysReachWhatAnswersNoKeysButNotWhatIsBehindTheHandler) {
    Keys k;
    k.Add("Runner", KL::None);
    k.Add("Room", KL::Scene);
    k.Add("Screen", KL::Screen);
    k.e.Frame(1.0 / 60);
    k.Press(KeyCode::LeftArrow);
    EXPECT_EQ(k.Take(), (L{"Runner:left", "Screen:left"}));
}

TEST(KeyHandler, AHandlerHiddenOrDisabledLeavesTheKeyToTheNextInFront) {
    for (bool disable : {false, true}) {
        SCOPED_TRACE(disable);
        Keys k;
        k.Add("Room", KL::Scene);
        KeyReader* dialog = k.Add("Dialog", KL::Dialog);
        k.e.Frame(1.0 / 60);
        // Disabling the component leaves its object active, while the other branch hides the whole
        // object; either must take Dialog out of the choice.
        if (disable) dialog->SetEnabled(false);
        else dialog->gameObject().SetActive(false);
        k.Press(KeyCode::Escape);
        EXPECT_EQ(k.Take(), (L{"Room:back"}));
    }
}

}  // namespace
