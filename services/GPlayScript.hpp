#pragma once
// The games-service glue on the object "GooglePlay": sign-in (with its poll), the
// leaderboards and achievements, and the cloud saved games that carry the
// player-data record. Every score, achievement and save operation asks this
// component's own signed-in flag `Logovan`, not the service.
//
// Each saved-game flow (save with the picker, auto-save, load) keeps its own
// state in its callbacks, so overlapping flows cannot steer each other; while a
// load is under way no auto-save runs, so the game being loaded is read as the
// player chose it. A fresh install never auto-saves over a cloud game it has not
// seen: auto-save writes only into a game this install created, loaded or saved
// by the player's choice (remembered under "cloudSavesSeen").
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/Task.hpp"
#include "platform/GamesService.hpp"

namespace engine {
class GameObject;
}
class Comunication;

class GPlayScript : public engine::Component {
public:
    static constexpr int kLeaderboards = 7;
    static constexpr int kAchievements = 40;
    static constexpr int kPollChecks = 10;
    static constexpr double kPollGap = 0.5;
    static constexpr const char* kSettingsPanel = "Full Screen (0) - Settings";
    static constexpr const char* kSeenKey = "cloudSavesSeen";

    GPlayScript();

    // The one live glue; null before the house first builds it.
    static GPlayScript* instance;

    Comunication* kom = nullptr;  // the live hub when null
    bool Logovan = false;
    std::array<std::string, kLeaderboards> LeaderBoardIds;
    std::array<std::string, kAchievements> AchIDs;
    std::string mAutoSaveName = "Autosave";
    engine::GameObject* LoaderGoogle = nullptr;
    bool izSettingsa = false;
    bool izMiniGames = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // Whether the service's local user is authenticated.
    bool JelLogovan() const;
    void LogujSe(bool save);
    void LogujSeIzSettings(bool save);
    void LogujSeIzMiniGames(bool save);
    void IzlogujSe();
    void ProveriSignIn();

    void PublishScore(int leaderBoardID, int Score);
    void ShowLeaderBoard(int leaderBoardID);
    void OtkljucajAch(int ach);
    void PodesiProgress(int ach, int steps);
    void PrikaziAchivmente();

    void _SaveToCloud();
    void _LoadFromCloud();
    void AutoSave();
    // Restores a saved game's bytes; bad bytes change nothing.
    void ProcessCloudData(const std::vector<std::uint8_t>& data);
    // Reloads the main scene through a loader.
    void Restartuj();

    // The description a commit carries: `mAutoSaveName` + " Level : " … for the
    // auto-save game, "Level : " … for any other.
    std::string Description(const std::string& fileName) const;
    bool loadUnderWay() const { return loadFlow_ != 0; }

private:
    enum class Kind { Save, AutoSave, Load };
    void SignIn(bool save, bool interactive);
    void LogovanCallback(bool save);
    void LogovanJe();
    void NijeLogovan();
    void SettingsProvera();
    void ImaSaveove(bool any);
    void Resume();
    engine::Task SignInPoll(bool save);
    // After the game is open: writes (Save, AutoSave) or reads (Load).
    void Opened(Kind kind, int flow, platform::SavedGameStatus status, const platform::SavedGameInfo& game);
    void Write(const platform::SavedGameInfo& game);
    void EndLoad(int flow);
    // A callback that runs only while this component lives.
    template <class F> auto Guarded(F f);

    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    int nextFlow_ = 0;
    int loadFlow_ = 0;
};
