/*
 * Freezes play through the engine's time scale while the HUD and the pause screen trade places.
 * Open and Resume are the two halves of that swap, and Update drives the ways out from the back
 * key or a tap. The how-to button alone leaves time stopped, because it just exchanges the two
 * panels.
 */
#include "minigames/frame/PauseScript.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "services/Comunication.hpp"

PauseScript::PauseScript() { Expose("Resume", &PauseScript::Resume); }

void PauseScript::Open(PauseScript& screen) {
    screen.engine().time().timeScale = 0;
    if (screen.HUD) screen.HUD->SetActive(false);
    // Both panels are set at each opening, so a screen last left on sveMasterTut starts on
    // sveMaster again.
    if (screen.sveMaster) screen.sveMaster->SetActive(true);
    if (screen.sveMasterTut) screen.sveMasterTut->SetActive(false);
    screen.gameObject().SetActive(true);
}

void PauseScript::Resume() {
    engine().time().timeScale = 1;
    if (HUD) HUD->SetActive(true);
    gameObject().SetActive(false);
}

void PauseScript::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Resume();
        return;
    }
    const std::string name = picker_.Poll(engine::Camera::main());
    if (name.empty()) return;
    const bool known = name == "RestartDugme" || name == "ExitDugme" || name == "ResumeDugme" ||
                       name == "ResumeDugme1" || name == "HowToDugme";
    if (!known) return;
    if (KlikZvuk) KlikZvuk->Play();
    if (name == "RestartDugme") {
        // Restored before the reload is asked for, so the scene does not begin with time at 0.
        engine().time().timeScale = 1;
        engine().LoadScene(engine().activeScene());
    } else if (name == "ExitDugme") {
        engine().time().timeScale = 1;
        if (loader) loader->SetActive(true);
    } else if (name == "HowToDugme") {
        if (sveMasterTut) sveMasterTut->SetActive(true);
        if (sveMaster) sveMaster->SetActive(false);
    } else {
        // The known names leave just "ResumeDugme" and "ResumeDugme1" for this branch.
        Resume();
    }
}
