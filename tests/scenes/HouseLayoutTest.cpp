// What the house draws stays clear where a player must see or tap it: the kitchen's
// potion counts of the HUD buttons, the bathroom's bubbles of its toothbrush button, the
// colour wheel of the bathroom's toilet and towel; and the carried pet sits in the bowl
// of whichever toilet the room shows.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "core/PrefsArrays.hpp"
#include "engine/Camera.hpp"
#include "engine/Physics.hpp"
#include "engine/Prefs.hpp"
#include "rooms/BathRoomMain.hpp"
#include "tests/core/MainSceneFixture.hpp"
#include "tests/scenes/SceneProbe.hpp"

namespace {

using scenetest::Rect;

// A started house with half a second to settle, plus two ways to measure what it draws: one joined
// rectangle for a path, or the separate pieces below a named object. The tests use the joined form
// to place a thing as a whole, and the pieces where the gaps between them may lie over something
// else.
struct Layout : coretest::MainScene {
    // A plain function pointer takes only lambdas without captures, so a test that varies its
    // setup must pass the value through static storage.
    explicit Layout(void (*before)() = nullptr) {
        // The setup runs ahead of Start so that the saved preferences it writes are already there
        // when the scene starts.
        if (before) before();
        Start();
        Seconds(0.5);
    }
    // What is drawn of objects whose path ends so, joined; nothing when none is drawn.
    std::optional<Rect> Drawn(const std::string& path) {
        std::optional<Rect> r;
        // Matches the object itself or anything beneath it. The added slash keeps longer names
        // out: "Toilet/Toilet1" takes in "Toilet/Toilet1/x" but not "Toilet/Toilet10".
        for (const auto& seen : scenetest::WhatIsSeen(e))
            if (scenetest::PathOf(*seen.owner).ends_with(path) || scenetest::PathOf(*seen.owner).find(path + "/") != std::string::npos)
                r = r ? r->Union(seen.rect) : seen.rect;
        return r;
    }
    // Everything drawn below an object (its own picture included).
    std::vector<scenetest::Seen> Below(const std::string& name) {
        std::vector<scenetest::Seen> out;
        const engine::GameObject* root = e.Find(name);
        // An unknown name gives an empty list and no failure, so a loop over the result checks
        // nothing; callers have to make sure that something was found.
        if (!root) return out;
        for (const auto& seen : scenetest::WhatIsSeen(e))
            if (scenetest::Below(seen.owner, root)) out.push_back(seen);
        return out;
    }
};

TEST(HouseLayout, TheKitchensPotionCountsKeepClearOfTheHudButtons) {
    // The amounts are saved before the house starts, with a two-digit one among them.
    Layout h([] { PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {3, 12, 1, 4}); });
    h.nav().ActivateKitchen();
    h.Seconds(1);
    int counts = 0;
    for (const auto& badge : h.Below("1 Kitchen")) {
        // Of everything the kitchen draws, only pieces with LabelPanel in their path count as
        // badges; plates and furniture are passed over.
        if (scenetest::PathOf(*badge.owner).find("LabelPanel") == std::string::npos) continue;
        ++counts;
        for (const char* button : {"SettingsBut", "ScreenshotBut", "RecordVideosBut", "RoomDecorBut", "DressUpBut"})
            for (const auto& b : h.Below(button))
                EXPECT_FALSE(badge.rect.Overlaps(b.rect)) << scenetest::PathOf(*badge.owner) << " "
                                                          << scenetest::Describe(badge.rect) << " under "
                                                          << scenetest::PathOf(*b.owner) << " "
                                                          << scenetest::Describe(b.rect);
    }
    // With no badge drawn, the loop above would run no expectation at all and the test would pass
    // on an empty kitchen.
    EXPECT_GT(counts, 0) << "a potion plate shows its count";
}

