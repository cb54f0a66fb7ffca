#pragma once
// The flappy game's scene controller on "Kontrola": the flyer waits until the
// first press, flaps on every press, scores at each gap, recycles the ring of
// posts ahead of itself and ends (or is offered one revive) at an obstacle.
#include <array>
#include <string>

#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/flappy/FlappyRules.hpp"

class PauseScript;
class ReviveEkranBase;

class Kontrola : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    static constexpr std::string_view kHighKey = "HighScoreFlappy";

    engine::Rigidbody2D* Ptica = nullptr;
    std::array<engine::GameObject*, FlappyRules::kPosts> Bandere{};
    std::array<engine::GameObject*, FlappyRules::kPosts> Bombone{};
    engine::AudioSource *KlikZvuk = nullptr, *GameOverZvuk = nullptr, *BonusZvuk = nullptr, *dugme = nullptr;
    engine::TextMesh *Broj = nullptr, *Broj2 = nullptr, *ScoreText = nullptr, *HighScoreText = nullptr,
                     *coinsWon = nullptr;
    engine::GameObject* HUD = nullptr;
    PauseScript* PauzaMeni = nullptr;
    engine::GameObject* KrajEkran = nullptr;
    ReviveEkranBase* revievEkran = nullptr;
    engine::GameObject* Objashnjenje = nullptr;
    engine::GameObject* MajmunSlika = nullptr;
    engine::Collider2D* MajmunCol = nullptr;
    engine::Animator *Pozadina = nullptr, *Pozadina2 = nullptr;
    std::string pom;

    Kontrola();
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void PovecajBroj();
    void KrajIgre();
    void OdgledaoFlappyVideo();
    void PoginuoSigurno();

    const FlappyRules& rules() const { return rules_; }

private:
    bool Shown(const engine::GameObject* g) const { return g && g->activeSelf(); }
    bool PauseShown() const;
    bool ReviveShown() const;
    void Pause();
    void Pocni();
    void NaGore();
    void PomeriBanderu();
    void EndGame();
    engine::Task StopScenery();

    FlappyRules rules_;
};

// The trigger inside a gap: a pass scores once, then rests 1.5 s.
class CollTrigger : public engine::Component {
public:
    engine::GameObject* Dete = nullptr;  // the gap's sweet
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void Update() override;

private:
    FlappyGap gap_;
};

// Every deadly surface: a touch tells the controller.
class Impact : public engine::Component {
public:
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

// The flyer's picture leans with its vertical speed.
class KriviSe : public engine::Component {
public:
    engine::Rigidbody2D* body = nullptr;
    void FixedUpdate() override;
};

// A follower (the camera) trails its target's x with critically damped smoothing.
class SmoothFollowCTaraba : public engine::Component {
public:
    engine::Transform* targetTransform = nullptr;
    float smoothTime = 0.3f;
    float pomeraj = 2.0f;
    float velocity = 0.0f;
    void LateUpdate() override;
};
