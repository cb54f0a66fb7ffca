#pragma once
// The main scene's navigator (object "ControlFlow"): one room at a time and, over
// it, at most one full-screen panel and at most one modal dialog. Every room
// switch, panel and dialog of the house opens through here.
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}
class ControlRooms;
class ControlRoomsInterface;
class FullScreenController;
class ControlCharacterPositionInRooms;
class DialogController;

class ControlFlow : public engine::Component {
public:
    // The two delayed steps of a room switch, stopped by these names.
    static constexpr const char* kOpenRoom = "OpenRoomWithLatency";
    static constexpr const char* kPreviousRoom = "PreviousRoomWithLatency";
    static constexpr double kRoomLatency = 0.2;
    static constexpr double kPreviousRoomLatency = 0.02;
    static constexpr double kNotifDialogDelay = 1;

    ControlFlow();
    // Opens the living room, unless the catch-up already chose where the player returns to.
    void Start() override;

    // Scene references; any may be missing.
    ControlRooms* controlRooms = nullptr;
    ControlRoomsInterface* controlRoomsInterface = nullptr;
    FullScreenController* fullScreenController = nullptr;
    ControlCharacterPositionInRooms* controlCharacterPosInRooms = nullptr;
    DialogController* dialogController = nullptr;
    engine::GameObject* CommonInterfaceAndBubbles = nullptr;
    engine::GameObject* roomsTransitionEffect = nullptr;

    // Animated switches to the care rooms (0.2 s after the call).
    void ActivateLivingRoom();
    void ActivateKitchen();
    void ActivateBathRoom();
    void ActivateBedRoom();
    // The same at once, without the transition effect.
    void ActivateLivingRoomInstant();
    void ActivateKitchenInstant();
    void ActivateBathRoomInstant();
    void ActivateBedRoomInstant();
    // The decoration editors and the wardrobe.
    void ActivateLivingRoomDecor();
    void ActivateKitchenDecor();
    void ActivateBathRoomDecor();
    void ActivateBedRoomDecor();
    void ActivateAvatarDressUp();
    // Extra rooms 9 to 12.
    void ActivateMusicRoom();
    void ActivatePianoRoom();
    void ActivateRPSRoom();
    void ActivateSelfieRoom();
    void ActivateAppropriateRoom();
    void ActivateAppropriateRoomDecor();
    void ActivateAppropriateRoomInstant();
    void UpaliPrethodnuSobu();
    void RoomsOff();

    void FullScreenSettings();
    void FullScreenHowToPlay();
    void FullScreenLevelInfo();
    void FullScreenMiniGames();
    void FullScreenLegalSupport();
    void FullScreenCoinsShop();
    void FullScreenShareImage();
    void FullScreenLanguage();
    void FullScreenPrivacy();
    void FullScreenCredits();
    void FullScreenLoadGame();
    void FullScreenSaveGame();
    void FullScreenSubScribe();
    void FullScreenWheelOfFortune();
    void FullScreenFoodShop();
    void FullScreenLevelUp();
    void FullScreenLevelUpAboveMax();
    void FullScreenLevelUpGrow();
    void ShowPreviousFullScreen();

    void DialogsOff();
    void DialogRate1();
    void DialogRate2();
    void DialogTooTired();
    void DialogNotEnoughCoins();
    void DialogLockedUntilLvl();
    void DialogWatchVideoForCoins();
    void DialogVolumeAndroid();
    void DialogTryThese();
    void DialogErrorSaving();
    void DialogCheckInternetConn();
    void DialogSuccessfulSave();
    void DialogToSick();
    void DialogCarrotOn();
    void DialogVideoAfterShower();
    void DialogMicrophoneIOS();
    void DialogMicrophoneIOSDenied();
    void DialogRewardFBVideoTWVK(std::string source);
    void DialogNotifPermission();

    // Places and sizes the pet for a room and its growth stage at once (the size
    // potion uses it so that a new size shows without a room switch).
    void PlaceCharacter(int room);

    // Operations asked of the navigator, oldest first (the last kRecorded), for tests and dumps.
    static constexpr std::size_t kRecorded = 256;
    std::vector<std::string> requests;

private:
    void Record(std::string what);
    void RestartTransitionEffect();
    void ShowCommonInterface(bool on);
    void AnimatedSwitch(int room);
    void InstantSwitch(int room);
    void EditorSwitch(int room);
    void ExtraSwitch(int room);
    void Panel(int type);
    void LevelUpPanel(int type);
    void Dialog(int type);
    void FullScreenOffNow();
    void ClearStaleVideoOffers();
    engine::Task OpenRoomWithLatency(int room);
    engine::Task PreviousRoomWithLatency(int room);
    engine::Task ShowNotifDialog();
};
