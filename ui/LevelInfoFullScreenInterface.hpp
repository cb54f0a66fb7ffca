#pragma once
// The level information screen (full screen 3): the level map page, shown on
// opening, and an information page with the pet's name, level and growth stage.
// It renames the pet, opens the games service's achievements and leaves to the room.
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "ui/PanelInput.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class TextMesh;
class Transform;
}  // namespace engine
class ControlFlow;
class LevelInfoMap;

class LevelInfoFullScreenInterface : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    LevelInfoFullScreenInterface();

    // ---- scene data ----
    std::vector<engine::TextMesh*> size;
    engine::GameObject* Map = nullptr;
    engine::GameObject* LevelInfo = nullptr;
    engine::GameObject* MapButton = nullptr;
    engine::GameObject* InfoButton = nullptr;
    engine::GameObject* AchButton = nullptr;
    engine::GameObject* EditNameButton = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* xButton2 = nullptr;
    engine::GameObject* backButton = nullptr;
    ControlFlow* controlFlow = nullptr;
    // The information page's own texts: the pet's name and its level.
    engine::TextMesh* petName = nullptr;
    engine::TextMesh* levelNumber = nullptr;
    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    void CheckSizeText();
    void SetMapActive();
    void SetInfoActive();
    void ActivateWithoutElements();
    void FinishedInputName(std::string s);
    void XButtonClicked();
    void BackButtonClicked();
    void ButtonClicked(int buttonOrderNumber);

private:
    LevelInfoMap* MapScript() const;
    void ShowInfoTexts();
    ui::PanelInput picker_;
};
