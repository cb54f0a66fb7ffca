#pragma once
// The snake scene's flow between play, the revive offer, the game-over screen
// and the pause dialog; at game over it pays the run into the pool once and keeps
// the high score.
#include <vector>

#include "engine/Component.hpp"
#include "engine/TextMesh.hpp"

class KontrolaMatriceExpert;

class KontrolaProtokaKrozEkraneZmija : public engine::Component {
public:
    static constexpr const char* kHighScoreKey = "highscoreZmija";
    // A dialog or the revive screen is up (play input waits).
    static bool DijalogPrikazan;

    std::vector<engine::GameObject*> ekrani;        // 0 the revive screen, 1 the game-over screen
    std::vector<engine::GameObject*> dijalozi;      // 0 the pause dialog
    std::vector<engine::GameObject*> tipoviKontrola;  // the control layouts
    std::vector<engine::GameObject*> teme;
    KontrolaMatriceExpert* kontrolaExpert = nullptr;
    engine::GameObject* kontroleSve = nullptr;
    engine::GameObject* ceoHUD = nullptr;
    engine::GameObject* Muzika = nullptr;
    engine::TextMesh* brojOsvojenihCoina = nullptr;
    engine::TextMesh* brojOsvojenihPoena = nullptr;
    engine::TextMesh* highscorePoena = nullptr;

    KontrolaProtokaKrozEkraneZmija();
    void Awake() override;
    void UpaliReviveEkran();
    void UpaliKrajEkran();
    void Ozivi();
    void UpaliPauzaDijalog();
    // A dialog was hidden: the flag follows whether any is still up.
    void UgasioSeDijalog();
    bool paid() const { return paid_; }

private:
    void ShowScreen(int k);
    void HideScreens();
    int prethodnoUpaljeniEkran = -1;
    bool paid_ = false;  // one payment per run, whoever asks for the end screen
};
