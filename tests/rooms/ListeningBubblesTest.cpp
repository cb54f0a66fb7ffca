// Thought bubbles with a listening pet: a granted microphone that hears silence makes the
// pet listen most of the time, and the care rooms' bubble checks must still get through;
// a pet that records or talks back is never interrupted by one.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "core/ControlBubbles.hpp"
#include "engine/SilentAudio.hpp"
#include "platform/Permissions.hpp"
#include "rooms/MicControlC.hpp"
#include "services/Comunication.hpp"
#include "tests/core/MainSceneFixture.hpp"

namespace {

// The house with a capture device and the permission granted; the room shown is chosen
// through the navigator as the HUD's buttons do.
struct ListeningHouse : coretest::MainScene {
    engine::ScriptedMicrophone* mic = nullptr;
    std::shared_ptr<platform::FakePermissions> permissions = std::make_shared<platform::FakePermissions>();

    ListeningHouse(int toilet, const std::vector<float>& heard = {}) {
        platform::Permissions::SetCurrent(permissions);
        Comunication::blockListeningVideo = false;
        auto m = std::make_unique<engine::ScriptedMicrophone>();
        m->Feed(heard);
        mic = m.get();
        e.SetMicrophone(std::move(m));
        prefs().SetInt("EnergyBathroom", toilet);
        Start();
        Seconds(0.3);
    }
    ~ListeningHouse() { platform::Permissions::SetCurrent(nullptr); }

    void Enter(int room) {
        if (room == 1) nav().ActivateKitchen();
        if (room == 2) nav().ActivateBathRoom();
        if (room == 3) nav().ActivateBedRoom();
        if (room == 0) nav().ActivateLivingRoom();
        e.Frame(1.0 / 60);
    }
    bool Listening() {
        engine::GameObject* g = e.Find("Obj4Listening");
        return g != nullptr;
    }
    bool PissBubble() { return e.Find("BubblePiss") != nullptr; }
};

struct Watch {
    double listening = 0;   // seconds the pet listened
    double firstBubble = -1;  // seconds until the toilet bubble first showed
    int bubbles = 0;          // times it came up
};

Watch Follow(ListeningHouse& h, double seconds) {
    Watch w;
    bool was = false;
    for (int i = 0; i < int(seconds * 60); ++i) {
        h.e.Frame(1.0 / 60);
        if (h.Listening()) w.listening += 1.0 / 60;
        bool now = h.PissBubble();
        if (now && !was) {
            ++w.bubbles;
            if (w.firstBubble < 0) w.firstBubble = double(i) / 60;
        }
        was = now;
    }
    return w;
}

class EveryCareRoom : public ::testing::TestWithParam<int> {};

TEST_P(EveryCareRoom, APetNeedingTheToiletShowsItsBubbleWhileItListensToSilence) {
    ListeningHouse h(10);
    ASSERT_TRUE(ConstSet::isGonnaPiss);
    h.Enter(GetParam());
    Watch w = Follow(h, 60);
    // The pet does listen most of the minute: the bubbles get through in spite of it.
    EXPECT_GT(w.listening, 30) << "room " << GetParam();
    ASSERT_GE(w.firstBubble, 0) << "room " << GetParam() << ": no toilet bubble in a minute";
    // The first check comes 2 s after the room shows; a listening cycle lasts 3.5 s.
    EXPECT_LT(w.firstBubble, 2 + 4.5) << "room " << GetParam();
    // Every check after it (one in 10 s; the living room takes every other one) gets through.
    EXPECT_GE(w.bubbles, GetParam() == 0 ? 3 : 5) << "room " << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Rooms, EveryCareRoom, ::testing::Values(0, 1, 2, 3));

std::vector<float> Voice(double seconds, int rate) {
    std::vector<float> out(std::size_t(seconds * rate));
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = 0.4f * float(std::sin(2 * std::numbers::pi * 200 * double(i) / rate));
    return out;
}

TEST(ListeningBubbles, APetThatRecordsOrTalksBackIsNeverInterrupted) {
    // The voice goes on and off, so that the pet keeps hearing, recording and talking.
    std::vector<float> heard;
    for (int i = 0; i < 8; ++i) {
        std::vector<float> v = Voice(2.0, 44100);
        heard.insert(heard.end(), v.begin(), v.end());
        heard.insert(heard.end(), std::size_t(4 * 44100), 0.0f);
    }
    ListeningHouse h(10, heard);
    h.Enter(2);
    MicControlC* mic = h.e.FindObjectOfType<MicControlC>(true);
    ASSERT_NE(mic, nullptr);
    double recording = 0, talking = 0;
    int interrupted = 0;
    bool sawBubble = false;
    for (int i = 0; i < 40 * 60; ++i) {
        h.e.Frame(1.0 / 60);
        const bool busy = mic->snima || ConstSet::isSpeaking;
        if (mic->snima) recording += 1.0 / 60;
        if (ConstSet::isSpeaking) talking += 1.0 / 60;
        if (busy && h.PissBubble()) ++interrupted;
        sawBubble = sawBubble || h.PissBubble();
    }
    EXPECT_GT(recording, 3) << "the pet heard the voice and recorded it";
    EXPECT_GT(talking, 2) << "and talked back";
    EXPECT_EQ(interrupted, 0) << "frames with a thought bubble over a recording or talking pet";
    EXPECT_TRUE(sawBubble) << "between the cycles the bubble still comes";
}

TEST(ListeningBubbles, TheBubbleServiceTellsARefusalForListeningFromOtherRefusals) {
    ListeningHouse h(10);
    auto* cb = h.e.FindObjectOfType<ControlBubbles>(true);
    for (int i = 0; i < 10 * 60 && !h.Listening(); ++i) h.e.Frame(1.0 / 60);
    ASSERT_TRUE(h.Listening());
    const float before = cb->time;
    EXPECT_EQ(cb->Request(int(ControlBubbles::type::Piss)), ControlBubbles::Answer::Listening);
    EXPECT_EQ(cb->time, before) << "a refusal for listening starts no 7 s wait";
    ConstSet::dialogActive = true;
    EXPECT_EQ(cb->Request(int(ControlBubbles::type::Piss)), ControlBubbles::Answer::Refused);
    ConstSet::dialogActive = false;
    for (int i = 0; i < 10 * 60 && h.Listening(); ++i) h.e.Frame(1.0 / 60);
    ASSERT_FALSE(h.Listening());
    cb->time = 0;
    EXPECT_EQ(cb->Request(int(ControlBubbles::type::Piss)), ControlBubbles::Answer::Taken);
    EXPECT_TRUE(h.PissBubble());
}

}  // namespace
