#include "services/GPlayScript.hpp"

#include <filesystem>

#include "core/ConstSet.hpp"
#include "core/SaveGame.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"

GPlayScript::GPlayScript() {
    Expose("AutoSave", &GPlayScript::AutoSave);
    Expose("Restartuj", &GPlayScript::Restartuj);
    Expose("ProveriSignIn", &GPlayScript::ProveriSignIn);
}

void GPlayScript::ProveriSignIn() {
    constexpr const char* kSettings = "Full Screen (0) - Settings";
    engine().SendMessageTo(kSettings, "GoogleChecked", std::string(signedIn ? "logedin" : "notlogedin"));
    if (engine().activeScene() != 1 || !engine().Find(kSettings)) return;
    int found = 0;
    if (signedIn) {
        // The saved games of the desktop service are files in cloud/ in the data folder.
        std::error_code ec;
        const std::filesystem::path cloud = SaveGame::Folder() / "cloud";
        for (auto it = std::filesystem::directory_iterator(cloud, ec); !ec && it != std::filesystem::directory_iterator();
             it.increment(ec))
            if (it->is_regular_file(ec)) {
                found = 1;
                break;
            }
    }
    engine().SendMessageTo(kSettings, "SavedGames", found);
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
