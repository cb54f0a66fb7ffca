// Clip decoding: the WAV reader against hand-built files of every sample layout and
// against broken or hostile headers; the OGG reader against an encoded fixture.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <random>

#include "engine/AudioClip.hpp"
#include "tests/sdl/AudioSignal.hpp"

using audiotest::Fixture;
using audiotest::LogCapture;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the low byte first, as WAV fields are stored, and drops whatever lies above 16 bits.
void PutU16(Bytes& b, std::uint32_t v) {
    b.push_back(std::uint8_t(v));
    b.push_back(std::uint8_t(v >> 8));
}
// The low half goes first: 8000, which is 0x1F40, comes out as 40 1F 00 00.
void PutU32(Bytes& b, std::uint32_t v) {
    PutU16(b, v & 0xFFFF);
    PutU16(b, v >> 16);
}

struct Chunk {
    std::string id;
    Bytes body;
    std::optional<std::uint32_t> claimedSize;  // a lie about the length, when set
};

// Builds the body first because the RIFF size in front of it must be known. That size counts the
// WAVE tag and the chunks with their headers and padding, but not the eight bytes of the RIFF tag
// and the size itself.
Bytes Riff(const std::vector<Chunk>& chunks) {
    Bytes body = {'W', 'A', 'V', 'E'};
    for (const auto& c : chunks) {
        body.insert(body.end(), c.id.begin(), c.id.end());
        // A claimed size changes only the number written; the bytes that follow stay as they are.
        PutU32(body, c.claimedSize.value_or(std::uint32_t(c.body.size())));
        body.insert(body.end(), c.body.begin(), c.body.end());
        // Chunks start on even offsets. The pad byte is not counted in the chunk's size, so a
        // three-byte body is announced as 3 and takes up 4.
        if (c.body.size() % 2 == 1) body.push_back(0);
    }
    Bytes out = {'R', 'I', 'F', 'F'};
    PutU32(out, std::uint32_t(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

// The defaults describe 16-bit mono PCM at 8000 Hz, so a case spells out only what it changes. It
// is a constructor rather than member defaults, and arguments go in the order of the fields.
struct Fmt {
    Fmt(std::uint16_t tag_ = 1, std::uint16_t channels_ = 1, std::uint32_t rate_ = 8000, std::uint16_t bits_ = 16,
        std::optional<std::uint16_t> blockAlign_ = std::nullopt, std::uint16_t subTag_ = 0)
        : tag(tag_), channels(channels_), rate(rate_), bits(bits_), blockAlign(blockAlign_), subTag(subTag_) {}
    std::uint16_t tag;
    std::uint16_t channels;
    std::uint32_t rate;
    std::uint16_t bits;
    // Left unset, FmtChunk works it out from channels and bits; set, it is written as given, even
    // when it contradicts them.
    std::optional<std::uint16_t> blockAlign;
    std::uint16_t subTag;  // with tag 0xFFFE
};

Chunk FmtChunk(const Fmt& f) {
    Bytes b;
    // Whole bytes per sample times channels: 16-bit stereo gives 2 * 2 = 4. The division rounds
    // down, so 12 bits would count as one byte, and the 12-bit case passes 2 itself.
    const std::uint16_t align = f.blockAlign.value_or(std::uint16_t(f.channels * (f.bits / 8)));
    PutU16(b, f.tag);
    PutU16(b, f.channels);
    PutU32(b, f.rate);
    // Unsigned arithmetic, so the product wraps for the absurd rate of 4000000000 instead of being
    // undefined.
    PutU32(b, f.rate * align);
    PutU16(b, align);
    PutU16(b, f.bits);
    // The extensible form adds an extension whose length, 22, is written first and must match what
    // follows: 2 bytes of bits, 4 of zero, 2 of sub-format and the 14 in rest. The whole fmt body
    // is then 40 bytes instead of 16.
    if (f.tag == 0xFFFE) {
        PutU16(b, 22);
        PutU16(b, f.bits);
        PutU32(b, 0);
        PutU16(b, f.subTag);
        static const std::uint8_t rest[14] = {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                              0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};
        b.insert(b.end(), rest, rest + 14);
    }
    return {"fmt ", b, std::nullopt};
}

Chunk DataChunk(Bytes payload) { return {"data", std::move(payload), std::nullopt}; }

// Takes each float's bit pattern through memcpy, which avoids an illegal pointer cast, and lets
// PutU32 fix the byte order whatever the host's is.
Bytes Floats(std::initializer_list<float> values) {
    Bytes b;
    for (float v : values) {
        std::uint32_t u;
        std::memcpy(&u, &v, 4);
        PutU32(b, u);
    }
    return b;
}

// One sample layout with the raw bytes fed in and the samples expected out, interleaved by
// channel.
struct LayoutCase {
    const char* label;
    Fmt fmt;
    Bytes payload;
    std::vector<float> expected;
};

// GoogleTest finds this through argument-dependent lookup and prints the label in place of a dump
// of the struct's bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.label; }

class WavLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(WavLayout, DecodesSamplesToUnitRange) {
    const LayoutCase& c = GetParam();
    auto clip = engine::DecodeWav(Riff({FmtChunk(c.fmt), DataChunk(c.payload)}), c.label);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, c.label);
    EXPECT_EQ(clip->channels, c.fmt.channels);
    EXPECT_EQ(clip->frequency, int(c.fmt.rate));
    // Stops the test on a mismatch, since the loop below indexes the clip by the expected length.
    ASSERT_EQ(clip->samples.size(), c.expected.size());
    for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ(clip->samples[i], c.expected[i]) << i;
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// 8-bit samples are unsigned around 128, so 64 gives (64 - 128) / 128 = -0.5. Wider ones are
// signed and little-endian: 00 40 is 16384, and 16384 / 32768 = 0.5. The lowest value reaches -1
// exactly while the highest stays one step short of 1. In the last case six bytes at four per
// frame leave one whole frame, hence two samples.
INSTANTIATE_TEST_SUITE_P(
    Layouts, WavLayout,
    ::testing::Values(
        LayoutCase{"u8", {1, 1, 8000, 8}, {0, 64, 128, 255}, {-1.0f, -0.5f, 0.0f, 127.0f / 128.0f}},
        LayoutCase{"s16", {1, 1, 8000, 16}, {0x00, 0x80, 0x00, 0x40, 0xFF, 0x7F, 0xFF, 0xFF},
                   {-1.0f, 0.5f, 32767.0f / 32768.0f, -1.0f / 32768.0f}},
        LayoutCase{"s24", {1, 1, 8000, 24}, {0x00, 0x00, 0x80, 0x00, 0x00, 0x40, 0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x00},
                   {-1.0f, 0.5f, -1.0f / 8388608.0f, 1.0f / 8388608.0f}},
        LayoutCase{"s32", {1, 1, 8000, 32}, {0x00, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0xC0},
                   {-1.0f, -0.5f}},
        // Out-of-range and non-finite float samples must not reach the mixer.
        LayoutCase{"f32", {3, 1, 8000, 32}, Floats({0.25f, -0.75f, 2.0f, kNaN}), {0.25f, -0.75f, 1.0f, 0.0f}},
        LayoutCase{"stereo s16 keeps left and right apart", {1, 2, 44100, 16},
                   {0x00, 0x40, 0x00, 0xC0, 0x00, 0x20, 0x00, 0xE0}, {0.5f, -0.5f, 0.25f, -0.25f}},
        LayoutCase{"three channels u8", {1, 3, 22050, 8}, {128, 192, 64, 0, 128, 255},
                   {0.0f, 0.5f, -0.5f, -1.0f, 0.0f, 127.0f / 128.0f}},
        LayoutCase{"extensible float", {0xFFFE, 2, 48000, 32, std::nullopt, 3}, Floats({0.125f, -0.125f}),
                   {0.125f, -0.125f}},
        LayoutCase{"extensible pcm", {0xFFFE, 1, 48000, 16, std::nullopt, 1}, {0x00, 0x40}, {0.5f}},
        // A trailing half frame is not a sample.
        LayoutCase{"partial last frame dropped", {1, 2, 8000, 16}, {0x00, 0x40, 0x00, 0x40, 0x00, 0x40},
                   {0.5f, 0.5f}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores, so the label's other
        // characters are replaced. Labels must still differ afterwards, since duplicate names are
        // refused. The cast is needed because isalnum is undefined for negative char values.
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(WavDecoder, FixtureDecodesToTheToneItHolds) {
    auto clip = engine::LoadAudioClip(Fixture("audio_sine440_mono16.wav"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "audio_sine440_mono16");
    EXPECT_EQ(clip->channels, 1);
    EXPECT_EQ(clip->frequency, 22050);
    // Half a second at 22050 Hz. A wrong count stops the test before the loop compares sample by
    // sample.
    ASSERT_EQ(clip->Frames(), 11025);
    EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
    for (int i = 0; i < clip->Frames(); ++i) ASSERT_FLOAT_EQ(clip->samples[std::size_t(i)], audiotest::FixtureSample(i)) << i;
    EXPECT_NEAR(audiotest::MeasureFrequency(clip->samples, 22050), 440.0, 0.5);
}

TEST(WavDecoder, SkipsUnknownAndOddSizedChunksInAnyOrder) {
    // A LIST chunk of odd length (padded), the data chunk before the fmt chunk, and a
    // trailing chunk: all legal, and each would shift a reader that walks chunks wrongly.
    Bytes data = {0x00, 0x40, 0x00, 0xC0};
    // The LIST body claims 3 bytes and takes up 4. A reader that forgot the pad would take the
    // zero byte and "dat" for the next chunk's id and never find the samples.
    auto clip = engine::DecodeWav(
        Riff({{"LIST", {'a', 'b', 'c'}, std::nullopt}, DataChunk(data), FmtChunk({1, 1, 11025, 16}),
              {"cue ", {1, 2, 3, 4}, std::nullopt}}),
        "ordered");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->frequency, 11025);
    ASSERT_EQ(clip->samples.size(), 2u);
    EXPECT_FLOAT_EQ(clip->samples[0], 0.5f);
    EXPECT_FLOAT_EQ(clip->samples[1], -0.5f);
}

// A file the decoder must refuse, paired with the words its log line must give as the reason.
struct BadCase {
    const char* label;
    Bytes bytes;
    const char* reason;  // a fragment the log line must carry
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.label; }

class WavRejects : public ::testing::TestWithParam<BadCase> {};

TEST_P(WavRejects, ReturnsNullAndSaysWhy) {
    LogCapture log;
    EXPECT_EQ(engine::DecodeWav(GetParam().bytes, "bad.wav"), nullptr);
    // Exactly one line: the refusal is neither silent nor reported twice. It is asserted so that
    // Lines()[0] exists below.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].find("bad.wav"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find(GetParam().reason), std::string::npos) << log.Lines()[0];
}

// Makes n 16-bit samples of arbitrary, equal content; the refusals concern the structure around
// them.
Bytes Samples16(int n) { return Bytes(std::size_t(n) * 2, 0x10); }

// The extensible tag on a 16-byte fmt chunk, which has no room for the sub-format.
Bytes ShortExtensible() {
    // Built with the plain PCM tag, then patched to FE FF, the little-endian bytes of 0xFFFE.
    // Passing that tag to FmtChunk would append the very extension this case has to lack.
    Chunk f = FmtChunk({1, 1, 8000, 16});
    f.body[0] = 0xFE;
    f.body[1] = 0xFF;
    return Riff({f, DataChunk(Samples16(2))});
}

// Zero channels gets an explicit block align of 2, as the computed one would be 0. The 64-channel
// case carries 64 samples, one whole frame, so its data is not short. The first data length case
// claims 9 bytes where 8 are present, an overrun of a single byte, while its neighbor claims the
// largest 32-bit size, which would overflow a 32-bit sum of offset and length.
INSTANTIATE_TEST_SUITE_P(
    Hostile, WavRejects,
    ::testing::Values(
        BadCase{"empty", {}, "RIFF"},
        BadCase{"not riff", {'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}, "RIFF"},
        BadCase{"data length past end", Riff({FmtChunk({}), {"data", Samples16(4), 9}}), "past the end"},
        BadCase{"absurd data length", Riff({FmtChunk({}), {"data", Samples16(4), 0xFFFFFFFFu}}), "past the end"},
        BadCase{"fmt length past end", Riff({{"fmt ", FmtChunk({}).body, 4000}}), "past the end"},
        BadCase{"fmt too short", Riff({{"fmt ", Bytes(12, 1), std::nullopt}, DataChunk(Samples16(2))}), "too short"},
        BadCase{"zero channels", Riff({FmtChunk({1, 0, 8000, 16, 2}), DataChunk(Samples16(2))}), "channel"},
        BadCase{"too many channels", Riff({FmtChunk({1, 64, 8000, 16}), DataChunk(Samples16(64))}), "channel"},
        BadCase{"zero rate", Riff({FmtChunk({1, 1, 0, 16}), DataChunk(Samples16(2))}), "sample rate"},
        BadCase{"absurd rate", Riff({FmtChunk({1, 1, 4000000000u, 16}), DataChunk(Samples16(2))}), "sample rate"},
        BadCase{"block align lies", Riff({FmtChunk({1, 2, 8000, 16, 1}), DataChunk(Samples16(2))}), "block align"},
        BadCase{"12-bit pcm", Riff({FmtChunk({1, 1, 8000, 12, 2}), DataChunk(Samples16(2))}), "sample size"},
        BadCase{"16-bit float", Riff({FmtChunk({3, 1, 8000, 16}), DataChunk(Samples16(2))}), "sample size"},
        BadCase{"compressed", Riff({FmtChunk({2, 1, 8000, 16}), DataChunk(Samples16(2))}), "format tag"},
        BadCase{"short extensible", ShortExtensible(), "extensible"},
        BadCase{"no fmt", Riff({DataChunk(Samples16(2))}), "no fmt"},
        BadCase{"no data", Riff({FmtChunk({})}), "no data"},
        BadCase{"empty data", Riff({FmtChunk({}), DataChunk({})}), "no audio"},
        BadCase{"two fmt chunks", Riff({FmtChunk({}), FmtChunk({}), DataChunk(Samples16(2))}), "second fmt"}),
    [](const auto& info) {
        std::string name = info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

// Tries each length from 0 to 64, then steps by 509 bytes to keep the run short. The step is odd,
// so the later cuts fall on even and odd lengths in turn.
TEST(WavDecoder, EveryTruncationOfTheFixtureIsRejected) {
    const Bytes full = audiotest::ReadBytes(Fixture("audio_sine440_mono16.wav"));
    ASSERT_GT(full.size(), 1000u);
    LogCapture log;
    // The data chunk is the last one, so any cut leaves its length pointing past the end.
    for (std::size_t len = 0; len + 1 < full.size(); len += (len < 64 ? 1 : 509)) {
        const Bytes cut(full.begin(), full.begin() + std::ptrdiff_t(len));
        EXPECT_EQ(engine::DecodeWav(cut, "cut"), nullptr) << len;
    }
    // The loop ends before this length, so losing just the last byte gets its own check.
    EXPECT_EQ(engine::DecodeWav(Bytes(full.begin(), full.end() - 1), "cut"), nullptr);
}

TEST(WavDecoder, CorruptedHeadersNeverYieldAnInconsistentClip) {
    const Bytes full = audiotest::ReadBytes(Fixture("audio_sine440_mono16.wav"));
    LogCapture log;
    // A fixed seed makes each round repeatable, so a failing one can be run again.
    std::mt19937 random(1234);
    for (int round = 0; round < 2000; ++round) {
        Bytes b(full.begin(), full.begin() + 44 + 64);  // header plus a little data
        // Overwrites up to three bytes among the first 44 and leaves the sample bytes alone. The
        // draws may hit the same position twice.
        for (int flips = 0; flips < 3; ++flips) b[random() % 44] = std::uint8_t(random());
        auto clip = engine::DecodeWav(b, "fuzz");
        // Refusing the bytes is a valid outcome; the checks below apply only when a clip comes
        // back.
        if (!clip) continue;
        ASSERT_GE(clip->channels, 1);
        ASSERT_LE(clip->channels, 16);
        ASSERT_GT(clip->Frames(), 0);
        ASSERT_EQ(clip->samples.size(), std::size_t(clip->Frames()) * std::size_t(clip->channels));
        // No more samples than the bytes that were there to decode.
        ASSERT_LE(clip->samples.size(), b.size());
        // Written as two comparisons so that a NaN fails as well, being neither above -1 nor below
        // 1.
        for (float s : clip->samples) ASSERT_TRUE(s >= -1.0f && s <= 1.0f);
    }
}

TEST(WavDecoder, LengthIsCappedAtTenMinutes) {
    // At the lowest accepted rate ten minutes of 8-bit mono is small enough to build here.
    const std::uint32_t rate = 1000;
    // 600 seconds at 1000 frames each is 600000 frames, one byte apiece. The limit itself is
    // accepted and one frame more is refused. The fill value 128 is silence in 8-bit audio.
    const std::size_t limit = 600 * rate;
    LogCapture log;
    auto atLimit = engine::DecodeWav(Riff({FmtChunk({1, 1, rate, 8}), DataChunk(Bytes(limit, 128))}), "long");
    ASSERT_NE(atLimit, nullptr);
    EXPECT_EQ(atLimit->Frames(), int(limit));
    EXPECT_EQ(engine::DecodeWav(Riff({FmtChunk({1, 1, rate, 8}), DataChunk(Bytes(limit + 1, 128))}), "long"),
              nullptr);
    EXPECT_TRUE(log.Contains("limit"));
}

// The two channels hold different pitches, so swapping or mixing them would show. Vorbis is lossy,
// so pitch and peak get looser bounds than the WAV fixture, while the frame count must be exact.
TEST(OggDecoder, FixtureDecodesBothChannels) {
    auto clip = engine::LoadAudioClip(Fixture("audio_sine440_660_stereo.ogg"));
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "audio_sine440_660_stereo");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->frequency, 22050);
    EXPECT_EQ(clip->Frames(), 11025);
    const auto left = audiotest::Channel(clip->samples, 2, 0);
    const auto right = audiotest::Channel(clip->samples, 2, 1);
    EXPECT_NEAR(audiotest::MeasureFrequency(left, 22050), 440.0, 1.0);
    EXPECT_NEAR(audiotest::MeasureFrequency(right, 22050), 660.0, 1.0);
    EXPECT_NEAR(audiotest::Peak(left), 0.5f, 0.06f);
    EXPECT_NEAR(audiotest::Peak(right), 0.5f, 0.06f);
}

TEST(OggDecoder, RejectsWhatIsNotAWholeVorbisStream) {
    const Bytes ogg = audiotest::ReadBytes(Fixture("audio_sine440_660_stereo.ogg"));
    const Bytes wav = audiotest::ReadBytes(Fixture("audio_sine440_mono16.wav"));
    ASSERT_GT(ogg.size(), 200u);
    LogCapture log;
    // Four ways of not being a stream: no bytes at all, another format, a real stream cut after
    // 100 bytes, and one byte repeated 4096 times.
    EXPECT_EQ(engine::DecodeOgg({}, "empty.ogg"), nullptr);
    EXPECT_EQ(engine::DecodeOgg(wav, "wav.ogg"), nullptr);
    EXPECT_EQ(engine::DecodeOgg(Bytes(ogg.begin(), ogg.begin() + 100), "headers-cut.ogg"), nullptr);
    EXPECT_EQ(engine::DecodeOgg(Bytes(4096, 0x4F), "noise.ogg"), nullptr);
    EXPECT_TRUE(log.Contains("headers-cut.ogg"));
    EXPECT_TRUE(log.Contains("wav.ogg"));
}

TEST(LoadAudioClip, PicksTheDecoderByExtension) {
    audiotest::ScratchDir dir;
    ASSERT_FALSE(dir.Path().empty());
    const Bytes wav = audiotest::ReadBytes(Fixture("audio_sine440_mono16.wav"));
    // All three files get the same WAV bytes, so only the name can decide how each is read. The
    // capital letters check that the extension is matched whatever its case.
    audiotest::WriteBytes(dir.Path() / "Chirp.WAV", wav.data(), wav.size());
    audiotest::WriteBytes(dir.Path() / "chirp.ogg", wav.data(), wav.size());
    audiotest::WriteBytes(dir.Path() / "chirp.mp3", wav.data(), wav.size());

    LogCapture log;
    auto upper = engine::LoadAudioClip((dir.Path() / "Chirp.WAV").string());
    ASSERT_NE(upper, nullptr);
    // The clip's name loses its folder and extension but keeps its capitals.
    EXPECT_EQ(upper->name, "Chirp");
    EXPECT_EQ(upper->Frames(), 11025);
    // WAV bytes behind an .ogg name go to the OGG decoder, which refuses them.
    EXPECT_EQ(engine::LoadAudioClip((dir.Path() / "chirp.ogg").string()), nullptr);
    EXPECT_EQ(engine::LoadAudioClip((dir.Path() / "chirp.mp3").string()), nullptr);
    EXPECT_EQ(engine::LoadAudioClip((dir.Path() / "missing.wav").string()), nullptr);
    EXPECT_TRUE(log.Contains("missing.wav"));
    EXPECT_TRUE(log.Contains("chirp.mp3"));
}

TEST(AudioClipData, CopiesFramesAndWrapsAround) {
    engine::AudioClip clip;
    clip.channels = 2;
    clip.samples = {0, 1, 10, 11, 20, 21};
    std::vector<float> out(8, -1.0f);
    // Length and offset count frames, not floats: four stereo frames from frame 1 fill eight
    // floats with frames 1, 2, 0 and 1.
    ASSERT_TRUE(clip.GetData(out.data(), 4, 1));
    EXPECT_EQ(out, (std::vector<float>{10, 11, 20, 21, 0, 1, 10, 11}));
    ASSERT_TRUE(clip.GetData(out.data(), 2, 7));  // 7 wraps to frame 1
    EXPECT_EQ(out[0], 10);
    EXPECT_EQ(out[2], 20);
    // In C++ -1 % 3 is -1, so a plain remainder would read before the samples; the offset has to
    // come out as frame 2.
    ASSERT_TRUE(clip.GetData(out.data(), 1, -1));  // one frame before the start is the last
    EXPECT_EQ(out[0], 20);
    EXPECT_EQ(out[1], 21);

    // A clip with no samples has no frame to wrap to, so the call reports failure.
    engine::AudioClip empty;
    EXPECT_FALSE(empty.GetData(out.data(), 1, 0));
}

}  // namespace
