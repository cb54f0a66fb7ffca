#pragma once
// Judges the calls by name that found nothing: a few are meant as optional, a few wait for
// rooms still being built, and every other one is a fault.
#include <string>
#include <vector>

#include "engine/Engine.hpp"

namespace scenes {

class MissedCallCheck {
public:
    struct Rule {
        const char* kind;    // as MissedCall::kind
        const char* target;  // an object name or scene index; "*" for any
        const char* what;    // the message or look-up; "*" for any
        const char* why;
    };

    // The sends the game means as optional.
    static const std::vector<Rule>& Optional();
    // Receivers of rooms not built yet: each is reported on every strict run until it lands.
    static const std::vector<Rule>& KnownMissing();

    static const Rule* Match(const std::vector<Rule>& rules, const engine::MissedCall& call);
    static std::string Describe(const engine::MissedCall& call);

    struct Verdict {
        std::vector<std::string> faults;        // neither optional nor known missing
        std::vector<std::string> knownMissing;  // still waiting for their receiver
    };
    static Verdict Judge(const std::vector<engine::MissedCall>& calls);
};

}  // namespace scenes
