// The second animation controller on its own object in the pet stage: its table, the idle
// choice with bubbles and listening, the playing rules and the timed reactions.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"
#include "engine/ParticleSystem.hpp"
#include "rooms/ControlAnimations.hpp"
#include "services/Comunication.hpp"
#include "tests/rooms/PetStage.hpp"

using roomstest::PetStage;

namespace {

// Stage binds ca to the controller inside s, so s must stay declared before ca: members are built
// in declaration order, and the reference would otherwise be taken from a pet that does not exist
// yet.
struct Stage {
    PetStage s;
    ControlAnimations& ca;
    std::vector<engine::GameObject*> rest, bedroom;

    Stage() : ca(*s.pet.controlAnimations) {
        // This flag is static and outlives a Stage. It is cleared here and again in the
        // destructor, so a case that sets it cannot silence listening in the next one.
        Comunication::blockListeningVideo = false;
        for (int i = 0; i < 6; ++i) {
            rest.push_back(s.e.CreateObject("Rest" + std::to_string(i)));
            bedroom.push_back(s.e.CreateObject("Bed" + std::to_string(i)));
            // Both rows of bubbles start hidden, so a bubble found active later was shown by the
            // controller. The two lists get different objects, which lets a test tell a resting
            // bubble from a bedroom one.
            rest.back()->SetActive(false);
            bedroom.back()->SetActive(false);
        }
        ca.bubblesRest = rest;
        ca.bubbles = bedroom;
        // Nothing else drives the pet's listening object here.
        s.driver().ForbidListening();
    }
    ~Stage() { Comunication::blockListeningVideo = false; }
    // Reads the number the animator was really given. The controller's activeAnimIndex is a
    // separate value, and the two can differ while a restart passes through the resting state.
    int param() { return ca.avatarAnimator->GetInteger("BrojAnimacije"); }
    // Gives the lowest index whose object is active, or -1 when the whole row is hidden, which is
    // the same -1 the case tables use for "none".
    int Shown(const std::vector<engine::GameObject*>& v) {
        for (std::size_t i = 0; i < v.size(); ++i)
            if (v[i]->activeSelf()) return int(i);
        return -1;
    }
};

}  // namespace

TEST(SecondAnimationController, TheShippedTableHoldsEveryClipItsOperationsAskFor) {
    auto t = ControlAnimations::LoadTable();
    EXPECT_TRUE(t.errors.empty()) << (t.errors.empty() ? "" : t.errors.front());
    // Seventy-two rows cover the indices 0 to 71, and 71 is the highest clip these tests expect to
    // be played. ASSERT stops here because the loop at the end reads rows 15, 16 and 68 by index.
    ASSERT_GE(t.rows.size(), 72u);
    for (std::size_t i = 0; i < t.rows.size(); ++i) {
        EXPECT_FALSE(t.rows[i].name.empty()) << i;
        EXPECT_GT(t.rows[i].animLength, 0) << i;
    }
    // The tickle steps and the carrot game time themselves; they must not fall back to idle.
    for (int i : {15, 16, 68}) EXPECT_FALSE(t.rows[std::size_t(i)].comesIntoIdle) << i;
}

