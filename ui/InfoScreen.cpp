/*
 * Carries the input handling that the information screens share. Update polls for a tap and passes
 * it to X, back or the derived screen's own button. X and back go through the navigator, which
 * Flow() looks up when first needed and then keeps; without one the screen just hides itself.
 */
#include "ui/InfoScreen.hpp"

#include "core/ConstSet.hpp"
#include "core/SoundController.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "services/Comunication.hpp"
#include "ui/ControlFlow.hpp"

InfoScreen::InfoScreen() {
    Expose("ButtonClicked", &InfoScreen::ButtonClicked);
    Expose("XButtonClicked", &InfoScreen::XButtonClicked);
    Expose("BackButtonClicked", &InfoScreen::BackButtonClicked);
}

void InfoScreen::ClickSound() {
    if (SoundController::sc) SoundController::sc->PlaySound(0);
}

ControlFlow* InfoScreen::Flow() {
    if (!controlFlow) controlFlow = engine().FindObjectOfType<ControlFlow>(true);
    return controlFlow;
}

void InfoScreen::OnEnable() {
    picker_.Clear();
}

void InfoScreen::ButtonClicked(int) { ClickSound(); }

void InfoScreen::XButtonClicked() {
    if (Flow()) Flow()->ActivateAppropriateRoom();
    else gameObject().SetActive(false);
}

void InfoScreen::BackButtonClicked() {
    // Back() runs only once Flow() is known to be non-null, so overrides may use it without a
    // test.
    if (Flow()) Back();
    else gameObject().SetActive(false);
}

void InfoScreen::Update() {
    engine::GameObject* tapped = picker_.Poll(
        engine(), !ConstSet::dialogActive,
        [this] {
            // The device back key comes through this callback, which clicks for itself because the
            // click further down follows only a tapped object.
            ClickSound();
            BackButtonClicked();
        },
        
        [this](engine::GameObject* g) { return g == xButton || g == backButton || IsOwnButton(g); });
    if (!tapped) return;
    tempTransform = &tapped->transform();
    ClickSound();
    if (tapped == xButton) XButtonClicked();
    else if (tapped == backButton) BackButtonClicked();
    else OwnButton(tapped);
}
