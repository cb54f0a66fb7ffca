// Listen and repeat on the pet stage: the recorded voice fixture (or a synthesized input)
// enters through the scripted microphone, and what the pet plays back is measured at the
// game's output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/AudioSpectrum.hpp"
#include "rooms/MicControlC.hpp"
#include "rooms/PetMouth.hpp"
#include "rooms/slusanjeIsmaranje.hpp"
#include "services/Comunication.hpp"
#include "tests/rooms/PetStage.hpp"
#include "tests/sdl/AudioSignal.hpp"

using roomstest::PetStage;

namespace {

constexpr double kFrame = 1.0 / 60;

std::vector<float> Silence(double seconds, int rate) { return std::vector<float>(std::size_t(seconds * rate), 0.0f); }

std::vector<float> Voice(double seconds, int rate, double hz = 200, float amplitude = 0.4f) {
    std::vector<float> out(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = amplitude * float(std::sin(2 * std::numbers::pi * hz * double(i) / rate));
    return out;
}

std::vector<float> Join(std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// What one listening cycle did, in seconds from the moment the listening object showed.
struct Cycle {
    bool shown = false;
    double hiddenAt = -1;
    double recordFrom = -1, recordTo = -1;
    double talkFrom = -1, talkTo = -1;
    float playbackPitch = 0;
    double speechSeconds = 0;
    std::vector<double> pitches;  // measured at the output while the pet talked
    float widestMouth = 0;
    int openMouthFrames = 0;
    bool soundDuringRecording = false;
};

struct Listening {
    PetStage s;
    MicControlC& mic() { return *s.pet.mic; }
    engine::GameObject& obj() { return *s.pet.listening; }

    Listening(std::span<const float> input, int rate) : s(true, rate) {
        Comunication::blockListeningVideo = false;
        s.mic->Feed(input);
    }
    ~Listening() { Comunication::blockListeningVideo = false; }

    // Runs until the listening object shows (the driver asks for listening), then
    // follows that cycle to its end.
    Cycle Run(double limit = 20) {
        Cycle c;
        double t = 0;
        for (int guard = 0; guard < 60 * 10 && !obj().activeSelf(); ++guard) s.Frames(1);
        if (!obj().activeSelf()) return c;
        c.shown = true;
        bool recording = false, talking = false;
        for (; t < limit; t += kFrame) {
            s.Frames(1);
            if (mic().snima && !recording) {
                c.recordFrom = t;
                // The sound bank stays quiet while the microphone records.
                SoundController::sc->PlaySound(1);
                c.soundDuringRecording = SoundController::sc->soundOn();
            }
            if (!mic().snima && recording) c.recordTo = t;
            recording = mic().snima;
            if (ConstSet::isSpeaking && !talking) {
                c.talkFrom = t;
                c.playbackPitch = mic().source->pitch;
                c.speechSeconds = mic().speech() ? mic().speech()->Length() : 0;
            }
            if (!ConstSet::isSpeaking && talking) c.talkTo = t;
            talking = ConstSet::isSpeaking;
            if (talking) {
                std::vector<float> out(4096);
                engine::AudioListener::GetOutputData(out.data(), int(out.size()), 0);
                if (audiotest::Peak(out) > 0.1f) c.pitches.push_back(audiotest::MeasureFrequency(out, 48000));
                auto* mouth = s.pet.character->GetComponent<PetMouth>();
                c.widestMouth = std::max(c.widestMouth, mouth->shownOpening);
                if (mouth->shownOpening > 0) ++c.openMouthFrames;
            }
            if (!obj().activeSelf()) {
                c.hiddenAt = t;
                break;
            }
        }
        return c;
    }
};

double Median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

TEST(ListenAndRepeat, TheRecordedVoiceIsRepeatedAtAHigherPitchWithTheMouthMoving) {
    auto voice = engine::LoadAudioClip(audiotest::Fixture("voice_hello.wav"));
    ASSERT_TRUE(voice);
    ASSERT_EQ(voice->channels, 1);
    Listening l(voice->samples, voice->frequency);
    Cycle c = l.Run();
    ASSERT_TRUE(c.shown);
    // A second of room noise, then the voice: heard half a second plus a second in.
    EXPECT_NEAR(c.recordFrom, 1.5, 0.1);
    // 1.9 s of speech: the third one-second window is the first silent one.
    EXPECT_NEAR(c.recordTo - c.recordFrom, 3.0, 0.05);
    EXPECT_FALSE(c.soundDuringRecording);
    EXPECT_FLOAT_EQ(c.playbackPitch, 1.4f);
    // Only the speech is played (1.9 s of voice and its margins), not the noise before it.
    EXPECT_GT(c.speechSeconds, 1.9);
    EXPECT_LT(c.speechSeconds, 2.4);
    EXPECT_NEAR(c.talkTo - c.talkFrom, c.speechSeconds / 1.4, 2 * kFrame);
    // The 200 Hz voice comes out at 280 Hz.
    ASSERT_GT(c.pitches.size(), 20u);
    EXPECT_NEAR(Median(c.pitches), 280.0, 3.0);
    EXPECT_GT(c.widestMouth, 0.5f);
    EXPECT_GT(c.openMouthFrames, 20);
    // The cycle ends with the talk; the pet is no longer speaking and its mouth rests.
    EXPECT_NEAR(c.hiddenAt, c.talkTo, 2 * kFrame);
    EXPECT_FALSE(ConstSet::isSpeaking);
    EXPECT_EQ(l.s.pet.animator->GetFloat("OtvaranjeUsta"), 0.0f);
}

TEST(ListenAndRepeat, LoudnessGateAndRecordingWindow) {
    const int rate = 16000;
    struct Case {
        const char* what;
        std::vector<float> input;
        bool recorded;
        double hiddenAt;   // when nothing is recorded
        double recording;  // seconds of recording
        double speechMin, speechMax;
    };
    const Case cases[] = {
        {"silence throughout", Silence(12, rate), false, 3.5, 0, 0, 0},
        {"a quiet murmur under the gate", Voice(12, rate, 200, 0.05f), false, 3.5, 0, 0, 0},
        {"a two-second sentence", Join(Join(Silence(1, rate), Voice(2, rate)), Silence(9, rate)), true, 0, 3.0, 2.1,
         2.45},
        {"talking for ten seconds", Join(Silence(1, rate), Voice(10, rate)), true, 0, 7.0, 7.0, 7.25},
    };
    for (const Case& k : cases) {
        Listening l(k.input, rate);
        Cycle c = l.Run();
        ASSERT_TRUE(c.shown) << k.what;
        EXPECT_EQ(c.recordFrom >= 0, k.recorded) << k.what;
        if (!k.recorded) {
            EXPECT_NEAR(c.hiddenAt, k.hiddenAt, 0.1) << k.what;
            EXPECT_LT(c.talkFrom, 0) << k.what;
            continue;
        }
        EXPECT_NEAR(c.recordTo - c.recordFrom, k.recording, 0.05) << k.what;
        EXPECT_GE(c.speechSeconds, k.speechMin) << k.what;
        EXPECT_LE(c.speechSeconds, k.speechMax) << k.what;
        EXPECT_NEAR(c.talkTo - c.talkFrom, c.speechSeconds / 1.4, 2 * kFrame) << k.what;
        EXPECT_FALSE(l.mic().source->loop) << k.what << ": the speech plays once";
    }
}

TEST(ListenAndRepeat, PlaybackIsTheSpeechSpanOfTheRingEvenAcrossItsWrap) {
    engine::AudioClip ring;
    ring.frequency = 10;
    ring.samples = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    // 14 frames captured: the ring holds frames 4..13, frame n at index n % 10 (written n).
    for (int n = 10; n < 14; ++n) ring.samples[std::size_t(n % 10)] = float(n);
    struct Case {
        long begin, end;
        engine::SampleBuffer expected;
    };
    const Case cases[] = {
        {6, 13, {6, 7, 8, 9, 10, 11, 12}},
        {2, 6, {4, 5}},           // frames 2 and 3 were overwritten by the wrap
        {11, 20, {11, 12, 13}},   // nothing past what was captured
        {9, 9, {}},
    };
    for (const Case& k : cases) {
        auto clip = MicControlC::CutSpeech(ring, 14, k.begin, k.end);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->samples, k.expected) << k.begin << ".." << k.end;
        EXPECT_EQ(clip->frequency, 10);
    }
}

TEST(ListenAndRepeat, SpectrumBandsDoubleInWidthFromBinZero) {
    struct Case {
        int bin;
        int band;
        float value;
    };
    // One bin at 1: its band reads 10 * (bin + 1) / (last bin of the band + 1).
    const Case cases[] = {{0, 0, 5.0f},   {1, 0, 10.0f},  {2, 1, 5.0f},     {5, 1, 10.0f},
                          {7, 2, 40.0f / 7}, {13, 2, 10.0f}, {254, 7, 2550.0f / 510}, {509, 7, 10.0f},
                          {510, -1, 0}};
    for (const Case& k : cases) {
        std::vector<float> spectrum(1024, 0.0f);
        spectrum[std::size_t(k.bin)] = 1;
        auto bands = slusanjeIsmaranje::Bands(spectrum.data(), 1024);
        for (int b = 0; b < 8; ++b)
            EXPECT_NEAR(bands[std::size_t(b)], b == k.band ? k.value : 0.0f, 1e-4) << "bin " << k.bin << " band " << b;
    }
    // A 280 Hz sine at the output rate lands in band 2 (bins 6..13, about 140 to 330 Hz).
    std::vector<float> sine(2048);
    for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = 0.3f * float(std::sin(2 * std::numbers::pi * 280 * double(i) / 48000));
    std::vector<float> spectrum(1024);
    engine::MagnitudeSpectrum(sine.data(), 1024, spectrum.data());
    auto bands = slusanjeIsmaranje::Bands(spectrum.data(), 1024);
    EXPECT_GT(bands[2], 1.0f);
    for (int b : {0, 3, 4, 5, 6, 7}) EXPECT_LT(bands[std::size_t(b)], 0.1f * bands[2]) << b;
}

TEST(ListenAndRepeat, TheMouthFollowsTheLowBandsAndRestsFourteenFramesInThirtyOne) {
    PetStage s;
    slusanjeIsmaranje talk;
    talk.AvatarAnimator = s.pet.animator;
    std::array<float, 8> loud{};
    loud[2] = 1;  // 10 x 1 = 10 at the gain: the opening saturates at 1
    std::vector<float> shown;
    for (int i = 0; i < 62; ++i) {
        talk.MouthStep(loud);
        shown.push_back(s.pet.animator->GetFloat("OtvaranjeUsta"));
    }
    for (int i = 0; i < 62; ++i) {
        const int frame = i % 31;
        if (frame >= 10 && frame <= 23) EXPECT_EQ(shown[std::size_t(i)], 0.0f) << i;
        else EXPECT_GT(shown[std::size_t(i)], 0.6f) << i;
    }
    EXPECT_FLOAT_EQ(talk.drugipom, 1.0f);
    // Silence closes it smoothly: 30 % of the way remains after each frame.
    talk.MouthStep({});
    EXPECT_NEAR(talk.drugipom, 0.3f, 1e-5);
}

TEST(ListenAndRepeat, WithoutAMicrophoneThePetNeverListens) {
    PetStage s;  // no capture device
    Comunication::blockListeningVideo = false;
    bool everShown = false;
    for (int i = 0; i < 60 * 12; ++i) {
        s.Frames(1);
        everShown = everShown || s.pet.listening->activeSelf();
    }
    EXPECT_FALSE(everShown);
    // Shown anyway (a scene binding), the cycle ends by itself without capturing.
    s.pet.listening->SetActive(true);
    s.Seconds(0.6);
    EXPECT_FALSE(s.pet.listening->activeSelf());
    EXPECT_FALSE(s.pet.mic->snima);
}

TEST(ListenAndRepeat, ARewardedVideoEndsListeningAndHoldsItBackUntilItCloses) {
    Listening l(Silence(60, 16000), 16000);
    for (int i = 0; i < 600 && !l.obj().activeSelf(); ++i) l.s.Frames(1);
    ASSERT_TRUE(l.obj().activeSelf());
    l.s.Seconds(1);
    Comunication::blockListeningVideo = true;
    l.s.Frames(2);
    EXPECT_FALSE(l.obj().activeSelf()) << "the pet would record the advert";
    bool shown = false;
    for (int i = 0; i < 60 * 10; ++i) {
        l.s.Frames(1);
        shown = shown || l.obj().activeSelf();
    }
    EXPECT_FALSE(shown);
    Comunication::blockListeningVideo = false;
    for (int i = 0; i < 60 * 10 && !shown; ++i) {
        l.s.Frames(1);
        shown = l.obj().activeSelf();
    }
    EXPECT_TRUE(shown);
}

TEST(ListenAndRepeat, PausingWhileThePetTalksEndsTheCycleAndThePlayback) {
    auto voice = engine::LoadAudioClip(audiotest::Fixture("voice_hello.wav"));
    ASSERT_TRUE(voice);
    Listening l(voice->samples, voice->frequency);
    for (int i = 0; i < 60 * 10 && !ConstSet::isSpeaking; ++i) l.s.Frames(1);
    ASSERT_TRUE(ConstSet::isSpeaking);
    l.s.Seconds(0.3);
    ASSERT_TRUE(l.mic().source->isPlaying());
    l.s.e.ApplicationPause(true);
    l.s.Frames(1);
    EXPECT_FALSE(l.obj().activeSelf());
    EXPECT_FALSE(ConstSet::isSpeaking) << "a cut-short talk must not leave the pet speaking";
    EXPECT_FALSE(l.mic().source->isPlaying());
    EXPECT_EQ(l.s.pet.animator->GetFloat("OtvaranjeUsta"), 0.0f);
    std::vector<float> out(4096);
    engine::AudioListener::GetOutputData(out.data(), int(out.size()), 0);
    EXPECT_EQ(audiotest::Peak(out), 0.0f);
}

TEST(ListenAndRepeat, LeavingTheSceneWhileThePetTalksTouchesNothingThatIsGone) {
    auto voice = engine::LoadAudioClip(audiotest::Fixture("voice_hello.wav"));
    ASSERT_TRUE(voice);
    Listening l(voice->samples, voice->frequency);
    for (int i = 0; i < 60 * 10 && !ConstSet::isSpeaking; ++i) l.s.Frames(1);
    ASSERT_TRUE(ConstSet::isSpeaking);
    l.s.e.sceneTable().Register(51, "Elsewhere", [](engine::Engine&) {});
    l.s.e.LoadSceneNow(51);
    l.s.Frames(2);
    EXPECT_FALSE(ConstSet::isSpeaking);
    std::vector<float> out(4096);
    engine::AudioListener::GetOutputData(out.data(), int(out.size()), 0);
    EXPECT_EQ(audiotest::Peak(out), 0.0f) << "the playback went with the scene";
}
