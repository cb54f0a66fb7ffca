// Sound through a real SDL device: SDL's disk driver writes what the device plays to a
// file and feeds capture from another, so the whole path from clip to device and from
// device to clip is measured without sound hardware.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <thread>

#include "engine/backend/sdl/SdlAudioOutput.hpp"
#include "engine/backend/sdl/SdlMicrophone.hpp"
#include "tests/sdl/AudioSignal.hpp"

using audiotest::LogCapture;
using audiotest::ScopedEnv;
using audiotest::ScratchDir;
using engine::sdl::SdlAudioOutput;
using engine::sdl::SdlMicrophone;

namespace {

// Only a limit for waits that would otherwise hang; a condition that comes true ends its wait at
// the next poll.
constexpr auto kPatience = std::chrono::seconds(20);

// The file is raw 32-bit floats in the host's byte order. Bytes left over after the last whole
// float are dropped, and memcpy spares the byte buffer from having to be aligned for float.
std::vector<float> ReadFloats(const std::filesystem::path& path) {
    const auto bytes = audiotest::ReadBytes(path);
    std::vector<float> out(bytes.size() / sizeof(float));
    std::memcpy(out.data(), bytes.data(), out.size() * sizeof(float));
    return out;
}

// The same 11025 samples the WAV fixture holds, computed instead of read, for use as capture
// input.
std::vector<float> FixtureSamples() {
    std::vector<float> s;
    for (int i = 0; i < 11025; ++i) s.push_back(audiotest::FixtureSample(i));
    return s;
}

// Polls until done() holds or patience runs out; the answer is done()'s last value.
template <class F> bool WaitFor(F done, int pollMs = 1) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    // The condition is tested before the deadline, so one that already holds returns at once. It
    // runs once per round and may do work too: the capture tests pump the microphone inside it.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(pollMs));
    }
    return true;
}

class SdlAudio : public ::testing::Test {
protected:
    // Runs after the test body's locals are destroyed, so an output or microphone that failed to
    // shut audio down is caught here.
    void TearDown() override {
        // Each output and microphone balances its own init of the audio subsystem.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
    }
    ScratchDir dir_;
};

TEST_F(SdlAudio, DiskDevicePlaysThePitchedFixtureAt616Hz) {
    ASSERT_FALSE(dir_.Path().empty());
    const auto file = dir_.Path() / "out.raw";
    // SDL reads these variables when audio starts and the device opens, so they must be set before
    // the output is constructed.
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    // One millisecond per buffer instead of real time keeps the test short.
    ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
    auto clip = engine::LoadAudioClip(audiotest::Fixture("audio_sine440_mono16.wav"));
    ASSERT_NE(clip, nullptr);

    int rate = 0;
    int channels = 0;
    {
        // The output lives only in this block. Its destruction closes the device, so the file is
        // complete when it is read back below.
        LogCapture log;
        SdlAudioOutput output;
        ASSERT_TRUE(output.HasDevice());
        rate = output.Rate();
        channels = output.Channels();
        EXPECT_EQ(rate, 48000);
        EXPECT_EQ(channels, 2);
        // Pitch 1.4 turns 440 Hz into 616 Hz and plays the half second in about 0.36 s.
        output.Play(1, clip, 1.0f, 1.4f, false, 0.0);
        ASSERT_TRUE(WaitFor([&] { return !output.IsPlaying(1); }));
        // Time counts seconds of the clip, not of playback, so it ends at 0.5 despite the higher
        // speed.
        EXPECT_DOUBLE_EQ(output.Time(1), 0.5);
        EXPECT_TRUE(log.Lines().empty());
    }

    const auto samples = ReadFloats(file);
    const auto left = audiotest::Channel(samples, channels, 0);
    const auto first = std::find_if(left.begin(), left.end(), [](float v) { return v != 0.0f; });
    // The device also writes silence before and after the tone, so both ends are trimmed to the
    // first and last nonzero sample. base() points one past the sample found, which makes it a
    // proper end for the range. What remains should be about 17143 frames.
    const auto last = std::find_if(left.rbegin(), left.rend(), [](float v) { return v != 0.0f; }).base();
    ASSERT_LT(first, last);
    const std::vector<float> tone(first, last);
    // 11025 frames at 22050 Hz, sped up 1.4 times, at 48000 Hz.
    EXPECT_NEAR(double(tone.size()), 11025.0 / 22050.0 / 1.4 * 48000.0, 2.0);
    EXPECT_NEAR(audiotest::MeasureFrequency(tone, rate), 616.0, 2.0);
    EXPECT_NEAR(audiotest::Peak(tone), 0.5f, 0.01f);
    // A mono clip must reach both channels with identical samples.
    EXPECT_EQ(left, audiotest::Channel(samples, channels, 1));
}

