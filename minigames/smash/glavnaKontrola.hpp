/*
 * Declares the one component that owns a smash round with its screens, counters and coin queue.
 * The zombies report misses to it by message and read its static pause flag while they move.
 */
#pragma once
// The smash game: its start, play, pause and end screens, the taps on zombies,
// the kills (the score), the misses, and the game over with its hand-back.
#include <deque>
#include <string>
#include <vector>

#include "engine/Component.hpp"
#include "engine/TextMesh.hpp"
#include "engine/Transform.hpp"
#include "minigames/frame/ScreenPicker.hpp"
#include "minigames/smash/KontrolaZvukaSmash.hpp"

class glavnaKontrola : public engine::Component {
public:
    int KeyLayer() const override { return engine::KeyLayers::Scene; }
    KontrolaZvukaSmash* pustiZvuk = nullptr;
    // The hearts; after m misses the first m are switched off.
    std::vector<engine::GameObject*> srca;
    engine::Transform* holderZombija = nullptr;
    engine::GameObject* pocetniEkran = nullptr;
    engine::GameObject* gameplayEkran = nullptr;
    engine::GameObject* pauzaEkran = nullptr;
    engine::GameObject* krajEkran = nullptr;
    engine::GameObject* Loader = nullptr;
    int brojaUbistva = 0, brojaPromasaja = 0, resetVrednost = 0, brojNovcica = 0;
    engine::TextMesh* brojUbistvaTXT = nullptr;
    engine::TextMesh* brojCoinaTXT = nullptr;
    engine::TextMesh* krajCoinaTXT = nullptr;
    engine::TextMesh* vrednostScoreTXT = nullptr;
    engine::TextMesh* trenutnavrednostScoreTXT = nullptr;
    int KojaIgrica = 0;
    // upalioKraj lets a run end once; blokirajKliknaSek holds off restart, quit and leaderboard
    // for the first second afterwards.
    bool upalioKraj = false, blokirajKliknaSek = false;

    // Static, so restartujem survives the scene reload; Start gives all five their values for the
    // new round.
    static bool KrajIgre, upaljenaPauza, aktivanPocetniEkran, aktivanKrajEkran, restartujem;

    static constexpr const char* kScoreKey = "Score";
    static constexpr const char* kLabel = "KrajMiniIgriceSmash";
    // The coins each of the ten coin zombies carries; 0 for every other name.
    static int CoinsOf(const std::string& name);

    glavnaKontrola();
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void UpaliGamePlay();
    void UpaliPauzu();
    void UgasiPauzu();
    void Restartuj();
    void Reklame();
    // Called for each tapped zombie; the name alone decides the sound, the coins and the game
    // over.
    void PodesiBrojUbisva(std::string name);
    void PodesiBrojPromasaja();
    void UpaliKraj();

private:
    void Button(const std::string& name);
    void Quit();
    void Leave();
    void CreditCoins();
    void Unblock();
    void EndAfterPassThrough();
    engine::Task HeartsAfterMiss(int m);
    void Show(engine::TextMesh* t, int v);
    ScreenPicker picker_;
    // Coin amounts in the order of the kills, each waiting for its delayed CreditCoins.
    std::deque<int> coinsOnTheWay_;
};
