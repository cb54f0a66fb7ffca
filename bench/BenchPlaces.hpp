#pragma once
// The places a player sees, built as the game builds them, for the frame and memory
// benchmarks: each scene, and each room of the house reached the way a player
// reaches it (the HUD's buttons), with the clock and data folder fixed.
#include <sys/resource.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/ConstSet.hpp"
#include "engine/Backend.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "engine/Log.hpp"
#include "platform/DesktopServices.hpp"
#include "scenes/SceneList.hpp"

namespace bench {

// One step of a walk: a number of frames, then what a player (or the game's own
// call by name) does next.
struct Step {
    enum class Act { None, Tap, TapIfShown, TapAt, Key, Send };
    int frames = 0;
    Act act = Act::None;
    const char* name = nullptr;    // the object tapped, or the receiver of a call by name
    const char* method = nullptr;  // the method called by name
    const char* arg = nullptr;     // its text argument, if it takes one
    float x = 0, y = 0;            // a tap on the screen, in pixels from the top left
    engine::KeyCode key = engine::KeyCode::Escape;
};

inline Step Wait(int frames) { return {frames}; }
inline Step Tap(const char* name, int framesBefore = 0) { return {framesBefore, Step::Act::Tap, name}; }
// For what the game may or may not show (a revive offer needs a video ready).
inline Step TapIfShown(const char* name, int framesBefore = 0) {
    return {framesBefore, Step::Act::TapIfShown, name};
}
inline Step TapAt(float x, float y, int framesBefore = 0) {
    return {framesBefore, Step::Act::TapAt, nullptr, nullptr, nullptr, x, y};
}
inline Step Key(engine::KeyCode key, int framesBefore = 0) {
    return {framesBefore, Step::Act::Key, nullptr, nullptr, nullptr, 0, 0, key};
}
inline Step Back(int framesBefore = 0) { return Key(engine::KeyCode::Escape, framesBefore); }
inline Step Send(const char* object, const char* method, const char* arg = nullptr) {
    return {0, Step::Act::Send, object, method, arg};
}

struct Place {
    const char* name;
    int scene;
    std::vector<Step> walk;
    bool returning = true;  // a player who has been here before (a new one sees the start screens)
    int frames = 0;         // a place that moves on by itself is timed over this many frames only
    const char* shows = nullptr;  // what must be shown once the walk is done, or the walk failed
};

// Every full-screen panel and every dialog of the house as the navigator opens them,
// over the living room, and the rooms the HUD leaves for the editors.
inline void AddHousePanels(std::vector<Place>& places) {
    struct Opened {
        const char* place;
        const char* method;
        const char* shows;
        const char* arg = nullptr;
    };
    static const Opened opened[] = {
        {"Panel_Settings", "FullScreenSettings", "Full Screen (0) - Settings"},
        {"Panel_HowToPlay", "FullScreenHowToPlay", "Full Screen (1) - How To Play"},
        {"Panel_LevelUp", "FullScreenLevelUp", "Full Screen (2) - Level Up"},
        {"Panel_LevelInfo", "FullScreenLevelInfo", "Full Screen (3) - Level Info"},
        {"Panel_MiniGames", "FullScreenMiniGames", "Full Screen (4) - Mini Games"},
        {"Panel_LegalSupport", "FullScreenLegalSupport", "Full Screen (5) - Legal Support"},
        {"Panel_CoinsShop", "FullScreenCoinsShop", "Full Screen (6) - Coins Shop"},
        {"Panel_ShareImage", "FullScreenShareImage", "Full Screen (7) - Share Image"},
        {"Panel_Language", "FullScreenLanguage", "Full Screen (8) - Language"},
        // The food shop is the coins shop opened on its potions tab.
        {"Panel_FoodShop", "FullScreenFoodShop", "Full Screen (6) - Coins Shop/PotionsTab"},
        {"Panel_Privacy", "FullScreenPrivacy", "Full Screen (10) - Privacy"},
        {"Panel_Credits", "FullScreenCredits", "Full Screen (11) - Credits"},
        {"Panel_LevelUpAboveMax", "FullScreenLevelUpAboveMax", "Full Screen (12) - Level up above Max level"},
        {"Panel_LoadGame", "FullScreenLoadGame", "Full Screen (13) - Load Game"},
        {"Panel_SaveGame", "FullScreenSaveGame", "Full Screen (14) - Save Game"},
        {"Panel_LevelUpGrow", "FullScreenLevelUpGrow", "Full Screen (16) - Level Up Grow"},
        {"Panel_Subscribe", "FullScreenSubScribe", "Full Screen (17) - Subscribe"},
        {"Panel_WheelOfFortune", "FullScreenWheelOfFortune", "Full Screen (19) - Wheel Of Fortune"},
        {"Dialog_Rate", "DialogRate1", "Dialog (0) - Rate"},
        {"Dialog_Rate2", "DialogRate2", "Dialog (1) - Rate 2"},
        {"Dialog_TooTired", "DialogTooTired", "Dialog (2) - Too Tired"},
        {"Dialog_NotEnoughCoins", "DialogNotEnoughCoins", "Dialog (3) - Not Enough Coins"},
        {"Dialog_LockedUntilLevel", "DialogLockedUntilLvl", "Dialog (4) - Locked Until Level"},
        {"Dialog_WatchVideoForCoins", "DialogWatchVideoForCoins", "Dialog (5) - Watch Video For Coins"},
        {"Dialog_Reward", "DialogRewardFBVideoTWVK", "Dialog (6) - Reward", "FB"},
        {"Dialog_Volume", "DialogVolumeAndroid", "Dialog (8) - Volume"},
        {"Dialog_Microphone", "DialogMicrophoneIOS", "Dialog (9) - Microphone"},
        {"Dialog_TryThese", "DialogTryThese", "Dialog (10) - Try These"},
        {"Dialog_ErrorSaving", "DialogErrorSaving", "Dialog (14) - Error Saving Game"},
        {"Dialog_CheckInternet", "DialogCheckInternetConn", "Dialog (15) - Check Internet Connection"},
        {"Dialog_SuccessfulSave", "DialogSuccessfulSave", "Dialog (16) - Successful Save"},
        {"Dialog_NotificationPermission", "DialogNotifPermission", "Dialog (17) - Notification Permission"},
        {"Dialog_TooSick", "DialogToSick", "Dialog (18) - Too Sick"},
        {"Dialog_Carrot", "DialogCarrotOn", "Dialog (19) - Carrot"},
        {"Dialog_VideoAfterShower", "DialogVideoAfterShower", "Dialog (20) - Watch Video After Shower"},
        {"Dialog_MicrophoneDenied", "DialogMicrophoneIOSDenied", "Dialog (21) - Microphone Denied"},
        {"Editor_LivingRoomDecor", "ActivateLivingRoomDecor", "LivingRoomDecorInterface"},
        {"Editor_KitchenDecor", "ActivateKitchenDecor", "KitchenDecorInterface"},
        {"Editor_BathroomDecor", "ActivateBathRoomDecor", "BathroomDecorInterface"},
        {"Editor_BedroomDecor", "ActivateBedRoomDecor", "BedroomDecorInterface"},
        {"Editor_DressUp", "ActivateAvatarDressUp", "CharacterDressUpInterface"},
    };
    for (const Opened& o : opened)
        // 90 frames: the notification question comes a second after it is asked for.
        places.push_back({o.place, 1, {Wait(30), Send("ControlFlow", o.method, o.arg), Wait(90)}, true, 0, o.shows});
}

// The pause and game-over screens of each mini-game, reached as a player reaches
// them: the game started, the back key (or the pause button), or a run played to
// its end with the revive offer, if any, declined.
inline void AddMiniGameScreens(std::vector<Place>& places) {
    const Step declineRevive[] = {TapIfShown("NoDugme"), TapIfShown("ReviveEkran/Ploca/NoDugme")};
    auto withDecline = [&](std::vector<Step> walk) {
        for (const Step& s : declineRevive) walk.push_back(s);
        walk.push_back(Wait(120));
        return walk;
    };
    places.push_back({"Smash_Pause", 3, {Tap("StartDugme", 2), Back(60), Wait(30)}, true, 0, "PauzaEkran"});
    places.push_back({"Smash_GameOver", 3, withDecline({Tap("StartDugme", 2), Wait(25 * 60)}), true, 0, "KrajEkran"});
    places.push_back({"Flappy_Pause", 4, {TapAt(270, 700, 2), Back(30), Wait(30)}, true, 0, "PauzaEkran"});
    places.push_back({"Flappy_GameOver", 4, withDecline({TapAt(270, 700, 2), Wait(180)}), true, 0, "KrajEkran"});
    places.push_back({"Spikes_Pause", 6, {TapAt(270, 700, 2), Back(30), Wait(30)}, true, 0, "PauzaEkran"});
    places.push_back({"Spikes_GameOver", 6, withDecline({TapAt(270, 700, 2), Wait(240)}), true, 0, "KrajEkran"});
    places.push_back({"Snake_Pause", 7, {TapAt(270, 300, 2), Back(90), Wait(30)}, true, 0, "PauzaDijalog"});
    // Three turns run the snake into itself.
    places.push_back({"Snake_GameOver", 7,
                      withDecline({TapAt(270, 300, 2), Key(engine::KeyCode::UpArrow, 90), Key(engine::KeyCode::LeftArrow),
                                   Key(engine::KeyCode::DownArrow), Wait(60)}),
                      true, 0, "KrajEkran"});
    places.push_back({"WatchOut_Pause", 8,
                      {TapAt(270, 480, 2), TapAt(270, 480), TapAt(270, 480), TapAt(270, 480), Tap("PauzaDugme", 20),
                       Wait(30)},
                      true, 0, "PauzaEkran"});
    places.push_back({"WatchOut_GameOver", 8,
                      withDecline({TapAt(270, 480, 2), TapAt(270, 480), TapAt(270, 480), TapAt(270, 480), Wait(400)}),
                      true, 0, "KrajEkran"});
    places.push_back({"Jump_Pause", 9, {Back(60), Wait(30)}, true, 0, "PauzaEkran"});
    places.push_back({"Jump_GameOver", 9, withDecline({Wait(30 * 60)}), true, 0, "KrajEkran"});
    places.push_back({"Monkeys_Pause", 10, {Tap("xDugmeTutEkran", 60), Back(30), Wait(30)}, true, 0, "PauzaEkran"});
    places.push_back({"Monkeys_GameOver", 10, withDecline({Tap("xDugmeTutEkran", 60), TapAt(270, 700, 30), Wait(126)}),
                      true, 0, "KrajEkran"});
}

inline std::vector<Place> MakePlaces() {
    std::vector<Place> places = {
        {"TestScene", 100, {Wait(30)}},
        // The start screen shows for a second before the loader takes over.
        {"EntryScene", 13, {Wait(2)}, false, 50},
        {"EntryWalkedIntoTheHouse", 13, {Tap("LivingBut", 180), Wait(30)}},
        {"LivingRoom", 1, {Wait(30)}},
        {"Kitchen", 1, {Tap("KitchenBut", 2), Wait(30)}},
        {"BathRoom", 1, {Tap("BathBut", 2), Wait(30)}},
        {"BedRoom", 1, {Tap("BedBut", 2), Wait(30)}},
        // Smash in play, zombies walking down their lanes.
        {"Smash", 3, {Tap("StartDugme", 2), Wait(240)}},
    };
    // Every other scene of the build as it first shows, so a newly registered scene is
    // timed too. Many move on by themselves (the gate, the loaders, a game's start), so
    // each is timed over its first frames only.
    engine::SceneTable table;
    scenes::RegisterAll(table);
    for (const auto& [index, info] : table.All()) {
        bool covered = false;
        for (const Place& p : places) covered = covered || p.scene == index;
        if (covered) continue;
        static std::deque<std::string> names;  // keeps each name where it is for the process
        names.push_back("Scene" + std::to_string(index) + "_" + info.name);
        places.push_back({names.back().c_str(), index, {Wait(30)}, true, 60});
    }
    AddHousePanels(places);
    AddMiniGameScreens(places);
    return places;
}

inline const std::vector<Place>& Places() {
    static const std::vector<Place> places = MakePlaces();
    return places;
}

// A fresh data folder of the process, removed again at the end.
struct DataDir {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("vellop-bench-" + std::to_string(::getpid()));
    DataDir() {
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~DataDir() { std::filesystem::remove_all(path); }
};

inline engine::EngineConfig Config(const DataDir& dir, const char* place) {
    engine::Log::SetEcho(false);
    ConstSet::ResetToDefaults();
    engine::EngineConfig c;
    c.dataDir = (dir.path / place).string();
    std::filesystem::remove_all(c.dataDir);
    c.startUnixSeconds = 1777629600.0;  // 2026-05-01 10:00 UTC
    return c;
}

// A touch at a screen point (origin bottom left), as a player's finger: down one frame, up the next.
inline void TouchAt(engine::Engine& e, engine::Backend& backend, engine::Vec2 p) {
    e.input().QueuePress(p);
    engine::RunFrame(e, backend);
    e.input().QueueRelease(p);
    engine::RunFrame(e, backend);
}

// A tap on a shown object's centre.
inline bool Tap(engine::Engine& e, engine::Backend& backend, const char* name) {
    engine::GameObject* g = e.Find(name);
    if (!g) return false;
    const engine::Camera* cam = nullptr;
    for (const engine::GameObject* r : e.Roots())
        for (const engine::Camera* c : r->GetComponentsInChildren<engine::Camera>())
            if (c->isActiveAndEnabled() && (c->cullingMask & (1u << unsigned(g->layer() & 31))))
                if (!cam || c->depth > cam->depth) cam = c;
    if (!cam) return false;
    engine::Vec3 s = cam->WorldToScreenPoint(g->transform().position());
    TouchAt(e, backend, {s.x, s.y});
    return true;
}

// One step of a walk done; false (with the reason) when it could not be.
inline bool Do(engine::Engine& e, engine::Backend& backend, const Place& place, const Step& s, std::string& error) {
    for (int i = 0; i < s.frames; ++i) engine::RunFrame(e, backend);
    switch (s.act) {
        case Step::Act::None:
            return true;
        case Step::Act::Tap:
        case Step::Act::TapIfShown:
            if (Tap(e, backend, s.name) || s.act == Step::Act::TapIfShown) return true;
            error = std::string(place.name) + ": nothing shown named " + s.name;
            return false;
        case Step::Act::TapAt:
            TouchAt(e, backend, {s.x, float(e.screenHeight()) - s.y});
            return true;
        case Step::Act::Key:
            e.input().QueueKey(s.key, true);
            engine::RunFrame(e, backend);
            e.input().QueueKey(s.key, false);
            engine::RunFrame(e, backend);
            return true;
        case Step::Act::Send:
            if (e.SendMessageTo(s.name, s.method, s.arg ? engine::MessageArg{std::string(s.arg)} : engine::MessageArg{}))
                return true;
            error = std::string(place.name) + ": nothing received " + s.name + "." + s.method;
            return false;
    }
    return true;
}

// Loads the place's scene and walks there; false (with the reason) when the walk failed.
inline bool GoTo(engine::Engine& e, engine::Backend& backend, const Place& place, std::string& error) {
    // The phone's services as the game starts them on the desktop.
    platform::InstallDesktopServices(e.config().dataDir);
    scenes::RegisterAll(e.sceneTable());
    backend.Attach(e);
    if (place.returning) {
        // A player who has been through the start and the tutorial before.
        e.prefs().SetString("firstTimeUser", "aaa");
        e.prefs().SetString("TutorialShown", "aaa");
    }
    e.LoadSceneNow(place.scene);
    for (const Step& s : place.walk)
        if (!Do(e, backend, place, s, error)) return false;
    if (place.shows && !e.Find(place.shows)) {
        error = std::string(place.name) + ": the walk ended without " + place.shows + " shown";
        return false;
    }
    return true;
}

// The most memory the process has held so far, in MiB.
inline double PeakMiB() {
    rusage ru{};
    getrusage(RUSAGE_SELF, &ru);
    return double(ru.ru_maxrss) / 1024.0;
}

}  // namespace bench
