/*
 * Checks when thought bubbles may appear, where they sit, which game they promote and what a tap
 * on them does. Each test builds its own PetStage, which supplies the pet, the camera, input and
 * room navigation, and lets a second pass first. It then calls ShowBubble with a kind, moves time
 * on with Seconds and asks which bubble is up. The room, the growth stage, the installed games and
 * the flags that hold bubbles back are static values the tests set directly.
 */
#include <gtest/gtest.h>

#include "core/ControlBubbles.hpp"
#include "engine/Camera.hpp"
#include "engine/Physics.hpp"
#include "engine/TextMesh.hpp"
#include "tests/rooms/PetStage.hpp"

using roomstest::PetStage;

namespace {

ControlBubbles& Bubbles(PetStage& s) { return *s.pet.bubbles; }

// Gives the lowest index that is showing, or -1 for none; it takes for granted that one bubble
// shows at a time.
int ShownBubble(PetStage& s) {
    for (int i = 0; i < ControlBubbles::kBubbleCount; ++i)
        if (Bubbles(s).Showing(i)) return i;
    return -1;
}

TEST(ThoughtBubbles, NeedBubblesComeAtLeastSevenSecondsApart) {
    struct Case {
        double gap;
        bool second;
    };
    const Case cases[] = {{3, false}, {6.9, false}, {7.1, true}};
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(1);
        Bubbles(s).ShowBubble(int(ControlBubbles::type::Hungry));
        EXPECT_EQ(ShownBubble(s), 3);
        EXPECT_TRUE(ConstSet::bubbleOn);
        s.Seconds(c.gap);
        Bubbles(s).ShowBubble(int(ControlBubbles::type::Tired));
        // Only index 4 counts as the second bubble. After a refused call the result may be the
        // first bubble or -1, and both compare as false.
        EXPECT_EQ(ShownBubble(s) == 4, c.second) << "gap " << c.gap;
    }
}

TEST(ThoughtBubbles, GatesKeepBubblesAwayWithoutStartingTheWait) {
    struct Case {
        const char* what;
        // Points at a static flag that outlives the stage, so the loop has to clear it again
        // before the next case.
        bool* flag;
    };
    const Case cases[] = {
        {"dialog", &ConstSet::dialogActive},     {"toilet", &ConstSet::takingAShit},
        {"forbidden", &ConstSet::forbidBubble},  {"washing", &ConstSet::bathingOn},
        {"level-up", &ConstSet::levelUpActive},  {"tutorial", &EnergyControllerTutorial::isTutorial},
    };
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(1);
        *c.flag = true;
        Bubbles(s).ShowBubble(int(ControlBubbles::type::Sick));
        EXPECT_EQ(ShownBubble(s), -1) << c.what;
        *c.flag = false;
        // No time passes between the two calls, so this one can succeed only if the refused call
        // left the wait alone.
        Bubbles(s).ShowBubble(int(ControlBubbles::type::Sick));
        EXPECT_EQ(ShownBubble(s), 2) << c.what << ": the 7 s wait was not started";
    }
    PetStage s;
    s.Seconds(1);
    // This gate is an active object and not a flag, so it cannot be a row in the table above.
    s.pet.listening->SetActive(true);
    Bubbles(s).ShowBubble(0);
    EXPECT_EQ(ShownBubble(s), -1) << "while listening";
}

TEST(ThoughtBubbles, PositionedByRoomAndGrowthStage) {
    PetStage s;
    s.Seconds(1);
    auto& b = Bubbles(s);
    for (int room = 0; room < 4; ++room)
        for (int size = 1; size <= 6; ++size) {
            ConstSet::activeRoomIndex = room;
            ConstSet::size = size;
            // The loop asks for 24 bubbles without letting time pass, so time is put back to 0 to
            // keep the 7 s wait from refusing them.
            b.time = 0;
            b.ShowBubble(0);
            engine::Vec3 p = b.Bubbles[0]->transform().localPosition();
            // The positions run room by room with six stages each, and stages count from 1: room 2
            // at size 3 is 2 * 6 + 3 - 1 = 14.
            EXPECT_EQ(p, b.positions[std::size_t(room * 6 + size - 1)]) << room << " " << size;
            EXPECT_NE(p, engine::Vec3{}) << "authored " << room << " " << size;
        }
    EXPECT_EQ(b.PositionFor(4, 3), engine::Vec3{});
    // The stage needs a check of its own: 0 * 6 + 7 - 1 = 6 is a valid index, but it belongs to
    // room 1 at size 1.
    EXPECT_EQ(b.PositionFor(0, 7), engine::Vec3{});
}

