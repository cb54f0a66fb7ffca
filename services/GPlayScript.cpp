/*
 * Signs the player in to the platform's games service and uses that session for achievements,
 * leaderboards and saved games. Logovan is the local record of being signed in, and most
 * operations do nothing or sign in first while it is false. Manual save, auto-save and load all
 * open a named game and meet in Opened, which goes on to Write or to reading and ProcessCloudData.
 * Flow numbers tie a load's answers to the request that began it, and loadFlow_ holds the running
 * load's number, or 0 when there is none. The settings panel learns of sign-in and saved games by
 * messages.
 */
#include "services/GPlayScript.hpp"

#include <cstdio>

#include "core/ConstSet.hpp"
#include "core/EnergyController.hpp"
#include "core/SaveGame.hpp"
#include "core/StoredDate.hpp"
#include "engine/Clock.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "platform/Settings.hpp"
#include "services/Comunication.hpp"
#include "ui/MediatorAnimatorController.hpp"

using engine::PlayerPrefs;
using platform::GamesService;
using platform::SavedGameInfo;
using platform::SavedGameStatus;

namespace {
constexpr int kMainScene = 1;
constexpr const char* kSignedInKey = "LogovanSaGoogle";

template <std::size_t N> void ReadIds(std::array<std::string, N>& ids, const char* setting) {
    const auto list = platform::Settings::Current().GetList(setting);
    // An empty list is accepted silently; a wrong length gets a warning but is still used. With
    // five slots and three ids the last two become empty strings, which the reporting methods take
    // as "no id" and skip. Surplus ids are ignored.
    if (!list.empty() && list.size() != N)
        engine::Log::Warning("games service: \"", setting, "\" holds ", list.size(), " ids, not ", N);
    for (std::size_t i = 0; i < N; ++i) ids[i] = i < list.size() ? list[i] : std::string();
}
}  // namespace

template <class F> auto GPlayScript::Guarded(F f) {
    return [life = std::weak_ptr<bool>(alive_), f = std::move(f)](auto&&... args) mutable {
        // The callback holds no ownership: once alive_ is released, lock() fails and the answer is
        // dropped without touching the object.
        if (life.lock()) f(std::forward<decltype(args)>(args)...);
    };
}

GPlayScript::GPlayScript() {
    // Callers that reach these methods by text depend on the exact spelling given here.
    Expose("ProveriSignIn", &GPlayScript::ProveriSignIn);
    Expose("LogujSe", &GPlayScript::LogujSe);
    Expose("_SaveToCloud", &GPlayScript::_SaveToCloud);
    Expose("_LoadFromCloud", &GPlayScript::_LoadFromCloud);
    Expose("AutoSave", &GPlayScript::AutoSave);
    Expose("PrikaziAchivmente", &GPlayScript::PrikaziAchivmente);
    Expose("Restartuj", &GPlayScript::Restartuj);
}

GPlayScript* GPlayScript::instance = nullptr;

void GPlayScript::Awake() {
    // A copy leaves before reading the ids, and OnDestroy clears the pointer just for the instance
    // it names, so the survivor stays reachable.
    if (instance && instance != this) {
        engine().Destroy(&gameObject());
        return;
    }
    instance = this;
    engine().DontDestroyOnLoad(&gameObject());
    ReadIds(LeaderBoardIds, "games_leaderboard_ids");
    ReadIds(AchIDs, "games_achievement_ids");
}

void GPlayScript::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void GPlayScript::Start() {
    // Start can still be reached by a copy that Awake has marked for destruction; it must not sign
    // in beside the real one.
    if (instance != this || Logovan) return;
    engine::Log::Debug("games service: client set up with saved games");
    // The first launch makes one silent attempt and notes that it did. Later launches try when a
    // stored key shows an earlier sign-in, and a player who was signed out through IzlogujSe is
    // left alone because that deletes the key.
    if (!PlayerPrefs::HasKey("prvoLogovanje")) {
        PlayerPrefs::SetInt("prvoLogovanje", 1);
        SignIn(false, false);
    }
    if (PlayerPrefs::HasKey(kSignedInKey)) SignIn(false, false);
}