// The three plates in view, each with what lies on it, keep clear of the HUD's bottom
// row and of the carousel's arrows, and the food on each takes the touch at its centre.
TEST(HouseLayout, TheKitchensPlatesKeepClearOfTheHudButtonsAndTakeTheirTouch) {
    Layout h([] { PrefsArrays::SetIntArray("kolicinaNamirnicaPotions", {3, 12, 1, 4}); });
    h.nav().ActivateKitchen();
    h.Seconds(1);
    const engine::Camera* cam = engine::Camera::main();
    ASSERT_NE(cam, nullptr);
    const Rect screen = scenetest::ScreenRect(h.e, *cam);
    std::vector<scenetest::Seen> controls;
    for (const char* button : {"SettingsBut", "ScreenshotBut", "RecordVideosBut", "RoomDecorBut", "DressUpBut",
                               "StrelicaLevo", "StrelicaDesno", "PotionsButton"})
        for (const auto& b : h.Below(button)) controls.push_back(b);
    // If no control were drawn, each overlap check below would pass without comparing anything.
    ASSERT_FALSE(controls.empty());
    int plates = 0;
    for (int p = 0; p < 4; ++p) {
        const auto drawn = h.Below("Tanjir" + std::to_string(p));
        std::optional<Rect> whole;
        for (const auto& d : drawn) whole = whole ? whole->Union(d.rect) : d.rect;
        // A plate that draws nothing or lies wholly off screen is skipped. One that is half in
        // view still overlaps the screen, so it stays in and fails the Inside check that follows.
        if (!whole || !whole->Overlaps(screen)) continue;  // the plate waiting out of view
        ++plates;
        EXPECT_TRUE(whole->Inside(screen)) << "plate " << p << " " << scenetest::Describe(*whole);
        // Compared piece by piece, since the joined rectangle also spans empty corners where a
        // button may rightly sit.
        for (const auto& d : drawn)
            for (const auto& c : controls)
                EXPECT_FALSE(d.rect.Overlaps(c.rect)) << scenetest::PathOf(*d.owner) << " " << scenetest::Describe(d.rect)
                                                      << " under " << scenetest::PathOf(*c.owner) << " "
                                                      << scenetest::Describe(c.rect);
        const engine::GameObject* holder = h.e.Find("TanjirHolder" + std::to_string(p));
        ASSERT_NE(holder, nullptr);
        // GetChild(0) below needs a child, so an empty holder has to end the test here.
        ASSERT_GT(holder->transform().childCount(), 0) << "plate " << p << " holds an item";
        const engine::GameObject& item = holder->transform().GetChild(0)->gameObject();
        // The item's centre is projected to the screen and cast back as a ray, the way a touch
        // there would go. The first hit must be this very object, compared by address; a different
        // object in front fails the check.
        const engine::Vec3 at = cam->WorldToScreenPoint(item.transform().position());
        const auto hits = engine::Physics::RaycastAll(cam->ScreenPointToRay(at.xy()));
        ASSERT_FALSE(hits.empty()) << item.name() << " takes no touch";
        EXPECT_EQ(hits.front().gameObject(), &item) << hits.front().gameObject()->name() << " is in the way of "
                                                    << item.name();
    }
    // Exactly three: a plate that vanished or a fourth that slid into view both fail, though
    // neither would trip the checks inside the loop.
    EXPECT_EQ(plates, 3);
}

TEST(HouseLayout, TheBathroomsBubbleLeavesTheToothbrushButtonClearAtEverySize) {
    // A fresh house is built for each size, so no bubble or room state carries over from the one
    // before.
    for (int size = 1; size <= 6; ++size) {
        SCOPED_TRACE("size " + std::to_string(size));
        Layout h([] { engine::PlayerPrefs::SetInt("EnergyBathroom", 10); });
        // Set after the house has started but before the bathroom opens, so the room is entered at
        // this size.
        ConstSet::size = size;
        h.nav().ActivateBathRoom();
        h.Seconds(0.5);
        auto* cb = h.e.FindObjectOfType<ControlBubbles>(true);
        // The timer is put to zero before asking, and the test goes on only if the request is
        // taken; otherwise there would be no bubble to measure.
        cb->time = 0;
        ASSERT_EQ(cb->Request(int(ControlBubbles::type::Piss)), ControlBubbles::Answer::Taken);
        h.Seconds(0.5);
        const auto bubble = h.Drawn("BubblePiss");
        const auto icon = h.Drawn("ScrubRoomIcon");
        ASSERT_TRUE(bubble && icon);
        EXPECT_FALSE(bubble->Overlaps(*icon)) << scenetest::Describe(*bubble) << " over " << scenetest::Describe(*icon);
    }
}

