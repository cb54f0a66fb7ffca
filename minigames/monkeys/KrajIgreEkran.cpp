/*
 * Settles a finished run when the screen is enabled, then serves its buttons. OnEnable takes score
 * and coins from the shared MajmuniIgra, fills the labels and reports to the hub. Update turns a
 * touch into a button name for Pritisnuto, and Escape takes precedence over touches in the same
 * frame.
 */
#include "minigames/monkeys/KrajIgreEkran.hpp"

#include "core/AchCounter.hpp"
#include "engine/Engine.hpp"
#include "engine/GameObject.hpp"
#include "engine/Input.hpp"
#include "engine/Prefs.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/frame/MiniGameHandBack.hpp"
#include "minigames/monkeys/kontrolaMajmuni.hpp"
#include "minigames/monkeys/kontrolaZvukaMajmuni.hpp"
#include "services/Comunication.hpp"

KrajIgreEkran::KrajIgreEkran() {
    // These names must match the strings OnEnable passes to Invoke.
    Expose("Odblokiraj", &KrajIgreEkran::Odblokiraj);
    Expose("VratiMuziku", &KrajIgreEkran::VratiMuziku);
}

void KrajIgreEkran::VratiMuziku() {
    if (!pustiZvuk) return;
    pustiZvuk->MuzikaPitch(1);
    pustiZvuk->MuzikaVolume(1);
}

void KrajIgreEkran::OnEnable() {
    if (!igra || !igra->igra) return;
    MajmuniIgra& g = *igra->igra;
    MiniGameHandBack::CountRun();
    g.krajIgre = true;
    if (auto* a = engine().FindNeeded("AchievementsCounter", "PovecajBanana"))
        if (auto* c = a->GetComponent<AchCounter>()) c->PovecajBanana();
    Invoke("VratiMuziku", 0.5);
    // A tap in the first 0.3 s can't restart the run. Only the restart button checks this flag;
    // quit and leaderboard answer at once.
    blokirajKLik = true;
    Invoke("Odblokiraj", kBlokada);
    const int h = MiniGameHandBack::KeepHighScore("ScoreMajmuni", g.scoreBroj);
    if (lastScoreTXT) lastScoreTXT->text = std::to_string(g.scoreBroj) + "PT";
    if (highScoreTXT) highScoreTXT->text = std::to_string(h) + "PT";
    if (CoinsScoreTXT) CoinsScoreTXT->text = std::to_string(g.coinsBroj);
    // Isplata gives the coins once and 0 afterwards, so enabling the screen again doesn't pay the
    // same run twice, although the label still shows coinsBroj.
    MiniGameHandBack::AddToPool(g.Isplata());
    if (engine().FindNeeded("Comunication", "ScoreZaMajmune")) {
        MiniGameHandBack::ToHub("LogujFlurryDogadjaj", reklameParametar);
        // The hub gets the kept high score, the same number as in highScoreTXT, not the score of
        // this run.
        MiniGameHandBack::ToHub("ScoreZaMajmune", h);
    }
}

void KrajIgreEkran::OnDisable() {
    if (igra && igra->igra) igra->igra->krajIgre = false;
}

void KrajIgreEkran::Odblokiraj() { blokirajKLik = false; }

void KrajIgreEkran::Pritisnuto(const std::string& ime) {
    auto zvuk = [this] {
        if (pustiZvuk) pustiZvuk->Play(kontrolaZvukaMajmuni::kDugme);
    };
    if (ime == "RestartDugme" && !blokirajKLik) {
        zvuk();
        MiniGameHandBack::ToHub("Reklame", reklameParametar);
        // The flag is static, so it outlives the scene's objects and can be read after the reload.
        kontrolaMajmuni::restart = true;
        engine().LoadScene(engine().activeScene());
    } else if (ime == "QuitDugme") {
        zvuk();
        MiniGameHandBack::ToHub("Reklame", reklameParametar);
        if (loader) loader->SetActive(true);
    } else if (ime == "LeaderboardDugme") {
        zvuk();
        if (engine().FindNeeded("GooglePlay", "ShowLeaderBoard")) MiniGameHandBack::ShowLeaderboard(KojaIgrica);
    }
}

void KrajIgreEkran::Update() {
    if (engine::Input::GetKeyUp(engine::KeyCode::Escape)) {
        // An open Chartboost takes Escape first; otherwise the key leads to the loader, as the
        // quit button does, but without the sound and the hub message.
        if (Comunication::Chartboost) MiniGameHandBack::ToHub("SkloniChartboost");
        else if (igra && igra->igra && igra->igra->krajIgre && loader) loader->SetActive(true);
        return;
    }
    const std::string ime = dodir_.Poll(HudCamera);
    if (!ime.empty()) Pritisnuto(ime);
}
