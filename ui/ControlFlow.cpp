/*
 * Turns named requests for rooms, panels and dialogs into calls on the scene's controllers. A
 * request is recorded, then passed to a helper shared by its kind. A room switch moves the indexes
 * in ConstSet at once, while the rooms, their interface and the pet follow in a delayed task, or
 * straight away in the instant form. Opening an ordinary panel stops pending switches and turns
 * the rooms off; a level-up panel puts a care room behind itself instead. The indexes are what
 * later requests use to find the way back to a room, so they must change together and in order.
 */
#include "ui/ControlFlow.hpp"
#include "ui/CoinsShopFullScreenInterface.hpp"

#include <utility>

#include "core/ConstSet.hpp"
#include "core/PlayerAge.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "rooms/AnimController.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "services/CallByName.hpp"
#include "ui/ControlCharacterPositionInRooms.hpp"
#include "ui/ControlRooms.hpp"
#include "ui/ControlRoomsInterface.hpp"
#include "ui/DialogController.hpp"
#include "ui/FullScreenController.hpp"

using engine::PlayerPrefs;
using FS = FullScreenController::type;
using DT = DialogController::type;

namespace {
// The care room an index stands for: a care room or its decoration editor.
int CareRoomOf(int room) {
    // Editors sit four above their care room, so 6 gives 2 and 7 gives 3. The wardrobe (8) and the
    // extra rooms (9 to 12) belong to no care room and give -1, which the caller must handle
    // before using the result as a room.
    if (room >= 0 && room <= 3) return room;
    if (room >= 4 && room <= 7) return room - 4;
    return -1;
}
}  // namespace

