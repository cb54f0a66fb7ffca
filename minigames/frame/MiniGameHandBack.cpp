/*
 * Passes a run's results on through static state, saved preferences and objects looked up by name
 * at the moment of the call. Nothing found is kept between calls, so a missing engine or object
 * skips that step alone.
 */
#include "minigames/frame/MiniGameHandBack.hpp"

#include <algorithm>

#include "core/AchCounter.hpp"
#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "services/GPlayScript.hpp"

using engine::PlayerPrefs;

void MiniGameHandBack::CountRun() {
    ConstSet::finishedMiniGame = true;
    ConstSet::miniGamesCounter += 1;
}

void MiniGameHandBack::AddToPool(int coins) {
    const std::string key(kPoolKey);
    // Negative stored values and negative coins both count as 0. The sum is made in long long so
    // it cannot overflow before the clamp: 99,999,990 stored plus 25 gives 100,000,015, and
    // 99,999,999 is written.
    const long long stored = std::max(0, PlayerPrefs::GetInt(key, 0));
    const long long sum = std::clamp(stored + std::max(0, coins), 0LL, (long long)kPoolCap);
    PlayerPrefs::SetInt(key, int(sum));
    // The pool is the run's pay: a crash on the way back must not lose it.
    PlayerPrefs::Save();
}

int MiniGameHandBack::KeepHighScore(std::string_view key, int score) {
    const std::string k(key);
    // A missing key reads as 0, so a first score of -5 stores and returns 0.
    const int best = std::max(PlayerPrefs::GetInt(k, 0), score);
    PlayerPrefs::SetInt(k, best);
    return best;
}

bool MiniGameHandBack::ToHub(std::string_view message, const engine::MessageArg& arg) {
    auto* e = engine::Engine::CurrentOrNull();
    // The lookup comes first because the result reports whether the hub object was found, not what
    // it did with the message.
    if (!e || !e->FindNeeded("Comunication", message)) return false;
    e->SendMessageTo("Comunication", message, arg);
    return true;
}

void MiniGameHandBack::AchievementStep(int game) {
    auto* e = engine::Engine::CurrentOrNull();
    engine::GameObject* g = e ? e->FindNeeded("AchievementsCounter", "achievement step") : nullptr;
    AchCounter* counter = g ? g->GetComponent<AchCounter>() : nullptr;
    if (!counter) return;
    switch (game) {
        case 1: counter->PovecajFlappy(); break;
        case 2: counter->PovecajSpikes(); break;
        case 3: counter->PovecajSnake(); break;
        case 4: counter->PovecajWatchOut(); break;
        case 5: counter->PovecajJump(); break;
        default: break;
    }
}

void MiniGameHandBack::ShowLeaderboard(int index) {
    auto* e = engine::Engine::CurrentOrNull();
    engine::GameObject* g = e ? e->FindNeeded("GooglePlay", "ShowLeaderBoard") : nullptr;
    GPlayScript* glue = g ? g->GetComponent<GPlayScript>() : nullptr;
    if (!glue) {
        engine::Log::Debug("mini-game: no games service here; leaderboard ", index, " not shown");
        return;
    }
    glue->ShowLeaderBoard(index);
}
