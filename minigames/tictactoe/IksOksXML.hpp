#pragma once
// The tic-tac-toe scene's texts: the two players, a win and a loss, the draws
// of both boards, whose turn it is and the button for the next match. They load
// each time their object is shown.
#include "minigames/frame/MiniGameTexts.hpp"

class IksOksXML : public MiniGameTexts {
public:
    IksOksXML() {
        brojkeZaTekstove = {17, 18, 19, 20, 21, 21, 22, 22, 23};
        eachShowing = true;
    }
};