bool GPlayScript::JelLogovan() const { return GamesService::Current().IsAuthenticated(); }

void GPlayScript::Resume() {
    // The assigned hub comes first, the shared one second; with neither, the call has no effect.
    Comunication* hub = kom ? kom : Comunication::cs;
    if (hub) hub->OnemoguciResume();
}

void GPlayScript::LogujSe(bool save) { SignIn(save, true); }
void GPlayScript::LogujSeIzSettings(bool save) {
    izSettingsa = true;
    LogujSe(save);
}
void GPlayScript::LogujSeIzMiniGames(bool save) {
    izMiniGames = true;
    LogujSe(save);
}

void GPlayScript::SignIn(bool save, bool interactive) {
    engine::Log::Info("krece logovanje");
    Resume();
    GamesService& service = GamesService::Current();
    // A silent attempt opens no screen of the platform's, so no pause follows for the
    // cleared flag to keep reminders out of; left cleared, the player's next real pause
    // would plan none.
    auto allowRemindersAgain = [interactive] {
        if (!interactive) Comunication::moguNotifikacije = true;
    };
    // No answer will come for a session that already exists, so the panel, the flag and the stored
    // key are dealt with at once.
    if (service.IsAuthenticated()) {
        LogovanJe();
        Logovan = true;
        Resume();
        PlayerPrefs::SetString(kSignedInKey, "aaa");
        allowRemindersAgain();
        return;
    }
    service.Authenticate(interactive, Guarded([this, save, allowRemindersAgain](bool ok) {
        // Done before the result is looked at, so a failed silent attempt also lets reminders be
        // planned again.
        allowRemindersAgain();
        if (ok) {
            LogovanCallback(save);
            return;
        }
        engine::Log::Info("greska u logovanju");
        NijeLogovan();
        // A refusal is not taken as final: the poll goes on looking for a session that appears
        // later. Stopping the old poll first keeps a single one running.
        StopTask("SignInPoll");
        StartTask("SignInPoll", SignInPoll(save));
    }));
}

engine::Task GPlayScript::SignInPoll(bool save) {
    for (int check = 0; check < kPollChecks; ++check) {
        // The first check is made without waiting, so three checks would have two gaps between
        // them.
        if (check > 0) co_await engine::WaitSeconds(kPollGap);
        if (GamesService::Current().IsAuthenticated()) {
            LogovanCallback(save);
            co_return;
        }
        NijeLogovan();
    }
}

void GPlayScript::LogovanCallback(bool save) {
    // A sign-in may be noticed by the service's answer or by the poll. Ending the poll here keeps
    // a later check from handling the same sign-in twice.
    StopTask("SignInPoll");
    LogovanJe();
    Logovan = true;
    PlayerPrefs::SetString(kSignedInKey, "aaa");
    // Asked again because Logovan is true by now. The call inside LogovanJe may have run while it
    // was still false, and then it reports no saved games without asking the service.
    SettingsProvera();
    if (save) _SaveToCloud();
    // One event is sent per sign-in: if both origins are set, the mini games win. A sign-in from
    // elsewhere sends none.
    if (izMiniGames) engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("Logovao se iz Mini Games"));
    else if (izSettingsa) engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("Logovao se iz Settings"));
}

void GPlayScript::LogovanJe() {
    if (engine().Find(kSettingsPanel)) engine().SendMessageTo(kSettingsPanel, "GoogleChecked", std::string("logedin"));
    SettingsProvera();
}

void GPlayScript::NijeLogovan() {
    if (engine().Find(kSettingsPanel)) engine().SendMessageTo(kSettingsPanel, "GoogleChecked", std::string("notlogedin"));
    SettingsProvera();
}

void GPlayScript::SettingsProvera() {
    // Signed out is reported as "no saved games" without a request. A failed fetch is reported the
    // same way as an empty list, so the panel gets a 1 just when at least one game is known to
    // exist.
    if (!Logovan) {
        ImaSaveove(false);
        return;
    }
    GamesService::Current().FetchAllSavedGames(
        Guarded([this](SavedGameStatus s, const std::vector<SavedGameInfo>& games) {
            ImaSaveove(s == SavedGameStatus::Success && !games.empty());
        }));
}

