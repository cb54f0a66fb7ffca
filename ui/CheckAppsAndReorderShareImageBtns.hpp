#pragma once
// The photo screen's row of share buttons ("ShareButtons"): only the apps the
// player has get a button, and the row stays centred.
#include <array>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}

class CheckAppsAndReorderShareImageBtns : public engine::Component {
public:
    static constexpr float kStep = 1.1f;
    static constexpr float kRowY = -4.2f;

    CheckAppsAndReorderShareImageBtns();
    void OnEnable() override;

    // In scene order; the second needs the photo app, the third and fourth are never offered.
    std::array<engine::GameObject*, 5> btns{};

    void ChckInstalledApps();
    void ChckAppsAndReorderBtns();
};
