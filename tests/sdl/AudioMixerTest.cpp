// The mixer on its own: rendered buffers are measured the way a listener would hear
// them (pitch as frequency, volume as amplitude), and voice state is checked as the
// game reads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "engine/backend/sdl/Mixer.hpp"
#include "tests/sdl/AudioSignal.hpp"

using audiotest::Channel;
using audiotest::Constant;
using audiotest::LogCapture;
using audiotest::MeasureFrequency;
using audiotest::Tone;
using engine::sdl::Mixer;

namespace {

// Each call moves every playing voice on by the given number of frames, so successive calls in a
// test continue one another. The buffer starts at 7.0, outside the clipped range of -1 to 1, so a
// sample the mixer fails to write cannot pass for silence.
std::vector<float> Render(Mixer& mixer, int frames) {
    std::vector<float> out(std::size_t(frames) * std::size_t(mixer.Channels()), 7.0f);
    mixer.Render(out.data(), frames);
    return out;
}

// ASSERT_NE needs a void function, so a failed load is only recorded here and the null clip still
// goes back to the caller.
engine::AudioClipPtr FixtureClip() {
    auto clip = engine::LoadAudioClip(audiotest::Fixture("audio_sine440_mono16.wav"));
    EXPECT_NE(clip, nullptr);
    return clip;
}

struct PitchCase {
    float pitch;
    int deviceRate;
};

class MixerPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(MixerPitch, ResamplesTheFixtureToPitchTimesItsFrequency) {
    const auto [pitch, rate] = GetParam();
    Mixer mixer(rate, 2);
    mixer.Play(1, FixtureClip(), 1.0f, pitch, true, 0.0);
    const auto out = Render(mixer, rate / 2);
    const auto left = Channel(out, 2, 0);
    // Pitch scales the frequency and the device rate must not: at pitch 1.4 the 440 Hz tone has to
    // measure 616 Hz on 48000, 44100 and 22050 Hz devices alike. Half a second of output gives
    // enough crossings for the 2 Hz tolerance.
    EXPECT_NEAR(MeasureFrequency(left, rate), 440.0 * pitch, 2.0);
    // A mono clip is heard on both sides.
    EXPECT_EQ(left, Channel(out, 2, 1));
    EXPECT_NEAR(audiotest::Peak(left), 0.5f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Rates, MixerPitch,
                         ::testing::Values(PitchCase{1.4f, 48000}, PitchCase{1.4f, 44100}, PitchCase{1.0f, 48000},
                                           PitchCase{0.5f, 48000}, PitchCase{2.0f, 22050},
                                           PitchCase{1.4f, 22050}));

// With equal rates and pitch 1 each output frame advances exactly one clip frame. The 0.05 s
// offset is frame 2400, and the clip has 4800 frames, so the 1000 rendered ones end at 3399, well
// before the one-shot runs out.
TEST(Mixer, MatchingRatePlaysTheClipSampleForSample) {
    auto clip = Tone(300.0, 48000, 0.1, 0.8f);
    Mixer mixer(48000, 1);
    mixer.Play(4, clip, 1.0f, 1.0f, false, 0.05);
    EXPECT_DOUBLE_EQ(mixer.Time(4), 0.05);
    const auto out = Render(mixer, 1000);
    for (int i = 0; i < 1000; ++i) ASSERT_FLOAT_EQ(out[std::size_t(i)], clip->samples[std::size_t(2400 + i)]) << i;
}

TEST(Mixer, InterpolatesBetweenFramesOfASlowerClip) {
    // A ramp is exactly reproduced by linear interpolation, so every in-between output
    // frame must sit halfway between its neighbours.
    auto clip = std::make_shared<engine::AudioClip>();
    // A 24000 Hz clip on a 48000 Hz device advances half a clip frame per output frame. Output j
    // reads position j / 2 of a ramp worth i / 256, which is j / 512. The 390 outputs stop at
    // position 194.5, short of the last clip frame, 199, so the clip's end plays no part.
    clip->frequency = 24000;
    for (int i = 0; i < 200; ++i) clip->samples.push_back(float(i) / 256.0f);
    Mixer mixer(48000, 1);
    mixer.Play(1, clip, 1.0f, 1.0f, false, 0.0);
    const auto out = Render(mixer, 390);
    for (int j = 0; j < 390; ++j) ASSERT_NEAR(out[std::size_t(j)], float(j) / 512.0f, 1e-6f) << j;
}

struct LayoutCase {
    int clipChannels;
    int deviceChannels;
    std::vector<float> frame;     // one clip frame, held constant
    std::vector<float> expected;  // one device frame
};

class MixerLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(MixerLayout, MapsClipChannelsOntoTheDevice) {
    const auto& c = GetParam();
    auto clip = std::make_shared<engine::AudioClip>();
    clip->channels = c.clipChannels;
    clip->frequency = 48000;
    // Every clip frame is the same, so interpolation and looping leave the values alone and only
    // the channel mapping can change them.
    for (int i = 0; i < 64; ++i) clip->samples.insert(clip->samples.end(), c.frame.begin(), c.frame.end());
    Mixer mixer(48000, c.deviceChannels);
    mixer.Play(1, clip, 1.0f, 1.0f, true, 0.0);
    const auto out = Render(mixer, 32);
    for (int f = 0; f < 32; ++f)
        for (int k = 0; k < c.deviceChannels; ++k)
            ASSERT_FLOAT_EQ(out[std::size_t(f * c.deviceChannels + k)], c.expected[std::size_t(k)]) << f << "/" << k;
}

// A mono clip goes to every device channel. Stereo onto mono is averaged, (0.2 + 0.6) / 2 = 0.4,
// and stereo onto a wider device fills the first two channels and leaves the rest silent.
INSTANTIATE_TEST_SUITE_P(Layouts, MixerLayout,
                         ::testing::Values(LayoutCase{2, 2, {0.25f, -0.5f}, {0.25f, -0.5f}},
                                           LayoutCase{1, 2, {0.3f}, {0.3f, 0.3f}},
                                           LayoutCase{2, 1, {0.2f, 0.6f}, {0.4f}},
                                           LayoutCase{2, 4, {0.2f, 0.6f}, {0.2f, 0.6f, 0.0f, 0.0f}},
                                           LayoutCase{1, 6, {0.1f}, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}}));

TEST(Mixer, OneShotEndsAndFallsSilentWhileALoopWrapsAround) {
    Mixer mixer(48000, 2);
    auto clip = Constant(0.5f, 48000, 24000);  // half a second
    mixer.Play(1, clip, 1.0f, 1.0f, false, 0.0);
    mixer.Play(2, clip, 1.0f, 1.0f, true, 0.0);
    // Zero volume mutes a voice but does not stop its clock: voice 2 still has to reach 0.6 s and
    // wrap to 0.1 s below.
    mixer.SetVolume(2, 0.0f);  // heard only through voice 1

    Render(mixer, 19200);  // 0.4 s
    EXPECT_TRUE(mixer.IsPlaying(1));
    EXPECT_NEAR(mixer.Time(1), 0.4, 1e-9);

    const auto out = Render(mixer, 9600);  // to 0.6 s: the one-shot ends at 0.5 s
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_DOUBLE_EQ(mixer.Time(1), 0.5);
    EXPECT_TRUE(mixer.IsPlaying(2));
    EXPECT_NEAR(mixer.Time(2), 0.1, 1e-9);
    // This block starts at clip frame 19200 and the clip has 24000, so the one-shot has 4800
    // frames left: index 4799 is its last sound and index 4800 the first silent frame.
    const auto left = Channel(out, 2, 0);
    EXPECT_FLOAT_EQ(left[4799], 0.5f);
    for (std::size_t i = 4800; i < left.size(); ++i) ASSERT_EQ(left[i], 0.0f) << i;

    Render(mixer, 4800);
    EXPECT_DOUBLE_EQ(mixer.Time(1), 0.5);  // an ended voice's time stays put

    mixer.SetVolume(2, 1.0f);
    // One second of a half-second loop crosses the seam twice. Every sample must stay at 0.5, so a
    // dip where the end joins the start would fail. Voice 1 has ended and adds nothing.
    const auto looped = Render(mixer, 48000);
    for (float v : looped) ASSERT_FLOAT_EQ(v, 0.5f);

    // Stopping differs from running out: a stopped voice reports time 0, while voice 1, which
    // ended by itself, keeps reporting the clip's length. An id that was never played simply reads
    // as not playing.
    mixer.Stop(2);
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_EQ(mixer.Time(2), 0.0);
    EXPECT_FALSE(mixer.IsPlaying(99));
}

TEST(Mixer, HigherPitchReachesTheEndSooner) {
    Mixer mixer(48000, 2);
    // The step is 2.0 * 24000 / 48000, exactly one clip frame per output frame. After 11999 frames
    // one clip frame is left, so the voice still plays, and two more frames carry it past the end.
    // Time is the position in the clip, close to 0.5 s here, although only about 0.25 s of output
    // was rendered.
    mixer.Play(1, Constant(0.5f, 24000, 12000), 1.0f, 2.0f, false, 0.0);  // 0.5 s at 24 kHz
    Render(mixer, 11999);
    EXPECT_TRUE(mixer.IsPlaying(1));
    EXPECT_NEAR(mixer.Time(1), 0.5 * 11999 / 12000, 1e-9);
    Render(mixer, 2);
    EXPECT_FALSE(mixer.IsPlaying(1));
}

TEST(Mixer, PausedVoiceHoldsItsPlaceInSilence) {
    Mixer mixer(48000, 1);
    auto clip = Tone(500.0, 48000, 1.0, 0.5f);
    mixer.Play(1, clip, 1.0f, 1.0f, false, 0.0);
    Render(mixer, 4800);
    mixer.SetPaused(1, true);
    const auto paused = Render(mixer, 4800);
    // A paused voice answers false to IsPlaying and true to IsPaused, so a caller needs both to
    // tell a pause from an end. Its position stays at frame 4800, and the resumed output must
    // carry on from that very sample, with no skip and no fade.
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_TRUE(mixer.IsPaused(1));
    EXPECT_NEAR(mixer.Time(1), 0.1, 1e-9);
    for (float v : paused) ASSERT_EQ(v, 0.0f);
    mixer.SetPaused(1, false);
    EXPECT_TRUE(mixer.IsPlaying(1));
    const auto resumed = Render(mixer, 10);
    for (int i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(resumed[std::size_t(i)], clip->samples[std::size_t(4800 + i)]);
}

struct GainCase {
    const char* label;
    std::vector<float> levels;   // one constant voice each
    // Paired with levels by index, so it needs at least as many entries.
    std::vector<float> volumes;
    float masterDb;
    float expected;
};

class MixerGain : public ::testing::TestWithParam<GainCase> {};

// The order shows in the boosted case: 0.5 at +20 dB is 5.0 and must come out as 1.0, which only
// holds if clipping follows the master gain. Constant looping voices make each output sample equal
// the expected level on both channels.
TEST_P(MixerGain, SumsVoicesThenAppliesMasterThenClips) {
    const auto& c = GetParam();
    Mixer mixer(48000, 2);
    for (std::size_t i = 0; i < c.levels.size(); ++i)
        mixer.Play(int(i), Constant(c.levels[i], 48000, 4800), c.volumes[i], 1.0f, true, 0.0);
    mixer.SetMasterVolumeDb(c.masterDb);
    for (float v : Render(mixer, 256)) ASSERT_NEAR(v, c.expected, 1e-5f) << c.label;
}

// Gain is 10^(dB / 20), so -6.0206 dB halves and -20 dB gives a tenth: 0.8 * 0.5 * 0.1 = 0.04 for
// volume and master together. In the last case a volume of 3 counts as 1; unclamped, it would give
// 1.5 and clip to 1.0 instead of 0.5.
INSTANTIATE_TEST_SUITE_P(
    Levels, MixerGain,
    ::testing::Values(GainCase{"full volume", {0.5f}, {1.0f}, 0.0f, 0.5f},
                      GainCase{"half volume", {0.5f}, {0.5f}, 0.0f, 0.25f},
                      GainCase{"minus six dB", {0.8f}, {1.0f}, -6.0206f, 0.4f},
                      GainCase{"minus twenty dB", {0.8f}, {1.0f}, -20.0f, 0.08f},
                      GainCase{"volume and master", {0.8f}, {0.5f}, -20.0f, 0.04f},
                      GainCase{"two voices add", {0.25f, 0.5f}, {1.0f, 1.0f}, 0.0f, 0.75f},
                      GainCase{"sum clips high", {0.75f, 0.5f}, {1.0f, 1.0f}, 0.0f, 1.0f},
                      GainCase{"sum clips low", {-0.75f, -0.5f}, {1.0f, 1.0f}, 0.0f, -1.0f},
                      GainCase{"boost clips", {0.5f}, {1.0f}, 20.0f, 1.0f},
                      GainCase{"minus eighty is silent", {1.0f}, {1.0f}, -80.0f, 0.0f},
                      GainCase{"below minus eighty is silent", {1.0f}, {1.0f}, -200.0f, 0.0f},
                      GainCase{"volume above one is clamped", {0.5f}, {3.0f}, 0.0f, 0.5f}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must be unique within the
        // suite, so "minus six dB" becomes "minus_six_dB". Two labels differing only in
        // punctuation would collide.
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Mixer, MasterVolumeIsKeptInDecibels) {
    Mixer mixer;
    EXPECT_EQ(mixer.MasterVolumeDb(), 0.0f);
    mixer.SetMasterVolumeDb(-12.5f);
    EXPECT_EQ(mixer.MasterVolumeDb(), -12.5f);
    // Levels under the floor are stored as the floor, not as given. At -80 dB the formula alone
    // would still leave a gain of 0.0001, so the exact zero below is a rule of its own.
    mixer.SetMasterVolumeDb(-300.0f);
    EXPECT_EQ(mixer.MasterVolumeDb(), Mixer::kSilentDb);
    EXPECT_FLOAT_EQ(Mixer::GainFromDb(-6.0206f), 0.5f);
    EXPECT_FLOAT_EQ(Mixer::GainFromDb(20.0f), 10.0f);
    EXPECT_EQ(Mixer::GainFromDb(-80.0f), 0.0f);
}

TEST(Mixer, SkipKeepsTimeWithoutRendering) {
    Mixer mixer(48000, 2);
    auto clip = Constant(0.5f, 22050, 11025);
    mixer.Play(1, clip, 1.0f, 1.0f, false, 0.0);
    mixer.Play(2, clip, 1.0f, 1.0f, true, 0.0);
    mixer.Play(3, clip, 1.0f, 2.0f, false, 0.0);
    // Skip takes seconds of output, and each voice moves by that times its pitch. The clip lasts
    // 0.5 s, so after 0.6 s in total the one-shot rests at its end, 0.5, while the loop wraps to
    // 0.1.
    mixer.Skip(0.3);
    EXPECT_TRUE(mixer.IsPlaying(1));
    EXPECT_NEAR(mixer.Time(1), 0.3, 1e-9);
    EXPECT_FALSE(mixer.IsPlaying(3));  // 0.6 s of a 0.5 s clip at double speed
    mixer.Skip(0.3);
    EXPECT_FALSE(mixer.IsPlaying(1));
    EXPECT_DOUBLE_EQ(mixer.Time(1), 0.5);
    EXPECT_TRUE(mixer.IsPlaying(2));
    EXPECT_NEAR(mixer.Time(2), 0.1, 1e-9);
}

TEST(Mixer, OffsetsStartInsideTheClip) {
    Mixer mixer;
    auto clip = Constant(0.5f, 10000, 5000);
    // The clip is 0.5 s long, and 1.2 s less two whole rounds leaves 0.2 s. Only a loop wraps: a
    // one-shot offset past the end never starts, and a negative offset begins at 0.
    mixer.Play(1, clip, 1.0f, 1.0f, true, 1.2);  // wraps to 0.2 s
    EXPECT_NEAR(mixer.Time(1), 0.2, 1e-9);
    mixer.Play(2, clip, 1.0f, 1.0f, false, 3.0);  // past the end of a one-shot
    EXPECT_FALSE(mixer.IsPlaying(2));
    mixer.Play(3, clip, 1.0f, 1.0f, false, -1.0);
    EXPECT_EQ(mixer.Time(3), 0.0);
    EXPECT_TRUE(mixer.IsPlaying(3));
}

TEST(Mixer, RefusesMissingClipsAndCleansBadNumbers) {
    LogCapture log;
    Mixer mixer(48000, 1);
    // Voice 1 has to be sounding first, so that the null clip is seen to replace it rather than
    // leave it running.
    mixer.Play(1, Constant(0.5f, 48000, 100), 1.0f, 1.0f, true, 0.0);
    mixer.Play(1, nullptr, 1.0f, 1.0f, true, 0.0);  // replaces and silences voice 1
    EXPECT_FALSE(mixer.IsPlaying(1));
    mixer.Play(2, std::make_shared<engine::AudioClip>(), 1.0f, 1.0f, true, 0.0);
    EXPECT_FALSE(mixer.IsPlaying(2));
    EXPECT_TRUE(log.Contains("no clip"));
    EXPECT_TRUE(log.Contains("empty clip"));

    const float nan = std::numeric_limits<float>::quiet_NaN();
    mixer.Play(3, Constant(0.5f, 48000, 100), nan, nan, true, 0.0);
    for (float v : Render(mixer, 50)) ASSERT_FLOAT_EQ(v, 0.5f);  // volume 1, pitch 1
    // A pitch of 100 is held to kMaxPitch. The voice stands at frame 50 after the render above,
    // and the skip of ten output frames adds 10 * kMaxPitch clip frames.
    mixer.SetPitch(3, 100.0f);
    mixer.Skip(1.0 / 48000 * 10);
    EXPECT_NEAR(mixer.Time(3), (50.0 + 10.0 * Mixer::kMaxPitch) / 48000.0, 1e-9);
    mixer.SetPitch(3, -0.5f);  // forward at half speed
    // 0.0005 s is 24 output frames, or 12 clip frames at half speed, which takes the voice from
    // frame 80 to 92. That stays below the clip's 100 frames, so no wrap enters the sum.
    mixer.Skip(0.0005);
    EXPECT_NEAR(mixer.Time(3), (80.0 + 12.0) / 48000.0, 1e-9);
    mixer.SetMasterVolumeDb(nan);
    EXPECT_EQ(mixer.MasterVolumeDb(), 0.0f);
    EXPECT_TRUE(log.Contains("pitch"));
}

TEST(Mixer, OutputDataIsTheLastRenderedSamplesOfAChannel) {
    Mixer mixer(48000, 2);
    auto clip = std::make_shared<engine::AudioClip>();
    clip->channels = 2;
    clip->frequency = 48000;
    for (int i = 0; i < 4000; ++i) {
        // The right channel is the left one negated, so reading the wrong channel shows as a wrong
        // sign.
        clip->samples.push_back(float(i) / 4000.0f);
        clip->samples.push_back(-float(i) / 4000.0f);
    }
    std::vector<float> out(128, 9.0f);
    mixer.GetOutputData(out.data(), 128, 0);
    for (float v : out) ASSERT_EQ(v, 0.0f);  // silent before anything played

    mixer.Play(1, clip, 1.0f, 1.0f, false, 0.0);
    Render(mixer, 1000);
    mixer.GetOutputData(out.data(), 128, 0);
    // After 1000 rendered frames the newest 128 are frames 872 to 999, given oldest first.
    for (int i = 0; i < 128; ++i) ASSERT_FLOAT_EQ(out[std::size_t(i)], float(872 + i) / 4000.0f) << i;
    mixer.GetOutputData(out.data(), 128, 1);
    for (int i = 0; i < 128; ++i) ASSERT_FLOAT_EQ(out[std::size_t(i)], -float(872 + i) / 4000.0f) << i;

    // Older than the history reaches: zeros first, then the history.
    std::vector<float> wide(Mixer::kHistoryFrames + 16, 9.0f);
    mixer.GetOutputData(wide.data(), int(wide.size()), 0);
    EXPECT_EQ(wide[0], 0.0f);
    EXPECT_FLOAT_EQ(wide.back(), 999.0f / 4000.0f);

    LogCapture log;
    // A stereo device has channels 0 and 1 only. The buffer still holds the ramp from the call
    // above, so zeros prove that a refused request clears it.
    mixer.GetOutputData(out.data(), 128, 2);
    for (float v : out) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(log.Contains("channel"));
}

struct SpectrumCase {
    double hz;
    float amplitude;
    int count;
};

class MixerSpectrum : public ::testing::TestWithParam<SpectrumCase> {};

TEST_P(MixerSpectrum, PeakSitsOnTheTonesBinWithItsAmplitude) {
    const auto [hz, amplitude, count] = GetParam();
    const int rate = 48000;
    Mixer mixer(rate, 2);
    mixer.Play(1, Tone(hz, rate, 1.0, amplitude), 1.0f, 1.0f, true, 0.0);
    // A spectrum of count bins covers the last 2 * count samples, so at least that many must be
    // rendered or leading silence would enter the measurement. Even the largest case renders 16484
    // frames, less than the 48000 of the clip, so the loop seam is never inside the window.
    Render(mixer, 2 * count + 100);
    std::vector<float> bins(std::size_t(count), -1.0f);
    mixer.GetSpectrumData(bins.data(), count, 1);
    const double binHz = rate / (2.0 * count);
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    // Bins are rate / (2 * count) apart: with 1024 bins that is 23.4375 Hz, which puts 1500 Hz on
    // bin 64. With 8192 bins, 4687.5 Hz falls on bin 1600.
    EXPECT_NEAR(double(peak), hz / binHz, 0.5);
    EXPECT_NEAR(bins[std::size_t(peak)], amplitude, 0.02f);
    for (int k = 0; k < count; ++k) {
        // The tone may spread over the five bins on either side of its peak; beyond them almost
        // nothing may leak.
        if (std::abs(k - peak) > 5) {
            ASSERT_LT(bins[std::size_t(k)], 0.002f * amplitude + 1e-4f) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Tones, MixerSpectrum,
                         ::testing::Values(SpectrumCase{1500.0, 1.0f, 1024},  // exactly bin 64
                                           SpectrumCase{3000.0, 0.5f, 64},    // exactly bin 8 of 64
                                           SpectrumCase{4687.5, 0.25f, 8192}));

TEST(Mixer, SpectrumOfThePitchedFixturePeaksAt616Hz) {
    Mixer mixer(48000, 2);
    mixer.Play(1, FixtureClip(), 1.0f, 1.4f, true, 0.0);
    Render(mixer, 8192);
    std::vector<float> bins(4096);
    mixer.GetSpectrumData(bins.data(), 4096, 0);
    const auto peak = std::max_element(bins.begin(), bins.end()) - bins.begin();
    // Bins are 5.86 Hz apart; 616 Hz falls between bins 105 and 106.
    EXPECT_NEAR(double(peak) * 48000.0 / 8192.0, 616.0, 5.86);
    // A tone between two bins shares its strength with its neighbours, so the peak may read below
    // the fixture's amplitude of 0.5.
    EXPECT_GT(bins[std::size_t(peak)], 0.3f);
}

TEST(Mixer, SpectrumRefusesSizesItCannotServe) {
    Mixer mixer(48000, 2);
    mixer.Play(1, Tone(1500.0, 48000, 1.0, 1.0f), 1.0f, 1.0f, true, 0.0);
    Render(mixer, 4096);
    LogCapture log;
    // 32 is a power of two but too small, 100 is not a power of two, and 16384 is too large; 64
    // and 8192 are served in the tests above. A tone has already been rendered, so the zeros come
    // from the refusal and not from silence.
    for (int count : {32, 100, 16384}) {
        std::vector<float> bins(std::size_t(count), 5.0f);
        mixer.GetSpectrumData(bins.data(), count, 0);
        for (float v : bins) ASSERT_EQ(v, 0.0f) << count;
    }
    std::vector<float> bins(256, 5.0f);
    mixer.GetSpectrumData(bins.data(), 256, 3);
    for (float v : bins) ASSERT_EQ(v, 0.0f);
    EXPECT_TRUE(log.Contains("power of two"));
    EXPECT_TRUE(log.Contains("channel"));
}

TEST(Mixer, GameThreadChangesWhileTheDeviceThreadRenders) {
    // The device thread renders a constant voice the whole time; whatever the game thread
    // does to other voices, every rendered frame is the sum of voices that really exist.
    Mixer mixer(48000, 2);
    // This voice must start before the thread does, or the first rendered frames would be silent
    // and count as bad.
    mixer.Play(0, Constant(0.25f, 48000, 480), 1.0f, 1.0f, true, 0.0);
    auto other = Constant(0.5f, 48000, 480);
    std::atomic<bool> stop{false};
    std::atomic<bool> bad{false};
    // No ASSERT may return between here and the join: destroying a thread that is still joinable
    // ends the whole program.
    std::thread device([&] {
        std::vector<float> out(512 * 2);
        while (!stop) {
            mixer.Render(out.data(), 512);
            // Exact comparison works because 0.25, 0.5 and their sum are exact in binary, and
            // interpolating a constant leaves it unchanged even at pitch 1.5.
            for (float v : out)
                if (v != 0.25f && v != 0.75f) bad = true;
        }
    });
    for (int i = 0; i < 2000; ++i) {
        mixer.Play(1, other, 1.0f, 1.0f, true, 0.0);
        mixer.SetPitch(1, 1.5f);
        std::vector<float> bins(64);
        mixer.GetSpectrumData(bins.data(), 64, 0);
        mixer.Stop(1);
    }
    stop = true;
    device.join();
    EXPECT_FALSE(bad);
    EXPECT_TRUE(mixer.IsPlaying(0));
}

}  // namespace
