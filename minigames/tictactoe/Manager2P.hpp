#pragma once
// The two-player board: X and O take turns on one device; the player who did not
// make a match's last move opens the next one.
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

class Manager2P : public engine::Component {
public:
    static constexpr double kPrikazRezultata = 2;

    iksoks::Tabla Stanje{-1, -1, -1, -1, -1, -1, -1, -1, -1};
    IksOksSlike slike;
    int brojPoteza = 0;
    bool Igrac1 = true;  // X moves next
    int brojPobedaX = 0, brojPobedaO = 0, brojNereseno = 0;

    engine::GameObject* TurnZnakX = nullptr;
    engine::GameObject* TurnZnakY = nullptr;
    std::array<engine::TextMesh*, 3> Rezultati{};
    engine::GameObject* Poruka = nullptr;
    engine::GameObject* PobedioText = nullptr;
    engine::GameObject* NereshenoText = nullptr;
    engine::GameObject* PorukaX = nullptr;
    engine::GameObject* PorukaY = nullptr;
    engine::GameObject* GornjiMulti = nullptr;
    engine::GameObject* SingleGornji = nullptr;
    engine::GameObject* Singleplayer = nullptr;
    engine::GameObject* loader = nullptr;
    int zvukPotez = -1, zvukPobeda = -1, DugmeZvuk = -1;

    iksoks::Slucajno slucajno;

    Manager2P();
    void Start() override;
    void Update() override;

    void Pritisnuto(const std::string& ime);
    void Resetuj(int ignored);
    void UcitajStatistiku();
    void NovaPartija();
    bool rezultatPrikazan() const { return cekaNovu_; }

private:
    void KrajMeca(int pobednik);  // kX, kO, or kPrazno for a draw
    void Potez() const;
    void Zvuk(int id) const;
    ScreenPicker dodir_;
    bool cekaNovu_ = false;
};
