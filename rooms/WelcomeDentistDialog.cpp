/*
 * Back key, X and OK all end in XButtonClicked, which is virtual so that another page can keep
 * this input handling and change only what closing does. OnEnable notes the frame of showing, and
 * Update ignores input during it.
 */
#include "rooms/WelcomeDentistDialog.hpp"

#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "services/Comunication.hpp"

WelcomeDentistDialog::WelcomeDentistDialog() { Expose("XButtonClicked", &WelcomeDentistDialog::XButtonClicked); }

void WelcomeDentistDialog::OnEnable() {
    shownFrame_ = engine::Time::frameCount();
    // A press left over from an earlier showing must not be completed by a release in this one.
    picker_.Clear();
}

void WelcomeDentistDialog::Update() {
    // The key or tap that showed this page is not also meant for it.
    if (engine::Time::frameCount() == shownFrame_) return;
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // While this flag is set the back key only sends SkloniChartboost, and the page stays
        // open.
        if (Comunication::Chartboost) {
            engine().SendMessageTo("Comunication", "SkloniChartboost");
            return;
        }
        if (SoundController::sc) SoundController::sc->PlaySound(kClickSound);
        XButtonClicked();
        return;
    }
    engine::GameObject* g = picker_.Poll([this](engine::GameObject* o) { return o == xButton || o == okButton; });
    if (!g) return;
    if (SoundController::sc) SoundController::sc->PlaySound(kClickSound);
    XButtonClicked();
}

void WelcomeDentistDialog::XButtonClicked() {
    if (nextPage) nextPage->SetActive(true);
    gameObject().SetActive(false);
}
