#pragma once
// The games-service glue (object "GooglePlay"). This first form keeps the signed-in
// state and what was asked of the service; the saved games and the achievement
// screens come with the platform services.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Component.hpp"

class GPlayScript : public engine::Component {
public:
    GPlayScript();

    bool signedIn = false;

    bool JelLogovan() const { return signedIn; }
    // The settings screen's question when it shows: "GoogleChecked" with the
    // sign-in state, then "SavedGames" with 1 when signed in with a cloud save.
    void ProveriSignIn();
    // Cloud auto-save; only when signed in.
    void AutoSave();
    void PodesiProgress(int ach, int steps);
    void OtkljucajAch(int ach);
    // A leaderboard score (board 0..6); reported only while signed in.
    void PublishScore(int board, int score);
    // Restores a saved game's bytes; bad bytes change nothing.
    void ProcessCloudData(const std::vector<std::uint8_t>& data);
    // Loads the main scene again so every part reads the store afresh.
    void Restartuj();

    int autoSaves = 0;
    std::vector<std::pair<int, int>> progressSent;  // (achievement, steps)
    std::vector<int> unlocked;
    std::vector<std::pair<int, int>> scoresPublished;  // (board, score)
};
