#pragma once
// What the information screens share (legal and support, credits, how to play,
// privacy): rows in a swipe list, X to the current room, back (and the device
// back key while no dialog is open) to the screen they hang off. Buttons act on
// a release over the button that was pressed, after the click sound.
#include <vector>

#include "engine/Component.hpp"
#include "ui/PanelInput.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ControlFlow;

class InfoScreen : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    InfoScreen();

    // ---- scene data ----
    ControlFlow* controlFlow = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;

    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    virtual void ButtonClicked(int row);
    void XButtonClicked();
    void BackButtonClicked();

protected:
    static void ClickSound();
    ControlFlow* Flow();
    // Where back leads.
    virtual void Back() = 0;
    // Further buttons of the screen and what they do.
    virtual bool IsOwnButton(const engine::GameObject*) const { return false; }
    virtual void OwnButton(engine::GameObject*) {}

private:
    ui::PanelInput picker_;
};
