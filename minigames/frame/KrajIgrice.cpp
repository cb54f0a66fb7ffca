/*
 * Counts the run when the screen is first enabled, then turns the back key and named button taps
 * into hub messages, a leaderboard, a scene reload or the loader. Update looks at the back key
 * before it polls the picker, and a key release ends that frame's handling.
 */
#include "minigames/frame/KrajIgrice.hpp"

#include "engine/Camera.hpp"
#include "engine/Engine.hpp"
#include "engine/Input.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "services/Comunication.hpp"

KrajIgrice::KrajIgrice() { Expose("Reklame", &KrajIgrice::Reklame); }

void KrajIgrice::OnEnable() {
    if (counted_) return;
    counted_ = true;
    MiniGameHandBack::CountRun();
    MiniGameHandBack::ToHub("LogujFBDogadjaj", reklameParametar);
    MiniGameHandBack::ToHub("LogujFlurryDogadjaj", reklameParametar);
    MiniGameHandBack::AchievementStep(KojaIgrica);
}

void KrajIgrice::Reklame() { MiniGameHandBack::ToHub("Reklame", reklameParametar); }

void KrajIgrice::Leave() {
    if (loader) loader->SetActive(true);
}

void KrajIgrice::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // While Chartboost is set, the key goes to the hub and this screen stays; otherwise it
        // leaves without sending "Reklame", which the quit button does send.
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else Leave();
        return;
    }
    const std::string name = picker_.Poll(engine::Camera::main());
    if (name.empty()) return;
    // The picker returns the name of whatever was hit, so other objects are dropped here, before
    // the click sound.
    if (name != "LeaderboardDugme" && name != "RestartDugme" && name != "QuitDugme") return;
    if (KlikZvuk) KlikZvuk->Play();
    if (name == "LeaderboardDugme") {
        MiniGameHandBack::ShowLeaderboard(KojaIgrica);
    } else if (name == "RestartDugme") {
        Reklame();
        engine().LoadScene(engine().activeScene());
    } else {
        Reklame();
        Leave();
    }
}
