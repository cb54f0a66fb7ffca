#pragma once
// The smash scene's texts: start screen, HUD and end screen entries.
#include "minigames/frame/MiniGameTexts.hpp"

class xmlParserSmash : public MiniGameTexts {
public:
    xmlParserSmash() { brojkeZaTekstove = {25, 26, 27, 11, 9, 10, 13}; }
};
