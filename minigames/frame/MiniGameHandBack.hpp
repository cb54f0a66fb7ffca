#pragma once
// What a mini-game hands back to the main game at the end of a run: the run
// count, the coin pool, the high score and the messages to the hub. Every step
// that needs a long-lived object is skipped when that object is not there.
#include <string>
#include <string_view>

#include "engine/Message.hpp"

class MiniGameHandBack {
public:
    static constexpr std::string_view kPoolKey = "brojKoina";
    static constexpr int kPoolCap = 99'999'999;

    // One more counted run for the main scene's catch-up.
    static void CountRun();
    // Adds a run's coins to the pool (read, add, write back, committed at once).
    static void AddToPool(int coins);
    // Stores the larger of the stored value and the score under a key that is
    // used exactly as given ("Score" and "score" belong to different games).
    static int KeepHighScore(std::string_view key, int score);
    // A message to the hub; returns whether the hub was there.
    static bool ToHub(std::string_view message, const engine::MessageArg& arg = {});
    // The achievement step of a game (1 flappy, 2 spikes, 3 snake, 4 watch-out,
    // 5 jump; any other value none).
    static void AchievementStep(int game);
    // The leaderboard screen of that index, through the games-service glue.
    static void ShowLeaderboard(int index);
};
