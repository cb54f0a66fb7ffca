#pragma once
// One other-game tile of the mini-games menu: a play icon when that game is
// installed, a download icon when not. Refreshed whenever it shows and when the
// app comes back from the background.
#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class IfGameIsInstalledIconChange : public engine::Component {
public:
    enum class gameFieldType { Oskil = 0, Lunabel = 1, Vinsy = 2, Pirra = 3, Dablo = 4 };

    IfGameIsInstalledIconChange();

    gameFieldType type = gameFieldType::Oskil;
    engine::GameObject* _download = nullptr;
    engine::GameObject* _openGame = nullptr;

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void CheckIcon();
    static bool Installed(gameFieldType t);
};