ControlFlow::ControlFlow() {
    // Everything the hub, the screens and the scenario runner reach by name.
    Expose("ActivateLivingRoom", &ControlFlow::ActivateLivingRoom);
    Expose("ActivateKitchen", &ControlFlow::ActivateKitchen);
    Expose("ActivateBathRoom", &ControlFlow::ActivateBathRoom);
    Expose("ActivateBedRoom", &ControlFlow::ActivateBedRoom);
    Expose("ActivateLivingRoomInstant", &ControlFlow::ActivateLivingRoomInstant);
    Expose("ActivateKitchenInstant", &ControlFlow::ActivateKitchenInstant);
    Expose("ActivateBathRoomInstant", &ControlFlow::ActivateBathRoomInstant);
    Expose("ActivateBedRoomInstant", &ControlFlow::ActivateBedRoomInstant);
    Expose("ActivateLivingRoomDecor", &ControlFlow::ActivateLivingRoomDecor);
    Expose("ActivateKitchenDecor", &ControlFlow::ActivateKitchenDecor);
    Expose("ActivateBathRoomDecor", &ControlFlow::ActivateBathRoomDecor);
    Expose("ActivateBedRoomDecor", &ControlFlow::ActivateBedRoomDecor);
    Expose("ActivateAvatarDressUp", &ControlFlow::ActivateAvatarDressUp);
    Expose("ActivateMusicRoom", &ControlFlow::ActivateMusicRoom);
    Expose("ActivatePianoRoom", &ControlFlow::ActivatePianoRoom);
    Expose("ActivateRPSRoom", &ControlFlow::ActivateRPSRoom);
    Expose("ActivateSelfieRoom", &ControlFlow::ActivateSelfieRoom);
    Expose("ActivateAppropriateRoom", &ControlFlow::ActivateAppropriateRoom);
    Expose("ActivateAppropriateRoomDecor", &ControlFlow::ActivateAppropriateRoomDecor);
    Expose("ActivateAppropriateRoomInstant", &ControlFlow::ActivateAppropriateRoomInstant);
    Expose("UpaliPrethodnuSobu", &ControlFlow::UpaliPrethodnuSobu);
    Expose("RoomsOff", &ControlFlow::RoomsOff);
    Expose("FullScreenSettings", &ControlFlow::FullScreenSettings);
    Expose("FullScreenHowToPlay", &ControlFlow::FullScreenHowToPlay);
    Expose("FullScreenLevelInfo", &ControlFlow::FullScreenLevelInfo);
    Expose("FullScreenMiniGames", &ControlFlow::FullScreenMiniGames);
    Expose("FullScreenLegalSupport", &ControlFlow::FullScreenLegalSupport);
    Expose("FullScreenCoinsShop", &ControlFlow::FullScreenCoinsShop);
    Expose("FullScreenShareImage", &ControlFlow::FullScreenShareImage);
    Expose("FullScreenLanguage", &ControlFlow::FullScreenLanguage);
    Expose("FullScreenPrivacy", &ControlFlow::FullScreenPrivacy);
    Expose("FullScreenCredits", &ControlFlow::FullScreenCredits);
    Expose("FullScreenLoadGame", &ControlFlow::FullScreenLoadGame);
    Expose("FullScreenSaveGame", &ControlFlow::FullScreenSaveGame);
    Expose("FullScreenSubScribe", &ControlFlow::FullScreenSubScribe);
    Expose("FullScreenWheelOfFortune", &ControlFlow::FullScreenWheelOfFortune);
    Expose("FullScreenFoodShop", &ControlFlow::FullScreenFoodShop);
    Expose("FullScreenLevelUp", &ControlFlow::FullScreenLevelUp);
    Expose("FullScreenLevelUpAboveMax", &ControlFlow::FullScreenLevelUpAboveMax);
    Expose("FullScreenLevelUpGrow", &ControlFlow::FullScreenLevelUpGrow);
    Expose("ShowPreviousFullScreen", &ControlFlow::ShowPreviousFullScreen);
    Expose("DialogsOff", &ControlFlow::DialogsOff);
    Expose("DialogRate1", &ControlFlow::DialogRate1);
    Expose("DialogRate2", &ControlFlow::DialogRate2);
    Expose("DialogTooTired", &ControlFlow::DialogTooTired);
    Expose("DialogNotEnoughCoins", &ControlFlow::DialogNotEnoughCoins);
    Expose("DialogLockedUntilLvl", &ControlFlow::DialogLockedUntilLvl);
    Expose("DialogWatchVideoForCoins", &ControlFlow::DialogWatchVideoForCoins);
    Expose("DialogVolumeAndroid", &ControlFlow::DialogVolumeAndroid);
    Expose("DialogTryThese", &ControlFlow::DialogTryThese);
    Expose("DialogErrorSaving", &ControlFlow::DialogErrorSaving);
    Expose("DialogCheckInternetConn", &ControlFlow::DialogCheckInternetConn);
    Expose("DialogSuccessfulSave", &ControlFlow::DialogSuccessfulSave);
    Expose("DialogToSick", &ControlFlow::DialogToSick);
    Expose("DialogCarrotOn", &ControlFlow::DialogCarrotOn);
    Expose("DialogVideoAfterShower", &ControlFlow::DialogVideoAfterShower);
    Expose("DialogMicrophoneIOS", &ControlFlow::DialogMicrophoneIOS);
    Expose("DialogMicrophoneIOSDenied", &ControlFlow::DialogMicrophoneIOSDenied);
    // This method takes a string and PlaceCharacter below takes an int; the other exposed methods
    // take no argument.
    Expose("DialogRewardFBVideoTWVK", &ControlFlow::DialogRewardFBVideoTWVK);
    Expose("DialogNotifPermission", &ControlFlow::DialogNotifPermission);
    Expose("PlaceCharacter", &ControlFlow::PlaceCharacter);
}

// Makes space before adding, so the list never grows past kRecorded: with 256 entries the oldest
// goes and the new one becomes the 256th. The text is logged before it is moved into the list,
// because after the move its content can no longer be relied on.
void ControlFlow::Record(std::string what) {
    if (requests.size() >= kRecorded) requests.erase(requests.begin());
    engine::Log::Info("navigator: ", what);
    requests.push_back(std::move(what));
}

// ------------------------------------------------------------------ start

