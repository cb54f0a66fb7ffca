// The tutorial's words in every language stay inside what frames them: the skip
// button, the pet's speech bubbles, the night's wake-up button and the reward and
// naming screens, measured with the desktop's own shaping and fonts.
#include <gtest/gtest.h>

#include <string>

#include "core/ConstSet.hpp"
#include "core/Languages.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneProbe.hpp"
#include "ui/ControlFlow.hpp"

namespace {

using scenetest::Rect;

// One tutorial run in one language. Members are built in declaration order, so the time zone is
// set before the engine starts and outlives it.
struct TutorialIn {
    coretest::UtcZone zone;
    engine::Engine e;
    // Called while e is being initialised, so the static state left by an earlier run is reset
    // before the engine is constructed, not after.
    static engine::EngineConfig Config() {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        return c;
    }
    // The language is stored before the scene loads, so that anything read while loading already
    // finds it. The half second then gives the scene 30 frames to settle.
    explicit TutorialIn(const std::string& language) : e(Config()) {
        scenes::RegisterAll(e.sceneTable());
        engine::PlayerPrefs::SetString("language", language);
        e.LoadSceneNow(11);
        Seconds(0.5);
    }
    // The body runs before the members are destroyed, so the engine still exists while the statics
    // are put back for the next test.
    ~TutorialIn() {
        EnergyControllerTutorial::isTutorial = false;
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
    // Adding 0.5 rounds to the nearest frame: 0.2 s gives 12 frames, even if the product lands a
    // hair below 12.
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    // Walks the tree depth first from each root without checking whether an object is active, and
    // returns the first whose path ends with the given text, or null. The match is on characters,
    // not whole path parts, so the text must be long enough to be unique.
    engine::GameObject* Hidden(const std::string& path) {
        std::function<engine::GameObject*(engine::Transform&)> find = [&](engine::Transform& t) -> engine::GameObject* {
            if (scenetest::PathOf(t.gameObject()).ends_with(path)) return &t.gameObject();
            for (int i = 0; i < t.childCount(); ++i)
                if (auto* g = find(*t.GetChild(i))) return g;
            return nullptr;
        };
        for (engine::GameObject* r : e.Roots())
            if (auto* g = find(r->transform())) return g;
        return nullptr;
    }
    // Unlike Hidden, this searches only what is on screen now, so an object that exists but is not
    // drawn gives nullopt.
    std::optional<Rect> Drawn(const std::string& path) {
        for (const auto& seen : scenetest::WhatIsSeen(e))
            if (scenetest::PathOf(*seen.owner).ends_with(path)) return seen.rect;
        return std::nullopt;
    }
};

// All three are path endings: show is looked up with Hidden, frame and words with Drawn once it is
// active.
struct Framed {
    const char* show;   // the object shown for the check
    const char* frame;  // the drawing around the words
    const char* words;
};
const Framed kFramed[] = {
    {"HUD/SkipTutorialBut", "HUD/SkipTutorialBut", "SkipTutorialBut/Label"},
    {"SpeechMessages/Speech0", "Speech0", "Speech0/Words"},
    {"SpeechMessages/Speech2", "Speech2", "Speech2/Words"},
    {"SpeechMessages/Speech3", "Speech3", "Speech3/Words"},
    {"SpeechMessages/Speech5", "Speech5", "Speech5/Words"},
    {"SpeechMessages/Speech6", "Speech6", "Speech6/Words"},
    {"3 BedRoom/SkipSleepDijalog", "SkipSleepDijalog/UsePotion", "UsePotion/Label"},
    {"TutorialRewardScreen", "TutorialRewardScreen/Card", "TutorialRewardScreen/Title"},
    {"TutorialRewardScreen", "TutorialRewardScreen/Card", "TutorialRewardScreen/Ready"},
    {"TutorialRewardScreen", "TutorialRewardScreen/Card", "TutorialRewardScreen/TapToContinue"},
    {"NameYourPet", "NameYourPet/Backdrop", "NameYourPet/Title"},
    {"NameYourPet", "NameYourPet/OkDugme", "OkDugme/Label"},
};

// Each language gets a fresh scene. A missing object or drawing ends the whole test, while words
// that overflow are reported and the loop goes on.
TEST(TutorialTexts, StayInsideTheirFramesInEveryLanguage) {
    for (auto language : Languages::Names()) {
        TutorialIn t{std::string(language)};
        for (const Framed& f : kFramed) {
            engine::GameObject* g = t.Hidden(f.show);
            ASSERT_NE(g, nullptr) << f.show;
            // The dialog lies under the bedroom, so that room is opened first; it stays open for
            // the later rows.
            if (std::string(f.show).find("BedRoom") != std::string::npos)
                t.e.Find("ControlFlow")->GetComponent<ControlFlow>()->ActivateBedRoomInstant();
            const bool was = g->activeSelf();
            g->SetActive(true);
            t.Seconds(0.2);
            const auto frame = t.Drawn(f.frame);
            const auto words = t.Drawn(f.words);
            ASSERT_TRUE(frame && words) << language << ": " << f.words << " or its frame is not drawn";
            EXPECT_TRUE(words->Inside(*frame, 0.02f))
                << language << ": " << f.words << " " << scenetest::Describe(*words) << " leaves "
                << scenetest::Describe(*frame);
            // Puts the object back as it was, so it cannot cover or join what the next row
            // measures.
            g->SetActive(was);
        }
    }
}

}  // namespace