TEST(SecondAnimationController, ABadTableIsMendedRowByRowAndSaysWhy) {
    struct Case {
        const char* what;
        const char* xml;
        const char* error;
    };
    const Case cases[] = {
        {"not XML", "<controlAnimations><anim", "not readable"},
        {"a missing row", "<t><anim index='0' name='a'/><anim index='2' name='c'/></t>", "row 1 is missing"},
        {"a row twice", "<t><anim index='0' name='a'/><anim index='0' name='b'/></t>", "given twice"},
        {"a bad length", "<t><anim index='0' animLength='-2'/></t>", "length outside"},
        {"a sound outside the bank", "<t><anim index='0' gotSound='true' soundIndex='400'/></t>", "outside the bank"},
        {"an index out of range", "<t><anim index='9999'/></t>", "out of range"},
    };
    // Parsing does not give up on bad input: even text that is not XML must yield a full table,
    // with the trouble described in errors.
    for (const Case& c : cases) {
        auto t = ControlAnimations::ParseTable(c.xml);
        ASSERT_GE(t.rows.size(), 72u) << c.what;
        bool found = false;
        // One message containing the expected fragment is enough, so a table that reports further
        // problems, such as more missing rows, still passes its case.
        for (const auto& e : t.errors) found = found || e.find(c.error) != std::string::npos;
        EXPECT_TRUE(found) << c.what;
        // A row's animIndex must equal its position, also for rows the XML left out, because the
        // other tests reach clips by indexing the table.
        for (std::size_t i = 0; i < t.rows.size(); ++i) EXPECT_EQ(t.rows[i].animIndex, int(i)) << c.what;
    }
    // When an index is given twice, the first row wins: "a" stays and "b" is dropped.
    auto dup = ControlAnimations::ParseTable("<t><anim index='0' name='a'/><anim index='0' name='b'/></t>");
    EXPECT_EQ(dup.rows[0].name, "a");
    // Two faults in one row are mended separately. The length of -2 becomes 1 second, and sound
    // 400 leaves the row silent instead of pointing past the bank.
    auto bad = ControlAnimations::ParseTable("<t><anim index='0' animLength='-2' gotSound='true' soundIndex='400'/></t>");
    EXPECT_FLOAT_EQ(bad.rows[0].animLength, 1);
    EXPECT_FALSE(bad.rows[0].gotSound);
}

