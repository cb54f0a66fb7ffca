/*
 * Checks the rating questions of the entry scene: how an answer is marked, what it tells the
 * advert screen to do next, and whether it asks for a review. EntryQuestions registers and loads a
 * small scene in which recorders take the places of the objects that get the messages, then shows
 * a dialog by name and taps it through the camera.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "scenes/DialogBuilder.hpp"
#include "scenes/SceneParts.hpp"
#include "tests/ui/DialogTestSupport.hpp"

namespace {

// The entry scene's rating questions over a stand-in of the entry advert screen.
struct EntryQuestions : coretest::MainScene {
    // Filled by the scene builder during the load in the constructor; the objects belong to the
    // engine, so neither pointer may be used once the scene is gone.
    dialogtest::Requests* advertScreen = nullptr;
    dialogtest::Requests* review = nullptr;
    EntryQuestions() {
        e.sceneTable().Register(51, "Questions", [this](engine::Engine& en) {
            using scenes::parts::Object;
            Object(en, "ConstSet", {})->AddComponent<ConstSet>();
            engine::GameObject* cam = Object(en, "Main Camera", {0, 0, -10});
            // Tap finds screen positions through the main camera, so the scene needs one with this
            // tag.
            cam->SetTag("MainCamera");
            cam->AddComponent<engine::Camera>()->orthographicSize = 4.8f;
            advertScreen = Object(en, "ReklamaNaPocetku", {0, 0, 1})->AddComponent<dialogtest::Requests>();
            review = Object(en, "GPlayAppReview", {})->AddComponent<dialogtest::Requests>();
            scenes::BuildEntryRateDialogs(en);
        });
        e.LoadSceneNow(51);
        e.Frame(1.0 / 60);
    }
    void Show(const char* name) {
        // Walks the roots because Find does not return hidden objects, and the dialogs start
        // hidden.
        for (engine::GameObject* r : e.Roots())
            if (r->name() == name) r->SetActive(true);
        e.Frame(1.0 / 60);
    }
    void Tap(const std::string& path) {
        engine::GameObject* g = e.Find(path);
        ASSERT_NE(g, nullptr) << path;
        const engine::Vec2 at = engine::Camera::main()->WorldToScreenPoint(g->transform().position()).xy();
        e.input().QueuePress(at);
        // The press and the release get a frame each, so the button sees them as two steps of one
        // tap.
        e.Frame(1.0 / 60);
        e.input().QueueRelease(at);
        e.Frame(1.0 / 60);
    }
};

TEST(EntryRateDialogs, TheFacesCloseIntoTheStartUpAndMarkTheAnswer) {
    // The three other answers share one outcome; only the happy face starts with NemaReklame and
    // asks for one review.
    struct Case {
        const char* button;
        const char* mark;
        const char* startUp;
        int reviews;
    } cases[] = {
        {"SmileySad", "heheheh", "ContinueButtonClicked", 0},
        {"SmileyNeutral", "heheheh", "ContinueButtonClicked", 0},
        {"X", "heheheh", "ContinueButtonClicked", 0},
        {"SmileyHappy", "hohohoh", "NemaReklame", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EntryQuestions q;
        q.Show("RateDialogEntryScena");
        q.Tap(std::string("RateDialogEntryScena/") + c.button);
        EXPECT_EQ(ConstSet::interstitial_or_rate, c.mark);
        // Compares the whole list, so a second start-up message or one of the wrong kind fails as
        // well.
        EXPECT_EQ(q.advertScreen->got, std::vector<std::string>{c.startUp});
        EXPECT_EQ(q.review->Count("CallAppRate false"), c.reviews);
        EXPECT_EQ(q.e.Find("RateDialogEntryScena"), nullptr) << "it hides itself";
    }
}

TEST(EntryRateDialogs, TheYesNoQuestionAnswersAsInTheHouseAndHidesItself) {
    EntryQuestions q;
    // The scene has no hub of its own, so one is added before the tap for the Rate request to
    // reach.
    auto* hub = scenes::parts::Object(q.e, "Comunication", {})->AddComponent<dialogtest::Requests>();
    q.Show("Rate2DialogEntryScena");
    q.Tap("Rate2DialogEntryScena/OkButton");
    EXPECT_EQ(hub->Count("Rate"), 1);
    EXPECT_EQ(q.e.Find("Rate2DialogEntryScena"), nullptr);
    EXPECT_EQ(ConstSet::interstitial_or_rate, "interstitial") << "only the three faces mark the answer";
}

}  // namespace