TEST_F(SdlAudio, RunningDeviceIsTheClockNotAdvance) {
    const auto file = dir_.Path() / "out.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv out("SDL_DISKAUDIOFILE", file.string());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "20");  // about real time
    SdlAudioOutput output;
    ASSERT_TRUE(output.HasDevice());
    // A minute of a constant level: too long to run out during the test, and still constant after
    // resampling to the device's rate.
    output.Play(1, audiotest::Constant(0.1f, 22050, 22050 * 60), 1.0f, 1.0f, false, 0.0);
    output.Advance(30.0);
    // Had Advance moved the voice it would stand at 30 s; the device has had moments.
    EXPECT_LT(output.Time(1), 10.0);
    EXPECT_TRUE(output.IsPlaying(1));
    EXPECT_TRUE(WaitFor([&] { return output.Time(1) > 0.0; }));
    std::vector<float> recent(256);
    EXPECT_TRUE(WaitFor([&] {
        output.GetOutputData(recent.data(), 256, 0);
        // Both ends of the window must hold the level, which shows that the recent output is
        // filled with the voice and not just begun.
        return recent.front() == 0.1f && recent.back() == 0.1f;
    }));
}

TEST_F(SdlAudio, WithoutADeviceTheGameRunsSilentlyOnAdvance) {
    // No driver has this name, so opening audio fails on any machine.
    ScopedEnv driver("SDL_AUDIODRIVER", "vellop-no-such-driver");
    LogCapture log;
    SdlAudioOutput output;
    EXPECT_FALSE(output.HasDevice());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("silently"), std::string::npos) << log.Lines()[0];

    auto clip = engine::LoadAudioClip(audiotest::Fixture("audio_sine440_mono16.wav"));
    output.Play(1, clip, 1.0f, 1.0f, false, 0.0);
    // Three voices of the same half-second clip, to tell apart one that ends, one that loops and
    // one that is paused.
    output.Play(2, clip, 1.0f, 1.0f, true, 0.0);
    output.Play(3, clip, 1.0f, 1.0f, false, 0.0);
    output.SetPaused(3, true);
    output.Advance(0.3);
    EXPECT_TRUE(output.IsPlaying(1));
    EXPECT_NEAR(output.Time(1), 0.3, 1e-9);
    // This brings the total to 0.6 s: voice 1 stops at its end, 0.5, voice 2 has wrapped to 0.1,
    // and the paused voice 3 has not moved.
    output.Advance(0.3);
    EXPECT_FALSE(output.IsPlaying(1));
    EXPECT_DOUBLE_EQ(output.Time(1), 0.5);
    EXPECT_TRUE(output.IsPlaying(2));
    EXPECT_NEAR(output.Time(2), 0.1, 1e-9);
    EXPECT_EQ(output.Time(3), 0.0);
    EXPECT_FALSE(output.IsPlaying(3));
    output.SetPaused(3, false);
    output.SetPitch(2, 2.0f);
    // At pitch 2 a tenth of a second moves voice 2 by 0.2, from 0.1 to 0.3, while the resumed
    // voice 3 moves by 0.1.
    output.Advance(0.1);
    EXPECT_NEAR(output.Time(2), 0.3, 1e-9);
    EXPECT_NEAR(output.Time(3), 0.1, 1e-9);
    EXPECT_TRUE(output.IsPlaying(3));

    output.SetMasterVolumeDb(-10.0f);
    EXPECT_EQ(output.MasterVolumeDb(), -10.0f);
    // Filled with ones so that the zeros found afterwards must have been written by the call.
    std::vector<float> data(512, 1.0f);
    output.GetOutputData(data.data(), 512, 0);
    for (float v : data) ASSERT_EQ(v, 0.0f);
    output.GetSpectrumData(data.data(), 512, 1);
    for (float v : data) ASSERT_EQ(v, 0.0f);
    // Still the one line from construction: playing without a device adds no further messages.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(SdlAudio, DiskCaptureFillsTheClipWithWhatTheDeviceHeard) {
    const auto input = dir_.Path() / "in.raw";
    const auto fixture = FixtureSamples();
    audiotest::WriteBytes(input, fixture.data(), fixture.size() * sizeof(float));
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv in("SDL_DISKAUDIOFILEIN", input.string());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "1");

    LogCapture log;
    SdlMicrophone mic;
    auto clip = mic.Start("", false, 1, 22050);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 22050);
    // The clip has its full length from the start, one second at 22050 Hz, and is filled in as
    // Pump is called.
    ASSERT_EQ(clip->Frames(), 22050);
    EXPECT_TRUE(mic.IsRecording(""));

    int lastPosition = 0;
    bool monotonic = true;
    ASSERT_TRUE(WaitFor([&] {
        mic.Pump();
        // Asked before the position is read, because the position falls back to 0 once recording
        // ends and would look like a step backwards.
        if (!mic.IsRecording("")) return true;
        const int position = mic.GetPosition("");
        monotonic = monotonic && position >= lastPosition && position < clip->Frames();
        lastPosition = position;
        return false;
    }));
    EXPECT_TRUE(monotonic);
    EXPECT_EQ(mic.GetPosition(""), 0);

    // The fixture appears whole somewhere in the clip, followed by the silence the
    // driver delivers once its file has run out.
    const auto& s = clip->samples;
    // The size stands for "not found", and the search stops at the first offset where the whole
    // fixture matches exactly. The offset is unknown beforehand.
    std::size_t start = s.size();
    for (std::size_t o = 0; o + fixture.size() <= s.size() && start == s.size(); ++o)
        if (std::equal(fixture.begin(), fixture.end(), s.begin() + std::ptrdiff_t(o))) start = o;
    ASSERT_LT(start, s.size()) << "fixture not found in the captured clip";
    for (std::size_t i = start + fixture.size(); i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f) << i;
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(SdlAudio, LoopingCaptureWrapsUntilEnded) {
    const auto input = dir_.Path() / "in.raw";
    const auto fixture = FixtureSamples();
    audiotest::WriteBytes(input, fixture.data(), fixture.size() * sizeof(float));
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv in("SDL_DISKAUDIOFILEIN", input.string());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "1");

    SdlMicrophone mic;
    const auto devices = mic.Devices();
    ASSERT_FALSE(devices.empty());
    const std::string name = devices.front();
    auto clip = mic.Start(name, true, 1, 16000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Frames(), 16000);
    int previous = 0;
    ASSERT_TRUE(WaitFor([&] {
        mic.Pump();
        const int position = mic.GetPosition(name);
        // With looping on, a position lower than the last one means that the write point passed
        // the end and began again at the front.
        const bool wrapped = position < previous;
        previous = position;
        return wrapped;
    }));
    EXPECT_TRUE(mic.IsRecording(name));
    mic.End(name);
    EXPECT_FALSE(mic.IsRecording(name));
    EXPECT_EQ(mic.GetPosition(name), 0);
    // Pumping after the end must be harmless, and the clip stays valid because the test still
    // holds it.
    mic.Pump();
    EXPECT_EQ(clip->Frames(), 16000);
}

