#pragma once
// The living room (object "0LivingRoom"): the game console (to the mini-games, or
// the too-sick dialog), the dentist console, the treasure chest that offers a
// rewarded video, and bubble checks that alternate need bubbles with the advert one.
#include <vector>

#include "rooms/RoomFrame.hpp"

class LivingRoomMain : public RoomFrame {
public:
    static constexpr int kDentistScene = 2;
    static constexpr double kDentistDelay = 0.5;

    LivingRoomMain();

    std::vector<engine::Transform*> gameConsoleButtons;
    std::vector<engine::Transform*> dentistConsoleButtons;
    engine::Transform* ControlFlowTransform = nullptr;
    engine::GameObject* Kovceg = nullptr;  // the treasure chest
    float checkTimeForChest = 0;
    float stepForChestCheck = 2;
    bool nat_bubble = true;  // the next check's turn: true = a need bubble

    void OnEnable() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void DeaktivirajKovceg();
    void AktivirajKovceg();
    void CheckForVideos();
    void VideosChecked();
    void ClickedOnPresent();
    void PrikaziDijalogPreVidea();
    void PustiVideo();
    void CheckAndShowBubble();
    void HideBubble();
    void GameConsoleClicked();
    void DentistConsoleClicked();

    // The need bubble the pet's flags call for, or NativeAd when none does.
    static int NeedBubble();

protected:
    void ChooseBubble() override { CheckAndShowBubble(); }
    bool IsTapTarget(engine::GameObject* g) const override;
    void Tapped(engine::GameObject* g) override;
    bool SilentTap(engine::GameObject* g) const override { return g == Kovceg; }

private:
    bool IsIn(const std::vector<engine::Transform*>& parts, engine::GameObject* g) const;
    engine::Task GoToDentist();
};