void GPlayScript::ImaSaveove(bool any) {
    // The fetch answers later, when the player may have left the main scene or closed the panel,
    // so both are checked at the moment of sending.
    if (engine().activeScene() != kMainScene || !engine().Find(kSettingsPanel)) return;
    engine().SendMessageTo(kSettingsPanel, "SavedGames", any ? 1 : 0);
}

void GPlayScript::ProveriSignIn() {
    if (GamesService::Current().IsAuthenticated()) LogovanJe();
    else NijeLogovan();
    SettingsProvera();
}

void GPlayScript::IzlogujSe() {
    Logovan = false;
    // Without this key the next launch makes no silent sign-in, which would otherwise undo the
    // player's choice.
    PlayerPrefs::DeleteKey(kSignedInKey);
    GamesService::Current().SignOut();
    engine::Log::Info("izlogovao se");
}

void GPlayScript::OtkljucajAch(int ach) {
    if (!Logovan) return;
    // The counter has more slots than there are achievements.
    if (ach < 0 || ach >= kAchievements) {
        engine::Log::Warning("games service: there is no achievement ", ach);
        return;
    }
    // A slot the settings left empty is skipped without a warning, unlike an index out of range.
    // The range check has to come first, because it guards this array access.
    if (AchIDs[std::size_t(ach)].empty()) return;
    GamesService::Current().ReportProgress(AchIDs[std::size_t(ach)], 100);
}

void GPlayScript::PodesiProgress(int ach, int steps) {
    if (!Logovan) return;
    if (ach < 0 || ach >= kAchievements) {
        engine::Log::Warning("games service: there is no achievement ", ach);
        return;
    }
    if (AchIDs[std::size_t(ach)].empty()) return;
    // Adds steps to what the service has already counted, so callers pass the increase and not the
    // new total. The guards are those of OtkljucajAch.
    GamesService::Current().IncrementAchievement(AchIDs[std::size_t(ach)], steps);
}

void GPlayScript::PublishScore(int board, int score) {
    // Checked before the sign-in, so a wrong board number shows up in the log even for a
    // signed-out player.
    if (board < 0 || board >= kLeaderboards) {
        engine::Log::Warning("games service: there is no leaderboard ", board);
        return;
    }
    if (!Logovan || LeaderBoardIds[std::size_t(board)].empty()) return;
    GamesService::Current().ReportScore(LeaderBoardIds[std::size_t(board)], score);
    engine::Log::Info("games service: score ", score, " on leaderboard ", board);
}

void GPlayScript::ShowLeaderBoard(int board) {
    Resume();
    if (board < 0 || board >= kLeaderboards) {
        engine::Log::Warning("games service: there is no leaderboard ", board);
        return;
    }
    // A copy of the id goes into the callback, so the board shown after signing in is the one
    // asked for here.
    const std::string id = LeaderBoardIds[std::size_t(board)];
    if (Logovan) {
        GamesService::Current().ShowLeaderboard(id);
        return;
    }
    // A signed-out player is offered the sign-in and then gets the board in the same go; if it
    // fails, nothing is shown and Logovan stays false.
    GamesService::Current().Authenticate(true, Guarded([this, id](bool ok) {
        if (!ok) return;
        Resume();
        Logovan = true;
        GamesService::Current().ShowLeaderboard(id);
    }));
}

void GPlayScript::PrikaziAchivmente() {
    if (Logovan) {
        GamesService::Current().ShowAchievements();
        return;
    }
    // Takes the same path as ShowLeaderBoard: sign in with the player's help, then show what was
    // asked for.
    GamesService::Current().Authenticate(true, Guarded([this](bool ok) {
        if (!ok) return;
        Resume();
        Logovan = true;
        GamesService::Current().ShowAchievements();
    }));
}