TEST(HouseLayout, TheCarriedPetSitsInTheBowlOfEveryToiletDesign) {
    // Lives outside the loop because the seat measured on design 0 is the yardstick for the later
    // designs.
    engine::Vec2 first{};
    for (int design = 0; design < int(BathRoomMain::kToiletSpots.size()); ++design) {
        SCOPED_TRACE("toilet " + std::to_string(design));
        // Static so that the captureless setup lambda can read it; it must be assigned before
        // Layout is built, as the constructor runs the lambda at once.
        static int chosen;
        chosen = design;
        Layout h([] {
            engine::PlayerPrefs::SetInt("bathActive0", chosen);
            engine::PlayerPrefs::SetInt("EnergyBathroom", 10);
        });
        h.nav().ActivateBathRoom();
        h.Seconds(0.5);
        auto& bath = *h.e.FindObjectOfType<BathRoomMain>(true);
        engine::Transform& pet = h.e.Find("Character")->transform();
        const engine::Camera& cam = *engine::Camera::main();
        auto screen = [&](engine::Vec3 w) { return cam.WorldToScreenPoint(w).xy(); };
        // Queued input takes effect with the next Frame, so press, move and release each get a
        // frame of their own: the pet is picked up, carried to the spot, then let go there.
        h.e.input().QueuePress(screen(pet.position()));
        h.e.Frame(1.0 / 60);
        ASSERT_TRUE(ConstSet::takingAShit);
        // The spot is where the pet's position goes; carried there, it sits.
        engine::Transform* parent = pet.parent();
        // The spot is in the space of the pet's parent, while the camera needs world coordinates;
        // without a parent the two are the same.
        const engine::Vec3 spot = parent ? parent->TransformPoint(bath.positionForTakingADump) : bath.positionForTakingADump;
        h.e.input().QueueMove(screen(spot));
        h.e.Frame(1.0 / 60);
        h.e.input().QueueRelease(screen(spot));
        h.e.Frame(1.0 / 60);
        ASSERT_TRUE(ConstSet::forbidBubble) << "the pet sits on the toilet";
        const auto bowl = h.Drawn("Toilet/Toilet" + std::to_string(design));
        ASSERT_TRUE(bowl.has_value());
        const engine::Vec3 seat = pet.position();
        EXPECT_GT(seat.x, bowl->left);
        EXPECT_LT(seat.x, bowl->right);
        // Where the pet sits on the first toilet is where it sits on each: about the same
        // place against the design's picture (the seat also follows the pet's size).
        const engine::Vec2 onIt{seat.x - (bowl->left + bowl->right) / 2, seat.y - bowl->bottom};
        // The seat is measured from the middle of the bowl's width and from its bottom edge. A
        // bowl from x 1 to 3 with its bottom at -2 and a seat at (2.1, -1) gives (0.1, 1). Design
        // 0 is compared with itself, so its real checks are the left and right bounds above.
        if (design == 0) first = onIt;
        EXPECT_NEAR(onIt.x, first.x, 0.2f) << "seat " << seat.x << " bowl " << scenetest::Describe(*bowl);
        EXPECT_NEAR(onIt.y, first.y, 0.2f) << "seat " << seat.y << " bowl " << scenetest::Describe(*bowl);
    }
}

TEST(HouseLayout, TheBathroomsColourWheelLeavesTheToiletAndTheTowelInView) {
    Layout h;
    h.nav().ActivateBathRoom();
    h.Seconds(0.5);
    h.nav().ActivateAppropriateRoomDecor();
    h.Seconds(0.5);
    auto* screen = h.e.Find("BathroomDecorInterface");
    ASSERT_NE(screen, nullptr);
    engine::Transform* rugs = screen->transform().Find("btn2");
    ASSERT_NE(rugs, nullptr);
    const engine::Camera& cam = *engine::Camera::main();
    const auto at = cam.WorldToScreenPoint(rugs->position()).xy();
    // Press and release fall in separate frames at the same point, which makes a tap; the release
    // is handled during the half second that follows.
    h.e.input().QueuePress(at);
    h.e.Frame(1.0 / 60);
    h.e.input().QueueRelease(at);
    h.Seconds(0.5);
    const auto band = h.Drawn("ForColoring");
    ASSERT_TRUE(band.has_value()) << "the rugs' page shows the colour wheel";
    // Each path names a group, so Drawn joins whatever is visible beneath it and the band must
    // clear that whole rectangle.
    for (const char* what : {"6 DecorBathRoom/Toilets", "6 DecorBathRoom/Towels"}) {
        const auto r = h.Drawn(what);
        ASSERT_TRUE(r.has_value()) << what;
        EXPECT_FALSE(band->Overlaps(*r)) << what << " " << scenetest::Describe(*r) << " under the band "
                                         << scenetest::Describe(*band);
    }
}

}  // namespace
