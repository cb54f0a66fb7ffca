#include "scenes/MissedCallCheck.hpp"

namespace scenes {

// One list of the calls by name that may find nothing. Every entry says why nothing
// receiving it is no fault; a call is added here only when the game means it so.
const std::vector<MissedCallCheck::Rule>& MissedCallCheck::Optional() {
    static const std::vector<Rule> rules = {
        // The hub's answers to screens that are only there while the player has them open.
        {"no object", "SkipSleepDijalog", "WatchedSkipSleepVideo", "the skip-sleep dialog may be closed when the video pays"},
        {"no object", "0LivingRoom", "PrikaziDijalogPreVidea", "the living room may not be shown when the video is offered"},
        {"no object", "0LivingRoom", "PustiVideo", "the living room may not be shown when the video is offered"},
        {"no object", "Dialog (20) - Watch Video After Shower", "VideoWatched", "the after-shower dialog may be closed when the video pays"},
        {"no object", "PermissionsCheckThenStart", "ImaPermisijuMikrofon", "the permission screen is gone once the game has started"},
        {"no object", "PermissionsCheckThenStart", "NemaPermisijuMikrofon", "the permission screen is gone once the game has started"},
        // Mini-game pieces that tell whoever is around and need nobody to listen.
        {"no receiver", "*", "Resetuj", "sent between the tic-tac-toe boards; a board without a counter ignores it"},
        {"no receiver", "*", "UcitajStatistiku", "sent between the tic-tac-toe boards; a board without statistics ignores it"},
        {"no receiver", "*", "IdiGore", "a background piece tells its parent it left the view; only clouds move up"},
        {"no receiver", "*", "UgasioSeDijalog", "a closing dialog tells its parent; most parents have nothing to do"},
    };
    return rules;
}

// Calls whose receiver belongs to a room still being built. Not optional: a strict run
// names each of them, and an entry goes the moment its receiver lands.
const std::vector<MissedCallCheck::Rule>& MissedCallCheck::KnownMissing() {
    static const std::vector<Rule> rules = {};
    return rules;
}

static bool Fits(const char* pattern, const std::string& value) { return std::string_view(pattern) == "*" || value == pattern; }

const MissedCallCheck::Rule* MissedCallCheck::Match(const std::vector<Rule>& rules, const engine::MissedCall& call) {
    for (const Rule& r : rules)
        if (call.kind == r.kind && Fits(r.target, call.target) && Fits(r.what, call.what)) return &r;
    return nullptr;
}

std::string MissedCallCheck::Describe(const engine::MissedCall& call) {
    return call.kind + ": " + call.what + " to " + call.target + " in scene " + std::to_string(call.scene) + " (" +
           std::to_string(call.times) + "x)";
}

MissedCallCheck::Verdict MissedCallCheck::Judge(const std::vector<engine::MissedCall>& calls) {
    Verdict v;
    for (const auto& c : calls) {
        if (Match(Optional(), c)) continue;
        if (const Rule* r = Match(KnownMissing(), c)) v.knownMissing.push_back(Describe(c) + " - " + r->why);
        else v.faults.push_back(Describe(c));
    }
    return v;
}

}  // namespace scenes
