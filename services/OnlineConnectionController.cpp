/*
 * Activates `startObject` once the device has a network. Start does so at once when online;
 * otherwise it sets up and shows the dialog, then polls CheckConnection, which ends the polling,
 * activates the object and hides the dialog. Confirming only opens the Wi-Fi settings and leaves
 * the polling running, so it is the poll that notices the new connection. Declining requests a
 * quit.
 */
#include "services/OnlineConnectionController.hpp"

#include "engine/Engine.hpp"
#include "engine/Log.hpp"
#include "services/CustomDialogBridge.hpp"
#include "services/LocalizationManager.hpp"
#include "services/MiscellaneousHelper.hpp"
#include "services/TextWrap.hpp"

namespace {

// At half an em a column this wraps the title at 24 * 0.5 = 12 ems.
constexpr int kTitleColumns = 24;

// The dialog's presses arrive on the main thread; the controller may be gone by then.
template <class F> CustomDialogBridge::Handler OnController(std::uint64_t id, F f) {
    // The handler keeps the object's id, not a pointer, and looks it up at each press. With no
    // engine, a destroyed object or no such component, the press does nothing.
    return [id, f] {
        engine::Engine* e = engine::Engine::CurrentOrNull();
        engine::GameObject* g = e ? e->Lookup(id) : nullptr;
        if (auto* c = g && !g->destroyed() ? g->GetComponent<OnlineConnectionController>() : nullptr) f(*c);
    };
}

}  // namespace

void OnlineConnectionController::Awake() {
    // The name must match the string given to InvokeRepeating and CancelInvoke below.
    Expose("CheckConnection", &OnlineConnectionController::CheckConnection);
}

void OnlineConnectionController::Start() {
    if (MiscellaneousHelper::HasNetworkConnection()) {
        GoOn();
        return;
    }
    engine::Log::Info("gate: no network; asking the player to connect");
    LocalizationManager* texts = LocalizationManager::instance;
    // Without the texts the dialog is still shown and the polling still starts, so the gate can
    // open.
    if (texts) {
        CustomDialogBridge::SetTexts(ui::WrapToColumns(texts->ReturnLocalizedText(kTitleText), kTitleColumns,
                                                       LocalizationManager::RenderTag(texts->language())), texts->ReturnLocalizedText(kConfirmText),
                                     texts->ReturnLocalizedText(kDeclineText),
                                     LocalizationManager::RenderTag(texts->language()));
    } else {
        engine::Log::Warning("gate: no gate texts for the network dialog");
    }
    const std::uint64_t id = gameObject().id();
    CustomDialogBridge::SetDelegates(OnController(id, [](OnlineConnectionController& c) { c.ConfirmClicked(); }),
                                     OnController(id, [](OnlineConnectionController& c) { c.DeclineClicked(); }));
    CustomDialogBridge::ShowDialog();
    InvokeRepeating("CheckConnection", 1, 1);
}

void OnlineConnectionController::CheckConnection() {
    if (!MiscellaneousHelper::HasNetworkConnection()) return;
    // Polling stops before GoOn, so the object is activated once per wait.
    CancelInvoke("CheckConnection");
    GoOn();
    CustomDialogBridge::HideDialog();
}

void OnlineConnectionController::GoOn() {
    if (startObject) startObject->SetActive(true);
    else engine::Log::Warning("gate: nothing to start once online");
}

void OnlineConnectionController::ConfirmClicked() { MiscellaneousHelper::OpenSettingsWifi(); }

void OnlineConnectionController::DeclineClicked() {
    declined = true;
    engine::Log::Info("gate: the player chose to quit without a network");
    engine().RequestQuit();
}
