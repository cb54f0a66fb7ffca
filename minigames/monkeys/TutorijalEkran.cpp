/*
 * Holds throws back while the tutorial shows and hands over to play when it closes. Showing and
 * hiding the object raises and drops the shared tutorijal flag that kontrolaMajmuni reads, so
 * hiding it is enough to release the launcher. A tap on xDugmeTutEkran, or the back key while
 * Comunication::Chartboost is unset, hides it and then asks upaliEkran for the play screen.
 */
#include "minigames/monkeys/TutorijalEkran.hpp"

#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/monkeys/kontrolaEkrana.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"
#include "services/Comunication.hpp"

void TutorijalEkran::OnEnable() {
    if (igra && igra->igra) igra->igra->tutorijal = true;
}

void TutorijalEkran::OnDisable() {
    if (igra && igra->igra) igra->igra->tutorijal = false;
}

void TutorijalEkran::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else {
            gameObject().SetActive(false);
            if (upaliEkran) upaliEkran->Prikazi(kontrolaEkrana::kIgra);
        }
        return;
    }
    const bool released = engine::Input::GetMouseButtonUp(0);
    // Taken before Poll runs, so that ime is compared with the press this release belongs to.
    const std::string pressed = dodir_.pressed();
    const std::string ime = dodir_.Poll(HudCamera);
    // Every completed tap answers with the button sound, even one on empty space.
    if (released && ime == pressed && pustiZvuk) pustiZvuk->Play(kontrolaZvukaMajmuni::kDugme);
    if (ime == "xDugmeTutEkran") {
        gameObject().SetActive(false);
        if (upaliEkran) upaliEkran->Prikazi(kontrolaEkrana::kIgra);
    }
}
