#pragma once
// Watch-out's scene controller on "Kontrola": two runners meet from the edges,
// one big and one small; a tap on a half makes that side's runner jump, a
// crossing is worth two points, and the big one touching the small one ends
// the run.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/watchout/WatchOutRules.hpp"

class PauseScript;

class KontrolaWatchOut : public engine::Component {
public:
    static constexpr float kJumpHeight = 2.2f;
    static constexpr float kJumpTime = 0.9f;
    static constexpr float kPassCheckDelay = 0.5f;

    engine::GameObject* Levo = nullptr;
    engine::GameObject* Desno = nullptr;
    // 0 big left, 1 small left, 2 big right, 3 small right.
    std::array<engine::GameObject*, 4> Delovi{};
    engine::SpriteRenderer* Belo = nullptr;
    std::vector<engine::Color> Boje;
    engine::GameObject* novcic = nullptr;
    engine::GameObject* efekat = nullptr;  // the death effect
    engine::TextMesh *Brojka = nullptr, *BrojkaCoins = nullptr, *ScoreText = nullptr, *BrojkaCoinsFinal = nullptr,
                     *HighscoreText = nullptr;
    engine::AudioSource *Jump = nullptr, *NovcicSound = nullptr, *GameOver = nullptr, *dugme = nullptr;
    engine::GameObject* HUD = nullptr;
    PauseScript* PauzaEkran = nullptr;
    engine::GameObject* KrajEkran = nullptr;
    std::string rez, pom;

    KontrolaWatchOut();
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void PustiLevoVeliki();
    void PustiDesnoVeliki();
    void VratiPozicije();
    void KlikLevo();
    void KlikDesno();
    void PromeniBoju();
    void KrajJedne();
    void Poginuo();
    void PocniOpet();

    const WatchOutRules& rules() const { return rules_; }

private:
    engine::Task PassCheck();
    engine::Task NextApproach();
    engine::Task CoinStars();
    engine::Task ShowEnd();
    bool PauseShown() const;
    void Tap(float worldX);
    void MoveJumps(float dt);
    bool Touching() const;
    void Show(int value);
    engine::GameObject* Jumper(bool left) const;

    WatchOutRules rules_;
    std::array<float, 4> jumpClock_{};  // time into each figure's jump, < 0 when on the ground
    std::array<float, 4> groundY_{};
    bool approachOver_ = false;
    int passChecks_ = 0;
};

// The first-run hints: the middle, the right half, the left half, then a tap to
// start; later runs show only the last.
class ObjasnjenjeWatch : public engine::Component {
public:
    static constexpr std::string_view kDoneKey = "tutWatch";
    engine::GameObject *Sredina = nullptr, *Desno = nullptr, *Levo = nullptr, *Tap = nullptr;
    engine::GameObject* Kontrola = nullptr;
    int stanje = 0;

    void Awake() override;
    void Update() override;
};