TEST_F(SdlAudio, RefusedCaptureReturnsNullAndSaysWhy) {
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    // This file is never created, so the disk driver cannot open its capture input.
    ScopedEnv in("SDL_DISKAUDIOFILEIN", (dir_.Path() / "missing.raw").string());
    LogCapture log;
    SdlMicrophone mic;
    EXPECT_EQ(mic.Start("", true, 1, 44100), nullptr);
    EXPECT_FALSE(mic.IsRecording(""));
    // Without a recording these two must do nothing; the line count below shows that they add no
    // message either.
    mic.Pump();
    mic.End("");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("Microphone"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("missing.raw"), std::string::npos) << log.Lines()[0];
}

TEST_F(SdlAudio, NoAudioDriverMeansNoMicrophone) {
    ScopedEnv driver("SDL_AUDIODRIVER", "vellop-no-such-driver");
    LogCapture log;
    SdlMicrophone mic;
    // A failed start of audio gives an empty device list, and the calls below must cope with
    // having no recording at all.
    EXPECT_TRUE(mic.Devices().empty());
    EXPECT_EQ(mic.Start("", false, 5, 44100), nullptr);
    EXPECT_FALSE(mic.IsRecording(""));
    EXPECT_EQ(mic.GetPosition(""), 0);
    mic.Pump();
    EXPECT_TRUE(log.Contains("Microphone: capture unavailable"));
}

TEST_F(SdlAudio, MicrophoneClampsWhatItIsAskedFor) {
    const auto input = dir_.Path() / "in.raw";
    const auto fixture = FixtureSamples();
    audiotest::WriteBytes(input, fixture.data(), fixture.size() * sizeof(float));
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv in("SDL_DISKAUDIOFILEIN", input.string());
    ScopedEnv delay("SDL_DISKAUDIODELAY", "1");
    LogCapture log;
    SdlMicrophone mic;
    // A length of 0 becomes one second and a rate of -5 becomes 44100 Hz, which makes 44100
    // frames. Both changes are logged.
    auto clip = mic.Start("", true, 0, -5);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency, 44100);
    EXPECT_EQ(clip->Frames(), 44100);
    EXPECT_TRUE(log.Contains("length"));
    EXPECT_TRUE(log.Contains("frequency"));
    // Starting again replaces the first recording.
    auto again = mic.Start("", false, 2, 8000);
    ASSERT_NE(again, nullptr);
    // Two seconds at 8000 Hz, taken from the new request and not from the recording it replaced.
    EXPECT_EQ(again->Frames(), 16000);
    EXPECT_TRUE(mic.IsRecording(""));
}

}  // namespace
