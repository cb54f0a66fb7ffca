#pragma once
// The phone's games service: sign-in, achievements, leaderboards and saved games.
// Every completion arrives on the main thread in a later frame, as the service's
// own callbacks do.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class SavedGameStatus { Success, Cancelled, NotFound, BadName, Unauthenticated, InternalError };
const char* StatusName(SavedGameStatus s);

struct SavedGameInfo {
    std::string fileName;  // empty for a new slot chosen in the picker
    std::string description;
    double playedSeconds = 0;
    long long modifiedUnix = 0;
};

class GamesService {
public:
    using AuthDone = std::function<void(bool ok)>;
    using ListDone = std::function<void(SavedGameStatus, std::vector<SavedGameInfo>)>;
    using GameDone = std::function<void(SavedGameStatus, SavedGameInfo)>;
    using ReadDone = std::function<void(SavedGameStatus, std::vector<std::uint8_t>)>;

    virtual ~GamesService() = default;
    // `interactive` false: only a profile the player accepted earlier signs in,
    // nothing is shown (the game's own sign-ins at start).
    virtual void Authenticate(bool interactive, AuthDone done) = 0;
    virtual bool IsAuthenticated() const = 0;
    virtual void SignOut() = 0;

    virtual void ReportProgress(const std::string& achievement, double percent) = 0;
    virtual void IncrementAchievement(const std::string& achievement, int steps) = 0;
    virtual void ReportScore(const std::string& board, long long score) = 0;
    virtual void ShowLeaderboard(const std::string& board) = 0;
    virtual void ShowAchievements() = 0;

    virtual void FetchAllSavedGames(ListDone done) = 0;
    // Success with the chosen game (an empty file name for a new slot), or Cancelled.
    virtual void ShowSavedGamesPicker(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                                      GameDone done) = 0;
    // Opens (and when missing creates) the game of that name.
    virtual void OpenSavedGame(const std::string& fileName, GameDone done) = 0;
    virtual void ReadSavedGame(const SavedGameInfo& game, ReadDone done) = 0;
    virtual void CommitUpdate(const SavedGameInfo& game, double playedSeconds, const std::string& description,
                              std::vector<std::uint8_t> bytes, GameDone done) = 0;

    static GamesService& Current();
    static std::shared_ptr<GamesService> Shared();
    static void SetCurrent(std::shared_ptr<GamesService> s);
};

// Saved games as files in one folder: each game one file holding its description,
// played time and the record's bytes, written atomically; the leaderboards and
// achievements in "progress.txt" beside them.
class CloudFolder {
public:
    static constexpr std::size_t kMaxGameBytes = 2 << 20;
    static constexpr std::size_t kMaxNameBytes = 64;
    static constexpr std::size_t kMaxDescriptionBytes = 512;

    explicit CloudFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
    const std::filesystem::path& folder() const { return folder_; }

    // Letters, digits, '-' and '_' only: a name never leaves the folder.
    static bool ValidName(const std::string& name);
    std::vector<SavedGameInfo> List() const;  // newest first
    struct Game {
        SavedGameInfo info;
        std::vector<std::uint8_t> bytes;
    };
    std::optional<Game> Read(const std::string& name) const;
    bool Write(const std::string& name, const std::string& description, double playedSeconds,
               const std::vector<std::uint8_t>& bytes, long long nowUnix);
    bool Remove(const std::string& name);

    struct Progress {
        std::map<std::string, long long> bestScores;
        std::map<std::string, int> steps;
        std::map<std::string, bool> unlocked;
    };
    Progress ReadProgress() const;
    bool WriteProgress(const Progress& p);

private:
    std::filesystem::path FileOf(const std::string& name) const { return folder_ / (name + ".save"); }
    std::filesystem::path folder_;
};