void ControlFlow::Start() {
    // The flag is copied and then cleared, so it counts for one start only. Left set, it would
    // make a later start of the house look like another return from brushing and skip opening the
    // living room.
    const bool fromBrushing = ConstSet::fromBrushingRoomForControlFlow;
    ConstSet::fromBrushingRoomForControlFlow = false;
    // The catch-up has already opened the mini-games panel, the bathroom or the bedroom.
    const bool returning = ConstSet::fromMiniGames || fromBrushing || PlayerPrefs::GetInt("LeftToSleep", 0) == 1;
    // The tutorial always begins in the living room, whatever the house left behind.
    if (!returning || EnergyControllerTutorial::isTutorial) ActivateLivingRoom();
    // Runs on a return as well, so the expiry of old offers does not depend on which room was
    // opened.
    ClearStaleVideoOffers();
}

// Drops the stored date and counter of each video offer once the date is at least 24 hours old. A
// date from 23.5 hours ago stays; one from 25 hours ago goes together with its counter. A date in
// the future gives negative hours and stays too.
void ControlFlow::ClearStaleVideoOffers() {
    static constexpr std::pair<const char*, const char*> kOffers[] = {
        {"AfterShowerVideoTime", "AfterShowerVideoTime_Counter"},
        {"AfterEatingVideoTime", "AfterEatingVideoTime_Counter"},
    };
    const engine::DateTime now = engine::Clock::Now();
    for (const auto& [dateKey, counterKey] : kOffers) {
        if (!PlayerPrefs::HasKey(dateKey)) continue;
        const auto since = StoredDate::Load(dateKey);
        // A key that exists but gives no date has no age to measure, so both of its preferences
        // are left as they are.
        if (!since) continue;
        const double hours = (now.ToUnixSeconds() - since->ToUnixSeconds()) / 3600.0;
        if (hours < 24) continue;
        PlayerPrefs::DeleteKey(dateKey);
        if (PlayerPrefs::HasKey(counterKey)) PlayerPrefs::DeleteKey(counterKey);
    }
}

// ------------------------------------------------------------------ switches

void ControlFlow::RestartTransitionEffect() {
    // Switching off first matters when the effect is still active from an earlier switch: setting
    // an active object active again would be no change, and the effect would not start over.
    if (!roomsTransitionEffect) return;
    roomsTransitionEffect->SetActive(false);
    roomsTransitionEffect->SetActive(true);
}

void ControlFlow::ShowCommonInterface(bool on) {
    if (CommonInterfaceAndBubbles) CommonInterfaceAndBubbles->SetActive(on);
}

// Panels and the time scale go together: with no panel controller to call, normal speed is set
// here directly, so a switch to a room does not leave the game at another time scale.
void ControlFlow::FullScreenOffNow() {
    if (fullScreenController) fullScreenController->FullScreenOff();
    else engine::Time::SetTimeScale(1);
}

void ControlFlow::AnimatedSwitch(int room) {
    RestartTransitionEffect();
    FullScreenOffNow();
    ShowCommonInterface(true);
    // The old index must be saved before it is overwritten. Going from the kitchen (1) to the
    // bedroom (3) leaves previous 1 and active 3. Both change now, 0.2 s before the room itself
    // does, so code that reads them in between already sees the new room.
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = room;
    // A second switch while one is pending does not stop the first: both land, the later last.
    StartTask(kOpenRoom, OpenRoomWithLatency(room));
}

// Does in one call what AnimatedSwitch spreads over a delay, and uses the controllers' direct
// calls instead of their SwitchRoom. It does not stop a delayed switch that is already pending, so
// a caller that needs this room to stay must stop the tasks first, as LevelUpPanel does.
void ControlFlow::InstantSwitch(int room) {
    FullScreenOffNow();
    ShowCommonInterface(true);
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = room;
    if (controlRooms) controlRooms->RoomOn(room);
    if (controlRoomsInterface) controlRoomsInterface->TurnOnRoom(room);
    if (controlCharacterPosInRooms) controlCharacterPosInRooms->RoomOn(room);
    ui::CallByName(AnimController::AnimCtrl, "ResetAnim");
}

