#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/MissedCallCheck.hpp"
#include "scenes/SceneList.hpp"
#include "ui/MiniGamesFullScreenInterface.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneGame.hpp"
#include "tests/ui/ScreensFixture.hpp"

namespace {

constexpr double kFrame = 1.0 / 60.0;

struct Game : scenetest::SceneGame {
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += kFrame) e.Frame(kFrame);
    }
};

std::string Lines(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& s : v) out += "\n  " + s;
    return out;
}

}  // namespace

// Every scene of the game, on a first start and on a returning player's start, from its
// first frame until it has settled or moved on: each call by name it makes lands.
TEST(CallsByName, EverySceneLandsItsCallsByName) {
    for (const char* firstTime : {"", "aaa"}) {
        Game g;
        for (const auto& [index, info] : g.e.sceneTable().All()) {
            engine::PlayerPrefs::SetString("firstTimeUser", firstTime);
            g.e.LoadSceneNow(index);
            g.Run(4);
        }
        auto verdict = scenes::MissedCallCheck::Judge(g.e.missedCalls());
        EXPECT_TRUE(verdict.faults.empty()) << "first time user \"" << firstTime << "\":" << Lines(verdict.faults);
        if (!verdict.knownMissing.empty())
            std::printf("known missing, each to land with its room:%s\n", Lines(verdict.knownMissing).c_str());
    }
}

// The judge itself: a miss nobody allowed is a fault, whatever scene it happens in.
TEST(CallsByName, AMissNobodyAllowedIsAFault) {
    Game g;
    g.e.CreateObject("Somebody");
    g.e.SendMessageTo("Somebody", "NoSuchMessage");
    g.e.SendMessageTo("Nobody Is Called This", "Hello");
    g.e.LoadScene(9999);
    auto verdict = scenes::MissedCallCheck::Judge(g.e.missedCalls());
    ASSERT_EQ(verdict.faults.size(), 3u) << Lines(verdict.faults);
    EXPECT_NE(verdict.faults[0].find("no receiver: NoSuchMessage to Somebody"), std::string::npos);
    EXPECT_NE(verdict.faults[1].find("no object: Hello to Nobody Is Called This"), std::string::npos);
    EXPECT_NE(verdict.faults[2].find("no scene: LoadScene to 9999"), std::string::npos);
}

// Each allowed entry says why; an entry that is both optional and awaited would hide a fault.
TEST(CallsByName, EveryAllowedOrAwaitedCallSaysWhyAndIsListedOnce) {
    for (const auto& r : scenes::MissedCallCheck::Optional()) {
        EXPECT_GT(std::string(r.why).size(), 10u) << r.what;
        engine::MissedCall c{r.kind, r.target, r.what};
        EXPECT_EQ(scenes::MissedCallCheck::Match(scenes::MissedCallCheck::KnownMissing(), c), nullptr) << r.what;
    }
    for (const auto& r : scenes::MissedCallCheck::KnownMissing()) EXPECT_GT(std::string(r.why).size(), 10u) << r.what;
}

// Every game of the mini-games menu, tapped from the house and played for a few seconds:
// a game whose scene is missing is a fault unless it is awaited, and an awaited one that
// no longer misses must leave the list, so the list empties as the games land.
TEST(CallsByName, EveryMiniGameOfTheMenuLandsOrIsAwaited) {
    std::vector<std::string> faults, seenAwaited;
    for (int row = 1; row <= MiniGamesFullScreenInterface::kGames; ++row) {
        screenstest::House h;
        h.nav().FullScreenMiniGames();
        h.Seconds(0.1);
        h.TapObject("Full Screen (4) - Mini Games/ListFrame/Content/Rows/Game (" + std::to_string(row) + ")");
        h.Seconds(4);
        for (const auto& c : h.e.missedCalls()) {
            if (scenes::MissedCallCheck::Match(scenes::MissedCallCheck::Optional(), c)) continue;
            if (const auto* r = scenes::MissedCallCheck::Match(scenes::MissedCallCheck::KnownMissing(), c))
                seenAwaited.push_back(std::string(r->target) + " " + r->what);
            else faults.push_back("row " + std::to_string(row) + ": " + scenes::MissedCallCheck::Describe(c));
        }
    }
    EXPECT_TRUE(faults.empty()) << Lines(faults);
    for (const auto& r : scenes::MissedCallCheck::KnownMissing()) {
        const std::string key = std::string(r.target) + " " + r.what;
        EXPECT_NE(std::find(seenAwaited.begin(), seenAwaited.end(), key), seenAwaited.end())
            << key << " (" << r.why << ") no longer misses: take it off the known-missing list";
    }
}
