// The headless microphone's capture clip: the length asked for, the fed samples where
// capture has reached, and silence everywhere else, also when its memory was used before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/SilentAudio.hpp"
#include "tests/engine/EngineTestSupport.hpp"

TEST(ScriptedMicrophone, ACaptureClipHoldsWhatWasFedAndSilenceEverywhereElse) {
    enginetest::QuietLog quiet;
    engine::Engine e;
    auto owned = std::make_unique<engine::ScriptedMicrophone>();
    engine::ScriptedMicrophone* mic = owned.get();
    e.SetMicrophone(std::move(owned));
    constexpr int kRate = 44100, kSeconds = 10;
    const std::size_t frames = std::size_t(kRate) * kSeconds;
    for (int round = 0; round < 3; ++round) {
        // Memory of that size, used and given back, as a clip left before would be.
        { std::vector<float> used(frames, 0.75f); }
        mic->Feed(std::vector<float>(100, 0.5f));
        auto clip = mic->Start(engine::ScriptedMicrophone::kDeviceName, true, kSeconds, kRate);
        ASSERT_TRUE(clip);
        ASSERT_EQ(clip->samples.size(), frames);
        EXPECT_EQ(std::count(clip->samples.begin(), clip->samples.end(), 0.0f), std::ptrdiff_t(frames)) << round;
        enginetest::Frames(e, 6);  // a tenth of a second: 4410 frames captured
        const int at = mic->GetPosition(engine::ScriptedMicrophone::kDeviceName);
        EXPECT_NEAR(at, kRate / 10, 2);
        EXPECT_EQ(std::count(clip->samples.begin(), clip->samples.begin() + 100, 0.5f), 100) << round;
        EXPECT_EQ(std::count(clip->samples.begin() + 100, clip->samples.end(), 0.0f), std::ptrdiff_t(frames) - 100)
            << round;
        std::fill(clip->samples.begin(), clip->samples.end(), 0.25f);
        mic->End(engine::ScriptedMicrophone::kDeviceName);
    }
}