// For the decoration editors and the wardrobe (4 to 8). It hides the common interface, and tells
// the animation controller to stop waiting and listening before the delay begins rather than when
// the editor appears. Unlike AnimatedSwitch it does not turn off an open panel.
void ControlFlow::EditorSwitch(int room) {
    RestartTransitionEffect();
    ShowCommonInterface(false);
    ui::CallByName(AnimController::AnimCtrl, "StopWaiting");
    ui::CallByName(AnimController::AnimCtrl, "ForbidListening");
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = room;
    StartTask(kOpenRoom, OpenRoomWithLatency(room));
}

void ControlFlow::ExtraSwitch(int room) {
    RestartTransitionEffect();
    // RPSRoom is the one extra room that closes the full-screen panel on the way in; for the
    // others the panel controller is not touched here.
    if (room == int(ConstSet::Rooms::RPSRoom)) FullScreenOffNow();
    ShowCommonInterface(false);
    ConstSet::previousRoomIndex = ConstSet::activeRoomIndex;
    ConstSet::activeRoomIndex = room;
    StartTask(kOpenRoom, OpenRoomWithLatency(room));
}

// The target room travels as the task's own parameter, not through ConstSet::activeRoomIndex, so a
// pending switch still opens the room it was started for even if the index has changed during the
// wait.
engine::Task ControlFlow::OpenRoomWithLatency(int room) {
    co_await engine::WaitSeconds(kRoomLatency);
    if (controlRooms) controlRooms->SwitchRoom(room);
    if (controlRoomsInterface) controlRoomsInterface->SwitchRoom(room);
    // For rooms above 3 this only rescales the pet; its position stays that of the last care room.
    if (controlCharacterPosInRooms) controlCharacterPosInRooms->SwitchRoom(room);
    // Only care rooms reset the pet's animation. Doing it for an editor would come after the
    // StopWaiting and ForbidListening calls that EditorSwitch made 0.2 s earlier.
    if (room <= 3) ui::CallByName(AnimController::AnimCtrl, "ResetAnim");
}

// A return has two waits: 0.02 s here, then the usual 0.2 s in the task started at the end, so the
// room appears about 0.22 s after the request. Because the second step runs under its own name,
// cancelling a return means stopping both kPreviousRoom and kOpenRoom.
engine::Task ControlFlow::PreviousRoomWithLatency(int room) {
    RestartTransitionEffect();
    co_await engine::WaitSeconds(kPreviousRoomLatency);
    ShowCommonInterface(true);
    FullScreenOffNow();
    StartTask(kOpenRoom, OpenRoomWithLatency(room));
}

// These entry points differ only in the index and the helper: 0 to 3 are the care rooms, 4 to 7
// their editors in the same order, 8 the wardrobe and 9 to 12 the extra rooms. The order is fixed,
// since other methods here go from a care room to its editor by adding 4.
void ControlFlow::ActivateLivingRoom() { Record("ActivateLivingRoom"); AnimatedSwitch(0); }
void ControlFlow::ActivateKitchen() { Record("ActivateKitchen"); AnimatedSwitch(1); }
void ControlFlow::ActivateBathRoom() { Record("ActivateBathRoom"); AnimatedSwitch(2); }
void ControlFlow::ActivateBedRoom() { Record("ActivateBedRoom"); AnimatedSwitch(3); }
void ControlFlow::ActivateLivingRoomInstant() { Record("ActivateLivingRoomInstant"); InstantSwitch(0); }
void ControlFlow::ActivateKitchenInstant() { Record("ActivateKitchenInstant"); InstantSwitch(1); }
void ControlFlow::ActivateBathRoomInstant() { Record("ActivateBathRoomInstant"); InstantSwitch(2); }
void ControlFlow::ActivateBedRoomInstant() { Record("ActivateBedRoomInstant"); InstantSwitch(3); }
void ControlFlow::ActivateLivingRoomDecor() { Record("ActivateLivingRoomDecor"); EditorSwitch(4); }
void ControlFlow::ActivateKitchenDecor() { Record("ActivateKitchenDecor"); EditorSwitch(5); }
void ControlFlow::ActivateBathRoomDecor() { Record("ActivateBathRoomDecor"); EditorSwitch(6); }
void ControlFlow::ActivateBedRoomDecor() { Record("ActivateBedRoomDecor"); EditorSwitch(7); }
void ControlFlow::ActivateAvatarDressUp() { Record("ActivateAvatarDressUp"); EditorSwitch(8); }
void ControlFlow::ActivateMusicRoom() { Record("ActivateMusicRoom"); ExtraSwitch(9); }
void ControlFlow::ActivatePianoRoom() { Record("ActivatePianoRoom"); ExtraSwitch(10); }
void ControlFlow::ActivateRPSRoom() { Record("ActivateRPSRoom"); ExtraSwitch(11); }
void ControlFlow::ActivateSelfieRoom() { Record("ActivateSelfieRoom"); ExtraSwitch(12); }

