#pragma once
// The mini-games menu's other-game icons: each time the menu shows it asks the hub
// which of the five games are installed; the answer "SetIcons" has one letter per
// game (Oskil, Lunabel, Vinsy, Pirra, Dablo), 'i' for installed.
#include <string>
#include <vector>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class DownloadControll : public engine::Component {
public:
    DownloadControll();

    std::vector<engine::GameObject*> downloadIcons;
    std::vector<engine::GameObject*> playIcons;

    void OnEnable() override;
    void SetIcons(std::string message);
};
