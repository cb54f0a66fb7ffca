#pragma once
// The jump game's jumper on "kobeGlavni": a body that bounces off what it
// lands on, steered by tilt, climbing while the camera follows. It scores,
// runs the power-ups and flights, dies below the screen or on a monster, and
// hands the run back through the mini-game frame.
#include <array>
#include <string>
#include <vector>

#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"
#include "engine/GameObject.hpp"
#include "engine/Physics.hpp"
#include "engine/Task.hpp"
#include "engine/TextMesh.hpp"
#include "minigames/jump/PudlaPravila.hpp"

class KontrolaPlatformiNaSceni;
class PauseScript;
class ReviveEkranBase;

class Pudla : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    static constexpr std::string_view kHighKey = "PoeniBroj";
    static constexpr const char* kName = "kobeGlavni";

    // Shared with the scene's other parts, as the game has always kept them.
    static float PoeniBroj;
    static bool Mrtav;
    static bool ZmajKoske;  // a rocket or propeller flight: bones fly faster

    engine::Rigidbody2D* body = nullptr;
    engine::Collider2D* collider = nullptr;
    engine::GameObject *HUD = nullptr, *GameOverEkran = nullptr;
    PauseScript* PauzaEkran = nullptr;
    ReviveEkranBase* revievEkran = nullptr;
    engine::GameObject* ManjaPudla = nullptr;  // the body's picture, turned to face the way it moves
    engine::GameObject *Stit = nullptr, *MagnetEff = nullptr, *ElisaGame = nullptr, *Zmaj1 = nullptr,
                       *HoverManja = nullptr, *DupliEff = nullptr;
    engine::GameObject* MagnetColl = nullptr;
    engine::GameObject* KrajIgre = nullptr;  // the end line
    engine::TextMesh *PoeniText = nullptr, *brojCoina = nullptr, *ScoreText = nullptr, *HighScoreText = nullptr,
                     *brojCoinaFinal = nullptr;
    engine::AudioSource* sakupljenNovcic = nullptr;
    engine::AudioSource* dugme = nullptr;
    // By index: 0 propeller loop, 1 spring, 2 rocket loop, 3 bounce, 4 trampoline, 6 death, 7 a fake breaks.
    std::array<engine::AudioSource*, 8> Zvuci{};
    KontrolaPlatformiNaSceni* Kontrola = nullptr;

    Pudla();
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnApplicationPause(bool paused) override;

    void Pauziraj();
    void Odpauziraj();
    void Ozivi();
    void PotvrdioSmrt();
    void PoginuoSiSkroz();
    void SacuvajVrednosti();
    void StitPokupljen();
    void MagnetPokupljen();
    void DupliPokupljen();
    void PrekiniStit();
    void PrekiniMagnet();
    void PrekiniDupli();
    void PustiZvuk(int i);
    void PustiLoop(int i);
    void ZaustaviLoop(int i);

    // A contact through the magnet's wide collider.
    void MagnetDodir(engine::Collider2D& other);

    const PudlaPravila& rules() const { return rules_; }
    PudlaPravila& rules() { return rules_; }
    int coins() const { return rules_.coins; }
    bool over() const { return over_; }
    bool paused() const { return paused_; }

    // The order in which contacts of one physics step are settled: throwers
    // first, so a spring on a platform is not lost to the platform's bounce.
    static int Prednost(const std::string& name);
    // What is landed on: looked at again every step while it is overlapped.
    static bool Stoji(const std::string& name);

private:
    struct Dodir {
        engine::Collider2D* collider;
        std::uint64_t object;
        bool viaMagnet;
    };
    engine::Task Dodiri();
    void SettlePending();
    void Settle(const Dodir& d);
    void Apply(const PudlaPravila::Effect& e, engine::GameObject& touched, const std::string& name);
    void StartFlight(bool rocket);
    void EndFlight();
    void Freeze();
    void GameOver();
    void RefreshVisuals(double now);
    void SetMrtav(bool m);
    double Now() const;

    PudlaPravila rules_;
    std::vector<Dodir> pending_;
    std::vector<Dodir> touching_;
    engine::Vec2 BrzinaVel{};
    double PocetnoVreme = 0, KrajnjeVreme = 0;
    double vreme = -1;
    double letDo_ = -1;       // the rocket's or propeller's climb ends
    float letBrzina_ = 0;
    double raketaKraj_ = -1;  // the rocket's climb ended
    bool raketa_ = false;
    bool ElisaZvukTraje = false, RaketaZvukTraje = false;
    bool paused_ = false;
    bool over_ = false;
    bool frozen_ = false;
    bool palaUKraj_ = false;
    bool baciNaGore_ = false;  // the revive's throw, once the body is back in play  // fell into the end line at least once this run
    std::string pom_;
};