TEST(ThoughtBubbles, PromotionSkipsInstalledGamesAndCycles) {
    struct Case {
        const char* what;
        bool installed[5];
        // The promotion expected at each turn, with -1 where no bubble may come. With index 2
        // installed the turns run 0, 1, 3, 4 and then start again at 0.
        std::vector<int> order;
    };
    const Case cases[] = {
        {"Vinsy installed", {false, false, true, false, false}, {0, 1, 3, 4, 0, 1}},
        {"only Pirra missing", {true, true, true, false, true}, {3, 3, 3}},
        {"all installed", {true, true, true, true, true}, {-1, -1}},
    };
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(1);
        // The order here ties each entry of installed to a promotion index, so it must match the
        // order in which the bubbles cycle.
        bool* flags[] = {&ConstSet::hasOskil, &ConstSet::hasLunabel, &ConstSet::hasVinsy, &ConstSet::hasPirra,
                         &ConstSet::hasDablo};
        for (int i = 0; i < 5; ++i) *flags[i] = c.installed[i];
        std::vector<int> got;
        for (std::size_t k = 0; k < c.order.size(); ++k) {
            // Cleared so that a value from the turn before cannot pass for a new choice. The cycle
            // still goes on from where it was, so its place does not depend on this field.
            Bubbles(s).currentPromotion = -1;
            Bubbles(s).ShowBubble(int(ControlBubbles::type::NativeAd));
            got.push_back(Bubbles(s).Showing(ControlBubbles::kPromotion) ? Bubbles(s).currentPromotion : -1);
            // Just over the 17 s wait between promotions, so the next turn is not refused for
            // coming too early.
            s.Seconds(17.2);
            Bubbles(s).HideAllBubbles();
        }
        EXPECT_EQ(got, c.order) << c.what;
    }
}

TEST(ThoughtBubbles, PromotionsComeAtLeastSeventeenSecondsApart) {
    PetStage s;
    s.Seconds(1);
    auto& b = Bubbles(s);
    // Kind 5 is the promotion but shows as bubble 6, so here the kind and the bubble index differ.
    b.ShowBubble(5);
    EXPECT_EQ(b.currentPromotion, 0);
    s.Seconds(8);
    b.ShowBubble(5);  // the 7 s need gap is over, the 17 s one is not
    EXPECT_EQ(ShownBubble(s), -1);
    // This makes 17.5 s since the first promotion but only 9.5 s since the refused call, which
    // therefore must not have started the wait again.
    s.Seconds(9.5);
    b.ShowBubble(5);
    EXPECT_EQ(ShownBubble(s), 6);
    EXPECT_EQ(b.currentPromotion, 1);
    auto* title = b.Bubbles[6]->transform().Find("Holder/Title")->gameObject().GetComponent<engine::TextMesh>();
    EXPECT_EQ(title->text, "Lunabel");
}

TEST(ThoughtBubbles, BubblesHideThemselvesAfterAWhile) {
    PetStage s;
    s.Seconds(1);
    auto& b = Bubbles(s);
    b.ShowBubble(1);
    // The time is read from the bubble itself, and the checks fall 0.2 s before and 0.2 s after
    // it, so they follow a change of that value.
    float hide = b.Bubbles[1]->GetComponent<TurnOffBubble>()->time;
    s.Seconds(hide - 0.2);
    EXPECT_EQ(ShownBubble(s), 1);
    s.Seconds(0.4);
    EXPECT_EQ(ShownBubble(s), -1);
    EXPECT_FALSE(ConstSet::bubbleOn);
}

