#pragma once
// The language picker (full screen 8): one row per interface language; the row
// tapped is marked, stored under "langIndex" and applied through the text
// service. X returns to the current room, back (and the device back key) to the
// settings screen.
#include <array>
#include <string_view>
#include <vector>

#include "core/Languages.hpp"
#include "engine/Component.hpp"
#include "ui/PanelInput.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ControlFlow;
class Localization;

class LanguageFullScreenInterface : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr std::string_view kRowPrefKey = "langIndex";

    // Each language's own name for itself, in the order of the stored names: the
    // rows read the same whatever the interface language.
    static const std::array<std::string_view, Languages::kCount>& Endonyms();

    LanguageFullScreenInterface();

    // ---- scene data ----
    ControlFlow* controlFlow = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;
    // The object with the text service.
    engine::GameObject* LanguageControl = nullptr;
    // One selection mark per row, and the rows' tap targets, both in language order.
    std::vector<engine::GameObject*> selectedLanguage;
    std::vector<engine::GameObject*> rows;
    engine::Transform* tempTransform = nullptr;

    void OnEnable() override;
    void Update() override;

    // A row of the list, 1-based.
    void ButtonClicked(int row);
    void XButtonClicked();
    void BackButtonClicked();
    // Marks row i (0-based), stores it and applies its language.
    void SelectLanguage(int i);
    // The row the stored "langIndex" names; out of range reads as 0.
    static int StoredRow();

private:
    Localization* Service() const;
    void HideMarks();
    // Texts on this screen follow the new language at once, not at the next show.
    void RefreshPanelTexts();
    ui::PanelInput picker_;
};
