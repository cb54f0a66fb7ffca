// The welcome cards of the brushing room and of the dentist's office, reached from the
// house as a player reaches them, in every language: the picture, the body and the
// OK button sit in the card's cream inner panel, below its title band, and none of
// them runs into another.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Languages.hpp"
#include "engine/Camera.hpp"
#include "engine/Prefs.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneProbe.hpp"

namespace {

using scenetest::Rect;
constexpr double kFrame = 1.0 / 60;
// World units a drawn box may pass its place by (the art's anti-aliased rim).
constexpr float kSlack = 0.02f;

struct Visit : coretest::MainScene {
    explicit Visit(const std::string& language) {
        engine::PlayerPrefs::SetString("firstTimeUser", "aaa");
        engine::PlayerPrefs::SetString("language", language);
        Start();
        Seconds(1);
    }
    // A press and release on the middle of a shown object.
    void Tap(const std::string& name) {
        engine::GameObject* g = e.Find(name);
        ASSERT_NE(g, nullptr) << name << " is not shown";
        const engine::Vec3 p = engine::Camera::main()->WorldToScreenPoint(g->transform().position());
        e.input().QueuePress({p.x, p.y});
        e.Frame(kFrame);
        e.input().QueueRelease({p.x, p.y});
        e.Frame(kFrame);
    }
    // The rectangle of what `path` draws itself (its sprite or its text).
    bool Drawn(const std::string& path, Rect& out) {
        engine::GameObject* g = e.Find(path);
        if (!g) return false;
        for (const scenetest::Seen& s : scenetest::WhatIsSeen(e))
            if (s.owner == g) {
                out = s.rect;
                return true;
            }
        return false;
    }
};

// The card's art is 440 by 340: the title band with its line takes the top 72.5,
// the cream inner panel is the rectangle 24..416 by 88..316.
Rect Part(const Rect& card, float x0, float y0, float x1, float y1) {
    const float w = card.right - card.left, h = card.top - card.bottom;
    return {card.left + w * x0 / 440, card.top - h * y1 / 340, card.left + w * x1 / 440, card.top - h * y0 / 340};
}

void ExpectLaidOut(Visit& v, const std::string& card, const std::string& language) {
    SCOPED_TRACE(card + " in " + language);
    Rect box, ok, okLabel, picture, body, title;
    ASSERT_TRUE(v.Drawn(card + "/Box", box)) << card << " is not shown";
    ASSERT_TRUE(v.Drawn(card + "/OkButton", ok));
    ASSERT_TRUE(v.Drawn(card + "/OkButton/Label", okLabel));
    ASSERT_TRUE(v.Drawn(card + "/Picture", picture));
    ASSERT_TRUE(v.Drawn(card + "/Body", body));
    ASSERT_TRUE(v.Drawn(card + "/Title", title));
    const Rect inner = Part(box, 24, 88, 416, 316);
    const Rect band = Part(box, 0, 0, 440, 72.5f);
    EXPECT_TRUE(ok.Inside(inner, kSlack)) << "the OK button " << scenetest::Describe(ok)
                                          << " hangs over the inner panel " << scenetest::Describe(inner);
    EXPECT_TRUE(okLabel.Inside(ok)) << "the OK label " << scenetest::Describe(okLabel);
    EXPECT_TRUE(picture.Inside(inner, kSlack)) << "the picture " << scenetest::Describe(picture)
                                               << " leaves the inner panel " << scenetest::Describe(inner);
    EXPECT_FALSE(picture.Overlaps(band)) << "the picture " << scenetest::Describe(picture) << " pokes into the title band";
    EXPECT_TRUE(body.Inside(inner, kSlack)) << "the body " << scenetest::Describe(body);
    EXPECT_FALSE(body.Overlaps(ok)) << "the body " << scenetest::Describe(body) << " runs into the OK button "
                                    << scenetest::Describe(ok);
    EXPECT_FALSE(body.Overlaps(picture)) << "the body " << scenetest::Describe(body) << " runs into the picture "
                                         << scenetest::Describe(picture);
    EXPECT_TRUE(title.Inside(band, kSlack)) << "the title " << scenetest::Describe(title);
}

class WelcomeCard : public testing::TestWithParam<std::string> {};

TEST_P(WelcomeCard, TheBrushingRoomsWelcomeSitsInItsPanel) {
    Visit v(GetParam());
    v.Tap("BathBut");
    v.Seconds(1);
    v.Tap("ScrubRoomIcon");
    v.Seconds(2);
    ASSERT_EQ(v.e.activeScene(), 12);
    ExpectLaidOut(v, "WelcomeScrubDialog", GetParam());
}

TEST_P(WelcomeCard, BothPagesOfTheDentistsWelcomeSitInTheirPanel) {
    Visit v(GetParam());
    v.Tap("DentistConsole");
    v.Seconds(1.5);
    ASSERT_EQ(v.e.activeScene(), 2);
    v.Seconds(0.5);
    ExpectLaidOut(v, "WelcomeDialog", GetParam());
    v.Tap("WelcomeDialog/OkButton");
    v.Seconds(0.5);
    ExpectLaidOut(v, "WelcomeDialog1", GetParam());
}

std::vector<std::string> AllLanguages() {
    std::vector<std::string> out;
    for (auto n : Languages::Names()) out.emplace_back(n);
    return out;
}

INSTANTIATE_TEST_SUITE_P(AllLanguages, WelcomeCard, testing::ValuesIn(AllLanguages()),
                         [](const testing::TestParamInfo<std::string>& p) { return p.param; });

}  // namespace
