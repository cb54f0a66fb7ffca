#pragma once
// The snake scene's texts: the start hint, the end and pause titles and the
// revive offer's two lines. The snake's loader leaves the scene's own scales.
#include "minigames/frame/MiniGameTexts.hpp"

class xmlSnake : public MiniGameTexts {
public:
    xmlSnake() {
        brojkeZaTekstove = {3, 11, 12, 29, 30};
        setsScale = false;
    }
};