TEST(SecondAnimationController, IdleChoiceByNeedsCountersAndPlace) {
    // The order of these values matters: each one is used as an index into the counters array in
    // the loop below.
    enum Need { None, Sick, Piss, Hungry, Teeth, Dirty, Tired, Bored };
    struct Case {
        const char* what;
        Need need;
        bool bedroom;
        const char* whereFrom;
        int counter;    // the need's counter before (standardIdleNo for none and bored)
        int listening;  // listeningIdleNo before
        int clip;
        int restBubble, bedBubble;  // -1: none
        bool listens;
        int counterAfter;
    };
    // Read the hungry rows as one run. A counter of 0 plays 23 and becomes 1, a counter of 2 plays
    // 24 with bubble 0 and becomes 3, and a counter of 4 plays 25 and wraps round to 1.
    const Case cases[] = {
        {"bedroom, sick, third time: bubble", Sick, true, "cekaj", 2, 1, 70, -1, 2, false, 3},
        {"bedroom, sick: odd listening count listens", Sick, true, "cekaj", 0, 1, 70, -1, -1, true, 1},
        {"bedroom, hungry, even count: no listening", Hungry, true, "cekaj", 0, 2, 70, -1, -1, false, 1},
        {"bedroom, bored, third time", Bored, true, "cekaj", 2, 0, 70, -1, 5, false, 3},
        {"bedroom, no need", None, true, "cekaj", 0, 3, 69, -1, -1, true, 0},
        {"sick, third time coughs", Sick, false, "cekaj", 2, 0, 33, -1, -1, false, 3},
        {"sick, fourth time: bubble keeps listening off", Sick, false, "cekaj", 3, 1, 34, 2, -1, false, 4},
        {"sick, even listening count listens", Sick, false, "cekaj", 4, 1, 34, -1, -1, true, 5},
        {"needs the toilet", Piss, false, "cekaj", 0, 0, 26, -1, -1, false, 0},
        {"hungry, first", Hungry, false, "cekaj", 0, 0, 23, -1, -1, false, 1},
        {"hungry at 2: bubble", Hungry, false, "cekaj", 2, 0, 24, 0, -1, false, 3},
        {"hungry at 4: starts again", Hungry, false, "cekaj", 4, 0, 25, -1, -1, false, 1},
        {"dirty teeth at 3", Teeth, false, "cekaj", 3, 0, 48, 4, -1, false, 1},
        {"dirty teeth listens", Teeth, false, "cekaj", 0, 0, 0, -1, -1, true, 1},
        {"dirty teeth, back from listening", Teeth, false, "izslushanje", 0, 0, 0, -1, -1, false, 1},
        {"dirty at 3", Dirty, false, "cekaj", 3, 0, 35, 1, -1, false, 1},
        {"tired at 2 yawns", Tired, false, "cekaj", 2, 0, 22, -1, -1, false, 1},
        {"tired listens", Tired, false, "cekaj", 0, 0, 21, -1, -1, true, 1},
        {"bored, third time", Bored, false, "cekaj", 2, 1, 20, 5, -1, false, 3},
        {"no need, room changed", None, false, "promenaSobe", 0, 0, 19, -1, -1, false, 0},
        {"no need at 5 stretches", None, false, "cekaj", 5, 0, 18, -1, -1, false, 1},
        {"no need", None, false, "cekaj", 1, 1, 0, -1, -1, false, 2},
    };
    for (const Case& c : cases) {
        Stage st;
        ControlAnimations& ca = st.ca;
        // The place and every need are written for each case, true or false. They are static, so
        // setting just the wanted one could leave the need of the case before switched on.
        ConstSet::isInBedroom = c.bedroom;
        ConstSet::isSick = c.need == Sick;
        ConstSet::isGonnaPiss = c.need == Piss;
        ConstSet::isHungry = c.need == Hungry;
        ConstSet::areDirtyTeeth = c.need == Teeth;
        ConstSet::isDirty = c.need == Dirty;
        ConstSet::isTired = c.need == Tired;
        ConstSet::isBored = c.need == Bored;
        // One pointer per Need, in enum order. The same pointer sets the counter before the choice
        // and reads it afterwards, so a case checks the counter its own need uses.
        int* counters[] = {&ca.standardIdleNo, &ca.sickIdleNo, &ca.pissIdleNo, &ca.hungryIdleNo,
                           &ca.dirtyIdleNoiZubi, &ca.dirtyIdleNo, &ca.tiredIdleNo, &ca.standardIdleNo};
        *counters[c.need] = c.counter;
        ca.listeningIdleNo = c.listening;
        ca.activeAnimIndex = 66;  // not a clip any row plays, so none restarts
        ca.PlayIdle(c.whereFrom);
        // One frame passes before the checks, so work the idle choice puts off to the next frame
        // is included in what they read.
        st.s.Frames(1);
        EXPECT_EQ(ca.activeAnimIndex, c.clip) << c.what;
        EXPECT_EQ(st.param(), c.clip) << c.what;
        EXPECT_EQ(st.Shown(st.rest), c.restBubble) << c.what;
        EXPECT_EQ(st.Shown(st.bedroom), c.bedBubble) << c.what;
        EXPECT_EQ(st.s.pet.listening->activeSelf(), c.listens) << c.what;
        EXPECT_EQ(*counters[c.need], c.counterAfter) << c.what;
        EXPECT_FALSE(ca.blockListening) << c.what;
        // Only a listening check clears the bubble flag; three rows show one without a check.
        const bool stays = c.restBubble >= 0 && (c.need == Hungry || c.need == Teeth || c.need == Dirty);
        EXPECT_EQ(ca.bubbleOn, stays) << c.what;
    }
}

TEST(SecondAnimationController, ListeningWaitsForVideosPermissionAndBlocks) {
    struct Case {
        const char* what;
        bool video, sleeping, blocked;
        bool listens;
    };
    const Case cases[] = {
        {"free", false, false, false, true},
        {"a rewarded video plays", true, false, false, false},
        {"asleep", false, true, false, false},
        {"blocked by an action", false, false, true, false},
    };
    for (const Case& c : cases) {
        Stage st;
        // A first tired idle is one that listens, as the table of idle choices shows, so in the
        // cases below the flag under test is what holds listening back.
        ConstSet::isTired = true;
        Comunication::blockListeningVideo = c.video;
        ConstSet::isSleeping = c.sleeping;
        st.ca.blockListening = c.blocked;
        st.ca.PlayIdle("cekaj");
        // No frame runs before this check: whether to listen is decided inside the PlayIdle call
        // itself.
        EXPECT_EQ(st.s.pet.listening->activeSelf(), c.listens) << c.what;
    }
}

