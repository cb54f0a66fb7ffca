// The silent output still says what the game would sound like: a source's own output,
// the mix through its group and the master level, and the mix's spectrum.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/AudioSource.hpp"
#include "engine/GameObject.hpp"
#include "tests/engine/EngineTestSupport.hpp"
#include "tests/sdl/AudioSignal.hpp"

namespace {

struct Stage {
    enginetest::QuietLog quiet;
    engine::Engine e;
    engine::AudioSource* src = nullptr;
    explicit Stage(float pitch, float groupDb) {
        engine::GameObject* g = e.CreateObject("Source");
        src = g->AddComponent<engine::AudioSource>();
        src->clip = audiotest::Tone(200, 11025, 2.0, 0.5f);
        src->pitch = pitch;
        src->volume = 0.8f;
        src->mixerGroupDb = groupDb;
        src->Play();
        enginetest::Frames(e, 30);
    }
    std::vector<float> Heard(int n = 8192) {
        std::vector<float> out(static_cast<std::size_t>(n));
        engine::AudioListener::GetOutputData(out.data(), n, 0);
        return out;
    }
    std::vector<float> Own(int n = 8192) {
        std::vector<float> out(static_cast<std::size_t>(n));
        src->GetOutputData(out.data(), n, 0);
        return out;
    }
};

}  // namespace

TEST(MeasuredOutput, PitchVolumeAndGroupShowInWhatIsHeard) {
    struct Case {
        float pitch, groupDb, masterDb;
        double hz;
        float heardPeak;
    };
    const Case cases[] = {
        {1.0f, 0, 0, 200, 0.4f},
        {1.4f, 0, 0, 280, 0.4f},
        {1.4f, -6.0206f, 0, 280, 0.2f},
        {1.0f, -80, 0, 0, 0},    // the group silences it for the ear only
        {1.0f, 0, -80, 0, 0},
    };
    for (const Case& c : cases) {
        Stage s(c.pitch, c.groupDb);
        engine::AudioListener::SetMixerVolumeDb(c.masterDb);
        auto heard = s.Heard();
        auto own = s.Own();
        EXPECT_NEAR(audiotest::Peak(heard), c.heardPeak, 0.01) << c.pitch << " " << c.groupDb;
        if (c.hz > 0) {
            EXPECT_NEAR(audiotest::MeasureFrequency(heard, 48000), c.hz, 1.0) << c.pitch;
        }
        // The source's own output is the clip at its volume and pitch, whatever it goes through.
        EXPECT_NEAR(audiotest::Peak(own), 0.4f, 0.01);
        EXPECT_NEAR(audiotest::MeasureFrequency(own, 48000), 200.0 * c.pitch, 1.0);
    }
}

TEST(MeasuredOutput, TheSpectrumPeaksAtTheToneAndAStoppedSourceIsSilent) {
    Stage s(1.4f, 0);
    std::vector<float> bins(1024);
    engine::AudioListener::GetSpectrumData(bins.data(), 1024, 0);
    // 280 Hz at 48000 Hz over 2048 samples is bin 11.9.
    int top = int(std::max_element(bins.begin(), bins.end()) - bins.begin());
    EXPECT_EQ(top, 12);
    EXPECT_NEAR(bins[12], 0.4f, 0.05f);
    s.src->Stop();
    EXPECT_EQ(audiotest::Peak(s.Heard()), 0.0f);
    EXPECT_EQ(audiotest::Peak(s.Own()), 0.0f);
}