void ControlFlow::ActivateAppropriateRoom() {
    Record("ActivateAppropriateRoom");
    const int a = ConstSet::activeRoomIndex;
    // Reopens the active room if it is 1, 2 or 3 and otherwise opens the living room. An editor is
    // not mapped back to its own room here: active 7 leads to 0, while the instant form below
    // leads to 3.
    AnimatedSwitch(a >= 1 && a <= 3 ? a : 0);
}

void ControlFlow::ActivateAppropriateRoomDecor() {
    Record("ActivateAppropriateRoomDecor");
    const int a = ConstSet::activeRoomIndex;
    // From the bathroom (2) this opens editor 6. From an editor, the wardrobe or an extra room
    // nothing happens beyond the record, as adding 4 there would name a wrong room: 5 would become
    // 9, the music room.
    if (a >= 0 && a <= 3) EditorSwitch(a + 4);
}

void ControlFlow::ActivateAppropriateRoomInstant() {
    Record("ActivateAppropriateRoomInstant");
    // Tries the active room first, then the previous one, then the living room. With active 11 and
    // previous 5 the result is the kitchen (1); with active 11 and previous 12 neither maps to a
    // care room and the result is 0.
    int room = CareRoomOf(ConstSet::activeRoomIndex);
    if (room < 0) room = CareRoomOf(ConstSet::previousRoomIndex);
    InstantSwitch(room < 0 ? 0 : room);
}

void ControlFlow::UpaliPrethodnuSobu() {
    Record("UpaliPrethodnuSobu");
    // The previous room keeps its value, so a second return lands in the same room.
    ConstSet::activeRoomIndex = ConstSet::previousRoomIndex;
    // The active index already holds the room to return to at this point, so the task receives
    // that room and not the one being left.
    StartTask(kPreviousRoom, PreviousRoomWithLatency(ConstSet::activeRoomIndex));
}

// Both delayed steps are stopped before anything is switched off; otherwise a switch asked for up
// to 0.2 s earlier would still land and turn a room on under the panel. The indexes in ConstSet
// are not written here, so the ActivateAppropriateRoom methods can still find the room afterwards.
void ControlFlow::RoomsOff() {
    Record("RoomsOff");
    StopTask(kOpenRoom);
    StopTask(kPreviousRoom);
    ShowCommonInterface(false);
    if (controlRooms) controlRooms->AllRoomsOff();
    if (controlRoomsInterface) controlRoomsInterface->RoomsOff();
}

// Calls the position controller alone: no task, no transition and no change to the room indexes. A
// room outside 0 to 3 updates only the pet's scale.
void ControlFlow::PlaceCharacter(int room) {
    Record("PlaceCharacter " + std::to_string(room));
    if (controlCharacterPosInRooms) controlCharacterPosInRooms->RoomOn(room);
}

// ------------------------------------------------------------------ panels

void ControlFlow::Panel(int t) {
    RoomsOff();
    if (fullScreenController) fullScreenController->ShowFullScreen(t);
}