TEST(SecondAnimationController, RestartsAndTouchClipsPassThroughTheRestingState) {
    struct Case {
        const char* what;
        bool bedroom;
        int current, next;
        int between;  // the value written first; -1: played at once
        double gap;
    };
    const Case cases[] = {
        {"same clip again", false, 20, 20, 0, 0.001},
        {"same clip again in the bedroom", true, 69, 69, 73, 0.001},
        {"bored right after a belly tap", false, 4, 20, 0, 0.1},
        {"sick right after the ears", false, 14, 34, 0, 0.1},
        {"a clip that does not restart", false, 45, 45, -1, 0},
        {"a different clip", false, 1, 6, -1, 0},
    };
    for (const Case& c : cases) {
        Stage st;
        ConstSet::isInBedroom = c.bedroom;
        // The controller's index and the animator's number are both set, so the stage looks as if
        // the current clip were already running when the next one is asked for.
        st.ca.activeAnimIndex = c.current;
        st.ca.avatarAnimator->SetInteger("BrojAnimacije", c.current);
        st.ca.PlayAnimBre(c.next);
        if (c.between < 0) {
            EXPECT_EQ(st.param(), c.next) << c.what;
            continue;
        }
        // The in-between value is written during the call, so it is read before any frame passes.
        // It is 0 in the rooms and 73 in the bedroom.
        EXPECT_EQ(st.param(), c.between) << c.what;
        // Turns the gap into frames at 60 a second and adds one to get past it: 0.001 s gives 0 +
        // 1 = 1 frame, and 0.1 s gives 6 + 1 = 7.
        st.s.Frames(int(c.gap * 60) + 1);
        EXPECT_EQ(st.param(), c.next) << c.what;
    }
}

TEST(SecondAnimationController, PropsFollowTheClipAndAClipReturnsToIdleAfterItsLength) {
    Stage st;
    ControlAnimations& ca = st.ca;
    ca.PlayAnimBre(34);
    EXPECT_TRUE(ca.thermoMGame->activeSelf());
    // A prop belongs to the clip that shows it. Starting clip 26 must put away the thermometer of
    // clip 34, though nothing asks for that directly.
    ca.PlayAnimBre(26);
    EXPECT_FALSE(ca.thermoMGame->activeSelf());
    EXPECT_FLOAT_EQ(ca.animArray[26].animLength, 4);
    EXPECT_FLOAT_EQ(ca.animArray[26].soundLatency, 0.3f);
    // Row 1 (a head tap) is 1.5 s and comes into idle: the idle choice then plays 0.
    ca.PlayAnimBre(1);
    EXPECT_TRUE(ControlAnimations::forbidClick);
    // 1.4 s is just short of the row's 1.5 s and the next 0.2 s carries it past, so the return is
    // pinned to the length in the table. The click lock goes off with that return.
    st.s.Seconds(1.4);
    EXPECT_EQ(ca.activeAnimIndex, 1);
    st.s.Seconds(0.2);
    EXPECT_EQ(ca.activeAnimIndex, 0);
    EXPECT_FALSE(ControlAnimations::forbidClick);
}