TEST(ThoughtBubbles, TapsRouteToTheRoomThatHelps) {
    struct Case {
        const char* what;
        ControlBubbles::type kind;
        int room;
        bool sick;
        // The requests the navigation must receive, by name. The list is empty when the pet is
        // already in the room that helps, or is too sick to play.
        std::vector<std::string> asked;
    };
    using T = ControlBubbles::type;
    const Case cases[] = {
        {"hungry", T::Hungry, 0, false, {"ActivateKitchen"}},
        {"hungry in the kitchen", T::Hungry, 1, false, {}},
        {"toilet", T::Piss, 0, false, {"ActivateBathRoom"}},
        {"toilet in the bathroom", T::Piss, 2, false, {}},
        {"tired", T::Tired, 0, false, {"ActivateBedRoom"}},
        {"tired in the bedroom", T::Tired, 3, false, {}},
        {"bored", T::Borred, 0, false, {"FullScreenMiniGames"}},
        {"bored but sick", T::Borred, 0, true, {}},
    };
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(1);
        ConstSet::activeRoomIndex = c.room;
        ConstSet::isSick = c.sick;
        Bubbles(s).ShowBubble(int(c.kind));
        ASSERT_EQ(ShownBubble(s), int(c.kind)) << c.what;
        s.Seconds(0.5);  // popped in
        // A tap on the icon, through the screen.
        engine::GameObject* bubble = Bubbles(s).Bubbles[std::size_t(c.kind)];
        engine::Transform* icon = bubble->transform().Find("Holder")->GetChild(1);
        engine::Vec2 p = s.cam->WorldToScreenPoint(icon->position()).xy();
        // Counted before the tap, so earlier sounds do not matter. The click is expected even
        // where no room is asked for.
        int clicks = s.SoundsPlayed(0);
        s.e.input().QueuePress(p);
        s.Frames(2);
        s.e.input().QueueRelease(p);
        s.Frames(2);
        EXPECT_EQ(s.nav->asked, c.asked) << c.what;
        EXPECT_EQ(s.SoundsPlayed(0), clicks + 1) << c.what << ": the click";
        EXPECT_EQ(ShownBubble(s), -1) << c.what << ": the tap hides the bubbles";
    }
}

TEST(ThoughtBubbles, PressOnOneIconReleasedElsewhereDoesNothing) {
    PetStage s;
    s.Seconds(1);
    Bubbles(s).ShowBubble(int(ControlBubbles::type::Hungry));
    s.Seconds(0.5);
    engine::Transform* icon = Bubbles(s).Bubbles[3]->transform().Find("Holder")->GetChild(1);
    engine::Vec2 p = s.cam->WorldToScreenPoint(icon->position()).xy();
    s.e.input().QueuePress(p);
    s.Frames(2);
    // The release lands near a screen corner, away from the icon. The bubble must stay up, since
    // neither the press nor a release elsewhere may hide it.
    s.e.input().QueueRelease({5, 5});
    s.Frames(2);
    EXPECT_TRUE(s.nav->asked.empty());
    EXPECT_EQ(ShownBubble(s), 3);
}

TEST(ThoughtBubbles, HidingShrinksThePartsAndPauseHides) {
    PetStage s;
    s.Seconds(1);
    Bubbles(s).ShowBubble(5);  // the promotion: frame, icon, title and its button row
    s.Seconds(0.5);
    engine::Transform* holder = Bubbles(s).Bubbles[6]->transform().Find("Holder");
    EXPECT_EQ(holder->GetChild(0)->localScale().x, 1.0f);
    EXPECT_TRUE(holder->GetChild(3)->gameObject().activeSelf());
    s.e.ApplicationPause(true);
    // Hiding shrinks the frame, icon and title to nothing but switches the button row off, so the
    // two are checked in different ways. The test runs no frame after the pause, so this must not
    // wait for an animation.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(holder->GetChild(i)->localScale().x, 0.0f) << i;
    EXPECT_FALSE(holder->GetChild(3)->gameObject().activeSelf());
    EXPECT_EQ(ShownBubble(s), -1);
}

TEST(ThoughtBubbles, HideAllBubblesIsReachedByItsMessage) {
    PetStage s;
    s.Seconds(1);
    Bubbles(s).ShowBubble(0);
    EXPECT_TRUE(s.e.SendMessageTo("ControlBubbles", "HideAllBubbles"));
    EXPECT_EQ(ShownBubble(s), -1);
}

}  // namespace
