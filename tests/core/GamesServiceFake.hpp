#pragma once
// The games service's test double installed for one test, and what it was asked,
// told back by the glue's own slot and board numbers.
#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/GamesService.hpp"
#include "services/GPlayScript.hpp"

namespace coretest {

struct InstalledGames {
    std::shared_ptr<platform::FakeGamesService> fake = std::make_shared<platform::FakeGamesService>();
    InstalledGames() { platform::GamesService::SetCurrent(fake); }
    ~InstalledGames() { platform::GamesService::SetCurrent(std::make_shared<platform::FakeGamesService>()); }

    template <class Ids> static int IndexOf(const Ids& ids, const std::string& id) {
        auto it = std::find(ids.begin(), ids.end(), id);
        return it == ids.end() ? -1 : int(it - ids.begin());
    }
    // (slot, steps) of every increment sent.
    std::vector<std::pair<int, int>> Increments(const GPlayScript& g) const {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, steps] : fake->increments) out.emplace_back(IndexOf(g.AchIDs, id), steps);
        return out;
    }
    // Slots unlocked (reported at 100).
    std::vector<int> Unlocked(const GPlayScript& g) const {
        std::vector<int> out;
        for (const auto& [id, percent] : fake->progress)
            if (percent >= 100) out.push_back(IndexOf(g.AchIDs, id));
        return out;
    }
    std::vector<std::pair<int, int>> Scores(const GPlayScript& g) const {
        std::vector<std::pair<int, int>> out;
        for (const auto& [id, score] : fake->scores) out.emplace_back(IndexOf(g.LeaderBoardIds, id), int(score));
        return out;
    }
    int AutoSaves() const { return int(std::count(fake->opened.begin(), fake->opened.end(), "Autosave")); }
};

}  // namespace coretest