// Used instead of Panel so that a care room, not an empty scene, lies behind the level-up. The
// order matters: the instant switch turns the current full-screen panel off, so showing the
// level-up before it would close the new panel again. That switch also adds its own entry to the
// record, after the level-up's.
void ControlFlow::LevelUpPanel(int t) {
    StopTask(kOpenRoom);
    StopTask(kPreviousRoom);
    ActivateAppropriateRoomInstant();
    // The slot is tested as well as the controller, because a level-up panel that is absent could
    // never be closed by the player.
    if (fullScreenController && fullScreenController->Panel(t)) {
        fullScreenController->ShowFullScreen(t);
        return;
    }
    // With no screen to close it the level-up would hold back experience for good.
    engine::Log::Warning("navigator: no level-up panel in slot ", t, "; the level-up ends here");
    ConstSet::levelUpActive = false;
}

void ControlFlow::FullScreenSettings() { Record("FullScreenSettings"); Panel(int(FS::Settings)); }
void ControlFlow::FullScreenHowToPlay() { Record("FullScreenHowToPlay"); Panel(int(FS::HowToPlay)); }
void ControlFlow::FullScreenLevelInfo() { Record("FullScreenLevelInfo"); Panel(int(FS::LevelInfo)); }
void ControlFlow::FullScreenMiniGames() { Record("FullScreenMiniGames"); Panel(int(FS::MiniGames)); }
void ControlFlow::FullScreenLegalSupport() { Record("FullScreenLegalSupport"); Panel(int(FS::LegalSupport)); }
// Leaves ActiveTab alone, so the shop opens on whatever tab was chosen last; FullScreenFoodShop
// below sets it first.
void ControlFlow::FullScreenCoinsShop() { Record("FullScreenCoinsShop"); Panel(int(FS::CoinsShop)); }
void ControlFlow::FullScreenShareImage() { Record("FullScreenShareImage"); Panel(int(FS::ShareImage)); }
void ControlFlow::FullScreenLanguage() { Record("FullScreenLanguage"); Panel(int(FS::Language)); }
void ControlFlow::FullScreenPrivacy() { Record("FullScreenPrivacy"); Panel(int(FS::Privacy)); }
void ControlFlow::FullScreenCredits() { Record("FullScreenCredits"); Panel(int(FS::Credits)); }
void ControlFlow::FullScreenLoadGame() { Record("FullScreenLoadGame"); Panel(int(FS::LoadGame)); }
void ControlFlow::FullScreenSaveGame() { Record("FullScreenSaveGame"); Panel(int(FS::SaveGame)); }
void ControlFlow::FullScreenSubScribe() {
    Record("FullScreenSubScribe");
    // The newsletter asks for a name and an e-mail address: never of a child.
    if (PlayerAge::IsUnderAge()) {
        // Returning before Panel keeps the current room on and any pending switch running; the
        // request leaves only its record and this log line.
        engine::Log::Info("navigator: the newsletter is not offered to players under ", PlayerAge::kAgeGate);
        return;
    }
    Panel(int(FS::Subscribe));
}
void ControlFlow::FullScreenWheelOfFortune() { Record("FullScreenWheelOfFortune"); Panel(int(FS::WheelOfFortune)); }

void ControlFlow::FullScreenFoodShop() {
    Record("FullScreenFoodShop");
    RoomsOff();
    // The shop opens on its potions tab; panel 9, the older food shop, is never shown.
    CoinsShopFullScreenInterface::ActiveTab = CoinsShopFullScreenInterface::Potions;
    // Same steps as Panel, with the tab chosen in between. ActiveTab is static, so it can be set
    // before the shop is shown and without a pointer to it.
    if (fullScreenController) fullScreenController->ShowFullScreen(int(FS::CoinsShop));
}

void ControlFlow::FullScreenLevelUp() { Record("FullScreenLevelUp"); LevelUpPanel(int(FS::LevelUp)); }
void ControlFlow::FullScreenLevelUpAboveMax() {
    Record("FullScreenLevelUpAboveMax");
    LevelUpPanel(int(FS::LevelUpAboveMax));
}
void ControlFlow::FullScreenLevelUpGrow() { Record("FullScreenLevelUpGrow"); LevelUpPanel(int(FS::LevelUpGrow)); }

