/*
 * Runs the pet's animation driver on a small stage and checks which clips it starts, in what order
 * and with which sounds. The static flags in ConstSet describe the pet's needs,
 * PlayDefaultAnimation turns them into a clip, and the end of that clip leads to the next choice.
 * Time passes only through Frames and Seconds, and Mark sets the point from which started clips
 * are listed. A requested clip may begin some frames after the call, so the tests step on before
 * they look.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/Animator.hpp"
#include "engine/SpriteRenderer.hpp"
#include "tests/rooms/PetStage.hpp"

using roomstest::PetStage;

namespace {

// The tables below fill this by position, so a new or moved field changes the meaning of every
// row.
struct Flags {
    bool sleeping, sick, hungry, dirty, tired, bored;
};

// Writes all six flags, including the false ones, so nothing from an earlier choice stays set.
void Set(const Flags& f) {
    ConstSet::isSleeping = f.sleeping;
    ConstSet::isSick = f.sick;
    ConstSet::isHungry = f.hungry;
    ConstSet::isDirty = f.dirty;
    ConstSet::isTired = f.tired;
    ConstSet::isBored = f.bored;
}

TEST(PetDefaultAnimation, NeedFlagsChooseTheClip) {
    struct Case {
        const char* what;
        Flags flags;
        int clip;  // clip started by the choice
        // Where each need's cycle must stand after one choice. Only the need that was chosen moves
        // on; being dirty has no position among these.
        int hungryPos, tiredPos, boredPos;
    };
    const Case cases[] = {
        {"no need", {false, false, false, false, false, false}, 0, 0, 0, 0},
        {"sick", {false, true, false, false, false, false}, 1, 0, 0, 0},
        {"sick before hungry", {false, true, true, false, true, true}, 1, 0, 0, 0},
        {"hungry", {false, false, true, false, false, false}, 25, 1, 0, 0},
        {"hungry before dirty and tired", {false, false, true, true, true, true}, 25, 1, 0, 0},
        {"dirty", {false, false, false, true, false, false}, 25, 0, 0, 0},
        {"dirty before tired", {false, false, false, true, true, false}, 25, 0, 0, 0},
        {"tired", {false, false, false, false, true, false}, 15, 0, 1, 0},
        {"tired before bored", {false, false, false, false, true, true}, 15, 0, 1, 0},
        {"bored", {false, false, false, false, false, true}, 25, 0, 0, 1},
    };
    // When several needs are set, sick comes first, then hungry, dirty, tired and bored. Each case
    // gets a new stage, so no clip or cycle carries over.
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(4.5);  // the first idle has ended; the gate is open
        Set(c.flags);
        ConstSet::hungryAnimIndex = ConstSet::tiredAnimIndex = ConstSet::boredAnimIndex = 0;
        // While this gate is closed a need is passed over for the neutral clip, so it is opened by
        // hand to test the choice alone.
        s.driver().timeForSuccessiveAnims = 0;
        s.Mark();
        s.driver().PlayDefaultAnimation();
        s.Frames(6);  // a clip that is already current restarts a few frames later
        ASSERT_FALSE(s.StartedSinceMark().empty()) << c.what;
        EXPECT_EQ(s.StartedSinceMark().front(), c.clip) << c.what;
        EXPECT_EQ(ConstSet::hungryAnimIndex, c.hungryPos) << c.what;
        EXPECT_EQ(ConstSet::tiredAnimIndex, c.tiredPos) << c.what;
        EXPECT_EQ(ConstSet::boredAnimIndex, c.boredPos) << c.what;
    }
}

TEST(PetDefaultAnimation, SleepingPetShowsTheSleepingLoop) {
    PetStage s;
    s.Seconds(1);
    // With the microphone allowed, only sleep can be the reason why listening stays off.
    s.driver().micPermission = [] { return true; };
    // Hungry and tired are set as well, to show that sleep goes before the needs.
    Set({true, false, true, false, true, false});
    s.driver().PlayDefaultAnimation();
    s.Frames(2);
    EXPECT_EQ(s.id(), 18);
    EXPECT_EQ(s.pet.animator->currentState(), PetAnimationTable::StateName(18));
    EXPECT_FALSE(s.pet.listening->activeSelf()) << "a sleeping pet does not listen";
}

TEST(PetDefaultAnimation, FallingAsleepPlaysTheYawnThenTheLoop) {
    PetStage s;
    ConstSet::isSleeping = true;
    ConstSet::goneToSleep = true;
    s.Mark();
    // With goneToSleep set, the yawn, clip 14, comes first. It is still the only clip after 1.5 s,
    // and the loop, clip 18, has followed by 2.5 s. The flag is then cleared.
    s.driver().PlaySleepAnimation();
    s.Seconds(1.5);
    EXPECT_EQ(s.StartedSinceMark(), std::vector<int>({14}));
    s.Seconds(1);
    EXPECT_EQ(s.StartedSinceMark(), std::vector<int>({14, 18}));
    EXPECT_FALSE(ConstSet::goneToSleep);
}

TEST(PetDefaultAnimation, NeedCyclesRotateWhenEveryClipReturnsToIdle) {
    struct Case {
        const char* what;
        Flags flags;
        std::vector<int> clips;
    };
    // Each list runs through one full cycle and into the next. Tired repeats 15, 25, 25. Hungry
    // puts a special clip in every fifth place, 7 and 8 in turn. Bored puts one in every third, 2
    // and 3 in turn.
    const Case cases[] = {
        {"hungry", {false, false, true, false, false, false}, {25, 7, 25, 25, 25, 25, 8, 25, 25, 25, 25, 7}},
        {"tired", {false, false, false, false, true, false}, {15, 25, 25, 15, 25, 25, 15}},
        {"bored", {false, false, false, false, false, true}, {25, 2, 25, 25, 3, 25, 25, 2}},
    };
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(0.5);
        Set(c.flags);
        s.Mark();
        s.driver().ResetAnim();
        s.Seconds(40);
        std::vector<int> got = s.StartedSinceMark();
        // Checked before the resize, which would otherwise pad a short list with zeros and hide
        // that the pet had stopped.
        ASSERT_GE(got.size(), c.clips.size()) << c.what;
        got.resize(c.clips.size());
        EXPECT_EQ(got, c.clips) << c.what;
    }
}

TEST(PetDefaultAnimation, ClosedGateFallsBackToTheNeutralBranch) {
    PetStage s;
    s.Seconds(0.5);
    Set({false, false, true, false, false, false});
    s.driver().ResetAnim();  // hungry step: clip 25 and the gate closes for its length
    s.Frames(5);
    s.Mark();
    // The pet is still hungry, but clip 25 has not run its length, so the choice falls to clip 0
    // and the hungry cycle stays at 1.
    s.driver().PlayDefaultAnimation();  // the bar changed again before the gate opened
    s.Frames(4);
    EXPECT_EQ(s.StartedSinceMark(), std::vector<int>({0}));
    EXPECT_EQ(s.id(), 0);
    EXPECT_EQ(ConstSet::hungryAnimIndex, 1) << "the cycle did not move";
}

TEST(PetAnimationRequests, BasicClipIsRefusedWhileAnotherPlays) {
    PetStage s;
    s.Seconds(0.5);
    s.Mark();
    s.driver().PlayHitAnim();  // non-basic, one second
    s.Frames(1);
    // Clips 0 and 25 are basic ones: they give way to the hit clip, 6, and are not kept for later
    // either.
    s.driver().PlayAnimation(0);  // basic: dropped
    s.driver().PlayAnimation(25);
    s.Frames(3);
    EXPECT_EQ(s.StartedSinceMark(), std::vector<int>({6}));
    EXPECT_EQ(s.id(), 6);
    s.driver().PlayAnimation(12);  // a non-basic clip may interrupt
    s.Frames(2);
    EXPECT_EQ(s.StartedSinceMark(), std::vector<int>({6, 12}));
    s.Seconds(2.1);  // pissed off returned to idle: the default choice runs again
    std::vector<int> after = s.StartedSinceMark();
    // Stops the test here if the list is shorter, since the next line reads its third entry.
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after[2], 0);
}

TEST(PetAnimationRequests, TheSameClipRestartsThroughTheBlankState) {
    PetStage s;
    s.Seconds(0.5);
    s.driver().PlayHitAnim();
    s.Seconds(0.5);
    ASSERT_EQ(s.pet.animator->currentState(), PetAnimationTable::StateName(6));
    float before = s.pet.animator->stateTime();
    // Forgets the first hit, so that the list below holds only the states of the restart: the
    // blank one, 24, and then 6.
    s.pet.animator->ClearPlayedStates();
    s.Mark();
    s.driver().PlayHitAnim();
    // Two frame ends pass before the blank state is set.
    s.Frames(1);
    EXPECT_EQ(s.id(), 6);
    s.Frames(1);
    EXPECT_EQ(s.id(), 24);
    s.Frames(3);
    EXPECT_EQ(s.id(), 6);
    // The blank state shows in id but is not counted among the started clips.
    EXPECT_EQ(s.StartedSinceMark(), std::vector<int>({6}));
    std::vector<std::string> played = s.pet.animator->playedStates();
    EXPECT_EQ(played, std::vector<std::string>({PetAnimationTable::StateName(24), PetAnimationTable::StateName(6)}));
    // The clip had run for about half a second before the second request; a smaller time shows
    // that it began again and did not simply go on.
    EXPECT_LT(s.pet.animator->stateTime(), before) << "the clip started over";
}

TEST(PetAnimationRequests, WhileHeldTheDefaultChoiceChangesNothing) {
    PetStage s;
    s.Seconds(0.5);
    s.driver().PlayEatAnimation();
    s.Frames(2);
    // With both flags set the driver leaves everything as it is: the eating clip, 4, goes on
    // although the pet is now hungry, and neither flag is cleared.
    s.driver().blockListening = true;
    s.driver().fromListening = true;
    s.Mark();
    ConstSet::isHungry = true;
    s.driver().PlayDefaultAnimation();
    s.Frames(2);
    EXPECT_TRUE(s.StartedSinceMark().empty());
    EXPECT_EQ(s.id(), 4);
    EXPECT_TRUE(s.driver().blockListening);
    EXPECT_TRUE(s.driver().fromListening);
}

TEST(PetAnimationRequests, ListeningSwitchesOnOnlyWhenEverythingAllows) {
    struct Case {
        const char* what;
        bool permission, dialog, fromListening, tutorial;
        bool listening;
    };
    // The first row allows everything and each later row changes one condition, so a failure
    // points to the condition at fault.
    const Case cases[] = {
        {"allowed", true, false, false, false, true},
        {"no microphone permission", false, false, false, false, false},
        {"a dialog is open", true, true, false, false, false},
        {"asked for by listening itself", true, false, true, false, false},
        {"in the tutorial", true, false, false, true, false},
    };
    for (const Case& c : cases) {
        PetStage s;
        s.Seconds(0.5);
        // Silences whatever the stage has started, so a sound still playing cannot affect the
        // result.
        SoundController::sc->StopSounds();
        s.driver().micPermission = [&] { return c.permission; };
        ConstSet::dialogActive = c.dialog;
        EnergyControllerTutorial::isTutorial = c.tutorial;
        if (c.fromListening) s.driver().PlayDefaultAnimationFromListening();
        else s.driver().PlayDefaultAnimation();
        EXPECT_EQ(s.pet.listening->activeSelf(), c.listening) << c.what;
        // The mark that the request came from listening lasts for one choice and is cleared in
        // every case.
        EXPECT_FALSE(s.driver().fromListening) << c.what;
    }
}

TEST(PetAnimationSounds, TiredSoundOnTheFirstTiredClipThenEverySeventh) {
    PetStage s;
    s.Seconds(0.5);
    ConstSet::isTired = true;
    s.driver().ResetAnim();
    struct Step {
        int tiredClips;
        int sounds;
    };
    // The sound comes with tired clips 1, 8 and 15. The steps count from the start of the test and
    // must rise, since the loop below only waits until that many clips have begun.
    const Step steps[] = {{1, 1}, {2, 1}, {7, 1}, {8, 2}, {14, 2}, {15, 3}};
    for (const Step& st : steps) {
        // Two other clips follow each tired one, so the fifteenth is about the 43rd clip in all.
        // The limit ends the wait if the pet ever stops choosing clips.
        for (int guard = 0; guard < 200000; ++guard) {
            const auto& all = s.driver().startedClips();
            if (std::count(all.begin(), all.end(), 15) >= st.tiredClips) break;
            s.Frames(1);
        }
        s.Seconds(1);  // past the sound's latency
        EXPECT_EQ(s.SoundsPlayed(15), st.sounds) << "after " << st.tiredClips << " tired clips";
    }
}

TEST(PetAnimationSounds, TutorialLaughterLoopSoundsEveryOtherPlay) {
    PetStage s;
    s.Seconds(0.5);
    EnergyControllerTutorial::isTutorial = true;
    std::vector<bool> heard;
    for (int play = 0; play < 4; ++play) {
        int loopsBefore = 0;
        // The history only grows, so the loops are counted before and after each laugh; a higher
        // count means that this play was heard.
        for (const auto& p : SoundController::sc->history()) loopsBefore += p.id == 10 && p.loop;
        s.driver().PlayLaughterAnim1();
        s.Frames(3);
        int loops = 0;
        for (const auto& p : SoundController::sc->history()) loops += p.id == 10 && p.loop;
        heard.push_back(loops > loopsBefore);
        // Ends the laugh before the next round, so that each round is a new play and not a
        // continued one.
        s.driver().StopLaughter();
        s.Frames(3);
    }
    EXPECT_EQ(heard, std::vector<bool>({true, false, true, false}));
}

TEST(PetAnimationClips, ClipsPoseThePartsAndRestReturns) {
    PetStage s;
    s.Seconds(0.5);
    engine::Transform* eyeR = s.pet.character->transform().Find("Rig/EyeR");
    ASSERT_NE(eyeR, nullptr);
    auto* sprite = eyeR->gameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sprite, "Pet/eye_open");
    s.driver().PlayWinkRight();
    // The sprite changes only when the clip has started and posed the parts, which takes a few
    // frames after the request.
    s.Frames(6);
    EXPECT_EQ(sprite->sprite, "Pet/eye_shut") << "the right eye winks";
    // The other eye must stay open, which shows that the clip moves only the side it is meant for.
    EXPECT_EQ(s.pet.character->transform().Find("Rig/EyeL")->gameObject().GetComponent<engine::SpriteRenderer>()->sprite,
              "Pet/eye_open");
    s.Seconds(1.5);
    EXPECT_EQ(sprite->sprite, "Pet/eye_open") << "back at rest after the wink";
}

TEST(PetAnimationClips, GrowthStageRelaysTheRig) {
    PetStage s;
    s.Seconds(0.2);
    engine::Transform* rig = s.pet.character->transform().Find("Rig");
    ConstSet::size = 1;
    // The rig is laid out again while frames run, not when size is set, so the rest pose is read
    // only after stepping.
    s.Frames(2);
    float baby = s.pet.animator->clipPose().Rest("Rig")->scale.y;
    ConstSet::size = 6;
    s.Frames(2);
    float adult = s.pet.animator->clipPose().Rest("Rig")->scale.y;
    EXPECT_LT(baby, adult);
    // The rest pose is what the clips start from; this looks at the live rig, which must not be
    // left below baby size. The factor 0.9 allows a tenth for the movement of the clip playing.
    EXPECT_GT(rig->localScale().y, baby * 0.9f);
}

}  // namespace