void GPlayScript::_SaveToCloud() {
    Resume();
    if (!Logovan) return;
    const int flow = ++nextFlow_;
    GamesService::Current().ShowSavedGamesPicker(
        "Save game progress", 4, true, true, Guarded([this, flow](SavedGameStatus s, const SavedGameInfo& picked) {
            // A cancelled or failed picker ends the save here, before any game has been opened.
            if (s != SavedGameStatus::Success) return;
            std::string name = picked.fileName;
            // An empty name means the player chose a new save. The encoded current time makes its
            // name, so it does not land on an existing one saved at another moment.
            if (name.empty()) name = "save" + StoredDate::Encode(engine::Clock::Now());
            GamesService::Current().OpenSavedGame(
                name, Guarded([this, flow](SavedGameStatus st, const SavedGameInfo& g) { Opened(Kind::Save, flow, st, g); }));
        }));
}

void GPlayScript::AutoSave() {
    if (!Logovan) return;
    // During a load the local game is about to be replaced, so writing it to the cloud now could
    // overwrite progress the player is fetching. Opened makes this check again, because a load may
    // begin while the game is being opened.
    if (loadFlow_ != 0) {
        engine::Log::Info("games service: a cloud load is under way; no auto-save now");
        return;
    }
    engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", std::string("Save Game"));
    const int flow = ++nextFlow_;
    GamesService::Current().OpenSavedGame(
        mAutoSaveName,
        Guarded([this, flow](SavedGameStatus st, const SavedGameInfo& g) { Opened(Kind::AutoSave, flow, st, g); }));
}

void GPlayScript::_LoadFromCloud() {
    Resume();
    if (!Logovan) {
        engine::Log::Info("games service: not signed in; nothing to load");
        return;
    }
    const int flow = ++nextFlow_;
    // The newest load wins. If load 7 is waiting and the player starts load 8, loadFlow_ becomes
    // 8; the answers to 7 no longer match and are dropped.
    loadFlow_ = flow;
    GamesService::Current().ShowSavedGamesPicker(
        "Select saved game to load", 1, false, true,
        Guarded([this, flow](SavedGameStatus s, const SavedGameInfo& picked) {
            if (s != SavedGameStatus::Success || picked.fileName.empty() || loadFlow_ != flow) {
                // Each way out of a load has to pass through EndLoad, or loadFlow_ would stay set
                // and AutoSave would refuse for the rest of the run.
                EndLoad(flow);
                return;
            }
            GamesService::Current().OpenSavedGame(
                picked.fileName,
                Guarded([this, flow](SavedGameStatus st, const SavedGameInfo& g) { Opened(Kind::Load, flow, st, g); }));
        }));
}

void GPlayScript::EndLoad(int flow) {
    // Clears the mark just for its own load: when load 7 ends while 8 is running, loadFlow_ stays
    // 8.
    if (loadFlow_ == flow) loadFlow_ = 0;
}

void GPlayScript::Opened(Kind kind, int flow, SavedGameStatus status, const SavedGameInfo& game) {
    if (kind == Kind::Load) {
        // The flow number is compared for loads alone; the two kinds of save carry it but do not
        // depend on it.
        if (status != SavedGameStatus::Success || loadFlow_ != flow) {
            EndLoad(flow);
            return;
        }
        // From here on, auto-saves go to the game the player picked, and Description puts this
        // name in front of its text.
        mAutoSaveName = game.fileName;
        GamesService::Current().ReadSavedGame(
            game, Guarded([this, flow](SavedGameStatus st, const std::vector<std::uint8_t>& bytes) {
                // Has to be worked out before EndLoad, which sets loadFlow_ to 0 and would make
                // the comparison fail for the rightful load too.
                const bool mine = loadFlow_ == flow;
                EndLoad(flow);
                if (!mine || st != SavedGameStatus::Success || bytes.empty()) return;
                // Set once real data has arrived. An empty or failed read leaves the key as it
                // was, so auto-save keeps off a cloud game this install has not received.
                PlayerPrefs::SetInt(kSeenKey, 1);
                ProcessCloudData(bytes);
            }));
        return;
    }
    if (status != SavedGameStatus::Success) return;
    // A game that opening has just created has neither a change time nor a description. Write
    // gives each game a description that is never empty, so a game written here no longer counts
    // as fresh.
    const bool fresh = game.modifiedUnix == 0 && game.description.empty();
    if (kind == Kind::AutoSave) {
        // A game changed earlier, met by an install whose key is still 0, is left as it is. After
        // a load or a manual save the key is 1, and the same game may be overwritten. A fresh game
        // passes either way.
        if (!fresh && PlayerPrefs::GetInt(kSeenKey, 0) != 1) {
            engine::Log::Info("games service: the cloud holds an earlier game this install has not loaded; "
                              "auto-save leaves it alone");
            return;
        }
        // AutoSave saw no load when it began, but opening takes time and the player may have
        // started one since.
        if (loadFlow_ != 0) return;
    }
    // The player chose this game, or this install starts it: from now on it is ours.
    PlayerPrefs::SetInt(kSeenKey, 1);
    Write(game);
}