// The desktop: a local profile, signed in when the player accepts it on a drawn
// card (remembered in "profile.txt" until sign-out); saved games in a CloudFolder;
// the picker, the leaderboards and the achievements as drawn overlays.
//
// The cloud is out of reach while the device helper finds no network: no game is
// written then. A save the player chose in the save picker (one that may create a
// game) is answered to the hub as the phone's own side answers it, so the house
// shows its dialog: "UspesnoSnimljenoNaClaud" once the game is written,
// "GreskaUSnimanju" when it cannot be, "NijeDostupanClaud" without a network.
// Auto-saves are answered to the caller only: nobody asked to see them.
class DesktopGamesService : public GamesService {
public:
    explicit DesktopGamesService(std::filesystem::path folder);
    void Authenticate(bool interactive, AuthDone done) override;
    bool IsAuthenticated() const override { return signedIn_; }
    void SignOut() override;
    void ReportProgress(const std::string& achievement, double percent) override;
    void IncrementAchievement(const std::string& achievement, int steps) override;
    void ReportScore(const std::string& board, long long score) override;
    void ShowLeaderboard(const std::string& board) override;
    void ShowAchievements() override;
    void FetchAllSavedGames(ListDone done) override;
    void ShowSavedGamesPicker(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                              GameDone done) override;
    void OpenSavedGame(const std::string& fileName, GameDone done) override;
    void ReadSavedGame(const SavedGameInfo& game, ReadDone done) override;
    void CommitUpdate(const SavedGameInfo& game, double playedSeconds, const std::string& description,
                      std::vector<std::uint8_t> bytes, GameDone done) override;

    CloudFolder& cloud() { return cloud_; }

private:
    bool ProfileAccepted() const;
    void RememberProfile(bool accepted);
    // The hub's answer to a save the player asked for, in a frame after the caller's.
    static void TellHub(const char* message);
    void Picked(bool save, const GameDone& done, const SavedGameInfo& game);
    CloudFolder cloud_;
    bool signedIn_ = false;
    bool savePicked_ = false;  // while the save picker's answer runs: an open now is that save's
    std::string reportFor_;    // the game of the save the player asked for, until its commit
};

// Test double: an in-memory service that records every call. The picker answers
// `pickerAnswer` (nullopt: cancelled) at once unless `holdPicker` keeps the answer
// back until AnswerPicker().
class FakeGamesService : public GamesService {
public:
    bool authenticated = false;
    bool authAnswer = true;     // the player's answer to an interactive sign-in
    bool silentAnswer = false;  // a remembered profile signs in without asking
    int authRequests = 0;
    std::vector<bool> authInteractive;
    std::vector<std::pair<std::string, double>> progress;
    std::vector<std::pair<std::string, int>> increments;
    std::vector<std::pair<std::string, long long>> scores;
    std::vector<std::string> leaderboardsShown;
    int achievementsShown = 0;
    struct Picker {
        std::string title;
        int maxShown;
        bool allowCreate, allowDelete;
    };
    std::vector<Picker> pickers;
    std::optional<SavedGameInfo> pickerAnswer;
    bool holdPicker = false;
    std::vector<std::string> opened;
    struct Commit {
        std::string fileName, description;
        double playedSeconds;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Commit> commits;
    bool failCommits = false;
    std::map<std::string, CloudFolder::Game> games;

    void AnswerPicker();

    void Authenticate(bool interactive, AuthDone done) override;
    bool IsAuthenticated() const override { return authenticated; }
    void SignOut() override { authenticated = false; }
    void ReportProgress(const std::string& a, double percent) override { progress.emplace_back(a, percent); }
    void IncrementAchievement(const std::string& a, int steps) override { increments.emplace_back(a, steps); }
    void ReportScore(const std::string& b, long long s) override { scores.emplace_back(b, s); }
    void ShowLeaderboard(const std::string& b) override { leaderboardsShown.push_back(b); }
    void ShowAchievements() override { ++achievementsShown; }
    void FetchAllSavedGames(ListDone done) override;
    void ShowSavedGamesPicker(const std::string& title, int maxShown, bool allowCreate, bool allowDelete,
                              GameDone done) override;
    void OpenSavedGame(const std::string& fileName, GameDone done) override;
    void ReadSavedGame(const SavedGameInfo& game, ReadDone done) override;
    void CommitUpdate(const SavedGameInfo& game, double playedSeconds, const std::string& description,
                      std::vector<std::uint8_t> bytes, GameDone done) override;

private:
    std::vector<GameDone> heldPickers_;
};

}  // namespace platform