TEST(SecondAnimationController, TapsAreIgnoredWhileAClipForbidsThem) {
    Stage st;
    ControlAnimations& ca = st.ca;
    ca.PlayAnimBre(40);  // forbids taps
    ca.KlikNaStomak();
    ca.KlikNaUsi();
    ca.KlikNaLevuRuku();
    EXPECT_EQ(ca.activeAnimIndex, 40);
    // Clearing the lock by hand stands for the end of the clip. The same ear tap that was ignored
    // a moment ago now plays 14, which shows the lock was the reason.
    ControlAnimations::forbidClick = false;
    ca.KlikNaUsi();
    EXPECT_EQ(ca.activeAnimIndex, 14);
}

TEST(SecondAnimationController, TheThirdHeadTapFaintsAlternatingUnlessInTheKitchen) {
    Stage st;
    ControlAnimations& ca = st.ca;
    auto tap = [&] {
        // A head tap's clip locks further taps until it ends. The lock is cleared first so that
        // taps can follow one another faster than the clips allow.
        ControlAnimations::forbidClick = false;
        ca.KlikNaGlavu();
        st.s.Frames(1);
        return ca.activeAnimIndex;
    };
    EXPECT_EQ(tap(), 1);
    EXPECT_EQ(tap(), 1);
    EXPECT_EQ(tap(), 2);
    EXPECT_EQ(ca.brojUdaracaGlava, 0);
    // Taps four and five bring the count back to two, and the sixth faints with clip 3, where the
    // third used clip 2.
    tap();
    tap();
    EXPECT_EQ(tap(), 3) << "the second faint is the other one";
    // Five seconds without a tap start the count again.
    tap();
    tap();
    // Two taps are on the count, one short of a faint. After a little over five seconds it must be
    // 0, or the next tap would be a third one.
    st.s.Seconds(5.1);
    EXPECT_EQ(ca.brojUdaracaGlava, 0);
    // In the kitchen the pet never faints.
    engine::GameObject* kitchen = st.s.e.CreateObject("Kitchen");
    // Setting this object is the one change from the taps above. The third tap, which gave 2 and
    // then 3, now gives the plain clip 1.
    ca.kuhinjaSoba = kitchen;
    EXPECT_EQ(tap(), 1);
    EXPECT_EQ(tap(), 1);
    EXPECT_EQ(tap(), 1);
}

TEST(SecondAnimationController, TickleAlternatesItsClipsAndEndsByItsLength) {
    struct Case {
        double seconds;
        int ending;  // the clip after ZavrshioGolicanje (0: the idle choice, no need)
    };
    for (const Case& c : {Case{4, 0}, Case{10, 17}}) {
        Stage st;
        ControlAnimations& ca = st.ca;
        ca.PoceoGolicanje();
        st.s.Frames(1);
        std::vector<int> seen{ca.activeAnimIndex};
        for (double t = 0; t < c.seconds; t += 1.0 / 60) {
            st.s.Frames(1);
            // Looks at every frame but records a clip only when it changes, so seen holds the
            // order of the clips and not how long each one lasted.
            if (ca.activeAnimIndex != seen.back()) seen.push_back(ca.activeAnimIndex);
        }
        std::vector<int> expected = c.seconds > 9 ? std::vector<int>{16, 15, 16, 15} : std::vector<int>{16, 15};
        EXPECT_EQ(seen, expected) << c.seconds;
        EXPECT_TRUE(SoundController::sc->soundOn());
        ca.ZavrshioGolicanje();
        st.s.Frames(1);
        EXPECT_EQ(ca.activeAnimIndex, c.ending) << c.seconds;
        EXPECT_TRUE(ca.blockListening);
        // No tickle step is left pending.
        st.s.Seconds(7);
        EXPECT_NE(ca.activeAnimIndex, 15);
    }
}

