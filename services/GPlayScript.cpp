#include "services/GPlayScript.hpp"

#include "core/ConstSet.hpp"
#include "core/SaveGame.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

GPlayScript::GPlayScript() {
    Expose("AutoSave", &GPlayScript::AutoSave);
    Expose("Restartuj", &GPlayScript::Restartuj);
}

void GPlayScript::ProcessCloudData(const std::vector<std::uint8_t>& data) {
    if (data.empty() || !SaveGame::control) return;
    SaveGame::control->RestorePlayerData(data);
}

void GPlayScript::Restartuj() {
    ConstSet::sceneIndexToLoad = 1;
    engine().LoadScene(1);
}

void GPlayScript::AutoSave() {
    if (!signedIn) return;
    autoSaves++;
    engine::Log::Info("games service: auto-save requested");
}

void GPlayScript::PodesiProgress(int ach, int steps) {
    if (!signedIn) return;
    progressSent.emplace_back(ach, steps);
}

void GPlayScript::OtkljucajAch(int ach) {
    if (!signedIn) return;
    unlocked.push_back(ach);
}

void GPlayScript::PublishScore(int board, int score) {
    if (board < 0 || board > 6) {
        engine::Log::Warning("games service: there is no leaderboard ", board);
        return;
    }
    if (!signedIn) return;
    scoresPublished.emplace_back(board, score);
    engine::Log::Info("games service: score ", score, " on leaderboard ", board);
}
