#pragma once
// The frame every full-screen panel and modal dialog of the house has: its title
// and its X. The X (and the back key) closes the panel to the current room, a
// level-up panel to the panel it interrupted or to the room, a dialog to whatever
// is under it. Screens that fill a panel later keep this frame.
#include <string>

#include "engine/Component.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
}
class ControlFlow;
class DialogController;

class ScreenFrame : public engine::Component {
public:
    enum class Kind { Panel, LevelUpPanel, Dialog };

    ScreenFrame();

    Kind kind = Kind::Panel;
    ControlFlow* controlFlow = nullptr;
    DialogController* dialogController = nullptr;
    engine::GameObject* closeButton = nullptr;

    void Update() override;
    // What the X does.
    void Close();

private:
    ui::TapPicker picker_;
};
