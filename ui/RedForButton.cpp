/*
 * Starts the fade with an animator trigger and hides the object after a fixed wait, not when the
 * animation ends, so kFadeSeconds has to cover the whole fade.
 */
#include "ui/RedForButton.hpp"

#include "engine/Animator.hpp"
#include "engine/GameObject.hpp"

RedForButton::RedForButton() { Expose("TurnOff", &RedForButton::TurnOff); }

void RedForButton::OnEnable() { turnOff = false; }

void RedForButton::TurnOff() {
    turnOff = true;
    if (auto* a = gameObject().GetComponent<engine::Animator>()) a->SetTrigger("UgasiSe");
    StartTask("HideAfterFade", HideAfterFade());
}

engine::Task RedForButton::HideAfterFade() {
    co_await engine::WaitSeconds(kFadeSeconds);
    gameObject().SetActive(false);
}
