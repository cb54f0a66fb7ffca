#pragma once
// The skip-sleep dialog (object "SkipSleepDijalog"): counts down to the pet's
// wake-up time and offers a rewarded video or an energy potion to wake it now.
#include <cstdint>
#include <string>

#include "engine/Component.hpp"
#include "engine/Math.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class Comunication;

class SkipSleepDialog : public engine::Component {
public:
    static constexpr int kTutorialScene = 11;
    static constexpr double kTutorialSleepMinutes = 15;
    // The use-potion button's bottom and top offsets, with and without the video button.
    static constexpr engine::Vec2 kPotionWithVideo{58, -217};
    static constexpr engine::Vec2 kPotionAlone{157.5f, -117.5f};
    static constexpr float kOffsetUnit = 0.01f;  // world units per offset unit

    SkipSleepDialog();

    bool firstTimerSet = true;
    Comunication* comm = nullptr;
    engine::TextMesh* potionAmount = nullptr;
    engine::GameObject* WatchVideoActiveButton = nullptr;
    engine::Transform* UsePotionButton = nullptr;
    engine::Vec2 usePotionOffsets = kPotionWithVideo;  // bottom, top
    engine::Transform* BedRoom = nullptr;
    engine::TextMesh* timer_text = nullptr;
    std::int64_t seconds_until_a_wake = 0;
    float t = 0;
    bool activeTimer = false;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void ClickedWatchVideo();
    void WatchedSkipSleepVideo();
    void ClickedUsePotionButton();
    void VideoChecked();

    // The countdown as the dialog shows it: "05m : 09s" under an hour, "01h : 02m" above.
    static std::string TimeText(std::int64_t secondsLeft, std::int64_t secondsUntilWake);

private:
    bool InTutorial() const;
    void CheckVideo();
    void SetCountdown();
    void SetPotionOffsets(engine::Vec2 offsets);
    void WakeNow();
    std::int64_t SecondsLeft(bool tutorialRewrite);

    ui::TapPicker picker_;
};
