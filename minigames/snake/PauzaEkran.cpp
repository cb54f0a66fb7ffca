/*
 * Runs the pause dialog: it hides the HUD while it is up and turns the back key or a button into
 * resume, quit or restart. Update picks the action and Resume asks the board for its countdown,
 * while OnDisable restores the HUD and tells flow, so both happen however the dialog is closed.
 */
#include "minigames/snake/PauzaEkran.hpp"

#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "minigames/snake/KontrolaMatriceExpert.hpp"
#include "services/Comunication.hpp"

void PauzaEkran::OnEnable() {
    if (ceoHUD) ceoHUD->SetActive(false);
    buttons_.Reset();
    justShown_ = true;
}

void PauzaEkran::OnDisable() {
    if (ceoHUD) ceoHUD->SetActive(true);
    if (flow) flow->SendMessage("UgasioSeDijalog");
}

void PauzaEkran::Resume() {
    if (kontrolaExpert) kontrolaExpert->NastaviIzPauze();
    gameObject().SetActive(false);
}

void PauzaEkran::Update() {
    // The back key that opened this dialog must not close it in the same frame.
    const bool fresh = justShown_;
    justShown_ = false;
    if (!fresh && (engine::Input::GetKeyUp(engine::KeyCode::Escape) || engine::Input::GetKeyUp(engine::KeyCode::Backspace))) {
        if (!Comunication::Chartboost) Resume();
        else if (engine().FindNeeded("Comunication", "SkloniChartboost")) engine().SendMessageTo("Comunication", "SkloniChartboost");
        return;
    }
    const std::string name = buttons_.Poll(engine(), HudCamera);
    if (name.empty()) return;
    if (name == "ResumeDugme1" || name == "Resume2Dugme") {
        engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
        Resume();
    } else if (name == "QuitDugme") {
        engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
        // The time scale goes back to 1 before the loader comes up, so leaving does not depend on
        // what it was during the pause.
        engine::Time::SetTimeScale(1);
        if (loader) loader->SetActive(true);
    } else if (name == "RestartDugme") {
        engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
        engine().LoadScene(engine().activeScene());
    }
}
