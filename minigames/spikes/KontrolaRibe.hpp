#pragma once
// The spikes game on the fish ("SveRibe"): hops on presses, bounces between the
// walls scoring a point at each, spikes on the wall ahead, sweets to take, the
// colour steps every five points and one revive per run.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/Animator.hpp"
#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/SpriteRenderer.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/spikes/SpikesRules.hpp"

class PauseScript;
class ReviveEkranBase;

// The spikes of both walls: each bounce retracts the wall just touched and,
// 0.15 s later, shows n spikes on random slots of the wall ahead.
class PreprekeLevoDesno : public engine::Component {
public:
    std::array<engine::GameObject*, SpikesRules::kSlots> preprekeDesno{};
    std::array<engine::GameObject*, SpikesRules::kSlots> preprekeLevo{};
    int brojPreprekaDesno = 0;
    int brojPreprekaLevo = 0;
    std::array<int, SpikesRules::kSlots> nizindekasaDesno{};
    std::array<int, SpikesRules::kSlots> nizindekasaLevo{};
    SpikesRules* rules = nullptr;  // the draws of the shuffle

    PreprekeLevoDesno();
    void kolikoPreprekaDesno(int n);
    void kolikoPreprekaLevo(int n);
    int Shown(bool right) const;

private:
    engine::Task ShowLater(bool right, int n);
    static void Set(engine::GameObject* spike, bool out, const char* anim);
};

// The background's and the spikes' blends, started at each colour step.
class menjanjePozadineKamere : public engine::Component {
public:
    std::array<SpikesColours::Colour, SpikesRules::kColours> boja{};
    std::array<SpikesColours::Colour, SpikesRules::kColours> bojaPrepreka{};
    engine::SpriteRenderer* pozadina = nullptr;
    std::vector<engine::SpriteRenderer*> prepreke;  // the spikes, one shared colour
    SpikesColours pozadinaBlend, preprekeBlend;

    menjanjePozadineKamere();
    void OnEnable() override;
    void PromeniBojuPozadine(int score);
    void Update() override;
};

// A short-lived effect (the bubbles): it goes 0.25 s after it starts. Switching
// one on holds back the next hop's trail, switching one off allows it.
class DestroyEffect : public engine::Component {
public:
    static bool emituj;
    void OnEnable() override { emituj = false; }
    void OnDisable() override { emituj = true; }
    void Start() override;
};

class KontrolaRibe : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    static constexpr std::string_view kHighKey = "score";
    static constexpr std::string_view kLastKey = "trenutniSkor";

    engine::Rigidbody2D* body = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::Animator* anim = nullptr;
    engine::GameObject* picture = nullptr;  // faces the way the fish flies
    PreprekeLevoDesno* Prepreke = nullptr;
    engine::GameObject* glavnaKameraObj = nullptr;  // receives the colour steps
    // Builds a sweet copy named "Pomoc(Clone)" and a "+1" text copy "Tekst(Clone)".
    std::function<engine::GameObject*(engine::Vec3)> pomoc;
    std::function<engine::GameObject*(engine::Vec3)> tekstposleSkupljenogNovcica;
    // Builds one bubble of the trail at a point, at a scale, pushed along a direction.
    std::function<engine::GameObject*(engine::Vec3, float, engine::Vec2)> mehurici;
    engine::Transform* rep = nullptr;  // the tail, where bubbles appear
    engine::GameObject* HUD = nullptr;
    PauseScript* pauzaGame = nullptr;
    engine::GameObject* KrajEkran = nullptr;
    ReviveEkranBase* revievEkran = nullptr;
    engine::GameObject* revievKolajder = nullptr;
    engine::GameObject* Objashnjenje = nullptr;
    engine::TextMesh *ProgressTxt = nullptr, *brojCoina = nullptr, *Score = nullptr, *HighScore = nullptr,
                     *brojCoinaKraj = nullptr;
    engine::AudioSource *dugme = nullptr, *ZidZvuk = nullptr, *TapZvuk = nullptr, *BombonicaZvuk = nullptr,
                        *GameOverZvuk = nullptr;
    std::string rez, pom;
    engine::Vec3 zadnjaPozNovcica{};

    KontrolaRibe();
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnCollisionEnter2D(const engine::Collision2D& c) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    void OdgledaoVideoSpikes();
    void PoginuoSigurnoSpikes();

    SpikesRules& rules() { return rules_; }

private:
    bool Shown(const engine::GameObject* g) const { return g && g->activeSelf(); }
    bool PauseShown() const;
    void Pause();
    void Hop();
    void StartFlight();
    void ResumeAfterRevive();
    void Bounce(bool leftWall);
    void Krajigre();
    void EndGame();
    engine::Task PlaceSweet(bool rightSide);
    engine::Task SweetTaken(engine::GameObject* sweet);
    engine::Task DropCollider();
    engine::Task Trail();
    void EmitTrail();
    static bool PlayArea(const std::string& name);

    SpikesRules rules_;
};
