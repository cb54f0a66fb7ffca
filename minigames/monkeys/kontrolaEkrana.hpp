#pragma once
// The monkeys game's screens by slot (0 start with the tutorial, 1 game over,
// 2 pause, 3 play, 4 revive), the revive offer and the end of a run.
#include <array>

#include "engine/Component.hpp"

namespace engine {
class GameObject;
}
class kontrolaMajmuni;
class ReviveEkranBase;
class kontrolaZvukaMajmuni;

class kontrolaEkrana : public engine::Component {
public:
    static constexpr int kStart = 0, kKraj = 1, kPauza = 2, kIgra = 3, kOzivljavanje = 4;
    std::array<engine::GameObject*, 5> ekraniSvi{};
    kontrolaMajmuni* glavnaKontrola = nullptr;
    ReviveEkranBase* revive = nullptr;
    engine::GameObject* shakeEfekat = nullptr;
    engine::GameObject* dimGoreEfekat = nullptr;
    engine::GameObject* dimDoleEfekat = nullptr;
    engine::GameObject* Hud = nullptr;
    kontrolaZvukaMajmuni* pustiZvuk = nullptr;

    kontrolaEkrana();
    void Start() override;
    void Prikazi(int k);
    void PonudiOzivljavanje(bool bomba);
    void PrikaziOzivljavanje();
    // The revive was declined (or its screen left by the back key).
    void KrajIgreMajmuni();
    void KrajSekvenca();
    void OdgledaoVideoMajmuni();
    void BeguMajmuni();
    void PrikaziKraj();
    int prikazan() const { return prikazan_; }

private:
    int prikazan_ = -1;
};
