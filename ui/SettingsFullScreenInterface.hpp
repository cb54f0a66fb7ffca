#pragma once
#include <vector>

#include "engine/Math.hpp"
// The settings screen (full screen 0): ten rows in a swipe list (sound,
// notifications and widget switches; language; legal and support; tutorial;
// other games; cloud save; cloud load; consent form), X and back. A row acts 0.2 s
// after its tap, and of several taps in that time only the last acts.
#include <functional>
#include <string>

#include "engine/Component.hpp"
#include "ui/PanelInput.hpp"
#include "services/TapPicker.hpp"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class ControlFlow;

class SettingsFullScreenInterface : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Screen; }
    static constexpr const char* kObjectName = "Full Screen (0) - Settings";
    static constexpr const char* kRowTask = "RowAction";
    static constexpr double kRowDelay = 0.2;
    static constexpr int kTutorialScene = 11;

    SettingsFullScreenInterface();

    // ---- scene data ----
    engine::GameObject* SoundCheck = nullptr;
    engine::GameObject* NotifCheck = nullptr;
    engine::GameObject* WidgetCheck = nullptr;
    engine::GameObject* languageIconHolder = nullptr;  // one child per language, picker order
    engine::GameObject* LoadButton = nullptr;
    engine::GameObject* SaveButton = nullptr;
    engine::GameObject* ManageConsentButton = nullptr;
    engine::GameObject* xButton = nullptr;
    engine::GameObject* backButton = nullptr;
    engine::GameObject* Loader = nullptr;
    ControlFlow* controlFlow = nullptr;
    // The consent service's "a form is available"; without one there is no form.
    std::function<bool()> consentFormAvailable;

    // ---- state ----
    engine::Transform* tempTransform = nullptr;
    // The games service's last answers while the screen was shown (-1: none yet).
    int savedGames = -1;
    std::string signInState;

    void OnEnable() override;
    void Update() override;

    void ButtonClicked(int row);
    void GoogleChecked(std::string state);
    // 1: signed in with at least one cloud save; 0 otherwise.
    void SavedGames(int savedGames);
    // Closes the gaps hidden rows leave: the shown rows take the list's places in order.
    void RestackRows();
    void XButtonClicked();
    void BackButtonClicked();

private:
    std::vector<engine::Vec3> rowPlaces_;  // where the list put each row, top first
    engine::Task RowAction(int row);
    void Act(int row);
    void SwitchSound();
    void SwitchNotifications();
    void SwitchWidget();
    ControlFlow* Flow();
    ui::PanelInput picker_;
};
