#pragma once
// The monkeys scene's texts: the tutorial's two lines and title, the game-over
// screen's labels and the revive screen. They load each time their object is shown.
#include "minigames/frame/MiniGameTexts.hpp"

class xmlParserMajmuni : public MiniGameTexts {
public:
    xmlParserMajmuni() {
        brojkeZaTekstove = {34, 35, 36, 9, 10, 13, 11, 29, 30, 31, 32, 33};
        eachShowing = true;
    }
};
