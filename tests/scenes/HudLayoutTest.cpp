// The HUD at the screen shapes the layout handles, in every language, with the
// longest texts it shows (level 211, eight-digit coins): its items keep clear of
// one another and of the screen edges, and their texts stay in their frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <tuple>

#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/Languages.hpp"
#include "core/LevelController.hpp"
#include "core/PresenceFlags.hpp"
#include "engine/Camera.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "scenes/SceneList.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneProbe.hpp"

namespace {

using scenetest::Rect;

struct Shape {
    const char* name;
    int width, height;
};
// The reference phone, the tallest phones (all of them laid out as 9:16) and the
// widest class the layout knows (3:4).
const Shape kShapes[] = {{"540x960", 540, 960}, {"540x1170", 540, 1170}, {"720x960", 720, 960}};
// Each name is looked up with Find, and everything drawn below that object counts as part of the
// item, so these must be names of objects present in the loaded scene.
const char* const kItems[] = {"LivingBut", "KitchenBut", "BathBut", "BedBut", "LevelBut", "CoinsBut", "SettingsBut"};

// Boots the whole game on the main scene for one screen shape, language and saved progress. `zone`
// is declared before `e`, so it is built before the engine and destroyed after it.
struct Hud {
    coretest::UtcZone zone;
    engine::Engine e;
    // Runs while `e` is being initialised, so the statics are already reset when the engine is
    // constructed.
    static engine::EngineConfig Config(const Shape& s) {
        engine::Log::SetEcho(false);
        ConstSet::ResetToDefaults();
        EnergyControllerTutorial::isTutorial = false;
        engine::EngineConfig c;
        c.startUnixSeconds = coretest::kStart;
        c.screenWidth = s.width;
        c.screenHeight = s.height;
        return c;
    }
    // The scene table and the preferences are filled in after the engine exists but before
    // LoadSceneNow, so the scene's start-up code finds the language, balance and progress already
    // stored. Preferences written after the load would miss anything read only at the start.
    Hud(const Shape& s, const std::string& language, int level = 1, int experience = 0) : e(Config(s)) {
        scenes::RegisterAll(e.sceneTable());
        engine::PlayerPrefs::SetString("language", language);
        engine::PlayerPrefs::SetInt("coinsCount", 99999999);
        engine::PlayerPrefs::SetInt("level", level);
        engine::PlayerPrefs::SetInt("experience", experience);
        PresenceFlags::Mark("levelXPadjusted", "adj");
        e.LoadSceneNow(1);
        // Ninety frames pass before a test measures anything.
        Seconds(1.5);
    }
    // Steps whole frames of a sixtieth of a second. Adding a half before the cut to int rounds to
    // the nearest frame, so 0.3 gives int(18.5) = 18 even if the product falls just short of 18.
    void Seconds(double s) {
        for (int i = 0; i < int(s * 60 + 0.5); ++i) e.Frame(1.0 / 60);
    }
    LevelController& level() { return *e.Find("LevelControler")->GetComponent<LevelController>(); }
    // Matches by the end of the path and takes the first hit in the drawn list, so the path given
    // must be long enough to tell its object apart. When nothing matches, the failure is recorded
    // but the test runs on with an empty rectangle.
    Rect Drawn(const std::string& path) {
        for (const auto& seen : scenetest::WhatIsSeen(e))
            if (scenetest::PathOf(*seen.owner).ends_with(path)) return seen.rect;
        ADD_FAILURE() << path << " is not drawn";
        return {};
    }
    // The body runs before the members are destroyed, so the statics are reset while the engine
    // still exists.
    ~Hud() {
        ConstSet::ResetToDefaults();
        engine::Log::SetEcho(true);
    }
};

class HudLayout : public ::testing::TestWithParam<std::tuple<Shape, std::string>> {};

TEST_P(HudLayout, ItemsKeepClearOfOneAnotherAndOfTheEdges) {
    const auto& [shape, language] = GetParam();
    Hud hud(shape, language);
    engine::Engine& e = hud.e;
    hud.level().ShowLevelAndXPInstant(211, 0.5f, 0, 0);  // the longest level label there is
    e.Frame(1.0 / 60);
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Rect screen = scenetest::ScreenRect(e, *cam);
    // A single snapshot serves all the checks below, so the rectangles compared belong to the same
    // frame.
    const auto seen = scenetest::WhatIsSeen(e);

    std::map<std::string, Rect> items;
    for (const char* name : kItems) {
        const engine::GameObject* root = e.Find(name);
        ASSERT_NE(root, nullptr) << name << " is not shown";
        bool any = false;
        Rect r;
        for (const auto& s : seen)
            if (scenetest::Below(s.owner, root)) {
                // The first rectangle replaces `r` outright. Joining it with the default one could
                // stretch the item towards a place where it draws nothing.
                r = any ? r.Union(s.rect) : s.rect;
                any = true;
            }
        ASSERT_TRUE(any) << name << " draws nothing";
        // An expectation, not an assertion, so one run reports each item that leaves the screen
        // and still goes on to the overlap checks.
        EXPECT_TRUE(r.Inside(screen)) << name << " " << scenetest::Describe(r) << " leaves the screen "
                                      << scenetest::Describe(screen);
        items[name] = r;
    }
    // `b` starts just after `a`, so each pair is checked once and no item against itself: seven
    // items make 21 pairs.
    for (auto a = items.begin(); a != items.end(); ++a)
        for (auto b = std::next(a); b != items.end(); ++b)
            EXPECT_FALSE(a->second.Overlaps(b->second))
                << a->first << " " << scenetest::Describe(a->second) << " overlaps " << b->first << " "
                << scenetest::Describe(b->second);

    // Texts inside their frames: the level label beside the star, the balance in
    // the coin frame that is shown.
    auto rectOf = [&](const std::string& path) {
        // Unlike Hud::Drawn this records no failure on a miss. It returns an empty optional, so
        // callers must assert the result before they dereference it.
        for (const auto& s : seen)
            if (scenetest::PathOf(*s.owner).ends_with(path)) return std::optional<Rect>(s.rect);
        return std::optional<Rect>();
    };
    const auto label = rectOf("LevelBut/LevelText");
    const auto frame = rectOf("HUD/LevelBut");
    const auto star = rectOf("LevelBut/Star");
    ASSERT_TRUE(label && frame && star);
    EXPECT_TRUE(label->Inside(*frame)) << "level label " << scenetest::Describe(*label) << " frame "
                                       << scenetest::Describe(*frame);
    EXPECT_FALSE(label->Overlaps(*star)) << "level label " << scenetest::Describe(*label) << " star "
                                         << scenetest::Describe(*star);
    const auto balance = rectOf("CoinsSaldoHolder/CoinsText");
    const auto coinsFrame = rectOf("CoinsBut/graphics5");
    ASSERT_TRUE(balance && coinsFrame);
    EXPECT_TRUE(balance->Inside(*coinsFrame)) << "balance " << scenetest::Describe(*balance) << " frame "
                                              << scenetest::Describe(*coinsFrame);
}

// A room button's percentage stands on its own light plate, which reads on any wall
// (the dark bedroom's too): the text keeps inside it and the plates clear of each other.
TEST_P(HudLayout, PercentagesKeepInsideTheirPlates) {
    const auto& [shape, language] = GetParam();
    Hud hud(shape, language);
    engine::Engine& e = hud.e;
    auto* needs = e.Find("EnergyControler")->GetComponent<EnergyController>();
    ASSERT_NE(needs, nullptr);
    // All four rooms are asked before any time passes, so the plates are up together and can be
    // compared with one another.
    for (int room = 0; room < 4; ++room) needs->ShowPercentages(room);
    hud.Seconds(0.3);
    // Holds the plates of the rooms already visited. A plate is added only after its own checks,
    // so it is never compared with itself, and the four rooms give 0 + 1 + 2 + 3 = 6 comparisons.
    std::vector<Rect> plates;
    for (const char* name : {"LivingBut", "KitchenBut", "BathBut", "BedBut"}) {
        const std::string at = std::string(name) + "/Percentages/";
        const Rect plate = hud.Drawn(at + "Plate");
        for (const char* label : {"Label0", "Label1"}) {
            const Rect text = hud.Drawn(at + label);
            EXPECT_TRUE(text.Inside(plate)) << at << label << " " << scenetest::Describe(text) << " plate "
                                            << scenetest::Describe(plate);
        }
        for (const Rect& other : plates)
            EXPECT_FALSE(plate.Overlaps(other)) << at << "Plate " << scenetest::Describe(plate);
        plates.push_back(plate);
    }
}

// Copies the names into strings because the suite's parameter type holds a std::string.
std::vector<std::string> AllLanguages() {
    std::vector<std::string> out;
    for (auto n : Languages::Names()) out.emplace_back(n);
    return out;
}

INSTANTIATE_TEST_SUITE_P(ShapesAndLanguages, HudLayout,
                         ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::ValuesIn(AllLanguages())),
                         [](const auto& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique, hence the underscore between shape and
                             // language, as in 540x960_Engleski.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

// The share of the level bar a player sees filled: the fill less the mask over it.
float ShownFill(Hud& hud) {
    // The cover's left edge marks where the visible fill stops. With a fill from 0 to 2 and a
    // cover starting at 0.5 the share is 0.25; a cover starting left of the fill gives 0, one
    // starting beyond its right end gives 1.
    const Rect fill = hud.Drawn("LevelBut/LevelBarFill");
    const Rect cover = hud.Drawn("LevelBarMask/Cover");
    return std::clamp((cover.left - fill.left) / fill.Width(), 0.0f, 1.0f);
}

struct FillCase {
    const char* what;
    double intoLevel;  // share of the level earned
    float shown;
};

class HudLevelBar : public ::testing::TestWithParam<FillCase> {};

TEST_P(HudLevelBar, ShowsTheShareOfTheLevelEarned) {
    const FillCase& c = GetParam();
    constexpr int kLevel = 12;
    // `start` becomes the lowest experience that stands at kLevel, found by counting up from zero.
    // The probe has its own block so that its engine is gone before the measured Hud is built.
    int start = 0, span = 0;
    {
        // The level table, read from the model the scene builds.
        Hud probe(kShapes[0], "Engleski");
        while (probe.level().StandingFor(start).level < kLevel) ++start;
        span = probe.level().StandingFor(start).levelSpan;
    }
    // Keeps the last case within the tolerance: one point short of a 40-point level is 39/40 =
    // 0.975, which is 0.025 from full and inside 0.03. A shorter level could miss by more.
    ASSERT_GE(span, 40);
    // A full share would land on the next level's first point, so it is capped one point lower.
    // With a span of 40, 0.5 earns 20 points and 1.0 earns 39.
    const int earned = std::min(span - 1, int(c.intoLevel * span));
    Hud hud(kShapes[0], "Engleski", kLevel, start + earned);
    EXPECT_NEAR(ShownFill(hud), c.shown, 0.03f) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Shares, HudLevelBar,
                         ::testing::Values(FillCase{"a level just begun is empty", 0.0, 0.0f},
                                           FillCase{"half a level is half full", 0.5, 0.5f},
                                           FillCase{"the last point of a level is full", 1.0, 1.0f}));

TEST(HudLevelBar, RisesAsExperienceComesIn) {
    Hud hud(kShapes[0], "Engleski", 12, 0);
    int start = 0;
    while (hud.level().StandingFor(start).level < 12) ++start;
    // Experience is placed exactly at the level's first point before the bar is drawn, so the
    // points added later count from an empty bar.
    ConstSet::xp = start;
    hud.level().ShowLevelAndXPInstant(12, 1, 0, 0);
    const float before = ShownFill(hud);
    // Integer division drops the remainder, which the tolerance below absorbs: a span of 47 adds
    // 11 points, a share of about 0.234.
    hud.level().AddXP(hud.level().StandingFor(start).levelSpan / 4);
    hud.Seconds(2);
    EXPECT_NEAR(before, 0.0f, 0.01f);
    EXPECT_NEAR(ShownFill(hud), 0.25f, 0.03f);
}

// Two rounds are played because the second starts from where the first left the star, so a small
// error in its final size or angle would show or add up.
TEST(HudStar, RestsAtTheSizeAndAngleItsAnimationEndsOn) {
    Hud hud(kShapes[0], "Engleski");
    const float before = hud.Drawn("LevelBut/Star").Width();
    for (int round = 0; round < 2; ++round) {
        hud.level().AddXP(3);
        hud.Seconds(0.2);
        hud.Seconds(2);
        const engine::GameObject* starObject = hud.e.Find("CommonInterfaceAndBubbles/HUD/LevelBut/Star");
        ASSERT_NE(starObject, nullptr);
        const engine::Transform& star = starObject->transform();
        EXPECT_NEAR(star.localScale().x, 0.4561501f, 1e-6f);
        EXPECT_NEAR(star.localEulerAngles().z, 5.9f, 1e-4f);
        EXPECT_NEAR(hud.Drawn("LevelBut/Star").Width(), before, 1e-4f) << "after animation " << round + 1;
    }
    // The checks in the loop compare widths only with this first one, so a star that was tiny all
    // along would pass them without this lower limit.
    EXPECT_GT(before, 0.3f) << "the resting star is too small to read";
}

}  // namespace
