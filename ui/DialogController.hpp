#pragma once
// Shows exactly one modal dialog of the main scene by its type, and closes them all.
#include <array>
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class DialogController : public engine::Component {
public:
    enum class type {
        Rate1 = 0, Rate2 = 1, ToTired = 2, NotEnoughCoins = 3, LockedUntilLvl = 4, WatchVideoForCoins = 5,
        RewardFBVideoTWVK = 6, VolumeAndroid = 8, MicrophoneIOS = 9, TryThese = 10, GamesReward = 11, Overwrite = 12,
        AreYouSureToLoad = 13, ErrorSavingGame = 14, CheckInternetConn = 15, SuccessfulSave = 16, NotifPermission = 17,
        ToSick = 18, Carrot = 19, AfterShower = 21, MicrophoneIOSDenied = 22
    };
    static constexpr int kSlots = 22;

    DialogController();

    std::array<engine::GameObject*, kSlots> dialogs{};  // slots 7 and 11 stay empty

    // The slot a dialog type is shown in, or -1 for none (GamesReward and unknown types).
    static int SlotOf(int dialogType);

    void ShowDialog(int dialogType);
    // Closes every dialog and gives the game its normal speed back.
    void DialogsOff();

    // Operations asked of the controller, oldest first (the last kRecorded), for tests and dumps.
    static constexpr std::size_t kRecorded = 256;
    std::vector<std::string> requests;

private:
    void Record(std::string what);
    engine::Task StopSounds();
};