// Does not turn the rooms off or stop delayed switches, unlike the requests that open a panel by
// its type.
void ControlFlow::ShowPreviousFullScreen() {
    Record("ShowPreviousFullScreen");
    if (fullScreenController) fullScreenController->ShowPreviousFullScreen();
}

// ------------------------------------------------------------------ dialogs

void ControlFlow::Dialog(int t) {
    // A dialog opens over whatever is there: rooms, panels and pending switches are left running.
    // With no dialog controller the request is recorded and has no other effect.
    if (dialogController) dialogController->ShowDialog(t);
}

void ControlFlow::DialogsOff() {
    Record("DialogsOff");
    if (dialogController) dialogController->DialogsOff();
}

void ControlFlow::DialogRate1() { Record("DialogRate1"); Dialog(int(DT::Rate1)); }
void ControlFlow::DialogRate2() { Record("DialogRate2"); Dialog(int(DT::Rate2)); }
void ControlFlow::DialogTooTired() { Record("DialogTooTired"); Dialog(int(DT::ToTired)); }
void ControlFlow::DialogNotEnoughCoins() { Record("DialogNotEnoughCoins"); Dialog(int(DT::NotEnoughCoins)); }
void ControlFlow::DialogLockedUntilLvl() { Record("DialogLockedUntilLvl"); Dialog(int(DT::LockedUntilLvl)); }
void ControlFlow::DialogWatchVideoForCoins() {
    Record("DialogWatchVideoForCoins");
    Dialog(int(DT::WatchVideoForCoins));
}
void ControlFlow::DialogVolumeAndroid() { Record("DialogVolumeAndroid"); Dialog(int(DT::VolumeAndroid)); }
void ControlFlow::DialogTryThese() { Record("DialogTryThese"); Dialog(int(DT::TryThese)); }
void ControlFlow::DialogErrorSaving() { Record("DialogErrorSaving"); Dialog(int(DT::ErrorSavingGame)); }
void ControlFlow::DialogCheckInternetConn() {
    Record("DialogCheckInternetConn");
    Dialog(int(DT::CheckInternetConn));
}
void ControlFlow::DialogSuccessfulSave() { Record("DialogSuccessfulSave"); Dialog(int(DT::SuccessfulSave)); }
void ControlFlow::DialogToSick() { Record("DialogToSick"); Dialog(int(DT::ToSick)); }
void ControlFlow::DialogCarrotOn() { Record("DialogCarrotOn"); Dialog(int(DT::Carrot)); }
void ControlFlow::DialogVideoAfterShower() { Record("DialogVideoAfterShower"); Dialog(int(DT::AfterShower)); }

void ControlFlow::DialogMicrophoneIOS() {
    Record("DialogMicrophoneIOS");
    engine::Log::Info("navigator: microphone notice");
    Dialog(int(DT::MicrophoneIOS));
}

void ControlFlow::DialogMicrophoneIOSDenied() {
    Record("DialogMicrophoneIOSDenied");
    engine::Log::Info("navigator: microphone denied notice");
    Dialog(int(DT::MicrophoneIOSDenied));
}

void ControlFlow::DialogRewardFBVideoTWVK(std::string /*source*/) {
    Record("DialogRewardFBVideoTWVK");
    Dialog(int(DT::RewardFBVideoTWVK));
}

void ControlFlow::DialogNotifPermission() {
    Record("DialogNotifPermission");
    // The key's presence is what counts, not its value: even a stored 0 keeps the dialog from
    // opening. The request has been recorded by then either way.
    if (PlayerPrefs::HasKey("NotifDialogShown")) return;
    // Never stopped: it replaces whatever dialog is open when it lands.
    StartTask("ShowNotifDialog", ShowNotifDialog());
}

// The wait lets one second pass between the request and the dialog. Neither RoomsOff nor
// DialogsOff cancels it, so closing the dialogs during that second does not keep this one from
// appearing.
engine::Task ControlFlow::ShowNotifDialog() {
    co_await engine::WaitSeconds(kNotifDialogDelay);
    Dialog(int(DT::NotifPermission));
}