TEST(SecondAnimationController, CarrotBathAndMealSteps) {
    Stage st;
    ControlAnimations& ca = st.ca;
    ca.CarrotOn();
    EXPECT_EQ(ca.activeAnimIndex, 68);
    EXPECT_TRUE(ca.blockListening);
    // The carrot and the plate are checked a moment after the start, while the clip number and the
    // block on listening are already set when CarrotOn returns.
    st.s.Seconds(0.15);
    EXPECT_TRUE(ca.carrotGame->activeSelf());
    EXPECT_TRUE(ca.platoGame->activeSelf());
    st.s.Seconds(5.55);
    EXPECT_EQ(ca.activeAnimIndex, 4);
    EXPECT_FALSE(ca.carrotGame->activeSelf());

    auto* splash1 = st.s.e.CreateObject("Splash1")->AddComponent<engine::ParticleSystem>();
    auto* splash2 = st.s.e.CreateObject("Splash2")->AddComponent<engine::ParticleSystem>();
    for (auto* p : {splash1, splash2}) {
        // With no steady emission the counts come from the bursts alone, and a life of 5 s keeps
        // those particles alive until they are counted about 2 s in.
        p->emissionRate = 0;
        p->startLifetime = 5;
    }
    ca.splash1 = splash1;
    ca.splash2 = splash2;
    ca.KadSeOkupa();
    st.s.Seconds(1.52);
    EXPECT_EQ(splash1->particleCount(), 50);
    EXPECT_EQ(splash2->particleCount(), 0);
    st.s.Seconds(0.5);
    EXPECT_EQ(splash2->particleCount(), 150);

    ca.Jedenje();
    // The meal passes through the resting state: 0 is set during the call and clip 51 follows
    // within 0.05 s.
    EXPECT_EQ(ca.activeAnimIndex, 0);
    st.s.Seconds(0.05);
    EXPECT_EQ(ca.activeAnimIndex, 51);
}

TEST(SecondAnimationController, RandomChoicesTakeBothWays) {
    Stage st;
    ControlAnimations& ca = st.ca;
    std::set<int> refusals;
    bool cakes = false, eggs = false;
    for (unsigned seed = 0; seed < 40; ++seed) {
        // Fixed seeds make the run repeatable. Forty of them give both refusals and both foods the
        // chance to come up.
        ca.SeedRandom(seed);
        ca.NeceViseDajede();
        st.s.Frames(1);
        refusals.insert(ca.activeAnimIndex);
        ca.UpaliCakeIliEgg();
        // The two cakes appear as a pair and exclude the egg. The next line checks the other way
        // round, so food left over from the previous round would not count.
        cakes = cakes || (ca.cake1->activeSelf() && ca.cake2->activeSelf() && !ca.egg1->activeSelf());
        eggs = eggs || (ca.egg1->activeSelf() && !ca.cake1->activeSelf());
    }
    EXPECT_EQ(refusals, (std::set<int>{36, 71}));
    EXPECT_TRUE(cakes);
    EXPECT_TRUE(eggs);
    // A sick refusal already showing is not started again.
    ca.activeAnimIndex = 71;
    // The 5 is a marker that does not match clip 71. If the refusal were started again, the
    // animator would be given another number and the marker would be lost.
    ca.avatarAnimator->SetInteger("BrojAnimacije", 5);
    ca.BolestanJeNece();
    st.s.Frames(1);
    EXPECT_EQ(ca.avatarAnimator->GetInteger("BrojAnimacije"), 5);
}

TEST(SecondAnimationController, StopWaitingBlocksListeningForAFifthOfASecond) {
    // Both values of the argument must give the same timing and the same stop.
    for (bool again : {false, true}) {
        Stage st;
        st.ca.PlayAnimBre(1);
        st.ca.StopWaiting(again);
        EXPECT_TRUE(st.ca.blockListening);
        // 0.15 s lies before the release at 0.2 s, and the further 0.1 s takes it to 0.25 s, past
        // it.
        st.s.Seconds(0.15);
        EXPECT_TRUE(st.ca.blockListening);
        st.s.Seconds(0.1);
        EXPECT_FALSE(st.ca.blockListening);
        // The return to idle was stopped: the tapped clip stays.
        st.s.Seconds(2);
        EXPECT_EQ(st.ca.activeAnimIndex, 1);
    }
}
