#pragma once
// The smash scene's sounds by index: 0 kill, 1 miss, 2 pass-through zombie
// tapped, 3 two-tap zombie hit, 4 game over, 5 background music, 6 coin zombie
// killed, 7 button.
#include <vector>

#include "engine/AudioSource.hpp"
#include "engine/Component.hpp"

class KontrolaZvukaSmash : public engine::Component {
public:
    std::vector<engine::AudioSource*> Zvuci;

    KontrolaZvukaSmash();
    void Start() override;
    // Sounds 0 and 1 start over; a later one is not restarted while it plays.
    void PustiZvuk(int i);
    void ZaustaviLoop(int i);
    void ZaustaviZvuk();
    void PauzirajPozadinskuMuziku();
    void PustiPozadinskuMuziku();

private:
    engine::AudioSource* At(int i) const;
};
