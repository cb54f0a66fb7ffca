#pragma once
// The teeth-brushing room (scene 12): after the welcome, a clock counts two minutes
// down while the brush scrubs, foam piles up and the teeth turn white; at zero the
// pet celebrates and five stars fly out, each paying 2 coins. The X button or the
// back key leaves through the loading screen back to the house's bathroom.
#include <cstdint>
#include <random>
#include <string>

#include "engine/Component.hpp"
#include "engine/Task.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class Animator;
class GameObject;
class TextMesh;
class Transform;
}
class FoamPool;

class SpecialRoomController : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    static constexpr int kBrushingSeconds = 120;
    static constexpr int kStars = 5;
    static constexpr int kCoinsPerStar = 2;
    static constexpr int kClickSound = 0;
    static constexpr int kCheerSound = 46;
    static constexpr int kMusic = 59;
    static constexpr int kBrushingMusic = 60;
    static constexpr int kAnimIdle = 0;
    static constexpr int kAnimCelebrate = 5;
    static constexpr int kAnimProud = 10;

    SpecialRoomController();

    // ---- scene data ----
    engine::TextMesh* timerText = nullptr;
    engine::Transform* SecondsHand = nullptr;
    engine::Transform* Clock = nullptr;  // has an animator; child 0 is the face
    engine::Animator* brushAnim = nullptr;  // its object's child 2 is the brush head
    engine::Animator* mainAnim = nullptr;
    engine::Animator* characterAnim = nullptr;
    FoamPool* foamParent = nullptr;
    engine::Transform* VellopBody = nullptr;
    engine::GameObject* Zvezdice = nullptr;  // the star template, hidden
    engine::Transform* ControlCoins = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* Loader = nullptr;
    // The welcome dialog: while it is shown it has the keys and the clock waits.
    engine::GameObject* welcomeDialog = nullptr;

    // ---- state ----
    int seconds = kBrushingSeconds;
    bool timerOn = false;
    float vreme = 0;
    bool teethbrushing = false;
    int brush = 0;
    bool celebrated = false;

    void OnEnable() override;
    void Update() override;

    void XButtonClicked();
    void ScrubFinished();
    // The welcome dialog was dismissed: the clock starts with the next frame.
    void WelcomeClosed();

    // What the clock shows for a number of seconds left: "2:00", "1:05", "0:09".
    static std::string ClockText(int secondsLeft);
    // The hand's angle about z for the seconds left after a tick: four turns in two minutes.
    static float HandAngle(int secondsLeft);

private:
    void Tick();
    void MakeFoam();
    engine::Task Music();
    engine::Task Celebration();
    engine::Task Stars();

    ui::TapPicker picker_;
    std::int64_t quietFrame_ = -1;
    std::mt19937 random_{12};
};
