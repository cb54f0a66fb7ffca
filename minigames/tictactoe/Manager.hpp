#pragma once
// The board against the computer: the player is X, the computer O at one of four
// levels. Results are counted in stored statistics, a win pays coins straight
// into the wallet, and every finished match counts as a finished mini-game.
#include <array>
#include <string>

#include "engine/Component.hpp"
#include "minigames/frame/ScreenPicker.hpp"
#include "minigames/tictactoe/IksOksPravila.hpp"
#include "minigames/tictactoe/IksOksSlike.hpp"

namespace engine {
class GameObject;
class TextMesh;
}
class CoinsHolderButton;

class Manager : public engine::Component {
public:
    static constexpr double kOdlaganjeKompjutera = 0.5;
    static constexpr int kPocinjeKompjuter = 30;  // a draw below this lets the computer open

    iksoks::Tabla Stanje{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    IksOksSlike slike;
    int Tezina = 1;
    int brojPoteza = 0;
    bool mozeDaIgra = true;
    bool BotPobedio = false;

    // Totals over all levels, then by level (index Tezina-1).
    int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;
    std::array<int, 4> brojPobedaXNivo{}, brojPobedaONivo{}, brojNeresenoNivo{};

    std::array<engine::GameObject*, 3> tabovi{};
    std::array<engine::TextMesh*, 3> Rezultati{};
    engine::GameObject* Poruka = nullptr;
    engine::GameObject* PobedioText = nullptr;
    engine::GameObject* NereshenoText = nullptr;
    engine::GameObject* PorukaX = nullptr;
    engine::GameObject* PorukaY = nullptr;
    engine::GameObject* WonCoins = nullptr;
    engine::TextMesh* porukaCoins = nullptr;
    engine::TextMesh* ukupnoCoins = nullptr;
    engine::TextMesh* ukupnoCoinsFront = nullptr;
    CoinsHolderButton* coinsDugme = nullptr;
    engine::GameObject* GornjiSingle = nullptr;
    engine::GameObject* GornjiMulti = nullptr;
    engine::GameObject* Multiplayer = nullptr;
    engine::GameObject* loader = nullptr;

    // Sound ids in the scene's sound bank; -1 plays nothing.
    int zvukPotez = -1, zvukPobedioSi = -1, zvukIzgubioSi = -1, DugmeZvuk = -1;
    int ZvukEasy = -1, ZvukMedium = -1, ZvukHard = -1;

    // The draws of the board; tests script them. Returns 0..n-1.
    iksoks::Slucajno slucajno;

    Manager();
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Acts on a completed tap over the named object.
    void Pritisnuto(const std::string& ime);
    void Resetuj(int tezina);
    void UcitajStatistiku();
    void PotezKompjutera();
    void PodesiMarker();
    // Coins a win at a level pays.
    static int NagradaZa(int tezina) { return tezina == 4 ? 5 : 2; }

private:
    enum class Kraj { PobedaX, PobedaO, Nereseno };
    void Postavi(int polje, int znak);
    void KrajMeca(Kraj k);
    void Zapamti() const;
    void PrikaziRezultate() const;
    void PrikaziNovcanik() const;
    void Marker(int i) const;
    void Zvuk(int id) const;
    ScreenPicker dodir_;
    bool pokrenut_ = false;
};
