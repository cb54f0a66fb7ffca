/*
 * Shows the stored settings each time the screen is enabled and carries out the rows' actions. A
 * row tap goes from ButtonClicked through a short delayed task to Act, while the X and back
 * buttons are polled in Update. The cloud rows depend on an answer that comes back through
 * SavedGames. Whatever changes which rows are visible has to call RestackRows afterwards, so that
 * no gaps stay in the list.
 */
#include "ui/SettingsFullScreenInterface.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Log.hpp"
#include "engine/Prefs.hpp"
#include "rooms/EnergyControllerTutorial.hpp"
#include "services/Comunication.hpp"
#include "services/GPlayScript.hpp"
#include "ui/ControlFlow.hpp"
#include "ui/LanguageFullScreenInterface.hpp"

namespace {

void ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

void Show(engine::GameObject* g, bool on) {
    if (g) g->SetActive(on);
}

}  // namespace

SettingsFullScreenInterface::SettingsFullScreenInterface() {
    Expose("ButtonClicked", &SettingsFullScreenInterface::ButtonClicked);
    Expose("GoogleChecked", &SettingsFullScreenInterface::GoogleChecked);
    Expose("SavedGames", &SettingsFullScreenInterface::SavedGames);
    Expose("XButtonClicked", &SettingsFullScreenInterface::XButtonClicked);
    Expose("BackButtonClicked", &SettingsFullScreenInterface::BackButtonClicked);
}

// Looks the controller up on first use and keeps it. The result can still be null, so callers
// check it.
ControlFlow* SettingsFullScreenInterface::Flow() {
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    return controlFlow;
}

void SettingsFullScreenInterface::OnEnable() {
    picker_.Clear();
    Show(SoundCheck, ConstSet::soundOn);
    Show(NotifCheck, ConstSet::notificationOn);
    Show(WidgetCheck, ConstSet::widgetOn);

    if (languageIconHolder) {
        engine::Transform& holder = languageIconHolder->transform();
        // All icons go off first, so that only the stored language's icon is left on.
        for (int i = 0; i < holder.childCount(); ++i) holder.GetChild(i)->gameObject().SetActive(false);
        const int row = LanguageFullScreenInterface::StoredRow();
        if (row < holder.childCount()) holder.GetChild(row)->gameObject().SetActive(true);
    }

    // The cloud rows wait for the games service's answer; without the service
    // neither row could do anything.
    savedGames = -1;
    // Both rows start hidden on each showing, so an answer from an earlier visit does not linger.
    // Finding the service brings the save row back at once; the load row waits for SavedGames to
    // report a save.
    Show(SaveButton, false);
    Show(LoadButton, false);
    if (engine::GameObject* gp = engine().FindNeeded("GooglePlay", "ProveriSignIn")) {
        Show(SaveButton, true);
        gp->SendMessage("ProveriSignIn");
    }

    // The consent row needs both a form to show and a player from the countries concerned. An
    // unset callback counts as no form.
    const bool form = consentFormAvailable && consentFormAvailable();
    Show(ManageConsentButton, form && ConstSet::userFromGDPRcountries);
    RestackRows();
}

// Moves the visible rows up into the first places, in child order. With rows A, B and C and B
// hidden, C takes B's place; when B is shown again, C returns to its own.
void SettingsFullScreenInterface::RestackRows() {
    engine::Transform* rows = SaveButton ? SaveButton->transform().parent() : nullptr;
    if (!rows) return;
    // Recorded once, before any row has been moved. Reading the positions again later would take
    // already shifted rows for the original layout.
    if (rowPlaces_.empty())
        for (int i = 0; i < rows->childCount(); ++i) rowPlaces_.push_back(rows->GetChild(i)->localPosition());
    std::size_t place = 0;
    for (int i = 0; i < rows->childCount() && place < rowPlaces_.size(); ++i) {
        engine::Transform* row = rows->GetChild(i);
        if (!row->gameObject().activeSelf()) continue;
        engine::Vec3 p = rowPlaces_[place++];
        // Only x and y come from the place; each row keeps its own depth.
        p.z = row->localPosition().z;
        row->SetLocalPosition(p);
    }
}

void SettingsFullScreenInterface::GoogleChecked(std::string state) { signInState = std::move(state); }

// The answer to the sign-in check. Only 1 means that a save exists; any other number is stored as
// 0, so -1 remains the mark for "no answer yet".
void SettingsFullScreenInterface::SavedGames(int n) {
    savedGames = n == 1 ? 1 : 0;
    engine::Log::Info("settings: cloud saves ", savedGames == 1 ? "found" : "none", "; Show Load Button ",
                      savedGames == 1 ? "yes" : "no");
    // Saving works signed in or not (row 8 signs in first); loading needs a save.
    Show(SaveButton, true);
    Show(LoadButton, savedGames == 1);
    RestackRows();
}

