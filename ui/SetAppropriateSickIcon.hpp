#pragma once
// Icons that follow which game console is shown: each time shown, icon i is shown
// exactly when console i is itself active.
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class SetAppropriateSickIcon : public engine::Component {
public:
    std::vector<engine::GameObject*> icons;
    std::vector<engine::GameObject*> consoles;
    void OnEnable() override;
};

// The same rule on the game-console bubble.
class SetCorrectBubbleGameConsole : public SetAppropriateSickIcon {};
