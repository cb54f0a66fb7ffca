// Scene 0, the start-up gate: the network check first; once online the age
// question (only while no age is stored) and the consent step; then the entry
// scene. The reminder services are set up here, before anything else of the game.
#include <string>

#include "core/ConstSet.hpp"
#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "scenes/HouseBuilder.hpp"
#include "scenes/NotificationParts.hpp"
#include "scenes/SceneList.hpp"
#include "services/CustomDialogBridge.hpp"
#include "services/GDPRController.hpp"
#include "services/GateButton.hpp"
#include "services/LocalizationManager.hpp"
#include "services/LocalizationObjectController.hpp"
#include "services/NeutralAgeScreenController.hpp"
#include "services/OnlineConnectionController.hpp"

namespace scenes {

using namespace engine;
using namespace parts;

namespace {

constexpr int kEntryScene = 13;
constexpr Color kBrown{0.32f, 0.2f, 0.12f, 1};
// Five rows are read: the chosen year and two on either side. The outermost slot at
// each end is where a row waits to slide in (or has slid out) and lies under a band
// of the panel's own colour, so a step never leaves one side a row short.
constexpr int kYearLabels = 7;
constexpr float kYearStep = 0.52f;
constexpr float kColumnY = 0.2f;
constexpr float kEndSlotY = float(kYearLabels / 2) * kYearStep;
constexpr Vec2 kBand{3.4f, 0.5f};

LocalizationObjectController* GateText(GameObject* g, int index, int size, Color c, int order, int wrap = 0) {
    Text(g, "", size, c, order);
    auto* t = g->AddComponent<LocalizationObjectController>();
    t->indexInXml = index;
    t->wrapColumns = wrap;
    return t;
}

GateButton* Button(Engine& e, const std::string& name, GameObject* parent, Vec3 at, const std::string& art, Vec2 size,
                   int order) {
    GameObject* g = Object(e, name, at, parent);
    Sprite(g, art, size, Color::White(), order);
    Hit(g, size);
    return g->AddComponent<GateButton>();
}

NeutralAgeScreenController* BuildAgeScreen(Engine& e, GameObject* parent) {
    GameObject* screen = Object(e, "AgeScreen", {0, 0, 0}, parent);
    auto* picker = screen->AddComponent<NeutralAgeScreenController>();
    Sprite(Object(e, "Panel", {0, 0, 0.5f}, screen), "Ui/dialog_box", {4.8f, 6.6f}, Color::White(), 10);
    GateText(Object(e, "Question", {0, 2.49f, 0}, screen), 0, 30, kBrown, 12, 26);

    GameObject* column = Object(e, "Years", {0, kColumnY, 0}, screen);
    Sprite(Object(e, "Chosen", {0, 0, 0.2f}, column), "Ui/row_selected", {3.2f, 0.5f}, Color::White(), 11);
    for (int i = 0; i < kYearLabels; ++i) {
        const float y = (float(kYearLabels / 2) - float(i)) * kYearStep;
        GameObject* label = Object(e, "Year" + std::to_string(i + 1), {0, y, 0}, column);
        Text(label, "", 40, kBrown, 13);
        picker->TransformsArray.push_back(label);
    }
    for (float side : {1.0f, -1.0f})
        Sprite(Object(e, side > 0 ? "UpperBand" : "LowerBand", {0, side * kEndSlotY, -0.1f}, column), "Ui/panel_band",
               kBand, Color::White(), 14);
    // The upper arrow brings later years into the middle, the lower one earlier ones.
    GateButton* up = Button(e, "UpArrow", screen, {0, kColumnY + kEndSlotY, -0.2f}, "Ui/arrow_up", {0.6f, 0.6f}, 15);
    up->onPress = [picker] { picker->UpArrowPressed(); };
    up->onRelease = [picker] { picker->UpArrowReleased(); };
    GateButton* down = Button(e, "DownArrow", screen, {0, kColumnY - kEndSlotY, -0.2f}, "Ui/arrow_down", {0.6f, 0.6f}, 15);
    down->onPress = [picker] { picker->DownArrowPressed(); };
    down->onRelease = [picker] { picker->DownArrowReleased(); };

    GateButton* confirm = Button(e, "ConfirmButton", screen, {0, -2.6f, 0}, "Ui/button_green", {2.6f, 0.75f}, 12);
    GateText(Object(e, "Label", {0, 0, -0.01f}, &confirm->gameObject()), 1, 30, Color::White(), 13);
    picker->confirmBtn = confirm;
    return picker;
}

GameObject* BuildLoader(Engine& e, GameObject* parent) {
    GameObject* loader = Object(e, "Loader", {0, -3.2f, 0}, parent);
    Sprite(Object(e, "Frame", {0, 0, 0.1f}, loader), "Ui/loader_frame", {3.2f, 0.3f}, Color::White(), 20);
    Sprite(Object(e, "Fill", {0, 0, 0}, loader), "Ui/loader_fill", {3.0f, 0.2f}, Color::White(), 21);
    GateText(Object(e, "Label", {0, 0.45f, 0}, loader), 2, 30, kBrown, 22);
    loader->SetActive(false);
    return loader;
}

}  // namespace

void BuildGateScene(Engine& e) {
    Object(e, "ConstSet", {})->AddComponent<ConstSet>();
    AddNotificationServices(e);
    MainCamera(e, {0.99f, 0.86f, 0.55f, 1});
    Sprite(Object(e, "Backdrop", {0, 0, 1}), "Ui/start_backdrop", {5.4f, 9.6f}, Color::White(), 0);

    Object(e, "LocalizationManager", {})->AddComponent<LocalizationManager>();
    Object(e, "CustomDialogBridge", {})->AddComponent<CustomDialogBridge>();

    // The age and consent part waits for the network; it lives on for the settings screen.
    GameObject* consent = Object(e, "GDPRController", {0, 0, 0});
    consent->SetActive(false);
    auto* gdpr = consent->AddComponent<GDPRController>();
    gdpr->sceneToLoadIndex = kEntryScene;
    gdpr->_neutralAgeScreenController = BuildAgeScreen(e, consent);
    gdpr->_loader = BuildLoader(e, consent);

    auto* online = Object(e, "OnlineConnection", {})->AddComponent<OnlineConnectionController>();
    online->startObject = consent;
}

}  // namespace scenes
