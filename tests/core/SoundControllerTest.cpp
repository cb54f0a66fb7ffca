#include <gtest/gtest.h>

#include "engine/AudioSource.hpp"
#include "tests/rooms/PetStage.hpp"

using roomstest::PetStage;

namespace {

engine::AudioSource& Src(int id) { return *SoundController::sc->Sounds[std::size_t(id)]; }
double Len(int id) { return Src(id).clip->Length(); }

TEST(SoundBank, EveryIdTheGameUsesHasAClip) {
    PetStage s;
    const int ids[] = {0, 1, 2, 5, 6, 7, 8, 9, 10, 17, 18, 19, 20, 21, 23, 24, 28, 30, 31, 33, 34, 38, 39, 40,
                       44, 46, 53, 54, 57, 58, 59, 60, 94, 95, 96, 97, 98};
    for (int id : ids) {
        ASSERT_NE(SoundController::sc->Sounds[std::size_t(id)], nullptr) << id;
        EXPECT_NE(Src(id).clip, nullptr) << id;
    }
    for (int id : SoundController::kPetVoiceIds) EXPECT_NE(SoundController::sc->Sounds[std::size_t(id)], nullptr) << id;
    for (int id : {10, 18, 20, 23, 38, 39, 40, 53, 54, 60, 97}) EXPECT_TRUE(Src(id).loop) << id;
}

TEST(SoundBank, OneShotKeepsTheBankBusyForItsLength) {
    PetStage s;
    auto& sc = *SoundController::sc;
    const int id = 2;  // eating, longer than a second
    ASSERT_GT(Len(id), 0.5);
    struct Step {
        double at;  // seconds after the first play
        bool second;  // a second play happens at this step
        bool busy;
    };
    double L = Len(id);
    const Step steps[] = {
        {0, false, true}, {L * 0.5, true, true}, {L - 0.05, false, true},
        {L * 1.5 - 0.05, false, true}, {L * 1.5 + 0.05, false, false},
    };
    sc.PlaySound(id);
    EXPECT_TRUE(sc.soundOn());
    double t = 0;
    for (const Step& st : steps) {
        s.Seconds(st.at - t);
        t = st.at;
        if (st.second) sc.PlaySound(id);
        EXPECT_EQ(sc.soundOn(), st.busy) << "at " << st.at;
    }
}

TEST(SoundBank, LoopsPlayUntilStoppedAndAreNotRestarted) {
    PetStage s;
    auto& sc = *SoundController::sc;
    sc.PlayLoopSound(20);
    s.Seconds(0.5);
    float at = Src(20).time();
    sc.PlayLoopSound(20);
    s.Frames(1);
    EXPECT_GT(Src(20).time(), at) << "not restarted";
    s.Seconds(Len(20) * 2);
    EXPECT_TRUE(Src(20).isPlaying());
    EXPECT_TRUE(sc.soundOn());
    sc.StopLoopSound(20);
    EXPECT_FALSE(Src(20).isPlaying());
    EXPECT_FALSE(sc.soundOn());
}

TEST(SoundBank, NothingStartsWhileTheMicrophoneRecordsOrTheAppIsPaused) {
    PetStage s;
    auto& sc = *SoundController::sc;
    bool recording = true;
    sc.miccc = &recording;
    sc.PlaySound(24);
    sc.PlayLoopSound(18);
    EXPECT_FALSE(Src(24).isPlaying());
    EXPECT_FALSE(Src(18).isPlaying());
    EXPECT_FALSE(sc.soundOn());
    recording = false;
    sc.PlayLoopSound(18);
    EXPECT_TRUE(Src(18).isPlaying());
    recording = true;
    sc.StopLoopSound(18);  // stopping still works
    EXPECT_FALSE(Src(18).isPlaying());
    recording = false;
    s.e.ApplicationPause(true);
    sc.PlayLoopSound(18);
    EXPECT_FALSE(Src(18).isPlaying());
    s.e.ApplicationPause(false);
    sc.PlayLoopSound(18);
    EXPECT_TRUE(Src(18).isPlaying());
    sc.miccc = nullptr;
}

TEST(SoundBank, StopOperationsSpareWhatTheyMust) {
    PetStage s;
    auto& sc = *SoundController::sc;
    struct Case {
        const char* what;
        void (SoundController::*stop)();
        std::vector<int> stopped, kept;
    };
    const Case cases[] = {
        {"stop all", &SoundController::StopSounds, {10, 18, 20, 40, 53}, {97}},
        {"stop all, other name", &SoundController::StopAllSounds, {10, 18, 40}, {97}},
        {"pet voices", &SoundController::StopCharacterSounds, {10, 20, 53}, {18, 40, 97, 23}},
    };
    for (const Case& c : cases) {
        for (int id : c.stopped) sc.PlayLoopSound(id);
        for (int id : c.kept) sc.PlayLoopSound(id);
        (sc.*c.stop)();
        for (int id : c.stopped) EXPECT_FALSE(Src(id).isPlaying()) << c.what << " " << id;
        for (int id : c.kept) EXPECT_TRUE(Src(id).isPlaying()) << c.what << " " << id;
        EXPECT_FALSE(sc.soundOn()) << c.what;
        for (int id : c.kept) sc.StopLoopSound(id);
    }
}

TEST(SoundBank, BankTableIsValidated) {
    engine::Log::SetEcho(false);
    auto rows = SoundController::ParseBank(
        "<soundBank><sound id='3' clip='a' volume='4'/><sound id='100' clip='b'/><sound id='-1' clip='c'/>"
        "<sound id='4' clip='../x'/><sound id='5' clip='e' loop='true'/><sound id='3' clip='f'/></soundBank>");
    engine::Log::SetEcho(true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].id, 5);
    EXPECT_TRUE(rows[0].loop);
    EXPECT_EQ(rows[1].id, 3);
    EXPECT_EQ(rows[1].clip, "f") << "a later row of the same id wins";
    EXPECT_FLOAT_EQ(rows[1].volume, 1.0f);
}

TEST(SoundBank, AnIdWithoutAClipPlaysNothingAndLogsOnce) {
    PetStage s;
    int warnings = 0;
    auto old = engine::Log::SetSink([&](engine::LogLevel l, std::string_view m) {
        if (l == engine::LogLevel::Warning && m.find("no clip for sound 32") != std::string_view::npos) warnings++;
    });
    SoundController::sc->PlaySound(32);
    SoundController::sc->PlaySound(32);
    EXPECT_FALSE(SoundController::sc->soundOn()) << "nothing played, nothing to wait for";
    SoundController::sc->PlayLoopSound(32);
    engine::Log::SetSink(old);
    EXPECT_EQ(warnings, 1);
}

}  // namespace