void SettingsFullScreenInterface::ButtonClicked(int row) {
    // A second tap within the delay replaces the first, so only the last row tapped acts.
    StopTask(kRowTask);
    StartTask(kRowTask, RowAction(row));
}

// The click comes before the delay, so the tap is heard before its effect is seen.
engine::Task SettingsFullScreenInterface::RowAction(int row) {
    ClickSound();
    co_await engine::WaitSeconds(kRowDelay);
    Act(row);
}

// Runs after the delay, so each case looks up its target now. Numbers outside 1..10 do nothing.
void SettingsFullScreenInterface::Act(int row) {
    switch (row) {
        case 1: SwitchSound(); break;
        case 2: SwitchNotifications(); break;
        case 3: SwitchWidget(); break;
        case 4:
            if (Flow()) Flow()->FullScreenLanguage();
            break;
        case 5:
            if (Flow()) Flow()->FullScreenLegalSupport();
            break;
        case 6:
            // The tutorial flag and the scene index are set before the loader is activated, so
            // they are in place when it starts.
            EnergyControllerTutorial::isTutorial = true;
            ConstSet::sceneIndexToLoad = kTutorialScene;
            if (Loader) Loader->SetActive(true);
            else engine::Log::Warning("settings: no loader to start the tutorial with");
            break;
        case 7: engine().SendMessageTo("Comunication", "MoreGames"); break;
        case 8:
            if (engine::GameObject* gp = engine().FindNeeded("GooglePlay", "_SaveToCloud")) {
                auto* service = gp->GetComponent<GPlayScript>();
                // A player who is not signed in, or a service object without its script, gets a
                // sign-in request from this tap instead of a save.
                if (service && service->JelLogovan()) gp->SendMessage("_SaveToCloud");
                else gp->SendMessage("LogujSe", true);
            }
            break;
        case 9:
            if (engine::GameObject* gp = engine().FindNeeded("GooglePlay", "_LoadFromCloud")) gp->SendMessage("_LoadFromCloud");
            break;
        case 10:
            // The send reports whether it found a receiver, which is what the warning relies on.
            if (!engine().SendMessageTo("GDPRController", "ShowFormFromSettings"))
                engine::Log::Warning("settings: no consent service to show the form");
            break;
        default: break;
    }
}

// Changes the flag first, then copies it to the stored preference, the check mark and the mixer.
// At -80 dB the amplitude is a ten-thousandth of full level, so sounds still play but are
// practically inaudible.
void SettingsFullScreenInterface::SwitchSound() {
    ConstSet::soundOn = !ConstSet::soundOn;
    engine::PlayerPrefs::SetInt("soundOn", ConstSet::soundOn ? 1 : 0);
    Show(SoundCheck, ConstSet::soundOn);
    engine::AudioListener::SetMixerVolumeDb(ConstSet::soundOn ? 0.0f : -80.0f);
}

// Only records the choice and updates the check mark; no notification is scheduled or cancelled
// here.
void SettingsFullScreenInterface::SwitchNotifications() {
    ConstSet::notificationOn = !ConstSet::notificationOn;
    engine::PlayerPrefs::SetInt("NotificationOn", ConstSet::notificationOn ? 1 : 0);
    Show(NotifCheck, ConstSet::notificationOn);
}

// The order differs between the branches: switching on sends the message before setting the flag,
// switching off clears the flag before sending. Either way widgetOn is false at the moment the
// message goes out.
void SettingsFullScreenInterface::SwitchWidget() {
    if (!ConstSet::widgetOn) {
        engine().SendMessageTo("Comunication", "PodesiChatHead", std::string("UpaliHead"));
        ConstSet::widgetOn = true;
        engine::PlayerPrefs::SetInt("widgetOn", 1);
        Show(WidgetCheck, true);
    } else {
        ConstSet::widgetOn = false;
        engine::PlayerPrefs::SetInt("widgetOn", 0);
        Show(WidgetCheck, false);
        engine().SendMessageTo("Comunication", "PodesiChatHead", std::string("UgasiHead"));
    }
}

// Without a flow controller there is no room to return to, so the screen only hides itself.
void SettingsFullScreenInterface::XButtonClicked() {
    if (Flow()) Flow()->ActivateAppropriateRoom();
    else gameObject().SetActive(false);
}

void SettingsFullScreenInterface::BackButtonClicked() { XButtonClicked(); }

void SettingsFullScreenInterface::Update() {
    // Only the X and the back button pass the filter; the rows arrive through the exposed
    // ButtonClicked instead. Polling is closed while a dialog is up. The back callback plays its
    // own click because the one below belongs to a tapped button.
    engine::GameObject* tapped = picker_.Poll(
        engine(), !ConstSet::dialogActive,
        [this] {
            ClickSound();
            BackButtonClicked();
        },
        [this](engine::GameObject* g) { return g == xButton || g == backButton; });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    if (tapped == xButton) XButtonClicked();
    else BackButtonClicked();
}
