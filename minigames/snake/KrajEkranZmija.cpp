/*
 * Counts a finished snake run once for the main game, then answers the back key and the end
 * screen's buttons. OnEnable does the counting and Update polls the input; they share justShown_,
 * which makes the first Update after a showing ignore the back key.
 */
#include "minigames/snake/KrajEkranZmija.hpp"

#include "core/AchCounter.hpp"
#include "core/ConstSet.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "services/Comunication.hpp"
#include "services/GPlayScript.hpp"

void KrajEkranZmija::OnEnable() {
    buttons_.Reset();
    justShown_ = true;
    // A later showing still resets the buttons and the key guard above, but adds nothing to the
    // counters.
    if (counted_) return;
    counted_ = true;
    ConstSet::finishedMiniGame = true;
    ConstSet::miniGamesCounter += 1;
    if (engine().Find("Comunication")) {
        engine().SendMessageTo("Comunication", "LogujFBDogadjaj", reklameParametar);
        engine().SendMessageTo("Comunication", "LogujFlurryDogadjaj", reklameParametar);
    }
    if (engine::GameObject* a = engine().Find("AchievementsCounter"))
        if (auto* c = a->GetComponent<AchCounter>()) c->PovecajSnake();
}

void KrajEkranZmija::Reklame() {
    if (engine().Find("Comunication")) engine().SendMessageTo("Comunication", "Reklame", reklameParametar);
}

void KrajEkranZmija::Update() {
    const bool fresh = justShown_;
    justShown_ = false;
    if (!fresh && (engine::Input::GetKeyUp(engine::KeyCode::Escape) || engine::Input::GetKeyUp(engine::KeyCode::Backspace))) {
        // While the Chartboost flag is set, back only asks for that to be closed; the loader needs
        // another press.
        if (Comunication::Chartboost) engine().SendMessageTo("Comunication", "SkloniChartboost");
        else if (loader) loader->SetActive(true);
        return;
    }
    const std::string name = buttons_.Poll(engine(), HudCamera);
    if (name.empty()) return;
    engine().SendMessageTo("ZvuciSveZmija", "PustiZvuk", 1);
    if (name == "LeaderboardDugme") {
        if (engine::GameObject* g = engine().Find("GooglePlay"))
            if (auto* gp = g->GetComponent<GPlayScript>()) gp->ShowLeaderBoard(kGame);
    } else if (name == "RestartDugme") {
        Reklame();
        engine().LoadScene(engine().activeScene());
    } else if (name == "QuitDugme") {
        Reklame();
        if (loader) loader->SetActive(true);
    }
}