std::string GPlayScript::Description(const std::string& fileName) const {
    const engine::DateTime now = engine::Clock::Now();
    char when[32];
    // The fields are padded with zeros, so month 3 is written as 03. With a four-digit year the
    // text takes 19 characters and its terminator, well within the 32 bytes.
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d:%02d", now.Year(), now.Month(), now.Day(), now.Hour(),
                  now.Minute(), now.Second());
    std::string d = "Level : " + std::to_string(ConstSet::level) + " at " + when;
    // At level 12 a manual save reads "Level : 12 at" and the time; the auto-save's game has its
    // own name and a space before that.
    return fileName == mAutoSaveName ? mAutoSaveName + " " + d : d;
}

void GPlayScript::Write(const SavedGameInfo& game) {
    // The snapshot takes the bars from the store: put the live ones there first,
    // so they match the live experience and coins beside them.
    if (engine::GameObject* g = engine().Find("EnergyControler"))
        if (auto* bars = g->GetComponent<EnergyController>()) bars->SaveEnergies();
    if (!SaveGame::control) {
        engine::Log::Warning("Error saving game: there is no saver");
        return;
    }
    std::vector<std::uint8_t> bytes = SaveGame::control->GetPlayerData();
    // An empty record is not committed, so a failure to build one cannot replace a good game in
    // the cloud.
    if (bytes.empty()) {
        engine::Log::Warning("Error saving game: no record could be made");
        return;
    }
    const std::string description = Description(game.fileName);
    const double played = PlayerPrefs::GetFloat("ukupnoVremeUApplikaciji", 0);
    // The bytes are moved into the call and must not be used after it. The callback just logs and
    // captures nothing, so it may run after this object has gone.
    GamesService::Current().CommitUpdate(game, played, description, std::move(bytes),
                                         [](SavedGameStatus s, const SavedGameInfo& written) {
                                             if (s == SavedGameStatus::Success)
                                                 engine::Log::Debug("Game ", written.description, " written");
                                             else
                                                 engine::Log::Warning("Error saving game: ", platform::StatusName(s));
                                         });
}

void GPlayScript::ProcessCloudData(const std::vector<std::uint8_t>& data) {
    if (data.empty()) return;
    // Without a saver the downloaded game is dropped and the local one stays as it is.
    if (!SaveGame::control) {
        engine::Log::Warning("games service: there is no saver to restore the cloud game with");
        return;
    }
    SaveGame::control->RestorePlayerData(data);
}

void GPlayScript::Restartuj() {
    if (engine().activeScene() != kMainScene) {
        // Outside the main scene this object's own loader takes over when there is one. Loading
        // the scene directly is the fallback, so a missing loader does not block the restart.
        if (LoaderGoogle) {
            LoaderGoogle->SetActive(true);
            return;
        }
        engine::Log::Warning("games service: no loader in this scene; loading the house directly");
        ConstSet::sceneIndexToLoad = kMainScene;
        engine().LoadScene(kMainScene);
        return;
    }
    // Set before either route is taken, so the target is in place when the loader is switched on.
    ConstSet::sceneIndexToLoad = kMainScene;
    MediatorAnimatorController* m = MediatorAnimatorController::Find();
    // Both the mediator and its loader may be absent; in either case the scene is loaded directly
    // below.
    if (m && m->LoaderGoogleGlavna) {
        m->LoaderGoogleGlavna->SetActive(true);
        return;
    }
    engine::Log::Warning("games service: the house has no loader; loading it directly");
    engine().LoadScene(kMainScene);
}
